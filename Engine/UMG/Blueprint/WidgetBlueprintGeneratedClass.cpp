/*
 * Keeps a record of the widget tree and animations for each class built from a widget blueprint,
 * and turns a new user widget into a working instance of its class. The records sit in one
 * process-wide map behind a recursive mutex and must be registered before instances are
 * initialized. InitializeWidget takes the nearest template tree up the class chain, copies it
 * deeply into the instance, redirects references from template objects to their copies,
 * initializes nested user widgets and lastly binds properties by name. The order matters:
 * redirecting needs the finished template-to-copy map, and binding searches the finished tree.
 */
#include "Blueprint/WidgetBlueprintGeneratedClass.h"

#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "UObject/Class.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidgetBlueprint, Log, All);

namespace WidgetBlueprintGeneratedClassPrivate
{
// Points references to template objects at their copies.
class FCopyRemapper final : public FPropertyReferenceVisitor
{
public:
	explicit FCopyRemapper(const TMap<UObject*, UObject*>& InCopies)
		: Copies(InCopies)
	{
	}

	void VisitObject(UObject*& Object, const FProperty*, bool bReadOnly) override
	{
		// Read-only references cannot be written back, so they keep their target.
		if (!Object || bReadOnly)
		{
			return;
		}
		// An object outside the template, such as a shared asset, has no entry and stays
		// referenced as it is.
		if (UObject* const* Copy = Copies.Find(Object))
		{
			Object = *Copy;
		}
	}

private:
	// Held by reference, so the map must outlive the remapper and hold all its pairs before the
	// first visit.
	const TMap<UObject*, UObject*>& Copies;
};

void RemapReferences(UObject* Object, FCopyRemapper& Remapper)
{
	UClass* Class = Object->GetClass();
	if (!Class->HasObjectReferences())
	{
		return;
	}
	for (FProperty* Property : Class->GetReferenceProperties())
	{
		Property->VisitReferences_InContainer(Object, Remapper);
	}
}

// Weak references (navigation targets) are not visited as references; they are followed by hand,
// also inside struct values.
void RemapWeakReferences(const UStruct* Struct, void* Container, const TMap<UObject*, UObject*>& Copies, int32 Depth)
{
	// The object itself is walked at depth 0 and each struct adds one. At depth 7 a struct is
	// still entered; at depth 8 weak references are still redirected but further structs are
	// skipped, which bounds the recursion.
	constexpr int32 MaxStructDepth = 8;
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		const FWeakObjectProperty* WeakProperty = CastField<FWeakObjectProperty>(*It);
		const FStructProperty* StructProperty = CastField<FStructProperty>(*It);
		if (!WeakProperty && (!StructProperty || Depth >= MaxStructDepth))
		{
			continue;
		}
		// ArrayDim is 1 for an ordinary property and the element count for a fixed-size array, so
		// a member declared with [3] is handled three times.
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			void* Value = It->ContainerPtrToValuePtr<void>(Container, Index);
			if (WeakProperty)
			{
				UObject* Target = WeakProperty->GetObjectPropertyValue(Value);
				UObject* const* Copy = Target ? Copies.Find(Target) : nullptr;
				if (Copy)
				{
					WeakProperty->SetObjectPropertyValue(Value, *Copy);
				}
			}
			else
			{
				RemapWeakReferences(StructProperty->Struct, Value, Copies, Depth + 1);
			}
		}
	}
}

// The slot values the template's slot holds (padding, anchors, ...), not its parent and content.
void CopySlotValues(UPanelSlot* Slot, const UPanelSlot* TemplateSlot)
{
	static const FName ParentName(TEXT("Parent"));
	static const FName ContentName(TEXT("Content"));
	// The loop below applies the template class's properties to both objects, so Slot must be of
	// that class or derived from it. Otherwise the new slot keeps the values it was created with.
	if (!Slot->GetClass()->IsChildOf(TemplateSlot->GetClass()))
	{
		return;
	}
	for (TFieldIterator<FProperty> It(TemplateSlot->GetClass()); It; ++It)
	{
		if (It->GetFName() != ParentName && It->GetFName() != ContentName)
		{
			It->CopyCompleteValue_InContainer(Slot, TemplateSlot);
		}
	}
	// Copying through properties bypasses the setters, so the slot has to apply its new values
	// afterwards.
	Slot->SynchronizeProperties();
}

// A copy of the template widget and everything below it in Tree; Copies maps each template
// object to its copy.
UWidget* CopyWidget(UWidget* Template, UWidgetTree* Tree, TMap<UObject*, UObject*>& Copies)
{
	// Template is passed as the archetype, so the copy starts with its property values. The copy
	// also keeps the template's name, which BindProperties later uses to find it.
	UWidget* Copy = NewObject<UWidget>(Tree, Template->GetClass(), Template->GetFName(), RF_Transactional, Template);
	if (!Copy)
	{
		UE_LOG(LogWidgetBlueprint, Error, TEXT("%s: widget %s could not be copied"), *Tree->GetOuter()->GetName(), *Template->GetName());
		return nullptr;
	}
	Copies.Add(Template, Copy);
	// The copy took the template's slot and children by reference; it gets its own below.
	Copy->Slot = nullptr;
	UPanelWidget* Panel = Cast<UPanelWidget>(Copy);
	const UPanelWidget* TemplatePanel = Cast<UPanelWidget>(Template);
	// A nested user widget is copied as a leaf as well; its own tree is filled when
	// InitializeWidget calls Initialize on it.
	if (!Panel || !TemplatePanel)
	{
		return Copy;
	}
	// This has to come before the first AddChild, because the array still lists the template's
	// slots and the new ones would be added behind them.
	if (FArrayProperty* SlotsProperty = FindFProperty<FArrayProperty>(UPanelWidget::StaticClass(), FName(TEXT("Slots"))))
	{
		SlotsProperty->ClearValue_InContainer(Panel);
	}
	for (const TObjectPtr<UPanelSlot>& TemplateSlot : TemplatePanel->GetSlots())
	{
		// Slots without content are dropped, so the copy can have fewer slots than the template;
		// the others keep their order.
		if (!TemplateSlot || !TemplateSlot->Content)
		{
			continue;
		}
		// The child's whole subtree is copied before it is attached. A child that fails comes back
		// null and is left out with everything below it, while its siblings are still copied.
		UWidget* Child = CopyWidget(TemplateSlot->Content, Tree, Copies);
		UPanelSlot* Slot = Child ? Panel->AddChild(Child) : nullptr;
		if (Slot)
		{
			CopySlotValues(Slot, TemplateSlot);
			// Slots go into the map too, so a reference to a template slot is redirected like one
			// to a widget.
			Copies.Add(TemplateSlot, Slot);
		}
	}
	return Copy;
}

// FClassProperty derives from FObjectProperty and would pass the first cast, so it has to be
// excluded explicitly.
bool IsBindableProperty(const FObjectPropertyBase* Property)
{
	// Plain and weak object references; class and soft references do not name tree widgets.
	return (CastField<FObjectProperty>(Property) && !CastField<FClassProperty>(Property)) || CastField<FWeakObjectProperty>(Property);
}
}

// The mutex is recursive so that a thread already holding it can call another locking method of
// this class without blocking itself.
std::recursive_mutex& FWidgetBlueprintGeneratedClass::GetMutex()
{
	static std::recursive_mutex Mutex;
	return Mutex;
}

// Callers hold GetMutex while they use the returned map. As a function-local static it is
// constructed on first use, so registration does not depend on the order in which globals are
// initialized.
TMap<const UClass*, TSharedPtr<FWidgetBlueprintClassData>>& FWidgetBlueprintGeneratedClass::GetClassData()
{
	static TMap<const UClass*, TSharedPtr<FWidgetBlueprintClassData>> Data;
	return Data;
}

TSet<const UClass*>& FWidgetBlueprintGeneratedClass::GetReportedClasses()
{
	static TSet<const UClass*> Reported;
	return Reported;
}

void FWidgetBlueprintGeneratedClass::RegisterClass(const FWidgetBlueprintClassData& Data)
{
	if (!Data.Class)
	{
		return;
	}
	std::lock_guard<std::recursive_mutex> Lock(GetMutex());
	// The map stores shared pointers, so a record keeps its address when the map grows. That is
	// what lets FindClassData hand out a plain pointer.
	GetClassData().Add(Data.Class, MakeShared<FWidgetBlueprintClassData>(Data));
}

// The lock covers the lookup alone and the result is read after it is released, so a record must
// not change once registered. A null Class finds nothing, because RegisterClass refuses null keys.
const FWidgetBlueprintClassData* FWidgetBlueprintGeneratedClass::FindClassData(const UClass* Class)
{
	std::lock_guard<std::recursive_mutex> Lock(GetMutex());
	const TSharedPtr<FWidgetBlueprintClassData>* Found = GetClassData().Find(Class);
	return Found ? Found->Get() : nullptr;
}

bool FWidgetBlueprintGeneratedClass::IsWidgetBlueprintClass(const UClass* Class)
{
	return Class && FindClassData(Class) != nullptr;
}

bool FWidgetBlueprintGeneratedClass::HasWidgetBlueprintInChain(const UClass* Class)
{
	for (const UClass* Current = Class; Current; Current = Current->GetSuperClass())
	{
		if (FindClassData(Current))
		{
			return true;
		}
	}
	return false;
}

UWidgetTree* FWidgetBlueprintGeneratedClass::FindWidgetTreeTemplate(const UClass* Class)
{
	for (const UClass* Current = Class; Current; Current = Current->GetSuperClass())
	{
		const FWidgetBlueprintClassData* Data = FindClassData(Current);
		// A registered class without a tree does not end the search: if a child blueprint has none
		// and its parent has one, the parent's is returned.
		if (Data && Data->WidgetTree)
		{
			return Data->WidgetTree;
		}
	}
	return nullptr;
}

// Parents first, so a blueprint's own animation takes the place of a parent's of that name.
void FWidgetBlueprintGeneratedClass::GetAnimations(const UClass* Class, TArray<UWidgetAnimation*>& OutAnimations)
{
	TArray<const FWidgetBlueprintClassData*> Chain;
	for (const UClass* Current = Class; Current; Current = Current->GetSuperClass())
	{
		if (const FWidgetBlueprintClassData* Data = FindClassData(Current))
		{
			// Walking upward and inserting at the front leaves the topmost parent first.
			Chain.Insert(Data, 0);
		}
	}
	for (const FWidgetBlueprintClassData* Data : Chain)
	{
		for (UWidgetAnimation* Animation : Data->Animations)
		{
			// A replacement keeps the parent's position. With a parent declaring A and B and a
			// child declaring B and C, the result is A, the child's B, C. OutAnimations is not
			// cleared first, so entries the caller passed in take part in the matching.
			const int32 Existing = OutAnimations.IndexOfByPredicate([Animation](const UWidgetAnimation* Other) { return Other->GetFName() == Animation->GetFName(); });
			if (Existing != INDEX_NONE)
			{
				OutAnimations[Existing] = Animation;
			}
			else
			{
				OutAnimations.Add(Animation);
			}
		}
	}
}

// Searches from the class upward and stops at the first match, so a child's animation hides a
// parent's of the same name, as it does in GetAnimations.
UWidgetAnimation* FWidgetBlueprintGeneratedClass::FindAnimation(const UClass* Class, FName AnimationName)
{
	for (const UClass* Current = Class; Current; Current = Current->GetSuperClass())
	{
		const FWidgetBlueprintClassData* Data = FindClassData(Current);
		if (!Data)
		{
			continue;
		}
		for (UWidgetAnimation* Animation : Data->Animations)
		{
			if (Animation && Animation->GetFName() == AnimationName)
			{
				return Animation;
			}
		}
	}
	return nullptr;
}

void FWidgetBlueprintGeneratedClass::InitializeWidget(UUserWidget* Widget)
{
	using namespace WidgetBlueprintGeneratedClassPrivate;
	if (!Widget || !Widget->WidgetTree || !HasWidgetBlueprintInChain(Widget->GetClass()))
	{
		return;
	}
	UWidgetTree* Template = FindWidgetTreeTemplate(Widget->GetClass());
	// Without a template root the copying is skipped, but nested user widgets are still
	// initialized and properties still bound from whatever the instance's tree holds.
	if (Template && Template->RootWidget)
	{
		TMap<UObject*, UObject*> Copies;
		UWidget* Root = CopyWidget(Template->RootWidget, Widget->WidgetTree, Copies);
		Widget->WidgetTree->RootWidget = Root;
		// References between tree widgets (tool tips, navigation targets) follow the copies,
		// also from objects the copies made for themselves (their navigation rules).
		TArray<UObject*> Copied;
		for (const TPair<UObject*, UObject*>& Pair : Copies)
		{
			Copied.Add(Pair.Value);
			GetObjectsWithOuter(Pair.Value, Copied, true);
		}
		FCopyRemapper Remapper(Copies);
		TSet<UObject*> Visited;
		for (UObject* Object : Copied)
		{
			// An object can be gathered twice, once as a copy and once as an inner object of
			// another copy; it is processed the first time.
			if (!Visited.Contains(Object))
			{
				Visited.Add(Object);
				RemapReferences(Object, Remapper);
				RemapWeakReferences(Object->GetClass(), Object, Copies, 0);
			}
		}
	}
	APlayerController* Player = Widget->GetOwningPlayer();
	Widget->WidgetTree->ForEachWidget([Player](UWidget* TreeWidget)
	{
		if (UUserWidget* Nested = Cast<UUserWidget>(TreeWidget))
		{
			// The player is set before Initialize, because that call leads back here for the
			// nested widget, which passes its own owning player on to the widgets nested in it.
			Nested->SetOwningPlayer(Player);
			Nested->Initialize();
		}
	});
	BindProperties(Widget);
}

// Test and insertion share one lock, so when several threads report the same class, one of them
// gets true.
bool FWidgetBlueprintGeneratedClass::ClaimBindingReport(const UClass* Class)
{
	std::lock_guard<std::recursive_mutex> Lock(GetMutex());
	TSet<const UClass*>& Reported = GetReportedClasses();
	if (Reported.Contains(Class))
	{
		return false;
	}
	Reported.Add(Class);
	return true;
}

// Fills the instance's bound widget and animation properties from its tree and its class chain.
void FWidgetBlueprintGeneratedClass::BindProperties(UUserWidget* Widget)
{
	using namespace WidgetBlueprintGeneratedClassPrivate;
	UClass* Class = Widget->GetClass();
	UWidgetTree* Tree = Widget->WidgetTree;
	TArray<FString> Problems;
	// The iterator also covers inherited properties, so members declared in a native parent class
	// are bound too.
	for (TFieldIterator<FObjectPropertyBase> It(Class); It; ++It)
	{
		FObjectPropertyBase* Property = *It;
		UClass* PropertyClass = Property->GetPropertyClass();
		if (!IsBindableProperty(Property) || !PropertyClass)
		{
			continue;
		}
		const FName Name = Property->GetFName();
		const bool bOptionalWidget = Property->HasMetaData(TEXT("BindWidgetOptional")) || Property->HasMetaData(TEXT("OptionalWidget"));
		const bool bBindWidget = Property->HasMetaData(TEXT("BindWidget")) || bOptionalWidget;
		const bool bOptionalAnim = Property->HasMetaData(TEXT("BindWidgetAnimOptional"));
		const bool bBindAnim = Property->HasMetaData(TEXT("BindWidgetAnim")) || bOptionalAnim;
		// Tags decide first, and a widget tag wins over an animation tag. An untagged property is
		// considered when its class is a widget class and it is declared outside UUserWidget,
		// UWidget and UWidget's own bases, so a tree widget that shares a name with one of their
		// members cannot overwrite it.
		if (bBindWidget)
		{
			UWidget* Found = Tree->FindWidget(Name);
			if (Found && Found->IsA(PropertyClass))
			{
				Property->SetObjectPropertyValue_InContainer(Widget, Found);
			}
			else if (Found)
			{
				// A widget with the right name but the wrong class is reported even for an
				// optional binding; being optional excuses just a missing widget.
				Problems.Add(FString::Printf(TEXT("BindWidget %s: the widget %s is a %s, not a %s; left unbound"), *Name.ToString(), *Name.ToString(),
					*Found->GetClass()->GetName(), *PropertyClass->GetName()));
			}
			else if (!bOptionalWidget)
			{
				Problems.Add(FString::Printf(TEXT("BindWidget %s: the tree has no widget named %s; left unbound"), *Name.ToString(), *Name.ToString()));
			}
		}
		else if (bBindAnim)
		{
			UWidgetAnimation* Animation = FindAnimation(Class, Name);
			if (Animation && Animation->IsA(PropertyClass))
			{
				Property->SetObjectPropertyValue_InContainer(Widget, Animation);
			}
			else if (!bOptionalAnim)
			{
				Problems.Add(FString::Printf(TEXT("BindWidgetAnim %s: the blueprint has no animation named %s; left unbound"), *Name.ToString(), *Name.ToString()));
			}
		}
		else if (PropertyClass->IsChildOf(UWidget::StaticClass()) && Property->GetOwnerClass() && !UWidget::StaticClass()->IsChildOf(Property->GetOwnerClass())
			&& Property->GetOwnerClass() != UUserWidget::StaticClass())
		{
			// A widget the designer marked as a variable fills the property of its name.
			UWidget* Found = Tree->FindWidget(Name);
			// A mismatch stays silent here, since the property carries no tag that asks for a
			// binding.
			if (Found && Found->bIsVariable && Found->IsA(PropertyClass))
			{
				Property->SetObjectPropertyValue_InContainer(Widget, Found);
			}
		}
	}
	// The count is tested first so that a class without problems is not marked as reported.
	if (Problems.Num() > 0 && ClaimBindingReport(Class))
	{
		const FWidgetBlueprintClassData* Data = nullptr;
		// The class itself may have no record, in which case the nearest registered parent
		// supplies the asset path for the message.
		for (const UClass* Current = Class; Current && !Data; Current = Current->GetSuperClass())
		{
			Data = FindClassData(Current);
		}
		const FString Where = Data ? Data->AssetPath : Class->GetPathName();
		for (const FString& Problem : Problems)
		{
			UE_LOG(LogWidgetBlueprint, Error, TEXT("%s (%s): %s"), *Where, *Class->GetName(), *Problem);
		}
	}
}

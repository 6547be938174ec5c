/*
 * Creates, copies, finds and loads objects. Construct is the centre: it checks the request,
 * allocates memory, runs the class constructor with an initializer on a per-thread stack, and then
 * copies values from a template. Default subobjects made inside that constructor pass through
 * Construct as well, but are queued on the root initializer and finished with the root object.
 * Finding strips decoration from a path and walks it outer by outer; loading tries that search
 * first and then calls the installed handler. InitCoreUObject is the start-up step.
 */
#include "UObject/UObjectGlobals.h"

#include "Logging/LogMacros.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/CoreUObjectLogCategories.h"
#include "UObject/ObjectConstruction.h"
#include "UObject/Package.h"
#include "UObject/ReflectionRegistry.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace UObjectGlobalsPrivate
{
// Initializers of the constructors now running on this thread, innermost last. The entries point
// at local variables of Construct and ConstructRaw, so each push needs its pop before that
// function returns.
thread_local std::vector<FObjectInitializer*> ConstructionStack;

std::mutex& LoadHandlerMutex()
{
	static std::mutex Mutex;
	return Mutex;
}

// Built on first call, so a handler can be installed even while other globals are still being
// initialized. Hold LoadHandlerMutex while touching it.
FLoadObjectHandler& LoadHandler()
{
	static FLoadObjectHandler Handler;
	return Handler;
}

UPackage* GTransientPackage = nullptr;
bool GCoreUObjectInitialized = false;

// Fixes object references after copying from a template: the template (or anything inside it)
// becomes the new object (or its counterpart inside it).
class FTemplateRemapper final : public FPropertyReferenceVisitor
{
public:
	FTemplateRemapper(UObject* InRootTemplate, UObject* InRootInstance)
		: RootTemplate(InRootTemplate)
		, RootInstance(InRootInstance)
	{
	}

	// The object's counterpart in the instance: itself when it lies outside the template, null
	// when the instance has nothing in its place.
	UObject* FindInstanceOf(UObject* Object) const
	{
		if (!Object || !RootTemplate || !RootInstance || (Object != RootTemplate && !Object->IsIn(RootTemplate)))
		{
			return Object;
		}
		return FindCounterpart(Object);
	}

	// A reference to the template becomes the instance, one to something outside the template
	// stays, and one to something inside becomes its counterpart. Read-only references cannot be
	// written back and are skipped.
	void VisitObject(UObject*& Object, const FProperty* Property, bool bReadOnly) override
	{
		if (!Object || bReadOnly || !RootTemplate || !RootInstance)
		{
			return;
		}
		if (Object == RootTemplate)
		{
			Object = RootInstance;
			return;
		}
		if (!Object->IsIn(RootTemplate))
		{
			return;
		}
		UObject* Counterpart = FindCounterpart(Object);
		// A missing counterpart is created for instanced references alone; any other reference
		// into the template becomes null, so that the new object does not point into its template.
		if (!Counterpart && Property && Property->HasAnyPropertyFlags(CPF_InstancedReference))
		{
			Counterpart = Instance(Object);
		}
		Object = Counterpart;
	}

private:
	UObject* RootTemplate;
	UObject* RootInstance;

	// Climbs the outers up to the root template, then comes back down by name in the instance. For
	// a Hinge inside a Frame inside the template, it finds Frame in the instance first and then
	// Hinge in that Frame. The object must lie inside the template, or the climb would run past
	// the topmost outer.
	UObject* FindCounterpart(UObject* TemplateObject) const
	{
		if (TemplateObject == RootTemplate)
		{
			return RootInstance;
		}
		UObject* OuterCounterpart = FindCounterpart(TemplateObject->GetOuter());
		return OuterCounterpart ? StaticFindObjectFastInternal(nullptr, OuterCounterpart, TemplateObject->GetFName()) : nullptr;
	}

	UObject* Instance(UObject* TemplateObject) const
	{
		UObject* OuterCounterpart = FindCounterpart(TemplateObject->GetOuter());
		if (!OuterCounterpart)
		{
			return nullptr;
		}
		FStaticConstructObjectParameters Params(TemplateObject->GetClass());
		Params.Outer = OuterCounterpart;
		Params.Name = TemplateObject->GetFName();
		// The archetype flag comes from the instance rather than the template: a copy made for an
		// ordinary object must not be marked as an archetype because its source was.
		Params.SetFlags = TemplateObject->GetMaskedFlags(RF_Public | RF_Transactional | RF_Transient) | (RootInstance->GetMaskedFlags(RF_ArchetypeObject));
		Params.Template = TemplateObject;
		// A full construction of its own, so the new object copies its values from TemplateObject
		// and remaps references inside itself before it is returned.
		return StaticConstructObject_Internal(Params);
	}
};

// Dynamic delegates keep what the object's own constructor bound (the engine keeps such
// bindings) and take the template's bindings moved onto their counterparts: a binding the class
// default object made to itself becomes this object's, not a second call into the template.
void CopyDelegateFromTemplate(const FProperty* Property, UObject* Object, UObject* Template, const FTemplateRemapper& Remapper)
{
	const auto MoveBinding = [&Remapper](const FScriptDelegate& Binding)
	{
		UObject* const Bound = Binding.GetUObjectEvenIfUnreachable();
		UObject* const Counterpart = Remapper.FindInstanceOf(Bound);
		// A binding to an object outside the template comes back unchanged; one into the template
		// is aimed at the counterpart.
		return Counterpart == Bound ? Binding : Binding.MovedTo(Counterpart);
	};
	// ArrayDim is above one for a fixed-size array property, where each element is a delegate of
	// its own.
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		void* const Value = Property->ContainerPtrToValuePtr<void>(Object, Index);
		const void* const TemplateValue = Property->ContainerPtrToValuePtr<void>(Template, Index);
		if (CastField<FMulticastDelegateProperty>(Property))
		{
			FMulticastScriptDelegate& Bindings = *static_cast<FMulticastScriptDelegate*>(Value);
			for (const FScriptDelegate& Binding : static_cast<const FMulticastScriptDelegate*>(TemplateValue)->GetInvocationList())
			{
				// The constructor has often made the same binding already; AddUnique keeps it from
				// being called twice.
				Bindings.AddUnique(MoveBinding(Binding));
			}
		}
		else
		{
			FScriptDelegate& Binding = *static_cast<FScriptDelegate*>(Value);
			// A single delegate has room for one binding, so the one made by the constructor wins
			// over the template's.
			if (!Binding.IsBound())
			{
				Binding = MoveBinding(*static_cast<const FScriptDelegate*>(TemplateValue));
			}
		}
	}
}
}

// ---- FObjectConstruction ----

FObjectInitializer* FObjectConstruction::FindInitializerFor(const void* Memory)
{
	auto& Stack = UObjectGlobalsPrivate::ConstructionStack;
	// Matching by address gives each object its own initializer even when constructors are nested.
	// An object made with plain new or on the stack has no entry, and the null result trips the
	// check in the UObjectBase constructor.
	for (auto It = Stack.rbegin(); It != Stack.rend(); ++It)
	{
		if ((*It)->Memory == Memory)
		{
			return *It;
		}
	}
	return nullptr;
}

FObjectInitializer* FObjectConstruction::GetCurrent()
{
	auto& Stack = UObjectGlobalsPrivate::ConstructionStack;
	return Stack.empty() ? nullptr : Stack.back();
}

size_t FObjectConstruction::AllocationAlignment(const UClass* Class)
{
	const size_t ClassAlignment = Class ? size_t(Class->GetMinAlignment()) : 16;
	// Never below 16. Allocation and DestroyAndFree both ask this function, so the aligned delete
	// gets the same value as the aligned new.
	return ClassAlignment > 16 ? ClassAlignment : 16;
}

// The short way to make an object: no class checks, no name search, no template and no
// PostInitProperties. The caller supplies the size, alignment and constructor call, and the result
// is marked Native.
UObject* FObjectConstruction::ConstructRaw(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, size_t Size, size_t Alignment, void (*Construct)(void*))
{
	const size_t AllocAlignment = Alignment > 16 ? Alignment : 16;
	void* Memory = ::operator new(Size, std::align_val_t(AllocAlignment));
	std::memset(Memory, 0, Size);
	FObjectInitializer Initializer;
	Initializer.Memory = Memory;
	Initializer.Class = Class;
	Initializer.Outer = Outer;
	Initializer.Name = Name;
	Initializer.Flags = Flags;
	Initializer.Root = &Initializer;
	UObjectGlobalsPrivate::ConstructionStack.push_back(&Initializer);
	Construct(Memory);
	UObjectGlobalsPrivate::ConstructionStack.pop_back();
	UObject* Object = Initializer.GetObj();
	Object->ClearInternalFlags(EInternalObjectFlags::PendingConstruction);
	Object->SetInternalFlags(EInternalObjectFlags::Native);
	return Object;
}

// A null RootInitializer means a top-level object, which goes through every step below. Otherwise
// this is a default subobject: it is constructed and queued, and its copying and
// PostInitProperties wait for the root. Refused requests return null after logging, before any
// memory is taken.
UObject* FObjectConstruction::Construct(const FStaticConstructObjectParameters& Params, FObjectInitializer* RootInitializer)
{
	using namespace UObjectGlobalsPrivate;
	UClass* Class = Params.Class;
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: no class given"));
		return nullptr;
	}
	const bool bIsDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	// Class default objects skip this test, since an abstract class may need one as well.
	if (!bIsDefaultObject && !CanCreateObjectOfClass(Class, true))
	{
		return nullptr;
	}
	if (!Class->ClassConstructor)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Class %s has no constructor"), *Class->GetName());
		return nullptr;
	}
	UObject* Outer = Params.Outer;
	// Packages and class default objects may have no outer; anything else without one goes into
	// the transient package.
	if (!Outer && !bIsDefaultObject && !Class->IsChildOf(UPackage::StaticClass()))
	{
		Outer = GetTransientPackageAsObject();
	}
	if (!bIsDefaultObject && Class->ClassWithin && Outer && !Outer->IsA(Class->ClassWithin))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Object of class %s must be inside an object of class %s, not %s"), *Class->GetName(), *Class->ClassWithin->GetName(),
			*Outer->GetFullName());
		return nullptr;
	}
	FName Name = Params.Name;
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Outer, Class);
	}
	else if (UObject* Existing = StaticFindObjectFastInternal(nullptr, Outer, Name))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot make %s %s: %s already exists there"), *Class->GetName(), *Name.ToString(), *Existing->GetFullName());
		return nullptr;
	}

	// Objects start as copies of their class default object; a default subobject only copies an
	// archetype subobject (else its owner's constructor values would be overwritten).
	UObject* Template = Params.Template;
	if (!bIsDefaultObject && !Template && !RootInitializer)
	{
		Template = Class->GetDefaultObject();
	}
	// Being related in either direction is enough, because CopyFromTemplate copies the properties
	// of whichever class is the base of the other.
	if (Template && !Template->IsA(Class) && !Class->IsChildOf(Template->GetClass()))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Template %s is not related to class %s; not copying from it"), *Template->GetFullName(), *Class->GetName());
		Template = nullptr;
	}

	const size_t Size = size_t(Class->GetPropertiesSize());
	const size_t Alignment = AllocationAlignment(Class);
	void* Memory = ::operator new(Size, std::align_val_t(Alignment));
	std::memset(Memory, 0, Size);

	FObjectInitializer Initializer;
	Initializer.Memory = Memory;
	Initializer.Class = Class;
	Initializer.Outer = Outer;
	Initializer.Name = Name;
	Initializer.Flags = Params.SetFlags;
	Initializer.ObjectArchetype = Template;
	// Subobjects of subobjects share the outermost initializer, so one queue collects everything
	// made below the root object.
	Initializer.Root = RootInitializer ? RootInitializer : &Initializer;
	Initializer.bIsDefaultSubobject = RootInitializer != nullptr;

	ConstructionStack.push_back(&Initializer);
	Class->ClassConstructor(Initializer);
	ConstructionStack.pop_back();

	// The UObjectBase constructor sets this flag. If it never ran, there is no slot or hash entry
	// to undo and the raw memory can simply be freed.
	if (!Initializer.bBaseConstructed)
	{
		::operator delete(Memory, std::align_val_t(Alignment));
		return nullptr;
	}
	UObject* Object = Initializer.GetObj();
	Object->ClearInternalFlags(EInternalObjectFlags::PendingConstruction);
	if (Params.InternalSetFlags != EInternalObjectFlags::None)
	{
		Object->SetInternalFlags(Params.InternalSetFlags);
	}

	if (RootInitializer)
	{
		// The root object finishes its default subobjects once its own constructor is done.
		RootInitializer->DeferredSubobjects.push_back({Object, Template});
		return Object;
	}

	// By now the constructors have made all the default subobjects, so a reference into the
	// template can find its counterpart by name. Copying any earlier would turn references to
	// subobjects not yet made into null.
	if (Template)
	{
		CopyFromTemplate(Object, Template, Template, Object);
	}
	for (const FObjectInitializer::FDeferredSubobject& Subobject : Initializer.DeferredSubobjects)
	{
		if (Subobject.Archetype)
		{
			// Passes the root pair rather than the subobject's own, so that a reference from one
			// subobject to a sibling or to the owner is moved as well.
			CopyFromTemplate(Subobject.Object, Subobject.Archetype, Template, Object);
		}
		else if (Subobject.Object->GetClass()->HasAnyClassFlags(CLASS_Config))
		{
			CopyConfigFromDefault(Subobject.Object);
		}
	}
	// Config is read into the default object here; other objects normally receive those values
	// through the template copy.
	if (bIsDefaultObject && Class->HasAnyClassFlags(CLASS_Config))
	{
		Object->LoadConfig();
	}
	// A separate loop, so that no PostInitProperties runs before the last copy is done. Subobjects
	// go first and the owner last, which lets the owner rely on finished subobjects.
	for (const FObjectInitializer::FDeferredSubobject& Subobject : Initializer.DeferredSubobjects)
	{
		Subobject.Object->PostInitProperties();
	}
	Object->PostInitProperties();
	return Object;
}

void FObjectConstruction::CopyFromTemplate(UObject* Object, UObject* Template, UObject* RootTemplate, UObject* RootInstance)
{
	UClass* ObjectClass = Object->GetClass();
	UClass* TemplateClass = Template->GetClass();
	// Picks the base of the two classes, whose properties both objects have. With an object of
	// class Door and a template of its parent Actor, the Actor properties are copied; two sibling
	// classes give null and nothing is copied.
	UClass* CopyClass = ObjectClass->IsChildOf(TemplateClass) ? TemplateClass : (TemplateClass->IsChildOf(ObjectClass) ? ObjectClass : nullptr);
	if (!CopyClass)
	{
		return;
	}
	UObjectGlobalsPrivate::FTemplateRemapper Remapper(RootTemplate, RootInstance);
	for (FProperty* Property = CopyClass->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (CastField<FMulticastDelegateProperty>(Property) || CastField<FDelegateProperty>(Property))
		{
			UObjectGlobalsPrivate::CopyDelegateFromTemplate(Property, Object, Template, Remapper);
			// Delegates are merged above, and a plain copy would wipe out what the constructor
			// bound.
			continue;
		}
		Property->CopyCompleteValue_InContainer(Object, Template);
	}
	// The copied references still point into the template, so this pass has to come after the loop
	// above.
	if (RootTemplate && CopyClass->HasObjectReferences())
	{
		for (FProperty* Property : CopyClass->GetReferenceProperties())
		{
			Property->VisitReferences_InContainer(Object, Remapper);
		}
	}
}

void FObjectConstruction::CopyConfigFromDefault(UObject* Object)
{
	UClass* Class = Object->GetClass();
	UObject* Default = Class->GetDefaultObject();
	// A default object has nothing to copy from itself.
	if (!Default || Default == Object)
	{
		return;
	}
	for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (Property->HasAnyPropertyFlags(CPF_Config))
		{
			Property->CopyCompleteValue_InContainer(Object, Default);
		}
	}
}

UPackage* FObjectConstruction::FindOrCreateScriptPackage(const char* ModuleName)
{
	const FString PackageName = FString(TEXT("/Script/")) + ModuleName;
	// The package class first: building it may make this very package.
	UClass* PackageClass = UPackage::StaticClass();
	if (UPackage* Existing = static_cast<UPackage*>(StaticFindObjectFastInternal(nullptr, nullptr, FName(*PackageName))))
	{
		return Existing;
	}
	UPackage* Package = ConstructInternal<UPackage>(PackageClass, nullptr, FName(*PackageName), RF_Public | RF_Standalone | RF_MarkAsNative);
	// Rooted so that garbage collection leaves the package alone even when nothing refers to it.
	Package->AddToRoot();
	return Package;
}

// ---- FObjectInitializer ----

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Current = FObjectConstruction::GetCurrent();
	checkf(Current, "FObjectInitializer::Get() is only valid inside a constructor run by NewObject");
	return *Current;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	// Obj is filled in by the UObjectBase constructor, so this holds just for the object that this
	// initializer is building.
	if (!InOuter || InOuter != Obj)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject(%s) must be called from the constructor of the object that owns it"), *SubobjectFName.ToString());
		return nullptr;
	}
	if (SubobjectFName.IsNone())
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject needs a name (in %s)"), *Class->GetName());
		return nullptr;
	}
	// A required subobject is made even if a subclass asked to leave it out.
	if (!bIsRequired)
	{
		for (const FName& Suppressed : SuppressedSubobjects)
		{
			if (Suppressed == SubobjectFName)
			{
				return nullptr;
			}
		}
	}
	// Overrides are pushed most-derived class first, so the first one for the name decides: a
	// subclass may replace a class its base chose.
	UClass* ClassToCreate = ClassToCreateByDefault;
	for (const FSubobjectOverride& Override : ClassOverrides)
	{
		if (Override.Name == SubobjectFName)
		{
			if (Override.Class && Override.Class->IsChildOf(ReturnType))
			{
				ClassToCreate = Override.Class;
			}
			else
			{
				UE_LOG(LogUObjectGlobals, Error, TEXT("Subobject class override for %s is not a %s; using %s"), *SubobjectFName.ToString(),
					*ReturnType->GetName(), *ClassToCreateByDefault->GetName());
			}
			// Stops at the first entry for the name even when it was rejected: the default class
			// is then used, not a later override from a class nearer the base.
			break;
		}
	}
	if (!ClassToCreate || ClassToCreate->HasAnyClassFlags(CLASS_Abstract))
	{
		// For an optional subobject an abstract class is a normal outcome, so null is returned
		// without an error.
		if (bIsRequired)
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create subobject %s of abstract class %s"), *SubobjectFName.ToString(),
				ClassToCreate ? *ClassToCreate->GetName() : TEXT("None"));
		}
		return nullptr;
	}

	// The counterpart in the archetype of the object being built is this subobject's template.
	UObject* Archetype = nullptr;
	if (ObjectArchetype)
	{
		// When a new object copies its class default object, the "Mesh" subobject there becomes
		// the template of the new "Mesh". A candidate of an unsuitable class is ignored, and the
		// subobject then keeps its constructor values.
		UObject* Candidate = StaticFindObjectFastInternal(nullptr, ObjectArchetype, SubobjectFName);
		if (Candidate && Candidate->IsA(ClassToCreate))
		{
			Archetype = Candidate;
		}
	}
	FStaticConstructObjectParameters Params(ClassToCreate);
	Params.Outer = InOuter;
	Params.Name = SubobjectFName;
	Params.SetFlags = InOuter->GetMaskedFlags(RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient) | RF_DefaultSubObject | (bIsTransient ? RF_Transient : RF_NoFlags);
	Params.Template = Archetype;
	// Passing Root rather than this initializer puts nested subobjects in the outermost queue too.
	return FObjectConstruction::Construct(Params, Root);
}

// Affects subobjects created after the call, so a subclass has to call it before the base
// constructor runs, on the initializer it passes down. Returning the initializer allows calls to
// be chained.
const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* InClass) const
{
	ClassOverrides.push_back({SubobjectName, InClass});
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	SuppressedSubobjects.push_back(SubobjectName);
	return *this;
}

void FObjectInitializer::AssertIfInConstructor(UObject* InOuter, const TCHAR* ErrorMessage)
{
	FObjectInitializer* Current = FObjectConstruction::GetCurrent();
	// Looks at the innermost constructor alone and merely logs; the caller carries on.
	if (Current && Current->Obj == InOuter && InOuter)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("%s"), ErrorMessage);
	}
}

// ---- Construction API ----

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	return FObjectConstruction::Construct(Params, nullptr);
}

namespace CsObjectPrivate
{
bool IsChildOfClass(const UClass* Class, const UClass* Base)
{
	return Class && Class->IsChildOf(Base);
}

void LogWrongClass(const UClass* Class, const UClass* Expected)
{
	UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: class %s is not a %s"), *Class->GetName(), *Expected->GetName());
}

UObject* GetClassDefaultObject(UClass* Class)
{
	return Class ? Class->GetDefaultObject() : nullptr;
}
}

bool CanCreateObjectOfClass(const UClass* Class, bool bLogErrors)
{
	if (!Class)
	{
		return false;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		if (bLogErrors)
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of abstract class %s"), *Class->GetName());
		}
		return false;
	}
	// Deprecation is no obstacle: the object is still allowed, with a warning if logging is on.
	if (Class->HasAnyClassFlags(CLASS_Deprecated) && bLogErrors)
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Creating an object of deprecated class %s"), *Class->GetName());
	}
	return true;
}

FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName InBaseName)
{
	// Number 0 stands for no suffix, so a base name of Door_5 is counted as Door.
	const FName BaseName = InBaseName.IsNone() ? (Class ? Class->GetFName() : FName(TEXT("Object"))) : FName(InBaseName, 0);
	static std::mutex Mutex;
	std::lock_guard<std::mutex> Lock(Mutex);
	static TMap<FName, int32> Counters;
	// One counter per base name, shared by all parents: if one parent received Door_0, the next
	// request under another parent starts at Door_1. The lock stays held through the loop because
	// Counter refers into the map.
	int32& Counter = Counters.FindOrAdd(BaseName);
	for (;;)
	{
		const FName Candidate(BaseName, NAME_EXTERNAL_TO_INTERNAL(Counter++));
		// The counter knows nothing of names chosen by hand, so each candidate is looked up. The
		// returned name is not reserved; create the object before something else takes it.
		if (!StaticFindObjectFastInternal(nullptr, Parent, Candidate))
		{
			return Candidate;
		}
	}
}

UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, FName DestName, EObjectFlags FlagMask)
{
	if (!SourceObject)
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(SourceObject->GetClass());
	Params.Outer = DestOuter;
	Params.Name = DestName;
	// These flags describe the source's role, not its contents. A copy of a class default object
	// that kept RF_ClassDefaultObject would register itself as the default of its class.
	Params.SetFlags = SourceObject->GetMaskedFlags(FlagMask) & ~(RF_ClassDefaultObject | RF_ArchetypeObject | RF_DefaultSubObject | RF_MarkAsRootSet);
	// With the source as template, the normal construction path does the copying: references
	// inside the source move to the copy, and instanced objects missing from it are created.
	Params.Template = const_cast<UObject*>(SourceObject);
	UObject* Copy = StaticConstructObject_Internal(Params);
	if (Copy)
	{
		// Collected into an array first, so objects that PostDuplicate creates do not disturb the
		// loop. The inner objects are notified before the copy itself.
		TArray<UObject*> Inners;
		GetObjectsWithOuter(Copy, Inners, true);
		for (UObject* Inner : Inners)
		{
			Inner->PostDuplicate(false);
		}
		Copy->PostDuplicate(false);
	}
	return Copy;
}

// ---- Packages ----

UPackage* GetTransientPackage()
{
	using namespace UObjectGlobalsPrivate;
	// Made on first use without a lock. InitCoreUObject calls this during start-up, so later calls
	// just read the pointer.
	if (!GTransientPackage)
	{
		GTransientPackage = FObjectConstruction::ConstructInternal<UPackage>(UPackage::StaticClass(), nullptr, FName(TEXT("/Engine/Transient")), RF_Public | RF_Transient);
		GTransientPackage->AddToRoot();
	}
	return GTransientPackage;
}

UObject* GetTransientPackageAsObject()
{
	return GetTransientPackage();
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	if (!PackageName || !*PackageName)
	{
		return nullptr;
	}
	// Asking twice for the same name gives the same package, so callers need not search first.
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}
	UPackage* Package = FObjectConstruction::ConstructInternal<UPackage>(UPackage::StaticClass(), nullptr, FName(PackageName), RF_Public);
	// Content packages are collected like any object once nothing inside them is referenced.
	Package->ClearInternalFlags(EInternalObjectFlags::Native);
	return Package;
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (!PackageName)
	{
		return nullptr;
	}
	// The class filter is what makes the static_cast valid.
	return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName), true));
}

// ---- Finding ----

namespace UObjectGlobalsPrivate
{
// Resolves "Pkg.Obj:Sub.Inner" level by level.
UObject* FindByPath(UClass* Class, const FString& Path, bool bExactClass)
{
	// '.' and ':' are treated alike. "/Game/Map.Map:PersistentLevel.Door_1" is searched as
	// "/Game/Map" with no outer, then Map, PersistentLevel and Door_1, each inside the one before.
	// Class restricts the last step alone, as the outers may be of other types.
	FString Remaining = Path;
	UObject* Outer = nullptr;
	for (;;)
	{
		int32 Split = INDEX_NONE;
		for (int32 Index = 0; Index < Remaining.Len(); ++Index)
		{
			if (Remaining[Index] == '.' || Remaining[Index] == ':')
			{
				Split = Index;
				break;
			}
		}
		if (Split == INDEX_NONE)
		{
			return StaticFindObjectFast(Class, Outer, FName(*Remaining), bExactClass);
		}
		Outer = StaticFindObjectFast(nullptr, Outer, FName(*Remaining.Left(Split)));
		if (!Outer)
		{
			return nullptr;
		}
		Remaining = Remaining.RightChop(Split + 1);
	}
}
}

FString StripObjectPathDecoration(const FString& Path)
{
	FString Text = Path.TrimStartAndEnd();
	int32 Quote = INDEX_NONE;
	// For "Class'/Game/A.A'" the quote is at 5 and the length is 16, so Mid takes 9 characters
	// from index 6: "/Game/A.A". The last test rejects text whose sole quote is its final
	// character.
	if (Text.FindChar('\'', Quote) && Text.EndsWith(TEXT("'")) && Quote < Text.Len() - 1)
	{
		Text = Text.Mid(Quote + 1, Text.Len() - Quote - 2);
	}
	// Runs after the single quotes are gone, so both kinds may be nested. The length test keeps a
	// lone quote from counting as both ends.
	if (Text.Len() >= 2 && Text[0] == '"' && Text[Text.Len() - 1] == '"')
	{
		Text = Text.Mid(1, Text.Len() - 2);
	}
	return Text;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString Path = StripObjectPathDecoration(FString(Name));
	if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return nullptr;
	}
	// Has to precede the plain outer test: ANY_PACKAGE is a marker, not an object whose path could
	// be read.
	if (InOuter == ANY_PACKAGE)
	{
		return StaticFindFirstObject(Class, *Path);
	}
	if (InOuter)
	{
		int32 Dot = INDEX_NONE;
		// A plain name needs one lookup in the outer. A longer one is made absolute: "Map:Sub" in
		// "/Game/Map" becomes "/Game/Map.Map:Sub".
		if (!Path.FindChar('.', Dot) && !Path.FindChar(':', Dot))
		{
			return StaticFindObjectFast(Class, InOuter, FName(*Path), bExactClass);
		}
		// A path below the outer.
		return UObjectGlobalsPrivate::FindByPath(Class, InOuter->GetPathName() + TEXT(".") + Path, bExactClass);
	}
	return UObjectGlobalsPrivate::FindByPath(Class, Path, bExactClass);
}

UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	UObject* Result = StaticFindObject(Class, InOuter, Name, bExactClass);
	checkf(Result, "Failed to find object %s", Name);
	return Result;
}

UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString Text = StripObjectPathDecoration(FString(Name));
	int32 Separator = INDEX_NONE;
	// Text that looks like a path goes to StaticFindObject with a null outer. That outer is not
	// ANY_PACKAGE, so the two functions cannot call each other forever.
	if (Text.FindChar('.', Separator) || Text.FindChar(':', Separator) || Text.StartsWith(TEXT("/")))
	{
		return StaticFindObject(Class, nullptr, *Text);
	}
	TArray<UObject*> Candidates;
	FUObjectHashTables::FindObjectsByName(FName(*Text), Candidates);
	for (UObject* Candidate : Candidates)
	{
		// Passes over objects that are being collected or are still under construction. Among
		// several matches the first in the hash's order wins, so a bare name is reliable only when
		// it is unique.
		if (!Candidate->HasAnyInternalFlags(EInternalObjectFlags::Garbage | EInternalObjectFlags::Unreachable | EInternalObjectFlags::PendingConstruction) &&
			(!Class || Candidate->IsA(Class)))
		{
			return Candidate;
		}
	}
	return nullptr;
}

// ---- Loading ----

void SetLoadObjectHandler(FLoadObjectHandler Handler)
{
	std::lock_guard<std::mutex> Lock(UObjectGlobalsPrivate::LoadHandlerMutex());
	UObjectGlobalsPrivate::LoadHandler() = MoveTemp(Handler);
}

bool HasLoadObjectHandler()
{
	std::lock_guard<std::mutex> Lock(UObjectGlobalsPrivate::LoadHandlerMutex());
	return static_cast<bool>(UObjectGlobalsPrivate::LoadHandler());
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	(void)Filename;
	if (!Name || !*Name)
	{
		return nullptr;
	}
	UObject* Result = StaticFindObject(Class, InOuter, Name);
	if (!Result)
	{
		FLoadObjectHandler Handler;
		{
			std::lock_guard<std::mutex> Lock(UObjectGlobalsPrivate::LoadHandlerMutex());
			// Copied under the lock and called after it is released: a handler that loads another
			// object comes back here, and would deadlock if the mutex were still held.
			Handler = UObjectGlobalsPrivate::LoadHandler();
		}
		if (Handler)
		{
			const FString Path = StripObjectPathDecoration(FString(Name));
			// The handler receives a whole path, so a name relative to an outer gets that outer's
			// path in front. ANY_PACKAGE adds nothing.
			Result = Handler(Class, InOuter && InOuter != ANY_PACKAGE ? InOuter->GetPathName() + TEXT(".") + Path : Path);
		}
	}
	// The handler is given Class but may still return something else, so its result is tested
	// before the caller sees it.
	if (Result && Class && !Result->IsA(Class))
	{
		if (!(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("%s is a %s, not a %s"), Name, *Result->GetClass()->GetName(), *Class->GetName());
		}
		return nullptr;
	}
	if (!Result && !(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object '%s %s'"), Class ? *Class->GetName() : TEXT("Object"), Name);
	}
	return Result;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	// StaticLoadObject returns null for anything that is not a UClass, which makes this cast
	// valid.
	UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags));
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		if (!(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("%s is not a child class of %s"), *Class->GetName(), *BaseClass->GetName());
		}
		return nullptr;
	}
	return Class;
}

// ---- Start-up ----

void InitCoreUObject()
{
	// The reflected classes are built first, since the transient package is itself an object of
	// one. The flag is set last, so it reads false while either step is still running.
	FReflectionRegistry::BuildAll();
	GetTransientPackage();
	UObjectGlobalsPrivate::GCoreUObjectInitialized = true;
}

bool IsCoreUObjectInitialized()
{
	return UObjectGlobalsPrivate::GCoreUObjectInitialized;
}

#include "Blueprint/WidgetBlueprintContentHandler.h"

#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "Content/BlueprintContentHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace WidgetBlueprintContentHandlerPrivate
{
// Deeper than any real layout; stops a runaway file.
constexpr int32 MaxTreeDepth = 64;

// A widget class by short name ("TextBlock", found among the UMG classes first), script path or
// widget blueprint path.
UClass* ResolveWidgetClass(const FString& ClassText, FString& OutProblem)
{
	const FString Text = ClassText.TrimStartAndEnd();
	if (!Text.IsEmpty() && !Text.Contains(TEXT("/")) && !Text.Contains(TEXT(".")))
	{
		for (const FString& Candidate : {Text, Text.StartsWith(TEXT("U")) ? Text.RightChop(1) : FString()})
		{
			if (Candidate.IsEmpty())
			{
				continue;
			}
			if (UClass* Class = FindObject<UClass>(nullptr, *(FString(TEXT("/Script/UMG.")) + Candidate)))
			{
				if (Class->IsChildOf(UWidget::StaticClass()))
				{
					return Class;
				}
			}
		}
	}
	return FContentLoadContext::ResolveClass(Text, UWidget::StaticClass(), OutProblem);
}

class FTreeBuilder
{
public:
	FTreeBuilder(FContentLoadContext& InContext, UClass* InBlueprintClass, UWidgetTree* InTree)
		: Context(InContext)
		, Writer(InContext)
		, BlueprintClass(InBlueprintClass)
		, Tree(InTree)
	{
	}

	// The template widget of Node and everything below it; null (reported) when the node cannot
	// make a widget.
	UWidget* BuildWidget(const FContentValue& Node, const FString& Path, int32 Depth)
	{
		if (!Node.IsObject())
		{
			Context.AddError(Path, FString::Printf(TEXT("a widget is an object with a \"Name\" and a \"Class\", got %s; skipped"), Node.DescribeType()));
			return nullptr;
		}
		const FString NameText = Node.GetString(TEXT("Name"));
		const FString WidgetPath = NameText.IsEmpty() ? Path : FString::Printf(TEXT("%s (%s)"), *Path, *NameText);
		if (NameText.IsEmpty())
		{
			Context.AddError(WidgetPath, TEXT("a widget needs a \"Name\"; skipped"));
			return nullptr;
		}
		const FName Name(*NameText);
		if (Names.Contains(Name))
		{
			Context.AddError(WidgetPath, FString::Printf(TEXT("the name %s is already used by another widget of the tree; skipped"), *NameText));
			return nullptr;
		}
		if (Depth > MaxTreeDepth)
		{
			Context.AddError(WidgetPath, FString::Printf(TEXT("the tree is deeper than %d widgets; skipped"), MaxTreeDepth));
			return nullptr;
		}
		FString Problem;
		UClass* WidgetClass = ResolveWidgetClass(Node.GetString(TEXT("Class")), Problem);
		if (!WidgetClass)
		{
			Context.AddError(WidgetPath + TEXT(".Class"), Problem + TEXT("; widget skipped"));
			return nullptr;
		}
		if (WidgetClass->HasAnyClassFlags(CLASS_Abstract))
		{
			Context.AddError(WidgetPath + TEXT(".Class"), FString::Printf(TEXT("%s is abstract; widget skipped"), *WidgetClass->GetName()));
			return nullptr;
		}
		if (WidgetClass->IsChildOf(BlueprintClass))
		{
			Context.AddError(WidgetPath + TEXT(".Class"), FString::Printf(TEXT("a widget blueprint cannot hold a widget of its own class %s; widget skipped"),
				*WidgetClass->GetName()));
			return nullptr;
		}
		UWidget* Widget = NewObject<UWidget>(Tree, WidgetClass, Name, RF_Public | RF_ArchetypeObject);
		if (!Widget)
		{
			Context.AddError(WidgetPath, FString::Printf(TEXT("a %s could not be made; skipped"), *WidgetClass->GetName()));
			return nullptr;
		}
		Names.Add(Name);
		if (const FContentValue* Properties = Node.Find(TEXT("Properties")))
		{
			Writer.ApplyToObject(Widget, *Properties, WidgetPath + TEXT(".Properties"));
		}
		if (const FContentValue* Children = Node.Find(TEXT("Children")))
		{
			BuildChildren(Widget, *Children, WidgetPath + TEXT(".Children"), Depth);
		}
		return Widget;
	}

private:
	void BuildChildren(UWidget* Widget, const FContentValue& Children, const FString& Path, int32 Depth)
	{
		if (!Children.IsArray())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected an array of widgets, got %s"), Children.DescribeType()));
			return;
		}
		UPanelWidget* Panel = Cast<UPanelWidget>(Widget);
		if (!Panel && Children.Num() > 0)
		{
			Context.AddError(Path, FString::Printf(TEXT("%s is not a panel and holds no children; they are skipped"), *Widget->GetClass()->GetName()));
			return;
		}
		for (int32 Index = 0; Panel && Index < Children.Num(); ++Index)
		{
			const FContentValue& Node = Children[Index];
			const FString ChildPath = FString::Printf(TEXT("%s[%d]"), *Path, Index);
			if (!Panel->CanAddMoreChildren())
			{
				Context.AddError(ChildPath, FString::Printf(TEXT("%s takes one child; skipped"), *Widget->GetName()));
				continue;
			}
			UWidget* Child = BuildWidget(Node, ChildPath, Depth + 1);
			UPanelSlot* Slot = Child ? Panel->AddChild(Child) : nullptr;
			if (!Slot)
			{
				continue;
			}
			if (const FContentValue* SlotValues = Node.Find(TEXT("Slot")))
			{
				Writer.ApplyToObject(Slot, *SlotValues, FString::Printf(TEXT("%s (%s).Slot"), *ChildPath, *Child->GetName()));
				Slot->SynchronizeProperties();
			}
		}
	}

	FContentLoadContext& Context;
	FContentPropertyWriter Writer;
	UClass* BlueprintClass;
	UWidgetTree* Tree;
	TSet<FName> Names;
};

// The animations of the file, made in the asset's package with their time ranges.
void BuildAnimations(FContentLoadContext& Context, const FContentValue& Animations, FWidgetBlueprintClassData& Data)
{
	if (!Animations.IsArray())
	{
		Context.AddError(TEXT("Animations"), FString::Printf(TEXT("expected an array of animations, got %s"), Animations.DescribeType()));
		return;
	}
	FContentPropertyWriter Writer(Context);
	for (int32 Index = 0; Index < Animations.Num(); ++Index)
	{
		const FContentValue& Entry = Animations[Index];
		const FString NameText = Entry.GetString(TEXT("Name"));
		const FString Path = NameText.IsEmpty() ? FString::Printf(TEXT("Animations[%d]"), Index) : FString::Printf(TEXT("Animations[%d] (%s)"), Index, *NameText);
		if (!Entry.IsObject() || NameText.IsEmpty())
		{
			Context.AddError(Path, TEXT("an animation is an object with a \"Name\"; skipped"));
			continue;
		}
		const FName Name(*NameText);
		if (StaticFindObjectFast(nullptr, Context.GetPackage(), Name))
		{
			Context.AddError(Path, FString::Printf(TEXT("the name %s is already used in this asset; skipped"), *NameText));
			continue;
		}
		float Times[2] = {0.f, 0.f};
		const TCHAR* const TimeKeys[2] = {TEXT("StartTime"), TEXT("Length")};
		bool bTimesValid = true;
		for (int32 Key = 0; Key < 2; ++Key)
		{
			const FContentValue* Value = Entry.Find(TimeKeys[Key]);
			if (!Value)
			{
				continue;
			}
			if (!Value->IsNumber() || Value->AsNumber() < 0.0)
			{
				Context.AddError(Path + TEXT(".") + TimeKeys[Key], FString::Printf(TEXT("expected a number of seconds of at least 0, got %s; animation skipped"),
					Value->IsNumber() ? *FString::Printf(TEXT("%g"), Value->AsNumber()) : Value->DescribeType()));
				bTimesValid = false;
				continue;
			}
			Times[Key] = float(Value->AsNumber());
		}
		if (!bTimesValid)
		{
			continue;
		}
		UWidgetAnimation* Animation = NewObject<UWidgetAnimation>(Context.GetPackage(), UWidgetAnimation::StaticClass(), Name, RF_Public);
		if (!Animation)
		{
			Context.AddError(Path, TEXT("the animation could not be made; skipped"));
			continue;
		}
		Animation->SetRange(Times[0], Times[0] + Times[1]);
		const FString Label = Entry.GetString(TEXT("DisplayLabel"));
		if (!Label.IsEmpty())
		{
			Animation->SetDisplayLabel(Label);
		}
		if (const FContentValue* Properties = Entry.Find(TEXT("Properties")))
		{
			Writer.ApplyToObject(Animation, *Properties, Path + TEXT(".Properties"));
		}
		// Shared by every instance for as long as the class lives, as the class itself is.
		Animation->AddToRoot();
		Data.Animations.Add(Animation);
	}
}
}

// The class on its parent, then its defaults, its template tree and its animations.
UObject* FWidgetBlueprintContentHandler::BuildAsset(FContentLoadContext& Context, const FContentValue& Document)
{
	using namespace WidgetBlueprintContentHandlerPrivate;
	UClass* ParentClass = nullptr;
	UClass* Class = FBlueprintContentHandler::BuildClass(Context, Document, UUserWidget::StaticClass(), ParentClass);
	if (!Class)
	{
		return nullptr;
	}
	FWidgetBlueprintClassData Data;
	Data.Class = Class;
	Data.AssetPath = Context.GetPackageName();

	if (const FContentValue* TreeValue = Document.Find(TEXT("Tree")))
	{
		// Kept inside the class, so it lives as long as the class does.
		UWidgetTree* Tree = NewObject<UWidgetTree>(Class, FName(TEXT("WidgetTree")), RF_Public | RF_ArchetypeObject);
		FTreeBuilder Builder(Context, Class, Tree);
		if (TreeValue->IsNull())
		{
			// An explicitly empty tree: instances have no widgets, also when the parent has some.
		}
		else if (UWidget* Root = Builder.BuildWidget(*TreeValue, TEXT("Tree"), 0))
		{
			Tree->RootWidget = Root;
			const FContentValue* RootSlot = TreeValue->Find(TEXT("Slot"));
			if (RootSlot && !(RootSlot->IsObject() && RootSlot->Num() == 0))
			{
				Context.AddWarning(TEXT("Tree.Slot"), TEXT("the root widget has no slot; ignored"));
			}
		}
		Data.WidgetTree = Tree;
	}

	if (const FContentValue* Animations = Document.Find(TEXT("Animations")))
	{
		BuildAnimations(Context, *Animations, Data);
	}
	FWidgetBlueprintGeneratedClass::RegisterClass(Data);
	return Class;
}

FString FWidgetBlueprintContentHandler::GetAssetClassPath(const FContentValue&) const
{
	return TEXT("/Script/UMGEditor.WidgetBlueprint");
}

void FWidgetBlueprintContentHandler::GetAssetTags(const FContentValue& Document, TMap<FName, FString>& OutTags) const
{
	const FString Parent = Document.GetString(TEXT("Parent"));
	if (!Parent.IsEmpty())
	{
		OutTags.Add(FName(TEXT("ParentClass")), Parent);
	}
}

namespace WidgetBlueprintContentHandlerPrivate
{
// Registered when the UMG module is linked in (modules are linked whole-archive).
const bool bHandlerRegistered = []()
{
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("WidgetBlueprint")), MakeShared<FWidgetBlueprintContentHandler>());
	return true;
}();
}

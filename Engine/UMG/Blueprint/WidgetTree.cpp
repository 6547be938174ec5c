/*
 * Builds widgets for a user widget and searches or edits the hierarchy that hangs from RootWidget.
 * Searches and listings go through ForEachWidget, which recurses from the root through panel
 * children. A widget that has been constructed but not yet placed under the root is therefore
 * invisible to them.
 */
#include "Blueprint/WidgetTree.h"

#include "Blueprint/UserWidget.h"
#include "Components/PanelWidget.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidgetTree, Log, All);

namespace WidgetTreePrivate
{
// Predicate runs before the children are fetched, so changes it makes to Widget's children are
// seen by the walk. The children are then held in a local array, so changing the panel during the
// loop does not disturb the iteration.
void VisitWidgetAndChildren(UWidget* Widget, const TFunctionRef<void(UWidget*)>& Predicate)
{
	if (!Widget)
	{
		return;
	}
	Predicate(Widget);
	TArray<UWidget*> Children;
	UWidgetTree::GetChildWidgets(Widget, Children);
	for (UWidget* Child : Children)
	{
		VisitWidgetAndChildren(Child, Predicate);
	}
}
}

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName)
{
	if (!WidgetClass || !WidgetClass->IsChildOf(UWidget::StaticClass()))
	{
		UE_LOG(LogWidgetTree, Error, TEXT("%s: ConstructWidget needs a widget class, got %s"), *GetName(), WidgetClass ? *WidgetClass->GetName() : TEXT("null"));
		return nullptr;
	}
	if (WidgetClass->IsChildOf(UUserWidget::StaticClass()))
	{
		// User widgets start initialized, for the player of the widget owning this tree.
		UUserWidget* Owner = Cast<UUserWidget>(GetOuter());
		return UserWidgetPrivate::CreateWidgetInstance(this, WidgetClass, WidgetName, Owner ? Owner->GetOwningPlayer() : nullptr);
	}
	return NewObject<UWidget>(this, WidgetClass, WidgetName, RF_Transactional);
}

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
	// The walk cannot stop early, so the test on Found keeps the first match, parents before
	// children, when a name occurs twice.
	UWidget* Found = nullptr;
	ForEachWidget([&Found, &Name](UWidget* Widget)
	{
		if (!Found && Widget->GetFName() == Name)
		{
			Found = Widget;
		}
	});
	return Found;
}

bool UWidgetTree::RemoveWidget(UWidget* Widget)
{
	if (!Widget)
	{
		return false;
	}
	// The root is detached by clearing RootWidget instead of going through a panel. Its own
	// children stay attached to it.
	if (Widget == RootWidget)
	{
		RootWidget = nullptr;
		Widget->ReleaseSlateResources(true);
		return true;
	}
	// A parent alone does not prove membership: the widget may sit in a panel of another tree,
	// which must not be changed from here.
	bool bInTree = false;
	ForEachWidget([&bInTree, Widget](UWidget* Candidate)
	{
		bInTree |= Candidate == Widget;
	});
	UPanelWidget* Parent = Widget->GetParent();
	return bInTree && Parent && Parent->RemoveChild(Widget);
}

UPanelWidget* UWidgetTree::FindWidgetParent(UWidget* Widget, int32& OutChildIndex)
{
	UPanelWidget* Parent = Widget ? Widget->GetParent() : nullptr;
	// A null or parentless widget gives INDEX_NONE and a null parent.
	OutChildIndex = Parent ? Parent->GetChildIndex(Widget) : INDEX_NONE;
	return Parent;
}

void UWidgetTree::GetAllWidgets(TArray<UWidget*>& Widgets) const
{
	ForEachWidget([&Widgets](UWidget* Widget) { Widgets.Add(Widget); });
}

void UWidgetTree::ForEachWidget(const TFunctionRef<void(UWidget*)>& Predicate) const
{
	WidgetTreePrivate::VisitWidgetAndChildren(RootWidget, Predicate);
}

void UWidgetTree::GetChildWidgets(UWidget* Parent, TArray<UWidget*>& Widgets)
{
	// Results are appended, so existing entries stay; a null Parent or one that is not a panel
	// adds nothing.
	if (const UPanelWidget* Panel = Cast<UPanelWidget>(Parent))
	{
		Widgets.Append(Panel->GetAllChildren());
	}
}

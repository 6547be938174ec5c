/*
 * Keeps children in an ordered slot array with links both ways: the slot names its panel and its
 * child, and the child names its slot. Adding, replacing and removing update these links together
 * and build or release the child's screen widget to match. AddChild goes through InsertChildAt,
 * RemoveChild and ClearChildren through RemoveChildAt, so the slot hooks run there; ReplaceChildAt
 * reuses the slot it finds.
 */
#include "Components/PanelWidget.h"

#include "Widgets/SWidget.h"

UPanelWidget::UPanelWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	// Null stands both for an index out of range and for a slot without a child.
	return Slots.IsValidIndex(Index) && Slots[Index] ? Slots[Index]->Content.Get() : nullptr;
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const
{
	TArray<UWidget*> Children;
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (PanelSlot && PanelSlot->Content)
		{
			Children.Add(PanelSlot->Content);
		}
	}
	return Children;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
	// Without this test, null would match a slot whose Content is null.
	if (!Content)
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		if (Slots[Index] && Slots[Index]->Content == Content)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	return InsertChildAt(Slots.Num(), Content);
}

// Makes the slot, links slot, child and panel, and builds the child when the panel is built.
UPanelSlot* UPanelWidget::InsertChildAt(int32 Index, UWidget* Content)
{
	if (!Content || Content == this)
	{
		return nullptr;
	}
	// A child leaving this very panel frees its own place first.
	Content->RemoveFromParent();
	// Tested after the removal, so a single-child panel can take its own child again. When this
	// fails, Content has already left its old parent.
	if (!CanAddMoreChildren())
	{
		return nullptr;
	}
	UPanelSlot* NewSlot = NewObject<UPanelSlot>(this, GetSlotClass(), NAME_None, RF_Transactional);
	if (!NewSlot)
	{
		return nullptr;
	}
	NewSlot->Parent = this;
	NewSlot->Content = Content;
	Content->Slot = NewSlot;
	// Clamped at both ends: with 3 slots, index 10 inserts at 3 and index -1 at 0.
	Slots.Insert(NewSlot, FMath::Clamp(Index, 0, Slots.Num()));
	// The hook sees a slot that is fully linked and already in Slots.
	OnSlotAdded(NewSlot);
	if (MyWidget.IsValid())
	{
		Content->TakeWidget();
	}
	return NewSlot;
}

bool UPanelWidget::ReplaceChildAt(int32 Index, UWidget* Content)
{
	if (!Content || Content == this || !Slots.IsValidIndex(Index) || !Slots[Index])
	{
		return false;
	}
	UPanelSlot* PanelSlot = Slots[Index];
	if (PanelSlot->Content == Content)
	{
		return true;
	}
	if (Content->GetParent())
	{
		// Taking it from elsewhere (or from another slot here) may move this slot.
		Content->RemoveFromParent();
		// Looked up by pointer: if the child of slot 0 is to go into slot 2, its removal shifts
		// that slot to index 1.
		Index = Slots.Find(PanelSlot);
		if (Index == INDEX_NONE)
		{
			return false;
		}
	}
	UWidget* Previous = PanelSlot->Content;
	PanelSlot->Content = Content;
	Content->Slot = PanelSlot;
	if (Previous)
	{
		// The slot now belongs to Content, so the old child must stop pointing at it.
		Previous->Slot = nullptr;
		Previous->ReleaseSlateResources(true);
	}
	PanelSlot->SynchronizeProperties();
	if (MyWidget.IsValid())
	{
		Content->TakeWidget();
	}
	return true;
}

// Unlinks slot and child; the child leaves the screen with it.
bool UPanelWidget::RemoveChildAt(int32 Index)
{
	if (!Slots.IsValidIndex(Index))
	{
		return false;
	}
	UPanelSlot* PanelSlot = Slots[Index];
	if (PanelSlot)
	{
		// Runs while the slot is still in Slots and linked, so an override can read its panel and
		// child.
		OnSlotRemoved(PanelSlot);
	}
	Slots.RemoveAt(Index);
	if (!PanelSlot)
	{
		return true;
	}
	UWidget* Content = PanelSlot->Content;
	PanelSlot->Parent = nullptr;
	PanelSlot->Content = nullptr;
	PanelSlot->ReleaseSlateResources(true);
	if (Content)
	{
		// Only a link to this slot is cleared; a child that already points at another slot keeps
		// that link.
		if (Content->Slot == PanelSlot)
		{
			Content->Slot = nullptr;
		}
		// Off the screen: its handle goes, user widgets inside it destruct.
		Content->ReleaseSlateResources(true);
	}
	return true;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
	const int32 Index = GetChildIndex(Content);
	return Index != INDEX_NONE && RemoveChildAt(Index);
}

void UPanelWidget::ClearChildren()
{
	// Goes backwards, so a removal does not shift the indexes still to come.
	for (int32 Index = Slots.Num() - 1; Index >= 0; --Index)
	{
		RemoveChildAt(Index);
	}
}

void UPanelWidget::GetScreenChildren(TArray<UWidget*>& OutChildren) const
{
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (PanelSlot && PanelSlot->Content)
		{
			OutChildren.Add(PanelSlot->Content);
		}
	}
}

void UPanelWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	if (!bReleaseChildren)
	{
		return;
	}
	// Walks a copy of the child list, so a change to Slots during a release does not disturb the
	// loop.
	for (UWidget* Child : GetAllChildren())
	{
		Child->ReleaseSlateResources(true);
	}
}

UClass* UPanelWidget::GetSlotClass() const
{
	return UPanelSlot::StaticClass();
}

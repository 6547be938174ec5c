// Widgets built in code: visibility and enabled state through ancestors, panel children and
// slots, the widget tree's queries, named slots, the user widget's own layout and the
// screen-side handle.

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/NamedSlot.h"
#include "Components/VerticalBox.h"
#include "Layout/ArrangeUtils.h"
#include "TestWorld.h"
#include "WidgetTestTypes.h"
#include "Widgets/SWidget.h"

#include <gtest/gtest.h>

namespace WidgetTreeTestsPrivate
{
// A user widget holding Box (a vertical box) with one leaf, all made in code.
struct FCodeBuiltWidget
{
	UTestLifecycleWidget* Owner = nullptr;
	UVerticalBox* Box = nullptr;
	UTestLeafWidget* Leaf = nullptr;

	// CreateWidget has to come first, because the other widgets are constructed through the
	// owner's tree. Constructing a widget does not place it: Box enters the tree by becoming the
	// root, and Leaf by being added to Box.
	explicit FCodeBuiltWidget(FTestWorld& World, const TCHAR* Name = TEXT("Owner"))
	{
		Owner = CreateWidget<UTestLifecycleWidget>(World.GetPlayerController(), UTestLifecycleWidget::StaticClass(), Name);
		check(Owner && Owner->WidgetTree);
		Box = Owner->WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Box"));
		Leaf = Owner->WidgetTree->ConstructWidget<UTestLeafWidget>(UTestLeafWidget::StaticClass(), TEXT("Leaf"));
		Owner->WidgetTree->RootWidget = Box;
		Box->AddChild(Leaf);
	}
};

// A null entry becomes the text "null", so the list keeps its length and a stray null shows up in
// the failed comparison instead of crashing the test.
TArray<FString> NamesOf(const TArray<UWidget*>& Widgets)
{
	TArray<FString> Names;
	for (const UWidget* Widget : Widgets)
	{
		Names.Add(Widget ? Widget->GetName() : FString(TEXT("null")));
	}
	return Names;
}
}

using namespace WidgetTreeTestsPrivate;

TEST(WidgetTree, VisibilityAndHitTestingFollowTheAncestors)
{
	FTestWorld World;
	FCodeBuiltWidget Built(World);
	using V = ESlateVisibility;
	struct FCase
	{
		V Owner;
		V Box;
		V Leaf;
		// The leaf's own setting alone, which is why it stays true under a collapsed box or a
		// hidden owner.
		bool bLeafVisible;
		bool bThroughAncestors;
		bool bHitTestVisible;
	};
	// Cases 4, 6 and 7 show the two hit-test settings apart. HitTestInvisible on the box blocks
	// the leaf as well, SelfHitTestInvisible on the box leaves the leaf hittable, and
	// SelfHitTestInvisible on the leaf blocks the leaf itself. None of them makes anything
	// invisible.
	const FCase Cases[] = {
		{V::Visible, V::Visible, V::Visible, true, true, true},
		{V::Visible, V::Collapsed, V::Visible, true, false, false},
		{V::Hidden, V::Visible, V::Visible, true, false, false},
		{V::Visible, V::Visible, V::Hidden, false, false, false},
		{V::Visible, V::HitTestInvisible, V::Visible, true, true, false},
		{V::HitTestInvisible, V::Visible, V::Visible, true, true, false},
		{V::Visible, V::SelfHitTestInvisible, V::Visible, true, true, true},
		{V::Visible, V::Visible, V::SelfHitTestInvisible, true, true, false},
		{V::Visible, V::Visible, V::HitTestInvisible, true, true, false},
	};
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		const FCase& Case = Cases[Index];
		// The same three widgets serve each case, so all three settings are written every time and
		// nothing carries over from the case before.
		Built.Owner->SetVisibility(Case.Owner);
		Built.Box->SetVisibility(Case.Box);
		Built.Leaf->SetVisibility(Case.Leaf);
		EXPECT_EQ(Built.Leaf->IsVisible(), Case.bLeafVisible) << "case " << Index;
		EXPECT_EQ(Built.Leaf->IsVisibleThroughAncestors(), Case.bThroughAncestors) << "case " << Index;
		EXPECT_EQ(Built.Leaf->IsHitTestVisible(), Case.bHitTestVisible) << "case " << Index;
	}

	Built.Owner->SetVisibility(V::Visible);
	Built.Box->SetIsEnabled(false);
	// GetIsEnabled reads the widget's own flag, which nobody changed; only the ancestor query sees
	// the disabled box.
	EXPECT_TRUE(Built.Leaf->GetIsEnabled());
	EXPECT_FALSE(Built.Leaf->IsEnabledThroughAncestors());
	// The box is enabled again so that the owner's flag is the only thing left that can disable
	// the leaf.
	Built.Box->SetIsEnabled(true);
	Built.Owner->SetIsEnabled(false);
	EXPECT_FALSE(Built.Leaf->IsEnabledThroughAncestors()) << "through the owning user widget too";
}

TEST(WidgetTree, PanelsKeepTheirChildrenInSlots)
{
	FTestWorld World;
	FCodeBuiltWidget Built(World);
	UWidgetTree* Tree = Built.Owner->WidgetTree;
	UVerticalBox* Other = Tree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Other"));
	UTestLeafWidget* A = Tree->ConstructWidget<UTestLeafWidget>(UTestLeafWidget::StaticClass(), TEXT("A"));
	UTestLeafWidget* B = Tree->ConstructWidget<UTestLeafWidget>(UTestLeafWidget::StaticClass(), TEXT("B"));
	Built.Box->AddChild(Other);

	// Insert clamps its index; a child added elsewhere leaves its old panel.
	EXPECT_NE(Built.Box->InsertChildAt(99, A), nullptr);
	// The box held Leaf and Other. Index 99 is clamped to the end, giving Leaf, Other, A; index -3
	// is clamped to 0, which puts B in front.
	EXPECT_NE(Built.Box->InsertChildAt(-3, B), nullptr);
	EXPECT_EQ(NamesOf(Built.Box->GetAllChildren()), (TArray<FString>{TEXT("B"), TEXT("Leaf"), TEXT("Other"), TEXT("A")}));
	// Kept because the move gives A a new slot, and the old one must be seen to have let go of its
	// content.
	UPanelSlot* OldSlot = A->Slot;
	ASSERT_NE(Other->AddChild(A), nullptr);
	EXPECT_EQ(A->GetParent(), Other);
	EXPECT_NE(A->Slot, OldSlot);
	EXPECT_EQ(OldSlot->Content, nullptr);
	EXPECT_EQ(Built.Box->GetChildIndex(A), INDEX_NONE);
	EXPECT_EQ(Built.Box->GetChildrenCount(), 3);
	// A null child and the panel itself are both refused with a null slot, and the children stay
	// as they were.
	EXPECT_EQ(Built.Box->AddChild(nullptr), nullptr);
	EXPECT_EQ(Built.Box->AddChild(Built.Box), nullptr);

	// Replace keeps the slot, remove frees the widget.
	UPanelSlot* LeafSlot = Built.Leaf->Slot;
	// The box now holds B, Leaf, Other, so index 1 is Leaf. A takes over Leaf's slot object and at
	// the same time leaves Other, which ends up empty; the box then reads B, A, Other.
	EXPECT_TRUE(Built.Box->ReplaceChildAt(1, A));
	EXPECT_EQ(A->Slot, LeafSlot);
	EXPECT_EQ(Built.Leaf->Slot, nullptr);
	EXPECT_EQ(Other->GetChildrenCount(), 0);
	// Index 7 is past the three children. Unlike InsertChildAt, replacing and removing do not
	// clamp their index but report false.
	EXPECT_FALSE(Built.Box->ReplaceChildAt(7, Built.Leaf));
	EXPECT_TRUE(Built.Box->RemoveChild(B));
	EXPECT_EQ(B->GetParent(), nullptr);
	// B has already left, so removing it a second time finds nothing and says so.
	EXPECT_FALSE(Built.Box->RemoveChild(B));
	EXPECT_FALSE(Built.Box->RemoveChildAt(5));
	EXPECT_EQ(NamesOf(Built.Box->GetAllChildren()), (TArray<FString>{TEXT("A"), TEXT("Other")}));

	// The tree's queries walk the panels, parents first.
	Other->AddChild(B);
	TArray<UWidget*> All;
	Tree->GetAllWidgets(All);
	EXPECT_EQ(NamesOf(All), (TArray<FString>{TEXT("Box"), TEXT("A"), TEXT("Other"), TEXT("B")}));
	EXPECT_EQ(Tree->FindWidget(TEXT("B")), B);
	// Leaf was constructed through this tree and still exists, but it hangs under no panel. The
	// lookup follows the placed widgets, not everything the tree has constructed.
	EXPECT_EQ(Tree->FindWidget(TEXT("Leaf")), nullptr) << "no longer in the tree";
	int32 Index = INDEX_NONE;
	// Index is an output: B's place among Other's children. It starts as INDEX_NONE so that the 0
	// expected below must have been written by the call.
	EXPECT_EQ(UWidgetTree::FindWidgetParent(B, Index), Other);
	EXPECT_EQ(Index, 0);
	// Leaf has no place in the tree, so there is nothing to remove.
	EXPECT_FALSE(Tree->RemoveWidget(Built.Leaf));
	EXPECT_TRUE(Tree->RemoveWidget(Other));
	EXPECT_EQ(NamesOf(Built.Box->GetAllChildren()), (TArray<FString>{TEXT("A")}));
	// The root has no parent panel to leave; removing it clears the tree's RootWidget instead.
	EXPECT_TRUE(Tree->RemoveWidget(Built.Box));
	EXPECT_EQ(Tree->RootWidget, nullptr);

	// Box is no longer the root here but can still be used by itself. Clearing it also resets the
	// parent of the child it held.
	Built.Box->ClearChildren();
	EXPECT_FALSE(Built.Box->HasAnyChildren());
	EXPECT_EQ(A->GetParent(), nullptr);
}

TEST(WidgetTree, ANamedSlotHoldsOneWidgetGivenByName)
{
	FTestWorld World;
	FCodeBuiltWidget Built(World);
	UWidgetTree* Tree = Built.Owner->WidgetTree;
	UNamedSlot* Body = Tree->ConstructWidget<UNamedSlot>(UNamedSlot::StaticClass(), TEXT("Body"));
	Built.Box->AddChild(Body);
	UTestLeafWidget* First = Tree->ConstructWidget<UTestLeafWidget>(UTestLeafWidget::StaticClass(), TEXT("First"));
	UTestLeafWidget* Second = Tree->ConstructWidget<UTestLeafWidget>(UTestLeafWidget::StaticClass(), TEXT("Second"));

	TArray<FName> SlotNames;
	Built.Owner->GetSlotNames(SlotNames);
	// Box and Leaf are in the tree too, but only the named slot is listed.
	EXPECT_EQ(SlotNames, (TArray<FName>{FName(TEXT("Body"))}));
	Built.Owner->SetContentForSlot(TEXT("Body"), First);
	EXPECT_EQ(Built.Owner->GetContentForSlot(TEXT("Body")), First);
	EXPECT_EQ(Built.Owner->GetWidgetFromName(TEXT("First")), First) << "slot content is part of the tree";
	EXPECT_EQ(Body->AddChild(Second), nullptr) << "a named slot takes one widget";
	// SetContent replaces what AddChild refused to: First is put out, losing its parent, and
	// Second moves in. The returned slot is the one Second now sits in.
	EXPECT_EQ(Body->SetContent(Second), Second->Slot);
	EXPECT_EQ(First->GetParent(), nullptr);
	Built.Owner->SetContentForSlot(TEXT("Body"), nullptr);
	EXPECT_EQ(Body->GetContent(), nullptr);
	// An unknown slot name is ignored. First had no parent before the call, so still having none
	// shows it was not placed elsewhere.
	Built.Owner->SetContentForSlot(TEXT("Missing"), First);
	EXPECT_EQ(First->GetParent(), nullptr);
	EXPECT_EQ(Built.Owner->GetContentForSlot(TEXT("Leaf")), nullptr) << "only named slots hold content";
}

TEST(WidgetTree, AUserWidgetLaysItsRootOutInsideItsPadding)
{
	FTestWorld World;
	UTestLifecycleWidget* Owner = CreateWidget<UTestLifecycleWidget>(World.GetPlayerController(), UTestLifecycleWidget::StaticClass());
	UNamedSlot* Root = Owner->WidgetTree->ConstructWidget<UNamedSlot>(UNamedSlot::StaticClass(), TEXT("Root"));
	UTestLeafWidget* Leaf = Owner->WidgetTree->ConstructWidget<UTestLeafWidget>(UTestLeafWidget::StaticClass(), TEXT("Leaf"));
	Owner->WidgetTree->RootWidget = Root;
	Root->SetContent(Leaf);
	// Set before the prepass, because desired sizes are cached there and read back afterwards.
	Leaf->FixedSize = FVector2D(30.0, 20.0);
	Owner->SetPadding(FMargin(1.f, 2.f, 3.f, 4.f));

	Owner->ForceLayoutPrepass();
	EXPECT_EQ(Leaf->GetDesiredSize(), FVector2D(30.0, 20.0));
	EXPECT_EQ(Root->GetDesiredSize(), FVector2D(30.0, 20.0));
	// The padding is left 1, top 2, right 3, bottom 4, so the width is 30 + 1 + 3 = 34 and the
	// height 20 + 2 + 4 = 26.
	EXPECT_EQ(Owner->GetDesiredSize(), FVector2D(34.0, 26.0));

	// The owner gets 100 x 50 local units at (10, 20) with scale 2. Padding comes off the local
	// size unscaled, 100 - 4 = 96 and 50 - 6 = 44, but moves the position scaled: 10 + 1 * 2 = 12
	// and 20 + 2 * 2 = 24.
	Owner->ArrangeWidget(FGeometry(FVector2D(100.0, 50.0), FVector2D(10.0, 20.0), 2.f));
	EXPECT_TRUE(Leaf->HasValidGeometry());
	EXPECT_EQ(Root->GetCachedGeometry(), FGeometry(FVector2D(96.0, 44.0), FVector2D(12.0, 24.0), 2.f));
	EXPECT_EQ(Leaf->GetCachedGeometry(), Root->GetCachedGeometry()) << "a named slot's content fills it";
	EXPECT_TRUE(Leaf->GetCachedGeometry().IsUnderLocation(FVector2D(12.0, 24.0)));
	// The far corner in absolute space is 12 + 96 * 2 = 204 and 24 + 44 * 2 = 112. Both corners
	// count as inside; x = 205 is just past the edge.
	EXPECT_TRUE(Leaf->GetCachedGeometry().IsUnderLocation(FVector2D(204.0, 112.0)));
	EXPECT_FALSE(Leaf->GetCachedGeometry().IsUnderLocation(FVector2D(205.0, 50.0)));

	// A collapsed widget wants nothing, and neither does the widget around it.
	Leaf->SetVisibility(ESlateVisibility::Collapsed);
	Owner->ForceLayoutPrepass();
	// Changing the visibility does not by itself prove a new size, so the prepass is run again
	// before each of these reads.
	EXPECT_EQ(Leaf->GetDesiredSize(), FVector2D::ZeroVector);
	EXPECT_EQ(Root->GetDesiredSize(), FVector2D::ZeroVector);
	Leaf->SetVisibility(ESlateVisibility::Hidden);
	Owner->ForceLayoutPrepass();
	EXPECT_EQ(Root->GetDesiredSize(), FVector2D(30.0, 20.0)) << "a hidden widget keeps its room";

	// Called on the owner alone, yet the leaf's cached geometry is dropped too: invalidation
	// reaches down the tree.
	Owner->InvalidateLayout();
	EXPECT_FALSE(Leaf->HasValidGeometry());
	EXPECT_FALSE(Owner->HasValidGeometry());
}

TEST(WidgetTree, AlignmentPlacesAChildInItsRoom)
{
	struct FCase
	{
		EHorizontalAlignment HAlign;
		EVerticalAlignment VAlign;
		FVector2D Desired;
		FVector2D Offset;
		FVector2D Size;
	};
	// A 100 x 50 room with padding (10, 5, 20, 15): 70 x 30 inside, starting at (10, 5).
	const FCase Cases[] = {
		{HAlign_Fill, VAlign_Fill, FVector2D(20.0, 10.0), FVector2D(10.0, 5.0), FVector2D(70.0, 30.0)},
		{HAlign_Left, VAlign_Top, FVector2D(20.0, 10.0), FVector2D(10.0, 5.0), FVector2D(20.0, 10.0)},
		{HAlign_Center, VAlign_Center, FVector2D(20.0, 10.0), FVector2D(35.0, 15.0), FVector2D(20.0, 10.0)},
		{HAlign_Right, VAlign_Bottom, FVector2D(20.0, 10.0), FVector2D(60.0, 25.0), FVector2D(20.0, 10.0)},
		{HAlign_Right, VAlign_Top, FVector2D(500.0, 90.0), FVector2D(10.0, 5.0), FVector2D(70.0, 30.0)},
	};
	// Centred, a 20 x 10 child leaves 50 and 20 spare, so it starts at 10 + 25 = 35 and 5 + 10 =
	// 15. Right and bottom take all the spare room: 10 + 50 = 60 and 5 + 20 = 25. The last case
	// wants 500 x 90, is cut to 70 x 30, and so has no spare room to be shifted by.
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Cases)); ++Index)
	{
		const FCase& Case = Cases[Index];
		FVector2D Offset;
		FVector2D Size;
		FArrangeUtils::AlignChild(FVector2D(100.0, 50.0), Case.Desired, FMargin(10.f, 5.f, 20.f, 15.f), Case.HAlign, Case.VAlign, Offset, Size);
		EXPECT_EQ(Offset, Case.Offset) << "case " << Index;
		EXPECT_EQ(Size, Case.Size) << "case " << Index;
	}
	// Starting at -1, which no expected result equals, shows that both outputs are written.
	float Offset = -1.f;
	float Size = -1.f;
	// Paddings of 8 and 8 in a room of 10 would leave -6; the size stops at 0 and the offset stays
	// at the leading padding.
	FArrangeUtils::AlignAxis(10.f, 5.f, 8.f, 8.f, false, 0.5f, Offset, Size);
	EXPECT_FLOAT_EQ(Size, 0.f) << "padding wider than the room leaves nothing";
	EXPECT_FLOAT_EQ(Offset, 8.f);
	// Horizontal adds left and right, 1 + 3; vertical adds top and bottom, 2 + 4.
	EXPECT_FLOAT_EQ(FMargin(1.f, 2.f, 3.f, 4.f).GetTotalSpaceAlong(Orient_Horizontal), 4.f);
	EXPECT_FLOAT_EQ(FMargin(1.f, 2.f, 3.f, 4.f).GetTotalSpaceAlong(Orient_Vertical), 6.f);
}

TEST(WidgetTree, TheScreenHandleNamesItsWidget)
{
	FTestWorld World;
	FCodeBuiltWidget Built(World, TEXT("Panel"));
	// No screen widget exists until TakeWidget is called on the owner.
	EXPECT_FALSE(Built.Leaf->GetCachedWidget().IsValid());
	TSharedRef<SWidget> Handle = Built.Owner->TakeWidget();
	EXPECT_EQ(Handle->GetOwnerWidget(), Built.Owner);
	EXPECT_EQ(Handle->GetType(), FName(TEXT("SObjectWidget")));
	EXPECT_FALSE(Handle->SupportsKeyboardFocus());
	Built.Owner->SetIsFocusable(true);
	// The handle was made before the flag changed, so it asks its widget each time rather than
	// keeping a copy.
	EXPECT_TRUE(Handle->SupportsKeyboardFocus());
	// This shared pointer keeps the leaf's handle alive past the release below, which the last
	// check depends on.
	TSharedPtr<SWidget> LeafHandle = Built.Leaf->GetCachedWidget();
	ASSERT_TRUE(LeafHandle.IsValid()) << "children are built with their parent";
	EXPECT_EQ(LeafHandle->ToString(), TEXT("STestLeafWidget [Leaf]"));
	EXPECT_EQ(Built.Box->GetCachedWidget()->GetTypeAsString(), TEXT("SVerticalBox"));
	EXPECT_EQ(Built.Owner->TakeWidget(), Handle) << "built once";

	// Released on the owner with true, and the leaf's cached handle goes as well.
	Built.Owner->ReleaseSlateResources(true);
	EXPECT_FALSE(Built.Leaf->GetCachedWidget().IsValid());
	EXPECT_EQ(LeafHandle->GetOwnerWidget(), Built.Leaf) << "a kept handle still names its widget";
}

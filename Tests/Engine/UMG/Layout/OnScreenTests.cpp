// Whether widgets laid out on the game viewport read as on screen: inside, partly inside,
// outside the 1920x1080 viewport, collapsed, and pages of a switcher that are not active.

// The object system first: the widget headers lean on it.
#include "CoreUObject.h"

#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/ScrollBox.h"
#include "Components/SizeBox.h"
#include "Components/WidgetSwitcher.h"
#include "GameFramework/PlayerController.h"
#include "LayoutTestScreen.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace OnScreenTestsPrivate
{
struct FScreen
{
	ULayoutTestScreen* Screen = nullptr;
	UCanvasPanel* Canvas = nullptr;

	explicit FScreen(FTestWorld& World)
	{
		Screen = CreateWidget<ULayoutTestScreen>(World.GetPlayerController());
		if (Screen != nullptr && Screen->WidgetTree != nullptr)
		{
			Canvas = Screen->WidgetTree->ConstructWidget<UCanvasPanel>();
			Screen->WidgetTree->RootWidget = Canvas;
		}
	}

	// A 50x50 leaf at Position (canvas units, top-left anchors).
	UWidget* AddLeaf(const FVector2D& Position) const
	{
		USizeBox* Leaf = Screen->WidgetTree->ConstructWidget<USizeBox>();
		Leaf->SetWidthOverride(50.0f);
		Leaf->SetHeightOverride(50.0f);
		UCanvasPanelSlot* CanvasSlot = Canvas->AddChildToCanvas(Leaf);
		CanvasSlot->SetPosition(Position);
		CanvasSlot->SetAutoSize(true);
		return Leaf;
	}
};

TEST(OnScreen, FollowsWhereTheViewportLayoutPutTheWidget)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid());
	FScreen Screen(World);
	ASSERT_NE(Screen.Canvas, nullptr);

	UWidget* Inside = Screen.AddLeaf(FVector2D(100, 100));
	UWidget* PartlyLeft = Screen.AddLeaf(FVector2D(-40, 0));
	UWidget* PartlyBottomRight = Screen.AddLeaf(FVector2D(1900, 1060));
	UWidget* Left = Screen.AddLeaf(FVector2D(-60, 0));
	UWidget* Below = Screen.AddLeaf(FVector2D(0, 1080));
	UWidget* Collapsed = Screen.AddLeaf(FVector2D(200, 200));
	Collapsed->SetVisibility(ESlateVisibility::Collapsed);

	EXPECT_FALSE(Inside->IsOnScreen());
	Screen.Screen->AddToViewport();
	World.Step();

	EXPECT_TRUE(Inside->IsOnScreen());
	EXPECT_TRUE(PartlyLeft->IsOnScreen());
	EXPECT_TRUE(PartlyBottomRight->IsOnScreen());
	EXPECT_FALSE(Left->IsOnScreen());
	EXPECT_FALSE(Below->IsOnScreen());
	EXPECT_FALSE(Collapsed->IsOnScreen());
	EXPECT_EQ(Inside->GetCachedGeometry().GetAbsolutePosition(), FVector2D(100, 100));

	// Moving the slot moves it off screen on the next frame.
	Cast<UCanvasPanelSlot>(Inside->Slot)->SetPosition(FVector2D(3000, 100));
	World.Step();
	EXPECT_FALSE(Inside->IsOnScreen());

	Screen.Screen->RemoveFromParent();
	EXPECT_FALSE(PartlyLeft->IsOnScreen());
}

TEST(OnScreen, OnlyTheActiveSwitcherPageIsOnScreen)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid());
	FScreen Screen(World);
	ASSERT_NE(Screen.Canvas, nullptr);

	UWidgetSwitcher* Switcher = Screen.Screen->WidgetTree->ConstructWidget<UWidgetSwitcher>();
	UCanvasPanelSlot* SwitcherSlot = Screen.Canvas->AddChildToCanvas(Switcher);
	SwitcherSlot->SetOffsets(FMargin(10, 10, 300, 200));
	UWidget* First = Screen.Screen->WidgetTree->ConstructWidget<USizeBox>();
	UWidget* Second = Screen.Screen->WidgetTree->ConstructWidget<USizeBox>();
	Switcher->AddChild(First);
	Switcher->AddChild(Second);
	Screen.Screen->AddToViewport();
	World.Step();
	EXPECT_TRUE(First->IsOnScreen());
	EXPECT_FALSE(Second->IsOnScreen());

	Switcher->SetActiveWidget(Second);
	EXPECT_FALSE(First->IsOnScreen());
	World.Step();
	EXPECT_TRUE(Second->IsOnScreen());
	EXPECT_EQ(Second->GetCachedGeometry().GetAbsolutePosition(), FVector2D(10, 10));
	EXPECT_EQ(Second->GetCachedGeometry().GetLocalSize(), FVector2D(300, 200));
	Screen.Screen->RemoveFromParent();
}
TEST(OnScreen, FocusMovingInsideAScrollBoxScrollsItIntoView)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid());
	FScreen Screen(World);
	ASSERT_NE(Screen.Canvas, nullptr);

	// Ten focusable rows 50 tall in a 300x200 box: rows 4 and on start out of view.
	UScrollBox* Box = Screen.Screen->WidgetTree->ConstructWidget<UScrollBox>();
	Screen.Canvas->AddChildToCanvas(Box)->SetOffsets(FMargin(0, 0, 300, 200));
	Box->NavigationScrollPadding = 5.0f;
	TArray<ULayoutTestScreen*> Rows;
	for (int32 Index = 0; Index < 10; ++Index)
	{
		ULayoutTestScreen* Row = CreateWidget<ULayoutTestScreen>(World.GetPlayerController());
		ASSERT_NE(Row, nullptr);
		USizeBox* Content = Row->WidgetTree->ConstructWidget<USizeBox>();
		Content->SetHeightOverride(50.0f);
		Row->WidgetTree->RootWidget = Content;
		Row->SetIsFocusable(true);
		Box->AddChild(Row);
		Rows.Add(Row);
	}
	Screen.Screen->AddToViewport();
	World.Step();
	EXPECT_EQ(Rows[7]->GetCachedGeometry().GetAbsolutePosition(), FVector2D(0, 350));

	Rows[7]->SetKeyboardFocus();
	ASSERT_TRUE(Rows[7]->HasKeyboardFocus());
	World.Step();
	// Row 7 spans 350..400 of the content: its bottom plus the padding meets the view's bottom.
	EXPECT_FLOAT_EQ(Box->GetScrollOffset(), 205.0f);
	EXPECT_EQ(Rows[7]->GetCachedGeometry().GetAbsolutePosition(), FVector2D(0, 145));

	// Back to the first row: its top minus the padding is before the start, so the start.
	Rows[0]->SetKeyboardFocus();
	World.Step();
	EXPECT_FLOAT_EQ(Box->GetScrollOffset(), 0.0f);
	Screen.Screen->RemoveFromParent();
}
} // namespace OnScreenTestsPrivate

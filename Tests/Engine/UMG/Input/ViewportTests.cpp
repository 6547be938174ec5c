// The widgets on the viewport: z-order, life cycle on adding and removing, where the viewport
// layout puts them at different DPI scales, world clean-up, and finding widgets by class.

#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Blueprint/WidgetLayoutLibrary.h"
#include "Components/VerticalBox.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "InputTestFixture.h"

using FUMGViewportTest = FUMGInputTest;

TEST_F(FUMGViewportTest, WidgetsAreOrderedByZOrderThenByWhenTheyCame)
{
	UInputTestPanel* Top = Show<UInputTestPanel>(5);
	UInputTestPanel* Bottom = Show<UInputTestPanel>(-1);
	UInputTestPanel* LaterTop = Show<UInputTestPanel>(5);
	TArray<UWidget*> Widgets;
	UGameViewportSubsystem::Get()->GetViewportWidgets(Widgets);
	EXPECT_EQ(Widgets, (TArray<UWidget*>{Bottom, Top, LaterTop}));
	EXPECT_TRUE(Top->IsInViewport());
	EXPECT_TRUE(Top->IsConstructed());

	// Adding twice changes nothing; removing destructs and forgets it.
	Top->AddToViewport(0);
	UGameViewportSubsystem::Get()->GetViewportWidgets(Widgets);
	EXPECT_EQ(Widgets.Num(), 3);
	Top->RemoveFromParent();
	EXPECT_FALSE(Top->IsInViewport());
	EXPECT_FALSE(Top->IsConstructed());
	EXPECT_FALSE(Top->GetCachedWidget().IsValid());
	UGameViewportSubsystem::Get()->GetViewportWidgets(Widgets);
	EXPECT_EQ(Widgets, (TArray<UWidget*>{Bottom, LaterTop}));
}

TEST_F(FUMGViewportTest, ViewportLayoutPlacesWidgetsInPixelsAtAnyScale)
{
	UInputTestPanel* Panel = Show<UInputTestPanel>();
	// By default it fills the viewport.
	EXPECT_EQ(Panel->GetCachedGeometry().GetAbsoluteSize(), FVector2D(1920.0, 1080.0));

	GEngine->GameViewport->SetViewportSize(FVector2D(3840.0, 2160.0));
	EXPECT_FLOAT_EQ(UWidgetLayoutLibrary::GetViewportScale(PC), 2.0f);
	Panel->SetPositionInViewport(FVector2D(100.0, 200.0));
	World->Step(1);
	// Pixels in, pixels out; the leaf's 200 x 50 units are 400 x 100 pixels.
	EXPECT_EQ(Panel->GetCachedGeometry().GetAbsolutePosition(), FVector2D(100.0, 200.0));
	EXPECT_EQ(Panel->GetCachedGeometry().GetAbsoluteSize(), FVector2D(400.0, 100.0));

	Panel->SetDesiredSizeInViewport(FVector2D(300.0, 60.0));
	Panel->SetAlignmentInViewport(FVector2D(0.5, 1.0));
	World->Step(1);
	EXPECT_EQ(Panel->GetCachedGeometry().GetLocalSize(), FVector2D(300.0, 60.0));
	EXPECT_EQ(Panel->GetCachedGeometry().GetAbsolutePosition(), FVector2D(100.0 - 300.0, 200.0 - 120.0));

	// Setting a position pins the anchors at the top left; anchors set after it move the pin.
	Panel->SetPositionInViewport(FVector2D::ZeroVector, false);
	Panel->SetAnchorsInViewport(FAnchors(0.5f, 0.5f));
	World->Step(1);
	EXPECT_EQ(Panel->GetCachedGeometry().GetAbsolutePosition(), FVector2D(1920.0 - 300.0, 1080.0 - 120.0));
	GEngine->GameViewport->SetViewportSize(FVector2D(1920.0, 1080.0));
}

TEST_F(FUMGViewportTest, AWorldCleanUpTakesItsWidgetsOff)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	Menu->GetButton(0)->SetFocus();
	TWeakObjectPtr<UInputTestMenu> WeakMenu = Menu;
	World.reset();
	EXPECT_EQ(UGameViewportSubsystem::Get()->GetNumWidgets(), 0);
	EXPECT_EQ(FSlateApplication::Get().GetUserFocusedUWidget(0), nullptr);
	EXPECT_FALSE(WeakMenu.IsValid());
}

TEST_F(FUMGViewportTest, GetAllWidgetsOfClassFindsNestedWidgets)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	UInputTestPanel* Nested = CreateWidget<UInputTestPanel>(Menu, UInputTestPanel::StaticClass());
	Menu->Box->AddChild(Nested);
	UInputTestPanel* OnScreen = Show<UInputTestPanel>();
	EXPECT_TRUE(Nested->IsConstructed());

	TArray<UUserWidget*> Found;
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(PC, Found, UInputTestPanel::StaticClass(), true);
	EXPECT_EQ(Found, (TArray<UUserWidget*>{OnScreen}));
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(PC, Found, UInputTestPanel::StaticClass(), false);
	EXPECT_EQ(Found.Num(), 2);
	EXPECT_TRUE(Found.Contains(Nested));
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(PC, Found, UUserWidget::StaticClass(), false);
	EXPECT_EQ(Found.Num(), 3);
}

TEST_F(FUMGViewportTest, ShownUserWidgetsTickAndHiddenOnesDoNot)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	UInputTestPanel* Nested = CreateWidget<UInputTestPanel>(Menu, UInputTestPanel::StaticClass());
	Menu->Box->AddChild(Nested);
	World->SetPaused(true);
	World->Step(2);
	// Viewport widgets tick on real time, also while the game is paused.
	EXPECT_EQ(Nested->TickCount, 2);
	EXPECT_TRUE(Nested->IsOnScreen());

	Menu->SetVisibility(ESlateVisibility::Hidden);
	World->Step(2);
	EXPECT_EQ(Nested->TickCount, 2);
	EXPECT_TRUE(Nested->IsConstructed());
	World->SetPaused(false);
}

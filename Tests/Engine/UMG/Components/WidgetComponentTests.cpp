// Widget components: a screen-space marker that follows its actor on the player's screen, and a
// world-space panel whose button a widget interaction component hovers and clicks.
#include "ComponentTestTypes.h"

#include "Camera/CameraActor.h"
#include "Components/Button.h"
#include "Components/WidgetComponent.h"
#include "Components/WidgetInteractionComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "InputCoreTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace WidgetComponentTests
{
class FWidgetComponentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		PC = World.GetPlayerController(0);
		ASSERT_NE(PC, nullptr);
		// The view: from the origin along +X, 90 degrees wide, on a 1920 x 1080 viewport.
		ACameraActor* Camera = World.Spawn<ACameraActor>(ACameraActor::StaticClass(), FTransform::Identity);
		ASSERT_NE(Camera, nullptr);
		PC->SetViewTarget(Camera);
		World.Step();
	}

	FTestWorld World;
	APlayerController* PC = nullptr;
};

// Where the viewport put the widget's top left, in pixels.
FVector2D WidgetTopLeft(const UUserWidget& Widget)
{
	return Widget.GetCachedGeometry().GetAbsolutePosition();
}

TEST_F(FWidgetComponentTest, ScreenSpaceWidgetFollowsItsActor)
{
	AScreenWidgetTestActor* Actor = World.Spawn<AScreenWidgetTestActor>(AScreenWidgetTestActor::StaticClass(), FTransform(FVector(1000.0, 0.0, 0.0)));
	ASSERT_NE(Actor, nullptr);
	UComponentTestWidget* Widget = Cast<UComponentTestWidget>(Actor->Widget->GetUserWidgetObject());
	ASSERT_NE(Widget, nullptr);
	EXPECT_EQ(Widget->GetOwningPlayer(), PC);
	EXPECT_TRUE(Widget->IsInViewport());
	EXPECT_EQ(Widget->Constructed, 1);

	World.Step();
	// Straight ahead: the bottom centre of the 100 x 40 widget sits at the screen centre.
	EXPECT_TRUE(Actor->Widget->IsWidgetVisible());
	EXPECT_TRUE(WidgetTopLeft(*Widget).Equals(FVector2D(910.0, 500.0), 0.01)) << *WidgetTopLeft(*Widget).ToString();
	EXPECT_TRUE(Widget->GetCachedGeometry().GetLocalSize().Equals(FVector2D(100.0, 40.0), 0.01));
	EXPECT_GT(Widget->Ticks, 0);

	// Moved right and up, it follows where the actor projects to.
	const FVector Positions[] = {FVector(1000.0, 250.0, 100.0), FVector(500.0, -200.0, -150.0), FVector(2000.0, 0.0, 400.0)};
	for (const FVector& Position : Positions)
	{
		Actor->SetActorLocation(Position);
		World.Step();
		FVector2D Projected;
		ASSERT_TRUE(PC->ProjectWorldLocationToScreen(Position, Projected, true));
		EXPECT_TRUE(WidgetTopLeft(*Widget).Equals(Projected - FVector2D(50.0, 40.0), 0.01))
			<< *WidgetTopLeft(*Widget).ToString() << " for " << *Projected.ToString();
	}
	// 250 to the right at 1000 ahead is an eighth of the half width: 960 + 240.
	Actor->SetActorLocation(FVector(1000.0, 250.0, 0.0));
	World.Step();
	EXPECT_TRUE(WidgetTopLeft(*Widget).Equals(FVector2D(1150.0, 500.0), 0.01)) << *WidgetTopLeft(*Widget).ToString();

	// Behind the camera it is hidden, and comes back as it was in front again.
	Actor->SetActorLocation(FVector(-1000.0, 0.0, 0.0));
	World.Step();
	EXPECT_FALSE(Actor->Widget->IsWidgetVisible());
	EXPECT_FALSE(Widget->IsVisible());
	const int32 TicksWhileHidden = Widget->Ticks;
	World.Step(3);
	EXPECT_EQ(Widget->Ticks, TicksWhileHidden);
	Actor->SetActorLocation(FVector(1000.0, 0.0, 0.0));
	World.Step();
	EXPECT_TRUE(Actor->Widget->IsWidgetVisible());
	EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Visible);
	EXPECT_TRUE(WidgetTopLeft(*Widget).Equals(FVector2D(910.0, 500.0), 0.01));

	// Hiding the component hides the widget.
	Actor->Widget->SetVisibility(false);
	World.Step();
	EXPECT_FALSE(Widget->IsVisible());
	Actor->Widget->SetVisibility(true);
	World.Step();
	EXPECT_TRUE(Widget->IsVisible());

	// The widget goes with the component.
	Actor->Destroy();
	World.Step();
	EXPECT_FALSE(Widget->IsInViewport());
	EXPECT_EQ(Widget->Destructed, 1);
}

TEST_F(FWidgetComponentTest, DrawAtDesiredSizeAndAnotherClassReplaceTheWidget)
{
	AScreenWidgetTestActor* Actor = World.Spawn<AScreenWidgetTestActor>(AScreenWidgetTestActor::StaticClass(), FTransform(FVector(1000.0, 0.0, 0.0)));
	ASSERT_NE(Actor, nullptr);
	UComponentTestWidget* First = Cast<UComponentTestWidget>(Actor->Widget->GetUserWidgetObject());
	ASSERT_NE(First, nullptr);

	// A new class makes a new widget at once; the old one leaves the screen.
	Actor->Widget->SetWidgetClass(UButtonPanelTestWidget::StaticClass());
	UButtonPanelTestWidget* Second = Cast<UButtonPanelTestWidget>(Actor->Widget->GetWidget());
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(First->Destructed, 1);
	EXPECT_FALSE(First->IsInViewport());
	EXPECT_TRUE(Second->IsInViewport());

	// At its desired size (the canvas wants nothing) only the pivot point is left.
	Actor->Widget->SetDrawAtDesiredSize(true);
	World.Step(2);
	EXPECT_TRUE(WidgetTopLeft(*Second).Equals(FVector2D(960.0 - Second->GetDesiredSize().X * 0.5, 540.0 - Second->GetDesiredSize().Y), 0.01))
		<< *WidgetTopLeft(*Second).ToString();
}

class FWidgetInteractionTest : public FWidgetComponentTest
{
protected:
	void SetUp() override
	{
		FWidgetComponentTest::SetUp();
		// The panel 500 ahead, turned to face the pointer at the origin: widget x runs along +Y
		// (x = Y + 100) and widget y down from Z = 50 (y = 50 - Z).
		Panel = World.Spawn<AWorldWidgetTestActor>(AWorldWidgetTestActor::StaticClass(), FTransform(FRotator(0.0, 180.0, 0.0), FVector(500.0, 0.0, 0.0)));
		ASSERT_NE(Panel, nullptr);
		Widget = Cast<UButtonPanelTestWidget>(Panel->Widget->GetUserWidgetObject());
		ASSERT_NE(Widget, nullptr);
		Pointer = World.Spawn<APointerTestActor>(APointerTestActor::StaticClass(), FTransform::Identity);
		ASSERT_NE(Pointer, nullptr);
	}

	// Points at a widget point from 500 in front of the panel.
	void PointAt(const FVector2D& WidgetPoint)
	{
		Pointer->SetActorLocation(FVector(0.0, WidgetPoint.X - 100.0, 50.0 - WidgetPoint.Y));
		World.Step(2);
	}

	AWorldWidgetTestActor* Panel = nullptr;
	UButtonPanelTestWidget* Widget = nullptr;
	APointerTestActor* Pointer = nullptr;
};

TEST_F(FWidgetInteractionTest, WorldSpaceWidgetIsLaidOutInItsDrawSizeAndTraceable)
{
	World.Step();
	EXPECT_EQ(Widget->Constructed, 1);
	EXPECT_FALSE(Widget->IsInViewport());
	EXPECT_GT(Widget->Ticks, 0);
	EXPECT_TRUE(Widget->GetCachedGeometry().GetLocalSize().Equals(FVector2D(200.0, 100.0), 0.01));
	EXPECT_TRUE(Widget->Button->GetCachedGeometry().GetAbsolutePosition().Equals(FVector2D(20.0, 20.0), 0.01));

	// The quad's body stops a visibility trace at its face; it ends 100 to each side.
	FHitResult Hit;
	ASSERT_TRUE(World.GetWorld()->LineTraceSingleByChannel(Hit, FVector(0.0, 90.0, 40.0), FVector(1000.0, 90.0, 40.0), ECC_Visibility));
	EXPECT_EQ(Hit.GetComponent(), Panel->Widget);
	EXPECT_NEAR(Hit.ImpactPoint.X, 500.0, 1.5);
	FVector2D Local;
	Panel->Widget->GetLocalHitLocation(Hit.ImpactPoint, Local);
	EXPECT_TRUE(Local.Equals(FVector2D(190.0, 10.0), 0.01)) << *Local.ToString();
	EXPECT_FALSE(World.GetWorld()->LineTraceSingleByChannel(Hit, FVector(0.0, 110.0, 0.0), FVector(1000.0, 110.0, 0.0), ECC_Visibility));

	// Redrawn by hand it ticks only when asked; hidden it does not tick.
	Panel->Widget->SetManuallyRedraw(true);
	int32 Ticks = Widget->Ticks;
	World.Step(3);
	EXPECT_EQ(Widget->Ticks, Ticks);
	Panel->Widget->RequestRedraw();
	World.Step(3);
	EXPECT_EQ(Widget->Ticks, Ticks + 1);
	Panel->Widget->SetManuallyRedraw(false);
	Panel->Widget->SetVisibility(false);
	Ticks = Widget->Ticks;
	World.Step(3);
	EXPECT_EQ(Widget->Ticks, Ticks);

	// The widget goes with the component.
	Panel->Destroy();
	World.Step();
	EXPECT_EQ(Widget->Destructed, 1);
}

TEST_F(FWidgetInteractionTest, PointerHoversAndClicksTheButton)
{
	UWidgetInteractionComponent* Interaction = Pointer->Pointer;
	PointAt(FVector2D(60.0, 40.0));
	EXPECT_EQ(Interaction->GetHoveredWidgetComponent(), Panel->Widget);
	EXPECT_TRUE(Interaction->Get2DHitLocation().Equals(FVector2D(60.0, 40.0), 0.01)) << *Interaction->Get2DHitLocation().ToString();
	EXPECT_EQ(Interaction->GetLastHitResult().GetComponent(), Panel->Widget);
	EXPECT_EQ(Interaction->GetHoveredWidget(), Widget->Button);
	EXPECT_TRUE(Interaction->IsOverInteractableWidget());
	EXPECT_TRUE(Interaction->IsOverFocusableWidget());
	EXPECT_TRUE(Interaction->IsOverHitTestVisibleWidget());
	EXPECT_EQ(Widget->Hovers, 1);
	EXPECT_TRUE(Widget->Button->IsHovered());
	ASSERT_EQ(Pointer->HoverChanges.Num(), 1);
	EXPECT_EQ(Pointer->HoverChanges[0].Key, Panel->Widget);
	EXPECT_EQ(Pointer->HoverChanges[0].Value, nullptr);

	Interaction->PressPointerKey(EKeys::LeftMouseButton);
	EXPECT_TRUE(Widget->Button->IsPressed());
	EXPECT_EQ(Widget->Clicks, 0);
	Interaction->ReleasePointerKey(EKeys::LeftMouseButton);
	EXPECT_FALSE(Widget->Button->IsPressed());
	EXPECT_EQ(Widget->Clicks, 1);

	// Off the button, still on the panel: it leaves the button and a click there does nothing.
	PointAt(FVector2D(150.0, 80.0));
	EXPECT_EQ(Interaction->GetHoveredWidgetComponent(), Panel->Widget);
	EXPECT_NE(Interaction->GetHoveredWidget(), Widget->Button);
	EXPECT_FALSE(Interaction->IsOverInteractableWidget());
	EXPECT_EQ(Widget->Unhovers, 1);
	Interaction->PressPointerKey(EKeys::LeftMouseButton);
	Interaction->ReleasePointerKey(EKeys::LeftMouseButton);
	EXPECT_EQ(Widget->Clicks, 1);
	EXPECT_EQ(Pointer->HoverChanges.Num(), 1);

	// Past the panel nothing is hovered.
	PointAt(FVector2D(300.0, 40.0));
	EXPECT_EQ(Interaction->GetHoveredWidgetComponent(), nullptr);
	EXPECT_FALSE(Interaction->IsOverHitTestVisibleWidget());
	ASSERT_EQ(Pointer->HoverChanges.Num(), 2);
	EXPECT_EQ(Pointer->HoverChanges[1].Key, nullptr);
	EXPECT_EQ(Pointer->HoverChanges[1].Value, Panel->Widget);

	// A hidden button is not hit; disabled hit testing hovers nothing.
	Widget->Button->SetVisibility(ESlateVisibility::Hidden);
	PointAt(FVector2D(60.0, 40.0));
	EXPECT_NE(Interaction->GetHoveredWidget(), Widget->Button);
	Widget->Button->SetVisibility(ESlateVisibility::Visible);
	Interaction->bEnableHitTesting = false;
	World.Step(2);
	EXPECT_EQ(Interaction->GetHoveredWidgetComponent(), nullptr);
}
} // namespace WidgetComponentTests

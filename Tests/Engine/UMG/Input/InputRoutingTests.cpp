// Where input goes: keys the focused widgets leave reach the game unless the UI has it all,
// the unhandled-key handler, analog values along the focus path, and the pointer: hover,
// clicks, capture, focus on click and unhandled buttons reaching the game.

#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "InputKeyEventArgs.h"
#include "InputTestFixture.h"

using FUMGRoutingTest = FUMGInputTest;

TEST_F(FUMGRoutingTest, AKeyTheWidgetsLeaveReachesTheGameOnlyOutsideUIOnlyMode)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();

	UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(PC, Menu->GetButton(0));
	World->PressKey(EKeys::J);
	World->Step(1);
	EXPECT_TRUE(PC->IsInputKeyDown(EKeys::J));
	World->ReleaseKey(EKeys::J);
	World->Step(1);
	// The menu saw it first, preview then key down.
	EXPECT_TRUE(Menu->Events.Contains(TEXT("Preview J")));
	EXPECT_LT(Menu->Events.IndexOfByKey(TEXT("Preview J")), Menu->Events.IndexOfByKey(TEXT("Down J")));

	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(PC, Menu->GetButton(0));
	World->PressKey(EKeys::K);
	World->Step(1);
	EXPECT_FALSE(PC->IsInputKeyDown(EKeys::K));
	EXPECT_TRUE(Menu->Events.Contains(TEXT("Down K")));
	World->ReleaseKey(EKeys::K);

	// A key the menu handles stays with it in game-and-UI mode too.
	UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(PC, Menu->GetButton(0));
	Menu->KeysToHandle.Add(EKeys::L);
	World->PressKey(EKeys::L);
	World->Step(1);
	EXPECT_FALSE(PC->IsInputKeyDown(EKeys::L));
	World->ReleaseKey(EKeys::L);
}

TEST_F(FUMGRoutingTest, WithoutAFocusedWidgetKeysGoStraightToTheGame)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	World->PressKey(EKeys::J);
	World->Step(1);
	EXPECT_TRUE(PC->IsInputKeyDown(EKeys::J));
	EXPECT_FALSE(Menu->Events.Contains(TEXT("Down J")));
	World->ReleaseKey(EKeys::J);
}

TEST_F(FUMGRoutingTest, TheUnhandledKeyHandlerGetsWhatNobodyTook)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(PC, Menu->GetButton(0));
	TArray<FString> Unhandled;
	FSlateApplication::Get().SetUnhandledKeyDownEventHandler(FOnKeyEvent::CreateLambda([&Unhandled](const FKeyEvent& KeyEvent)
	{
		Unhandled.Add(KeyEvent.GetKey().ToString());
		return true;
	}));
	Tap(EKeys::F5);
	// Navigation that moves the focus and accept on a button are taken before it.
	Tap(EKeys::Down);
	Tap(EKeys::Enter);
	EXPECT_EQ(Unhandled, (TArray<FString>{TEXT("F5")}));
	EXPECT_EQ(Menu->GetListener(1)->Count(TEXT("Clicked")), 1);
}

TEST_F(FUMGRoutingTest, AKeyRepeatReachesTheFocusPathAsARepeat)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	Menu->GetButton(0)->SetFocus();
	GEngine->GameViewport->InputKey(FInputKeyEventArgs(0, EKeys::Enter, IE_Pressed, 1.f));
	GEngine->GameViewport->InputKey(FInputKeyEventArgs(0, EKeys::Enter, IE_Repeat, 1.f));
	GEngine->GameViewport->InputKey(FInputKeyEventArgs(0, EKeys::Enter, IE_Released, 0.f));
	// The button takes both downs (held accept does not click again); one click on release.
	EXPECT_EQ(Menu->GetListener(0)->Log, (TArray<FString>{TEXT("Pressed"), TEXT("Released"), TEXT("Clicked")}));
	EXPECT_TRUE(Menu->Events.Contains(TEXT("Preview Enter repeat")));
}

TEST_F(FUMGRoutingTest, AnalogValuesGoAlongTheFocusPath)
{
	UInputTestPanel* Panel = Show<UInputTestPanel>();
	Panel->SetFocus();
	World->SetAxis(EKeys::Gamepad_LeftX, 0.3f);
	World->Step(1);
	World->SetAxis(EKeys::Gamepad_LeftX, 0.f);
	EXPECT_TRUE(Panel->Events.Contains(TEXT("Analog Gamepad_LeftX 0.3")));
}

TEST_F(FUMGRoutingTest, HoverAndClickAButtonWithTheMouse)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	UButton* Button = Menu->GetButton(1);
	UInputTestButtonListener* Listener = Menu->GetListener(1);

	World->MoveMouse(CenterOf(Button));
	EXPECT_TRUE(Button->IsHovered());
	EXPECT_TRUE(Menu->IsHovered());
	World->ClickMouse();
	EXPECT_EQ(Listener->Log, (TArray<FString>{TEXT("Hovered"), TEXT("Pressed"), TEXT("Released"), TEXT("Clicked")}));
	// A click focuses the focusable widget under it.
	EXPECT_EQ(Focused(), Button);

	World->MoveMouse(CenterOf(Menu->GetButton(2)));
	EXPECT_FALSE(Button->IsHovered());
	EXPECT_EQ(Listener->Log.Last(), TEXT("Unhovered"));
	EXPECT_EQ(Menu->GetListener(2)->Log, (TArray<FString>{TEXT("Hovered")}));
}

TEST_F(FUMGRoutingTest, ReleasingAwayFromTheButtonDoesNotClick)
{
	UInputTestMenu* Menu = Show<UInputTestMenu>();
	UButton* Button = Menu->GetButton(0);
	World->MoveMouse(CenterOf(Button));
	World->PressKey(EKeys::LeftMouseButton);
	EXPECT_TRUE(Button->IsPressed());
	EXPECT_TRUE(Button->HasMouseCapture());
	World->MoveMouse(CenterOf(Menu->GetButton(2)));
	World->ReleaseKey(EKeys::LeftMouseButton);
	EXPECT_FALSE(Button->IsPressed());
	EXPECT_FALSE(Button->HasMouseCapture());
	EXPECT_EQ(Menu->GetListener(0)->Count(TEXT("Clicked")), 0);
	EXPECT_EQ(Menu->GetListener(2)->Count(TEXT("Clicked")), 0);

	// Clicking on the first mouse-down instead.
	Menu->GetButton(2)->SetClickMethod(EButtonClickMethod::MouseDown);
	World->PressKey(EKeys::LeftMouseButton);
	EXPECT_EQ(Menu->GetListener(2)->Count(TEXT("Clicked")), 1);
	World->ReleaseKey(EKeys::LeftMouseButton);
	EXPECT_EQ(Menu->GetListener(2)->Count(TEXT("Clicked")), 1);
}

TEST_F(FUMGRoutingTest, PointerEventsGoToTheTopmostWidgetAndUnhandledButtonsReachTheGame)
{
	UInputTestPanel* Below = Show<UInputTestPanel>(0);
	UInputTestPanel* Above = Show<UInputTestPanel>(1);
	for (UInputTestPanel* Panel : {Below, Above})
	{
		Panel->SetPositionInViewport(FVector2D(100.0, 100.0));
	}
	Below->bHandleMouseDown = true;
	World->Step(1);

	World->MoveMouse(FVector2D(150.0, 120.0));
	World->MoveMouse(FVector2D(160.0, 110.0));
	ASSERT_EQ(Above->Events.Num(), 2);
	EXPECT_EQ(Above->Events.Last(), TEXT("MouseMove 10,-10"));
	EXPECT_TRUE(Below->Events.IsEmpty());

	// The top panel leaves the button down to the game; it still takes the focus.
	World->PressKey(EKeys::LeftMouseButton);
	World->Step(1);
	EXPECT_TRUE(PC->IsInputKeyDown(EKeys::LeftMouseButton));
	World->ReleaseKey(EKeys::LeftMouseButton);
	EXPECT_TRUE(Above->Events.Contains(TEXT("MouseDown LeftMouseButton")));
	EXPECT_TRUE(Above->HasKeyboardFocus());
	EXPECT_TRUE(Below->Events.IsEmpty());

	// Outside every widget the click is the game's, and so is the focus.
	World->MoveMouse(FVector2D(1500.0, 900.0));
	World->ClickMouse();
	EXPECT_EQ(Focused(), nullptr);
	EXPECT_TRUE(FSlateApplication::Get().IsGameViewportFocused(0));
}

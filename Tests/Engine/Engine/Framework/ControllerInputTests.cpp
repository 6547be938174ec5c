// The controller's input stack with real key events from the viewport: who hears a press and a
// release, pushed and blocking components, priority, disabled pawn input, the axis dead zone,
// flushing, pause, the viewport's input switches, stick and mouse readings and the cursor.

#include "Components/InputComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "FrameworkTestWorld.h"

namespace ControllerInputTestsPrivate
{
// Fixture that gives each test a playing world with a possessed pawn and the test key mappings.
// The controller, the pawn and the spawned actors record what they hear in Calls, and the tests
// compare those lists.
class FControllerInputTest : public FFrameworkTest
{
protected:
	// The order matters: the mappings and the pawn both come from the controller, so it must exist
	// first. A fatal failure here makes the framework skip the test body, which may therefore use
	// both pointers unchecked.
	void SetUp() override
	{
		PC = MakePlayingWorld();
		ASSERT_NE(PC, nullptr);
		AddTestMappings(PC);
		Pawn = Cast<AFrameworkTestPawn>(PC->GetPawn());
		ASSERT_NE(Pawn, nullptr);
	}

	// A pushed input component above the controller's: EnableInput makes and pushes it.
	AFrameworkTestInputActor* AddInputActor(const TCHAR* Label, int32 Priority = 0, bool bBlockInput = false)
	{
		AFrameworkTestInputActor* Actor = World->Spawn<AFrameworkTestInputActor>();
		Actor->Label = Label;
		// Priority and blocking are set before EnableInput, which copies them into the component
		// it creates; set afterwards they would not reach the stack.
		Actor->InputPriority = Priority;
		Actor->bBlockInput = bBlockInput;
		Actor->EnableInput(PC);
		return Actor;
	}

	// A press and a release in separate frames, so that each is processed on its own. A tap costs
	// two frames, which the pause test counts on.
	void Tap(const FKey& Key)
	{
		World->PressKey(Key);
		World->Step(1);
		World->ReleaseKey(Key);
		World->Step(1);
	}

	AFrameworkTestPlayerController* PC = nullptr;
	AFrameworkTestPawn* Pawn = nullptr;
};
}

using FControllerInput = ControllerInputTestsPrivate::FControllerInputTest;

// The stack is listed bottom first and input is offered from its end. High is pushed before Mid
// but stays above it, since 5 beats 2: the order goes by priority, not by time of pushing.
TEST_F(FControllerInput, TheStackIsPawnThenControllerThenPushedComponents)
{
	AFrameworkTestInputActor* Low = AddInputActor(TEXT("Low"), 0);
	AFrameworkTestInputActor* High = AddInputActor(TEXT("High"), 5);
	AFrameworkTestInputActor* Mid = AddInputActor(TEXT("Mid"), 2);
	TArray<UInputComponent*> Stack;
	PC->BuildInputStack(Stack);
	const TArray<UInputComponent*> Expected = {Pawn->InputComponent, PC->InputComponent, Low->InputComponent, Mid->InputComponent, High->InputComponent};
	EXPECT_EQ(Stack, Expected);

	// Popping takes a component off; disabling the pawn's input takes the pawn's off.
	EXPECT_TRUE(PC->PopInputComponent(Mid->InputComponent));
	// The second pop returns false because the component is no longer on the stack.
	EXPECT_FALSE(PC->PopInputComponent(Mid->InputComponent));
	Pawn->DisableInput(PC);
	// BuildInputStack appends, so the array is emptied before it is filled again.
	Stack.Reset();
	PC->BuildInputStack(Stack);
	EXPECT_EQ(Stack, (TArray<UInputComponent*>{PC->InputComponent, Low->InputComponent, High->InputComponent}));
}

// A release is not used up by the first binding as a press is. A handler can thus hear a release
// without having heard the press, and must cope with that.
TEST_F(FControllerInput, PressGoesToTheTopmostBindingReleaseToEvery)
{
	Tap(EKeys::SpaceBar);
	EXPECT_EQ(PC->Calls, (TArray<FString>{TEXT("Controller.Jump.Pressed"), TEXT("Controller.Jump.Released")}));
	// The pawn is below the controller: the press was taken, the release reaches it.
	EXPECT_EQ(Pawn->Calls, TArray<FString>{TEXT("Pawn.Jump.Released")});
}

TEST_F(FControllerInput, PushedComponentAboveTakesThePress)
{
	AFrameworkTestInputActor* Door = AddInputActor(TEXT("Door"));
	// Bound after AddInputActor, because the component that takes the binding is made there.
	// Without a binding for the key, a non-blocking component lets it pass.
	Door->BindJump();
	Tap(EKeys::SpaceBar);
	EXPECT_EQ(Door->Calls, (TArray<FString>{TEXT("Door.Jump.Pressed"), TEXT("Door.Jump.Released")}));
	EXPECT_EQ(PC->Calls, TArray<FString>{TEXT("Controller.Jump.Released")});
	EXPECT_EQ(Pawn->Calls, TArray<FString>{TEXT("Pawn.Jump.Released")});

	// Without it the controller gets the press again.
	Door->DisableInput(PC);
	// Cleared so that the list below holds the second tap alone.
	PC->Calls.Reset();
	Tap(EKeys::SpaceBar);
	EXPECT_EQ(PC->Calls, (TArray<FString>{TEXT("Controller.Jump.Pressed"), TEXT("Controller.Jump.Released")}));
}

// The menu is pushed first and the door after it, so the latest push alone would put the door on
// top. The priority of 10 against 1 keeps the menu there.
TEST_F(FControllerInput, HigherPriorityComponentHearsFirst)
{
	AFrameworkTestInputActor* Menu = AddInputActor(TEXT("Menu"), 10);
	Menu->BindJump();
	AFrameworkTestInputActor* Door = AddInputActor(TEXT("Door"), 1);
	Door->BindJump();
	World->PressKey(EKeys::SpaceBar);
	World->Step(1);
	EXPECT_EQ(Menu->Calls, TArray<FString>{TEXT("Menu.Jump.Pressed")});
	EXPECT_TRUE(Door->Calls.IsEmpty());
}

TEST_F(FControllerInput, BlockingComponentStopsEverythingBelow)
{
	// The dialog has no jump binding, yet the space bar stops at it: blocking covers every key and
	// not just the bound ones. Releases stop too, unlike under a component that merely takes the
	// press.
	AFrameworkTestInputActor* Dialog = AddInputActor(TEXT("Dialog"), 0, true);
	Dialog->BindFire();
	Tap(EKeys::SpaceBar);
	Tap(EKeys::LeftMouseButton);
	EXPECT_EQ(Dialog->Calls, TArray<FString>{TEXT("Dialog.Fire.Pressed")});
	EXPECT_TRUE(PC->Calls.IsEmpty());
	EXPECT_TRUE(Pawn->Calls.IsEmpty());
	// Either outcome is fine for the axis: its binding is not called at all or is called with
	// zero.
	EXPECT_TRUE(Pawn->MoveForwardValues.IsEmpty() || Pawn->MoveForwardValues.Last() == 0.f);
}

TEST_F(FControllerInput, DisabledInputHearsNothingUntilEnabled)
{
	Pawn->DisableInput(PC);
	// The controller is passed to itself, which turns off its own bindings only; it still
	// processes input for the pawn, as the second tap shows.
	PC->DisableInput(PC);
	Tap(EKeys::SpaceBar);
	EXPECT_TRUE(Pawn->Calls.IsEmpty());
	EXPECT_TRUE(PC->Calls.IsEmpty());

	// With the controller's own input still off, the pawn hears the whole tap.
	Pawn->EnableInput(PC);
	Tap(EKeys::SpaceBar);
	EXPECT_EQ(Pawn->Calls, (TArray<FString>{TEXT("Pawn.Jump.Pressed"), TEXT("Pawn.Jump.Released")}));
	EXPECT_TRUE(PC->Calls.IsEmpty());
}

TEST_F(FControllerInput, AxisThroughTheControllerHonoursTheDeadZone)
{
	struct FCase
	{
		float Stick;
		float Expected;
	};
	// Inside the dead zone reads 0; outside it is rescaled so the range still ends at 1.
	const FCase Cases[] = {{0.1f, 0.f}, {0.2f, 0.f}, {0.6f, 0.5f}, {1.f, 1.f}, {-0.6f, -0.5f}};
	for (const FCase& Case : Cases)
	{
		World->SetAxis(EKeys::Gamepad_LeftY, Case.Stick);
		World->Step(1);
		ASSERT_FALSE(Pawn->MoveForwardValues.IsEmpty());
		EXPECT_NEAR(Pawn->MoveForwardValues.Last(), Case.Expected, 1e-4) << Case.Stick;
	}
	// The stick is centred first because it feeds the same axis as the key, and the two would add
	// up.
	World->SetAxis(EKeys::Gamepad_LeftY, 0.f);
	World->Step(1);
	EXPECT_NEAR(Pawn->MoveForwardValues.Last(), 0.f, 1e-6);

	// A key axis reads its scale while held.
	World->PressKey(EKeys::W);
	World->Step(1);
	EXPECT_NEAR(Pawn->MoveForwardValues.Last(), 1.f, 1e-6);
	World->ReleaseKey(EKeys::W);
	World->Step(1);
	EXPECT_NEAR(Pawn->MoveForwardValues.Last(), 0.f, 1e-6);
}

TEST_F(FControllerInput, FlushPressedKeysReleasesHeldKeys)
{
	World->PressKey(EKeys::SpaceBar);
	World->Step(1);
	EXPECT_TRUE(PC->IsInputKeyDown(EKeys::SpaceBar));
	// No release is sent for the key, so the releases heard below come from the flush itself.
	PC->FlushPressedKeys();
	World->Step(1);
	EXPECT_FALSE(PC->IsInputKeyDown(EKeys::SpaceBar));
	EXPECT_EQ(Pawn->Calls, TArray<FString>{TEXT("Pawn.Jump.Released")});
	EXPECT_EQ(PC->Calls, (TArray<FString>{TEXT("Controller.Jump.Pressed"), TEXT("Controller.Jump.Released")}));
}

TEST_F(FControllerInput, WhilePausedOnlyBindingsThatRunPausedFire)
{
	AFrameworkTestTicker* Normal = World->Spawn<AFrameworkTestTicker>();
	AFrameworkTestTicker* Always = World->Spawn<AFrameworkTestTicker>();
	Always->SetTickableWhenPaused(true);
	// One step first, so both tickers are running before their counts are taken as the baseline.
	World->Step(1);
	const int32 NormalTicks = Normal->Ticks;
	const int32 AlwaysTicks = Always->Ticks;

	EXPECT_TRUE(PC->SetPause(true));
	EXPECT_TRUE(PC->IsPaused());
	EXPECT_TRUE(World->GetWorld()->IsPaused());
	EXPECT_TRUE(World->GetWorld()->GetAuthGameMode()->IsPaused());
	const double GameTime = World->GetWorld()->GetTimeSeconds();

	Tap(EKeys::SpaceBar);
	Tap(EKeys::Escape);
	// Only the menu binding is set to run while paused. The jump is dropped for the controller and
	// the pawn alike, its release included.
	EXPECT_EQ(PC->Calls, TArray<FString>{TEXT("Controller.Menu.Pressed")});
	EXPECT_TRUE(Pawn->Calls.IsEmpty());
	EXPECT_EQ(Normal->Ticks, NormalTicks);
	// Two taps of two frames each make four ticks for the actor that runs while paused, while game
	// time stands still.
	EXPECT_EQ(Always->Ticks, AlwaysTicks + 4);
	EXPECT_DOUBLE_EQ(World->GetWorld()->GetTimeSeconds(), GameTime);

	// Pausing twice changes nothing; unpausing lets the game run again.
	EXPECT_FALSE(PC->SetPause(true));
	EXPECT_TRUE(PC->SetPause(false));
	EXPECT_FALSE(PC->IsPaused());
	World->Step(1);
	EXPECT_EQ(Normal->Ticks, NormalTicks + 1);
	EXPECT_GT(World->GetWorld()->GetTimeSeconds(), GameTime);
}

TEST_F(FControllerInput, ViewportThatIgnoresInputDropsKeys)
{
	UGameViewportClient* Viewport = GEngine->GameViewport;
	ASSERT_NE(Viewport, nullptr);

	PC->SetInputMode(FInputModeUIOnly());
	EXPECT_TRUE(Viewport->IgnoreInput());
	EXPECT_EQ(Viewport->GetMouseCaptureMode(), EMouseCaptureMode::NoCapture);
	EXPECT_EQ(Viewport->GetMouseLockMode(), EMouseLockMode::LockInFullscreen);
	Tap(EKeys::SpaceBar);
	EXPECT_TRUE(PC->Calls.IsEmpty());

	PC->SetInputMode(FInputModeGameAndUI().SetHideCursorDuringCapture(false));
	EXPECT_FALSE(Viewport->IgnoreInput());
	EXPECT_EQ(Viewport->GetMouseCaptureMode(), EMouseCaptureMode::CaptureDuringMouseDown);
	EXPECT_EQ(Viewport->GetMouseLockMode(), EMouseLockMode::DoNotLock);
	EXPECT_FALSE(Viewport->HideCursorDuringCapture());

	PC->SetInputMode(FInputModeGameOnly());
	EXPECT_FALSE(Viewport->IgnoreInput());
	EXPECT_EQ(Viewport->GetMouseCaptureMode(), EMouseCaptureMode::CapturePermanently);
	Tap(EKeys::SpaceBar);
	// Calls was not cleared after the tap in the UI-only mode, so a single pair shows that tap was
	// dropped and not held back.
	EXPECT_EQ(PC->Calls, (TArray<FString>{TEXT("Controller.Jump.Pressed"), TEXT("Controller.Jump.Released")}));
}

TEST_F(FControllerInput, SticksAndMouseMovementReadAsThisFramesInput)
{
	UPlayerInput* Input = PC->PlayerInput;
	FInputAxisProperties NoDeadZone;
	// With the default dead zone a stick at 0.5 would read (0.5 - 0.2) / 0.8 = 0.375, so it is
	// removed to compare raw values. The mouse sensitivity of 1 serves the same end.
	NoDeadZone.DeadZone = 0.f;
	for (const FKey& Key : {EKeys::Gamepad_LeftX, EKeys::Gamepad_LeftY, EKeys::Gamepad_RightX, EKeys::Gamepad_RightY})
	{
		Input->SetAxisProperties(Key, NoDeadZone);
	}
	Input->SetMouseSensitivity(1.f, 1.f);

	struct FSample
	{
		FKey Key;
		float Value;
	};
	const FSample Held[] = {{EKeys::Gamepad_LeftX, 0.5f}, {EKeys::Gamepad_LeftY, -0.25f}, {EKeys::Gamepad_RightX, 0.75f}, {EKeys::MouseX, 3.f}, {EKeys::MouseY, -2.f}};
	for (const FSample& Sample : Held)
	{
		World->SetAxis(Sample.Key, Sample.Value);
	}
	World->Step(1);

	struct FCase
	{
		EControllerAnalogStick::Type Stick;
		float X;
		float Y;
	};
	// The right stick's Y is never set and has to read 0, not a value left over from another axis.
	const FCase Moving[] = {{EControllerAnalogStick::CAS_LeftStick, 0.5f, -0.25f}, {EControllerAnalogStick::CAS_RightStick, 0.75f, 0.f}};
	for (const FCase& Case : Moving)
	{
		// Starting at -1 makes a call that writes nothing fail, both here and in the check for
		// zero.
		float X = -1.f;
		float Y = -1.f;
		PC->GetInputAnalogStickState(Case.Stick, X, Y);
		EXPECT_FLOAT_EQ(X, Case.X) << int32(Case.Stick);
		EXPECT_FLOAT_EQ(Y, Case.Y) << int32(Case.Stick);
	}
	float DeltaX = 0.f;
	float DeltaY = 0.f;
	PC->GetInputMouseDelta(DeltaX, DeltaY);
	EXPECT_FLOAT_EQ(DeltaX, 3.f);
	EXPECT_FLOAT_EQ(DeltaY, -2.f);

	// Let go: everything reads zero on the next frame.
	for (const FSample& Sample : Held)
	{
		World->SetAxis(Sample.Key, 0.f);
	}
	World->Step(1);
	for (const FCase& Case : Moving)
	{
		float X = -1.f;
		float Y = -1.f;
		PC->GetInputAnalogStickState(Case.Stick, X, Y);
		EXPECT_EQ(X, 0.f);
		EXPECT_EQ(Y, 0.f);
	}
	// DeltaX and DeltaY still hold 3 and -2, so the zeros must come from this call.
	PC->GetInputMouseDelta(DeltaX, DeltaY);
	EXPECT_EQ(DeltaX, 0.f);
	EXPECT_EQ(DeltaY, 0.f);
}

TEST_F(FControllerInput, SetMouseLocationMovesTheViewportsCursor)
{
	UGameViewportClient* Viewport = GEngine->GameViewport;
	ASSERT_NE(Viewport, nullptr);
	FVector2D Before;
	// The cursor belongs to the engine's viewport, so its place is kept and restored at the end.
	ASSERT_TRUE(Viewport->GetMousePosition(Before));

	PC->SetMouseLocation(120, 340);
	FVector2D Now;
	ASSERT_TRUE(Viewport->GetMousePosition(Now));
	EXPECT_EQ(Now, FVector2D(120.0, 340.0));
	Viewport->SetMousePosition(Before);
}

// The player controller's input side with real key events through the game viewport: the
// using-controller switch and the stick dead zone, input-mode changes (focus cache, key flushing
// and its block, the weapon stop), and the pause event with the character's unpause handling.

#include "ControllerTestSupport.h"

#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyGameInstance.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerInput.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"

#include <gtest/gtest.h>

using FControllerInput = FControllerTest;

// The first key event of the other kind switches the flag; a stick inside its dead zone (0.25
// for the sticks in the project's axis config) does not, and an event marked as a gamepad's
// counts as one.
TEST_F(FControllerInput, KeyEventsSwitchTheUsingControllerFlagOutsideTheDeadZone)
{
	struct FStep
	{
		const TCHAR* Name;
		TFunction<void()> Send;
		bool bUsingAfter;
	};
	const TArray<FStep> Steps = {
		{TEXT("stick inside the dead zone"), [this] { World->SetAxis(EKeys::Gamepad_LeftX, 0.2f); }, false},
		{TEXT("stick out of the dead zone"), [this] { World->SetAxis(EKeys::Gamepad_LeftX, 0.6f); }, true},
		{TEXT("keyboard key"), [this] { World->SetAxis(EKeys::Gamepad_LeftX, 0.0f); World->TapKey(EKeys::W); }, false},
		{TEXT("face button"), [this] { World->TapKey(EKeys::Gamepad_FaceButton_Bottom); }, true},
		{TEXT("mouse button"), [this] { World->ClickMouse(); }, false},
		{TEXT("key marked as a gamepad's"), [this] { Controller->InputKey(FInputKeyParams(EKeys::Enter, IE_Pressed, 1.0, true)); }, true},
		{TEXT("keyboard again"), [this] { World->TapKey(EKeys::E); }, false},
		{TEXT("trigger, whose dead zone is 0"), [this] { Controller->InputKey(FInputKeyParams(EKeys::Gamepad_RightTriggerAxis, 0.05, 0.016f, 1, true)); }, true},
	};
	for (const FStep& Step : Steps)
	{
		Step.Send();
		World->Step(1);
		EXPECT_EQ(UGlobalFunctionLibrary::IsUsingController(Controller), Step.bUsingAfter) << Step.Name;
	}
}

// A new input mode lets the game instance update its focus record first, then flushes the held
// keys (unless blocked) and stops the weapon.
TEST_F(FControllerInput, InputModeChangesFlushKeysUnlessBlockedAndStopTheWeapon)
{
	UMyGameInstance* GameInstance = Cast<UMyGameInstance>(World->GetGameInstance());
	ASSERT_NE(GameInstance, nullptr);
	UControllerTestWeaponComponent* Weapon = Character->GetTestWeapon();
	ASSERT_NE(Weapon, nullptr);
	// The start of play set game-only input once already.
	Weapon->StopShootingCount = 0;
	Weapon->StopAimingCount = 0;

	// The record made while a menu had the focus learns, at the mode change, to give it back.
	UControllerTestMenu* Menu = CreateWidget<UControllerTestMenu>(Controller, UControllerTestMenu::StaticClass());
	ASSERT_NE(Menu, nullptr);
	Menu->AddToViewport();
	World->Step(1);
	FSlateApplication::Get().SetUserFocus(0, Menu);
	GameInstance->CacheCurrentlyFocusMode(TEXT("Journal"));
	ASSERT_EQ(GameInstance->FindFocusModeCache(TEXT("Journal"))->ModeToRestore, 0);
	Controller->SetInputMode(FInputModeGameAndUI());
	EXPECT_EQ(GameInstance->FindFocusModeCache(TEXT("Journal"))->ModeToRestore, 1);
	EXPECT_EQ(Weapon->StopShootingCount, 1);
	// Once by the controller, once by the stop of shooting (no aim is asked for).
	EXPECT_EQ(Weapon->StopAimingCount, 2);
	Menu->RemoveFromParent();
	FSlateApplication::Get().SetUserFocusToGameViewport(0);

	struct FCase
	{
		bool bBlocked;
		bool bHeldAfter;
	};
	const FCase Cases[] = {{true, true}, {false, false}};
	for (const FCase& Case : Cases)
	{
		World->PressKey(EKeys::W);
		World->Step(1);
		ASSERT_TRUE(Controller->IsInputKeyDown(EKeys::W));
		if (Case.bBlocked)
		{
			Controller->BlockFlushingKeys();
		}
		EXPECT_EQ(Controller->IsFlushingKeysBlocked(), Case.bBlocked);
		Controller->SetInputMode(FInputModeGameOnly());
		World->Step(1);
		EXPECT_EQ(Controller->IsInputKeyDown(EKeys::W), Case.bHeldAfter) << "blocked " << Case.bBlocked;
		Controller->UnblockFlushingKeys();
		World->ReleaseKey(EKeys::W);
		World->Step(1);
	}
	EXPECT_EQ(Weapon->StopShootingCount, 3);
	EXPECT_EQ(Weapon->StopAimingCount, 6);
}

// The pause event goes out before the engine pauses. Pausing leaves the character alone;
// unpausing empties its held keys, restarts the idle timer and, while the aim input is held,
// releases aiming (the weapon only without the aim toggle), targeting and detective mode.
TEST_F(FControllerInput, UnpausingLetsGoOfWhatThePauseLeftHeld)
{
	TArray<FString> Heard;
	Controller->OnPauseChanged().AddLambda([this, &Heard](bool bPause) {
		Heard.Add(FString::Printf(TEXT("%s while %s"), bPause ? TEXT("pause") : TEXT("unpause"), Controller->IsPaused() ? TEXT("paused") : TEXT("running")));
	});
	UAimReleaseListener* Listener = NewObject<UAimReleaseListener>();
	Listener->AddToRoot();
	Character->OnInputAimRelease.AddDynamic(Listener, &UAimReleaseListener::OnAimReleased);
	UControllerTestWeaponComponent* Weapon = Character->GetTestWeapon();

	struct FCase
	{
		bool bAimHeld;
		bool bAimToggle;
		int32 Releases;
		int32 WeaponStops;
	};
	const FCase Cases[] = {
		{true, false, 1, 1},
		{true, true, 1, 0},
		{false, false, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		Listener->Releases = 0;
		Weapon->StopAimingCount = 0;
		Weapon->bWantsToAim = true;
		Character->SetToggleOptions(Case.bAimToggle, false, false);
		Character->bAimInputHeld = Case.bAimHeld;
		Character->PlayerTargetingModeComponent->InputPressed(true);
		Character->DetectiveModeComponent->SetDetectiveModeActiveState(true);
		Character->HeldKeys = {EKeys::W, EKeys::LeftShift};
		World->GetWorld()->GetTimerManager().ClearAllTimersForObject(Character);

		Heard.Reset();
		ASSERT_TRUE(Controller->SetPause(true));
		EXPECT_EQ(Character->HeldKeys.Num(), 2) << "pausing changes nothing";
		EXPECT_EQ(Character->bAimInputHeld, Case.bAimHeld);
		EXPECT_TRUE(Character->DetectiveModeComponent->IsDetectiveModeActive());
		EXPECT_FALSE(Character->IsIdleTimerActive());

		ASSERT_TRUE(Controller->SetPause(false));
		EXPECT_EQ(Heard, (TArray<FString>{TEXT("pause while running"), TEXT("unpause while paused")}));
		EXPECT_TRUE(Character->HeldKeys.IsEmpty());
		EXPECT_TRUE(Character->IsIdleTimerActive());
		EXPECT_EQ(Listener->Releases, Case.Releases) << "aim held " << Case.bAimHeld << ", toggle " << Case.bAimToggle;
		EXPECT_FALSE(Character->bAimInputHeld);
		EXPECT_EQ(Weapon->StopAimingCount, Case.WeaponStops);
		EXPECT_EQ(Weapon->bWantsToAim, Case.WeaponStops == 0);
		EXPECT_EQ(Character->PlayerTargetingModeComponent->IsInputHeld(), !Case.bAimHeld);
		EXPECT_EQ(Character->DetectiveModeComponent->IsDetectiveModeActive(), !Case.bAimHeld);
	}
	Listener->RemoveFromRoot();
}

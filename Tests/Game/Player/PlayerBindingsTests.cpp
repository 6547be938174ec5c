// The player character's input through real key events of the game's player controller: the
// binding table, replaying an action by name, the look and move pipelines, crouch, jump and
// sprint on keyboard and gamepad, the idle animation listener, releasing held inputs, input
// switched off and on, the thrower's rows and the flashlight and night-vision keys.

#include "BindingsTestTypes.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/World.h"
#include "Components/SpotLightComponent.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "AudioDevice.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "Sound/SoundWave.h"
#include "GameFramework/WorldSettings.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "TestWorld.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Firearms/FPPRifle.h"

#include <gtest/gtest.h>

namespace PlayerBindingsTestsPrivate
{
// Puts the aim blend at Progress of the way from 90 to 60 degrees (0: not aiming).
void SetBindingsAimProgress(UAimingComponent& Aiming, float Progress)
{
	Aiming.StartFov = 90.0f;
	Aiming.TargetFov = 60.0f;
	Aiming.CurrentFov = 90.0f - 30.0f * Progress;
	Aiming.bAimActive = Progress > 0.0f;
	Aiming.bAimBlendFinished = true;
}

FTestWorldOptions BindingsWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = ABindingsTestGameMode::StaticClass();
	return Options;
}

FString Joined(const TArray<FString>& Log)
{
	FString Out;
	for (const FString& Entry : Log)
	{
		Out += (Out.IsEmpty() ? TEXT("") : TEXT(", ")) + Entry;
	}
	return Out;
}
} // namespace PlayerBindingsTestsPrivate

class FPlayerBindingsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(PlayerBindingsTestsPrivate::BindingsWorld());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Character = Cast<ABindingsTestCharacter>(Controller->GetPawn());
		ASSERT_NE(Character, nullptr);
		Weapon = Character->GetTestWeapon();
		ASSERT_NE(Weapon, nullptr);
		Movement = Character->GetFPPMovementComponent();
		ASSERT_NE(Movement, nullptr);
		UGlobalFunctionLibrary::SetUsingController(Controller, false);

		ABindingsTestFloor* Floor = World->Spawn<ABindingsTestFloor>(ABindingsTestFloor::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(5000.0, 5000.0, 50.0));
		Character->SetActorLocation(FVector(0.0, 0.0, 120.0));
		for (int32 Frame = 0; Frame < 60 && !Movement->IsMovingOnGround(); ++Frame)
		{
			World->Step();
		}
		ASSERT_TRUE(Movement->IsMovingOnGround());
	}

	void TearDown() override
	{
		UGlobalFunctionLibrary::SetUsingController(Controller, false);
		World.Reset();
	}

	void Press(const FKey& Key)
	{
		World->PressKey(Key);
		World->Step();
	}

	void Release(const FKey& Key)
	{
		World->ReleaseKey(Key);
		World->Step();
	}

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	ABindingsTestCharacter* Character = nullptr;
	UBindingsTestWeaponComponent* Weapon = nullptr;
	UFPPMovementComponent* Movement = nullptr;
};

// Every action row, through the key the project's input config gives it, reaches its handler;
// the released rows run on letting go of the key.
TEST_F(FPlayerBindingsTest, EveryActionRowReachesItsHandlerThroughItsKey)
{
	struct FRow
	{
		const TCHAR* Action;
		FKey Key;
		TFunction<bool()> AfterPress;
		TFunction<bool()> AfterRelease;
		const TCHAR* ExpectedLog;
	};
	ABindingsTestCharacter* C = Character;
	// Held, not toggled, so that each release shows.
	Character->SetToggleOptions(false, false, false);
	const TArray<FRow> Rows = {
		{TEXT("Crouch"), EKeys::C, [C] { return C->bCrouchInputHeld && C->bIsCrouched; }, [C] { return !C->bCrouchInputHeld && !C->bIsCrouched; }, TEXT("")},
		{TEXT("WeaponCircle"), EKeys::Tab, [C] { return C->bWeaponCircleInputHeld; }, [C] { return !C->bWeaponCircleInputHeld; }, TEXT("")},
		{TEXT("Sprint"), EKeys::LeftShift, [C] { return C->bSprintInputHeld && C->GetFPPMovementComponent()->IsSprinting(); },
			[C] { return !C->bSprintInputHeld && !C->GetFPPMovementComponent()->IsSprinting(); }, TEXT("")},
		{TEXT("Reload"), EKeys::R, nullptr, nullptr, TEXT("Reload")},
		{TEXT("Shoot"), EKeys::LeftMouseButton, nullptr, nullptr, TEXT("StartShooting, InteractionShootPressed, StopShooting now, InteractionShootReleased")},
		{TEXT("CycleFireMode"), EKeys::B, nullptr, nullptr, TEXT("CycleShootingMode")},
		{TEXT("Aim"), EKeys::RightMouseButton, [C] { return C->bAimInputHeld && C->DetectiveModeComponent->IsDetectiveModeActive(); },
			[C] { return !C->bAimInputHeld && !C->DetectiveModeComponent->IsDetectiveModeActive(); }, TEXT("RequestAiming")},
		{TEXT("MeleeAttack"), EKeys::V, nullptr, nullptr, TEXT("DoMeleeAttack")},
		{TEXT("Activate"), EKeys::E, nullptr, nullptr, TEXT("InteractionPressed, InteractionReleased")},
		{TEXT("Healing"), EKeys::H, nullptr, nullptr, TEXT("HealingPressed")},
		{TEXT("LeanLeft"), EKeys::Q, [C] { return C->LeanState == ELeanState::Left; }, [C] { return C->LeanState == ELeanState::None; }, TEXT("")},
		{TEXT("LeanRight"), EKeys::Z, [C] { return C->LeanState == ELeanState::Right; }, [C] { return C->LeanState == ELeanState::None; }, TEXT("")},
		{TEXT("NextWeapon"), EKeys::MouseScrollUp, nullptr, nullptr, TEXT("NextWeapon")},
		{TEXT("PreviousWeapon"), EKeys::MouseScrollDown, nullptr, nullptr, TEXT("PreviousWeapon")},
		{TEXT("Grab"), EKeys::MiddleMouseButton, nullptr, nullptr, TEXT("Grab")},
		{TEXT("EquipmentSlot1"), EKeys::Five, nullptr, nullptr, TEXT("EquipmentSlot1")},
		{TEXT("EquipmentSlot2"), EKeys::Six, nullptr, nullptr, TEXT("EquipmentSlot2")},
		{TEXT("EquipmentSlot3"), EKeys::Seven, nullptr, nullptr, TEXT("EquipmentSlot3")},
		{TEXT("EquipmentSlot4"), EKeys::Eight, nullptr, nullptr, TEXT("EquipmentSlot4")},
	};
	for (const FRow& Row : Rows)
	{
		Character->Log.Reset();
		Press(Row.Key);
		if (Row.AfterPress)
		{
			World->Step();
			EXPECT_TRUE(Row.AfterPress()) << Row.Action << " pressed";
		}
		Release(Row.Key);
		if (Row.AfterRelease)
		{
			World->Step();
			EXPECT_TRUE(Row.AfterRelease()) << Row.Action << " released";
		}
		EXPECT_EQ(PlayerBindingsTestsPrivate::Joined(Character->Log), FString(Row.ExpectedLog)) << Row.Action;
	}

	// "Jump" while the weapon is busy is kept for later: the row has reached its handler. The
	// same key holds the game mode's dialogue skip while it is down.
	AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetWorld()->GetAuthGameMode());
	ASSERT_NE(GameMode, nullptr);
	ASSERT_NE(GameMode->GetDialoguePlayer(), nullptr);
	Weapon->WeaponEquipState = EWeaponEquipState::Equipping;
	Weapon->EquipTimer = 10.f;
	// A hold-to-skip sequence: holding runs the skip timer, letting go stops it.
	UDialoguePlayerComponent* DialoguePlayer = GameMode->GetDialoguePlayer();
	FDialogueTimeline HoldToSkip;
	HoldToSkip.Length = 10.f;
	HoldToSkip.DialogueSkipMethod = EDialogueSkipMethod::Hold;
	DialoguePlayer->PlayDialogueSequence(HoldToSkip, FText::GetEmpty(), {}, nullptr, 0.f, 1.f, FLinearColor::White, nullptr,
		ESoundEffectSourcePresetChainType::SEC_None, 1);
	ASSERT_TRUE(DialoguePlayer->IsPlaying());
	Press(EKeys::SpaceBar);
	EXPECT_GT(DialoguePlayer->GetTimeToSkipLeft(), 0.f) << "Skip";
	Release(EKeys::SpaceBar);
	EXPECT_EQ(DialoguePlayer->GetTimeToSkipLeft(), -1.f) << "Skip released";
	DialoguePlayer->Stop();
	EXPECT_TRUE(Character->bJumpPending) << "Jump";

	// The axes: the raw look values are kept for the weapon sway, the move input reaches the body.
	Weapon->WeaponEquipState = EWeaponEquipState::Unequipped;
	Character->bJumpPending = false;
	World->SetAxis(EKeys::MouseX, 10.0f);
	World->SetAxis(EKeys::MouseY, 10.0f);
	World->Step();
	EXPECT_NE(Character->LastTurnInput, 0.0f) << "Turn";
	EXPECT_NE(Character->LastLookUpInput, 0.0f) << "LookUpMouse";
	World->SetAxis(EKeys::MouseX, 0.0f);
	World->SetAxis(EKeys::MouseY, 0.0f);
	World->PressKey(EKeys::W);
	World->Step(5);
	EXPECT_GT(Movement->Velocity.X, 0.0) << "MoveForward";
	World->ReleaseKey(EKeys::W);
	World->PressKey(EKeys::D);
	World->Step(5);
	EXPECT_GT(Movement->Velocity.Y, 0.0) << "MoveRight";
	World->ReleaseKey(EKeys::D);
	World->Step();
}

// Replaying an action by name runs every handler bound to it, pressed and released alike, in
// binding order; an unbound name runs nothing.
TEST_F(FPlayerBindingsTest, ExecuteInputActionRunsEveryHandlerOfTheName)
{
	UBindingsAimReleaseListener* Listener = NewObject<UBindingsAimReleaseListener>();
	Character->OnInputAimRelease.AddDynamic(Listener, &UBindingsAimReleaseListener::OnAimReleased);

	Character->ExecuteInputAction(TEXT("Aim"));
	// Detective mode goes on and off again (leaving it stops the weapon), then the aim request.
	EXPECT_EQ(PlayerBindingsTestsPrivate::Joined(Character->Log), FString(TEXT("StopShooting, RequestAiming")));
	EXPECT_EQ(Listener->Releases, 1) << "the released handler ran after the pressed one";
	EXPECT_FALSE(Character->bAimInputHeld);
	EXPECT_FALSE(Character->DetectiveModeComponent->IsDetectiveModeActive());

	const struct
	{
		const TCHAR* Action;
		const TCHAR* Log;
	} Cases[] = {
		{TEXT("Shoot"), TEXT("StartShooting, StopShooting now, InteractionShootPressed, InteractionShootReleased")},
		{TEXT("Activate"), TEXT("InteractionPressed, InteractionReleased")},
		{TEXT("EquipmentSlot3"), TEXT("EquipmentSlot3")},
		{TEXT("NoSuchAction"), TEXT("")},
	};
	for (const auto& Case : Cases)
	{
		Character->Log.Reset();
		Character->ExecuteInputAction(Case.Action);
		EXPECT_EQ(PlayerBindingsTestsPrivate::Joined(Character->Log), FString(Case.Log)) << Case.Action;
	}
}

// The look pipeline: the controller's gamepad scaling (aim-assist deviation against the weapon's
// floor, the pad multiplier), the aim-in share of the rifle's multiplier, the sprint and the slow
// motion compensation; the mouse only takes the aim-in share.
TEST_F(FPlayerBindingsTest, LookInputIsScaledForGamepadAimingSprintAndTimeDilation)
{
	AFPPRifle* Rifle = World->Spawn<AFPPRifle>(AFPPRifle::StaticClass(), FTransform::Identity);
	ASSERT_NE(Rifle, nullptr);
	Rifle->FPPWeaponConfig.RotateSpeedMulWhileAiming = 0.5f;
	Controller->bBoostLookByOtherAxis = false;
	Controller->AimAssistDeviation = -0.5f;
	Weapon->MaxSimpleSlowdown = 0.6f;
	TArray<float> Yaws;
	Controller->OnYawInput().AddLambda([&Yaws](float Value) { Yaws.Add(Value); });

	// Deviation 0.5 against the floor 0.6 lets 0.8 through; times the pad multiplier 0.45.
	const float Pad = 0.8f * 0.45f;
	struct FCase
	{
		const TCHAR* Name;
		bool bGamepad;
		float AimProgress;
		bool bSprinting;
		float Dilation;
		float Expected;
	};
	const FCase Cases[] = {
		{TEXT("mouse"), false, 0.0f, false, 1.0f, 1.0f},
		{TEXT("mouse, fully aimed"), false, 1.0f, false, 1.0f, 0.5f},
		{TEXT("mouse, sprinting in slow motion"), false, 0.0f, true, 0.25f, 1.0f},
		{TEXT("pad"), true, 0.0f, false, 1.0f, Pad},
		{TEXT("pad, half aimed"), true, 0.5f, false, 1.0f, Pad * 0.75f * 0.8f},
		{TEXT("pad, sprinting"), true, 0.0f, true, 1.0f, Pad * 0.6f},
		{TEXT("pad, slow motion"), true, 0.0f, false, 0.25f, Pad * 4.0f},
	};
	for (const FCase& Case : Cases)
	{
		UGlobalFunctionLibrary::SetUsingController(Controller, Case.bGamepad);
		Weapon->CurrentWeapon = Case.AimProgress > 0.0f ? Rifle : nullptr;
		PlayerBindingsTestsPrivate::SetBindingsAimProgress(*Character->AimingComponent, Case.AimProgress);
		if (Case.bSprinting)
		{
			Movement->StartSprint();
		}
		else
		{
			Movement->StopSprint();
		}
		World->GetWorld()->GetWorldSettings()->TimeDilation = Case.Dilation;
		Character->GamepadAxisSettings.YawAccelerationValue = 1.0f;
		Yaws.Reset();

		Character->Turn(2.0f);
		EXPECT_FLOAT_EQ(Character->LastTurnInput, 2.0f) << Case.Name;
		ASSERT_EQ(Yaws.Num(), 1) << Case.Name;
		EXPECT_NEAR(Yaws[0], 2.0f * Case.Expected, 1e-4f) << Case.Name;
	}
	World->GetWorld()->GetWorldSettings()->TimeDilation = 1.0f;

	// The two pitch axes: the mouse one only counts without a gamepad, the pad one only with.
	UGlobalFunctionLibrary::SetUsingController(Controller, false);
	Character->LastLookUpInput = 0.0f;
	Character->LookUpGamepad(1.0f);
	EXPECT_EQ(Character->LastLookUpInput, 0.0f);
	Character->LookUpMouse(1.0f);
	EXPECT_EQ(Character->LastLookUpInput, 1.0f);
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	Character->LookUpMouse(3.0f);
	EXPECT_EQ(Character->LastLookUpInput, 1.0f);
	Character->LookUpGamepad(3.0f);
	EXPECT_EQ(Character->LastLookUpInput, 3.0f);
}

// The move pipeline: inversion, the rifle's walk multiplier while aiming, detective mode's factor;
// a weak push ends a sprint.
TEST_F(FPlayerBindingsTest, MoveInputIsScaledAndAWeakPushEndsTheSprint)
{
	AFPPRifle* Rifle = World->Spawn<AFPPRifle>(AFPPRifle::StaticClass(), FTransform::Identity);
	ASSERT_NE(Rifle, nullptr);
	Rifle->FPPWeaponConfig.WalkSpeedMulWhileAiming = 0.5f;
	struct FCase
	{
		const TCHAR* Name;
		bool bInvert;
		float AimProgress;
		bool bDetective;
		float Expected;
	};
	const FCase Cases[] = {
		{TEXT("plain"), false, 0.0f, false, 1.0f},
		{TEXT("inverted"), true, 0.0f, false, -1.0f},
		{TEXT("fully aimed"), false, 1.0f, false, 0.5f},
		{TEXT("detective mode"), false, 0.0f, true, 0.5f},
	};
	for (const FCase& Case : Cases)
	{
		Character->bShouldInvertForwardMovement = Case.bInvert;
		Weapon->CurrentWeapon = Case.AimProgress > 0.0f ? Rifle : nullptr;
		PlayerBindingsTestsPrivate::SetBindingsAimProgress(*Character->AimingComponent, Case.AimProgress);
		Character->DetectiveModeComponent->SetDetectiveModeActiveState(Case.bDetective);
		Character->ConsumeMovementInputVector();

		Character->MoveForward(1.0f);
		const FVector Input = Character->ConsumeMovementInputVector();
		EXPECT_NEAR(FVector::DotProduct(Input, Character->GetActorForwardVector()), Case.Expected, 1e-4) << Case.Name;
	}
	Character->bShouldInvertForwardMovement = false;
	Character->DetectiveModeComponent->SetDetectiveModeActiveState(false);
	PlayerBindingsTestsPrivate::SetBindingsAimProgress(*Character->AimingComponent, 0.0f);

	Movement->StartSprint();
	Movement->TimeBelowSprintSpeed = 0.05f;
	Character->MoveForward(0.9f);
	EXPECT_TRUE(Movement->IsSprinting());
	EXPECT_EQ(Movement->TimeBelowSprintSpeed, 0.0f) << "pushing on keeps the sprint's idle count at 0";
	Character->MoveForward(0.4f);
	EXPECT_FALSE(Movement->IsSprinting());
}

// Keyboard crouch and sprint are held, gamepad ones toggle; the user's toggles make the keyboard
// ones toggle too.
TEST_F(FPlayerBindingsTest, KeyboardCrouchAndSprintAreHeldGamepadOnesToggle)
{
	struct FCase
	{
		const TCHAR* Name;
		FKey CrouchKey;
		FKey SprintKey;
		bool bToggles;
		bool bKeptAfterRelease;
	};
	const FCase Cases[] = {
		{TEXT("keyboard"), EKeys::C, EKeys::LeftShift, false, false},
		{TEXT("keyboard with toggles"), EKeys::C, EKeys::LeftShift, true, true},
		{TEXT("gamepad"), EKeys::Gamepad_FaceButton_Right, EKeys::Gamepad_LeftThumbstick, false, true},
	};
	// The pad keys come from the player's gamepad preset; these two stand for it.
	Controller->PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("Crouch"), EKeys::Gamepad_FaceButton_Right));
	Controller->PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("Sprint"), EKeys::Gamepad_LeftThumbstick));
	for (const FCase& Case : Cases)
	{
		Character->SetToggleOptions(false, Case.bToggles, Case.bToggles);
		Press(Case.CrouchKey);
		World->Step();
		EXPECT_TRUE(Character->bIsCrouched) << Case.Name;
		Release(Case.CrouchKey);
		World->Step();
		EXPECT_EQ(Character->bIsCrouched, Case.bKeptAfterRelease) << Case.Name << ": crouch after release";
		if (Character->bIsCrouched)
		{
			// A second press stands up.
			Press(Case.CrouchKey);
			Release(Case.CrouchKey);
			World->Step();
			EXPECT_FALSE(Character->bIsCrouched) << Case.Name;
		}

		Press(Case.SprintKey);
		EXPECT_TRUE(Movement->IsSprinting()) << Case.Name;
		Release(Case.SprintKey);
		EXPECT_EQ(Movement->IsSprinting(), Case.bKeptAfterRelease) << Case.Name << ": sprint after release";
		Movement->StopSprint();
	}

	// On a gamepad a second sprint press keeps the sprint.
	Press(EKeys::Gamepad_LeftThumbstick);
	Release(EKeys::Gamepad_LeftThumbstick);
	Press(EKeys::Gamepad_LeftThumbstick);
	Release(EKeys::Gamepad_LeftThumbstick);
	EXPECT_TRUE(Movement->IsSprinting());
}

// Crouch and jump pressed while the weapon is being switched wait for it and then go through.
TEST_F(FPlayerBindingsTest, CrouchAndJumpWaitForABusyWeapon)
{
	// A switch that takes its time.
	Weapon->WeaponEquipState = EWeaponEquipState::Equipping;
	Weapon->EquipTimer = 10.f;
	Character->JumpPressed();
	World->Step(3);
	EXPECT_TRUE(Character->bJumpPending);
	EXPECT_FALSE(Character->bRightAfetrJump);
	EXPECT_TRUE(Movement->IsMovingOnGround());

	Weapon->WeaponEquipState = EWeaponEquipState::Equipped;
	World->Step(3);
	EXPECT_FALSE(Character->bJumpPending);
	EXPECT_TRUE(Character->bRightAfetrJump);
	EXPECT_TRUE(Movement->IsFalling()) << "the retried jump left the ground";
	for (int32 Frame = 0; Frame < 240 && !Movement->IsMovingOnGround(); ++Frame)
	{
		World->Step();
	}
	ASSERT_TRUE(Movement->IsMovingOnGround());

	Weapon->WeaponEquipState = EWeaponEquipState::Unequipping;
	Weapon->EquipTimer = 10.f;
	Character->CrouchPressed();
	World->Step(3);
	EXPECT_TRUE(Character->bCrouchPending);
	EXPECT_FALSE(Character->bIsCrouched);
	Weapon->WeaponEquipState = EWeaponEquipState::Unequipped;
	World->Step(3);
	EXPECT_FALSE(Character->bCrouchPending);
	EXPECT_TRUE(Character->bIsCrouched);
}

// Analog keys only restart the idle countdown while nothing is held and never stop a playing idle
// animation; any other key stops it and holds the countdown until the last key is let go of.
TEST_F(FPlayerBindingsTest, IdleListenerCountsKeysButNotAnalogDrift)
{
	FTimerManager& Timers = World->GetWorld()->GetTimerManager();
	Timers.ClearAllTimersForObject(Character);
	Character->HeldKeys.Reset();
	Character->bIdleAnimationPlaying = true;

	World->SetAxis(EKeys::MouseX, 5.0f);
	World->Step();
	World->SetAxis(EKeys::MouseX, 0.0f);
	EXPECT_TRUE(Character->IsIdleTimerActive()) << "mouse drift restarts the countdown";
	EXPECT_TRUE(Character->bIdleAnimationPlaying) << "but leaves the idle animation alone";

	World->PressKey(EKeys::J);
	World->Step();
	EXPECT_FALSE(Character->bIdleAnimationPlaying);
	EXPECT_EQ(Character->HeldKeys, TArray<FKey>{EKeys::J});
	EXPECT_FALSE(Character->IsIdleTimerActive());

	World->SetAxis(EKeys::MouseY, 5.0f);
	World->Step();
	World->SetAxis(EKeys::MouseY, 0.0f);
	EXPECT_FALSE(Character->IsIdleTimerActive()) << "a held key keeps the countdown off";

	World->ReleaseKey(EKeys::J);
	World->Step();
	EXPECT_TRUE(Character->HeldKeys.IsEmpty());
	EXPECT_TRUE(Character->IsIdleTimerActive());

	// Without a weapon to idle with the countdown ends without an animation and is not rearmed.
	World->AdvanceSeconds(Character->TimeBeforeIdle + 0.5);
	EXPECT_FALSE(Character->bIdleAnimationPlaying);
	EXPECT_FALSE(Character->IsIdleTimerActive());
}

// Letting go of what the character still holds (the pad went away): the weapon circle closes, a
// cooking grenade is let go of, sprint, crouch and aim end as their releases would end them.
TEST_F(FPlayerBindingsTest, ReleasePendingInputsLetsGoOfEveryHeldInput)
{
	UBindingsAimReleaseListener* Listener = NewObject<UBindingsAimReleaseListener>();
	Character->OnInputAimRelease.AddDynamic(Listener, &UBindingsAimReleaseListener::OnAimReleased);
	World->PressKey(EKeys::Tab);
	World->PressKey(EKeys::LeftShift);
	World->PressKey(EKeys::RightMouseButton);
	World->Step();
	World->PressKey(EKeys::C);
	World->Step(2);
	Character->bGrenadeInputRaised = true;
	ASSERT_TRUE(Character->bWeaponCircleInputHeld);
	ASSERT_TRUE(Character->bAimInputHeld);
	ASSERT_TRUE(Character->bCrouchInputHeld);
	ASSERT_TRUE(Character->bSprintInputHeld);
	ASSERT_TRUE(Character->bIsCrouched);
	Character->Log.Reset();

	const int32 Before = Character->GetPendingInputReleaseCount();
	Character->ReleasePendingInputs();
	World->Step();
	EXPECT_EQ(Character->GetPendingInputReleaseCount(), Before + 1);
	EXPECT_FALSE(Character->bWeaponCircleInputHeld);
	EXPECT_FALSE(Character->bSprintInputHeld);
	EXPECT_FALSE(Character->bCrouchInputHeld);
	EXPECT_FALSE(Character->bAimInputHeld);
	EXPECT_TRUE(Character->bGrenadeInputRaised) << "the grenade flag stays raised";
	EXPECT_FALSE(Character->bIsCrouched);
	EXPECT_EQ(Listener->Releases, 1);
	EXPECT_TRUE(Character->Log.Contains(TEXT("StopGrenadeCook")));
	EXPECT_FALSE(Weapon->bWantsToAim);
}

// Input off interrupts an equip under way and stops the sprint; input on brings the weapon's
// state back (the cut-short equip counts as done) and drops a standing aim request.
TEST_F(FPlayerBindingsTest, InputDisableInterruptsTheWeaponAndEnableRestoresIt)
{
	Weapon->WeaponEquipState = EWeaponEquipState::Equipping;
	Movement->StartSprint();
	Character->DisableInput(Controller);
	EXPECT_FALSE(Character->bInputEnabled);
	EXPECT_EQ(Weapon->WeaponEquipState, EWeaponEquipState::Interrupted);
	EXPECT_FALSE(Movement->IsSprinting());

	// The weapon circle is refused while input is off, but the press is still remembered.
	Character->WeaponCirclePressed();
	EXPECT_TRUE(Character->bWeaponCircleInputHeld);
	Character->WeaponCircleReleased();

	Weapon->bWantsToAim = true;
	Character->EnableInput(Controller);
	EXPECT_TRUE(Character->bInputEnabled);
	EXPECT_EQ(Weapon->WeaponEquipState, EWeaponEquipState::Equipped);
	EXPECT_FALSE(Weapon->bWantsToAim);
}

// The ability inputs reach the abilities by their input ids (dash 0, shock wave 1, bullet time 2,
// shield 3); the melee input tries the takedown first and only without one swings the weapon.
TEST_F(FPlayerBindingsTest, AbilityInputsAndMeleeReachTheAbilitySystem)
{
	UMyAbilitySystemComponent* Abilities = Character->AbilitySystemComponent;
	ASSERT_NE(Abilities, nullptr);
	struct FCase
	{
		const TCHAR* Action;
		FKey Key;
		int32 InputId;
	};
	const FCase Cases[] = {
		{TEXT("Dash"), EKeys::LeftAlt, 0},
		{TEXT("ShockWave"), EKeys::Two, 1},
		{TEXT("SlomoBulletTime"), EKeys::Three, 2},
		{TEXT("Shield"), EKeys::One, 3},
	};
	for (const FCase& Case : Cases)
	{
		Abilities->GiveAbility(FGameplayAbilitySpec(UBindingsTestAbility::StaticClass(), 1, Case.InputId));
	}
	for (const FCase& Case : Cases)
	{
		Press(Case.Key);
		const FGameplayAbilitySpec* Spec = Abilities->FindAbilitySpecFromInputID(Case.InputId);
		ASSERT_NE(Spec, nullptr) << Case.Action;
		EXPECT_TRUE(Spec->IsActive()) << Case.Action;
		EXPECT_TRUE(Spec->InputPressed) << Case.Action;
		Release(Case.Key);
		Spec = Abilities->FindAbilitySpecFromInputID(Case.InputId);
		// Bullet time has no release binding.
		EXPECT_EQ(bool(Spec->InputPressed), Case.InputId == 2) << Case.Action << " released";
	}

	Character->Log.Reset();
	Press(EKeys::V);
	Release(EKeys::V);
	EXPECT_EQ(PlayerBindingsTestsPrivate::Joined(Character->Log), FString(TEXT("DoMeleeAttack"))) << "no takedown: the weapon swings";
	Character->Log.Reset();
	const FGameplayAbilitySpecHandle Takedown = Abilities->GiveAbility(FGameplayAbilitySpec(UBindingsTestTakedownAbility::StaticClass()));
	Press(EKeys::V);
	Release(EKeys::V);
	EXPECT_TRUE(Abilities->FindAbilitySpecFromHandle(Takedown)->IsActive());
	EXPECT_TRUE(Character->Log.IsEmpty()) << "the takedown took the press";
}

// Switching crouch or sprint off lets go of the one running; switching it on while its input is
// held takes it up. The same request twice changes nothing.
TEST_F(FPlayerBindingsTest, EnableCrouchAndSprintFollowTheHeldInput)
{
	Character->SetToggleOptions(false, false, false);
	Press(EKeys::C);
	World->Step();
	ASSERT_TRUE(Character->bIsCrouched);
	Character->EnableCrouch(false);
	World->Step();
	EXPECT_FALSE(Movement->bCanEverCrouch);
	EXPECT_FALSE(Character->bIsCrouched) << "switching crouch off stands up";
	Character->EnableCrouch(true);
	World->Step();
	EXPECT_TRUE(Character->bIsCrouched) << "the crouch input is still held";
	Character->EnableCrouch(true);
	World->Step();
	EXPECT_TRUE(Character->bIsCrouched) << "an unchanged request does nothing";
	Release(EKeys::C);
	World->Step();
	ASSERT_FALSE(Character->bIsCrouched);

	Character->EnableSprint(false);
	Press(EKeys::LeftShift);
	EXPECT_FALSE(Movement->IsSprinting()) << "sprint is off";
	Character->EnableSprint(true);
	EXPECT_TRUE(Movement->IsSprinting()) << "the sprint input is held";
	Character->EnableSprint(false);
	EXPECT_FALSE(Movement->IsSprinting());
	EXPECT_FALSE(Movement->bCanEverSprint);
	Release(EKeys::LeftShift);
	Character->EnableSprint(true);
}

// The aim toggle: a second press drops the standing request. An open weapon circle takes the aim
// press; detective mode that forbids weapons is left when a weapon is aimed.
TEST_F(FPlayerBindingsTest, AimToggleWeaponCircleAndDetectiveMode)
{
	// The player's holder takes an aim request only with a weapon in hand.
	AFPPRifle* Rifle = World->Spawn<AFPPRifle>(AFPPRifle::StaticClass(), FTransform::Identity);
	ASSERT_NE(Rifle, nullptr);
	Weapon->CurrentWeapon = Rifle;
	Character->SetToggleOptions(true, false, false);
	Press(EKeys::RightMouseButton);
	Release(EKeys::RightMouseButton);
	EXPECT_TRUE(Weapon->bWantsToAim) << "with the toggle the release keeps the aim";
	Press(EKeys::RightMouseButton);
	Release(EKeys::RightMouseButton);
	EXPECT_FALSE(Weapon->bWantsToAim) << "the second press stops it";

	Character->FPPHUDWidget->bWeaponCircleActive = true;
	Character->AimPressed();
	EXPECT_FALSE(Character->bAimInputHeld);
	EXPECT_FALSE(Weapon->bWantsToAim);
	Character->FPPHUDWidget->bWeaponCircleActive = false;

	Character->DetectiveModeComponent->bAllowUsingWeaponsInDetectiveMode = false;
	Character->DetectiveModeComponent->SetDetectiveModeActiveState(true);
	ASSERT_TRUE(Character->DetectiveModeComponent->IsDetectiveModeActive());
	Character->AimPressed();
	EXPECT_FALSE(Character->DetectiveModeComponent->IsDetectiveModeActive());
	EXPECT_TRUE(Weapon->bWantsToAim);
}

// A crouch pressed in the air is done on landing.
TEST_F(FPlayerBindingsTest, CrouchInTheAirCrouchesOnLanding)
{
	Character->JumpPressed();
	World->Step(3);
	ASSERT_TRUE(Movement->IsFalling());
	Character->CrouchPressed();
	EXPECT_TRUE(Character->bCrouchAfterLanding);
	EXPECT_FALSE(Character->bIsCrouched);
	for (int32 Frame = 0; Frame < 240 && !Movement->IsMovingOnGround(); ++Frame)
	{
		World->Step();
	}
	World->Step(2);
	EXPECT_FALSE(Character->bCrouchAfterLanding);
	EXPECT_TRUE(Character->bIsCrouched);
}

// The melee key also throws what the thrower holds, the release key lets go of it, each refused
// as the thrower says; while an interaction runs, the aim key reaches detective mode only when
// the thrower is busy.
TEST_F(FPlayerBindingsTest, ThrowerRowsThrowAndReleaseTheHeldObject)
{
	UFPPThrowerComponent* Thrower = Character->FPPThrowerComponent;
	ASSERT_NE(Thrower, nullptr);
	Thrower->bUseEnhancedGrabbing = true;
	Thrower->bAllowObjectReleasing = true;
	struct FCase
	{
		const char* What;
		FKey Key;
		bool bThrowBlocked;
		bool bReleaseBlocked;
		EThrowingState Expected;
	};
	const FCase Cases[] = {
		{"melee throws", EKeys::V, false, false, EThrowingState::THROWING},
		{"melee at what must not be shot", EKeys::V, true, false, EThrowingState::HOLDING},
		{"release lets go", EKeys::LeftMouseButton, false, false, EThrowingState::RELEASING},
		{"release of a controlled pawn", EKeys::LeftMouseButton, false, true, EThrowingState::HOLDING},
	};
	for (const FCase& Case : Cases)
	{
		Thrower->SetState(EThrowingState::HOLDING);
		Thrower->bThrowBlocked = Case.bThrowBlocked;
		Thrower->bReleaseBlocked = Case.bReleaseBlocked;
		Press(Case.Key);
		Release(Case.Key);
		EXPECT_EQ(Thrower->GetThrowingState(), Case.Expected) << Case.What;
	}
	EXPECT_EQ(Thrower->LastReleaseReason, 0) << "the input's release is a requested one";
	Character->Log.Reset();
	Thrower->SetState(EThrowingState::IDLE);
	Press(EKeys::V);
	Release(EKeys::V);
	EXPECT_EQ(Thrower->GetThrowingState(), EThrowingState::IDLE) << "nothing held, nothing thrown";
	EXPECT_EQ(PlayerBindingsTestsPrivate::Joined(Character->Log), FString(TEXT("DoMeleeAttack"))) << "the melee row runs first";

	Character->PawnInteractionComponent->bIsInteracting = true;
	Character->OnDetectiveModeInputPressed();
	EXPECT_FALSE(Character->DetectiveModeComponent->IsDetectiveModeActive()) << "interacting with an idle thrower";
	Thrower->SetState(EThrowingState::HOLDING);
	Character->OnDetectiveModeInputPressed();
	EXPECT_TRUE(Character->DetectiveModeComponent->IsDetectiveModeActive()) << "interacting while the thrower holds";
}

// The flashlight key clicks at once and switches the light after the delay, the last of two quick
// presses winning; the night-vision key takes the flashlight while it is active, else switches
// night vision with its spot light; neither works while input is off or an interaction runs.
TEST_F(FPlayerBindingsTest, FlashlightAndNightVisionKeys)
{
	UFlashlightComponent* Flashlight = Character->FlashlightComponent;
	ASSERT_NE(Flashlight, nullptr);
	ABindingsTestFlashlight* Light = Cast<ABindingsTestFlashlight>(Flashlight->FlashlightActor);
	ASSERT_NE(Light, nullptr) << "begin play spawned the light";
	EXPECT_EQ(Light->GetAttachParentActor(), Character);
	EXPECT_EQ(Light->GetRootComponent()->GetAttachParent(), Flashlight);
	FAudioDevice* Audio = FAudioDevice::GetForWorld(World->GetWorld());
	ASSERT_NE(Audio, nullptr);
	USoundWave* OnSound = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* OffSound = NewObject<USoundWave>(GetTransientPackage());
	Flashlight->FlashlightTurnOnSound = OnSound;
	Flashlight->FlashlightTurnOffSound = OffSound;
	auto Played = [Audio](const USoundBase* Sound, float* OutVolume = nullptr)
	{
		int32 Count = 0;
		for (const FAudioPlayedSound& Entry : Audio->GetPlayedSounds())
		{
			if (Entry.Sound == Sound)
			{
				++Count;
				if (OutVolume)
				{
					*OutVolume = Entry.VolumeMultiplier;
				}
			}
		}
		return Count;
	};
	Audio->ClearPlayedSounds();

	Press(EKeys::F);
	Release(EKeys::F);
	EXPECT_TRUE(Flashlight->IsFlashlightOn());
	float Volume = 0.0f;
	EXPECT_EQ(Played(OnSound, &Volume), 1);
	EXPECT_FLOAT_EQ(Volume, 0.5f);
	EXPECT_TRUE(Light->Switches.IsEmpty()) << "the light follows the click later";
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Light->Switches, TArray<bool>{true});

	// Off and on again within the delay: both click, the light hears only the last.
	Press(EKeys::F);
	Release(EKeys::F);
	Press(EKeys::F);
	Release(EKeys::F);
	EXPECT_EQ(Played(OffSound), 1);
	EXPECT_EQ(Played(OnSound), 2);
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Light->Switches, (TArray<bool>{true, true}));

	// Refused while input is off or an interaction runs.
	const TFunction<void(bool)> Refusals[] = {
		[this](bool bOn) { Character->bInputEnabled = !bOn; },
		[this](bool bOn) { Character->PawnInteractionComponent->bIsInteracting = bOn; },
	};
	for (const TFunction<void(bool)>& Refusal : Refusals)
	{
		Refusal(true);
		Press(EKeys::F);
		Release(EKeys::F);
		Press(EKeys::N);
		Release(EKeys::N);
		EXPECT_TRUE(Flashlight->IsFlashlightOn());
		EXPECT_FALSE(Character->PlayerNightVisionMode->IsNightVisionModeEnabled());
		Refusal(false);
	}

	// An active flashlight takes the night-vision key.
	Flashlight->Activate(true);
	Press(EKeys::N);
	Release(EKeys::N);
	EXPECT_FALSE(Flashlight->IsFlashlightOn());
	EXPECT_FALSE(Character->PlayerNightVisionMode->IsNightVisionModeEnabled());

	// Otherwise night vision switches with its spot light, the post-process and the sounds.
	Flashlight->Deactivate();
	UPlayerNightVisionModeComponent* NightVision = Character->PlayerNightVisionMode;
	USpotLightComponent* Spot = Character->NightVisionSpotLightComponent;
	ASSERT_TRUE(NightVision && Spot && NightVision->NightVisionPostProcess);
	EXPECT_TRUE(NightVision->NightVisionPostProcess->bActive) << "made and applied at initialisation";
	USoundWave* VisionOn = NewObject<USoundWave>(GetTransientPackage());
	NightVision->NightVisionOnSound = VisionOn;
	Spot->SetVisibility(false);
	Press(EKeys::N);
	Release(EKeys::N);
	EXPECT_TRUE(NightVision->IsNightVisionModeEnabled());
	EXPECT_TRUE(NightVision->NightVisionPostProcess->bIsEnabled);
	EXPECT_TRUE(Spot->IsVisible());
	EXPECT_EQ(Played(VisionOn), 1);
	Press(EKeys::N);
	Release(EKeys::N);
	EXPECT_FALSE(NightVision->IsNightVisionModeEnabled());
	EXPECT_FALSE(NightVision->NightVisionPostProcess->bIsEnabled);
	EXPECT_FALSE(Spot->IsVisible());
	EXPECT_EQ(Played(VisionOn), 1) << "no off sound set: silent";

	// Scripts switch it silently and only on a change; the light stays the remembered one.
	NightVision->SetNightVisionModeEnabled(true);
	NightVision->SetNightVisionModeEnabled(true);
	EXPECT_TRUE(Spot->IsVisible());
	NightVision->ToggleNightVisionMode(nullptr);
	EXPECT_FALSE(Spot->IsVisible()) << "a toggle without a light inverts the remembered one";
	EXPECT_EQ(Played(VisionOn), 1);
}

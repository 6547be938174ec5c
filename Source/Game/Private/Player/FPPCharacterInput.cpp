// AFPPCharacter's input: the binding table and every handler of the character's own. Gamepad-or-
// mouse decisions follow the module-wide last-input-device flag, not the device of the event.

#include "Player/FPPCharacter.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimSequence.h"
#include "Components/InputComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Input/MyPlayerInput.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "GameplayTagContainer.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "Components/SpotLightComponent.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Math/UnrealMathUtility.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/GameNativeTags.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "Player/DetectiveMode/PlayerTargetingModeComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/ScopeComponent.h"
#include "Weapons/Weapon.h"

namespace FPPCharacterInputPrivate
{
bool UsingGamepad()
{
	return UMenuUserWidget::IsUsingController();
}

// Without a controller nothing is reported as ignored, so the handlers go on for an unpossessed
// character.
bool IsMoveInputIgnoredBy(const AController* Controller)
{
	return Controller && Controller->IsMoveInputIgnored();
}

// The rifle's aiming multipliers; every other weapon keeps the input as it is.
const FRifleParameters* FindRifleConfig(const UWeaponComponent* Weapon)
{
	// Null stands both for no weapon and for a weapon that is not an AFPPRifle; the callers then
	// use a multiplier of 1.0. The pointer leads into the rifle's own data, so use it at once and
	// do not store it.
	const AFPPRifle* Rifle = Weapon ? Cast<AFPPRifle>(Weapon->GetCurrentWeapon()) : nullptr;
	return Rifle ? &Rifle->GetWeaponConfig() : nullptr;
}

// Aiming through a scope: the sprint input is ignored then.
bool IsAimingWithScope(const AFPPCharacter& Character)
{
	const AWeapon* Weapon = Character.WeaponComponent ? Character.WeaponComponent->GetCurrentWeapon() : nullptr;
	return Weapon && Weapon->FindComponentByClass<UScopeComponent>() && Character.AimingComponent && Character.AimingComponent->IsAiming();
}
} // namespace FPPCharacterInputPrivate

// Component handlers are bound only if the component, game mode or HUD object exists at this
// moment; one that appears later gets no input from here. Several actions carry more than one
// handler, so the order of the calls below is part of the behaviour wherever the bindings are run
// in sequence, as ExecuteInputAction does.
void AFPPCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
	if (!PlayerInputComponent)
	{
		return;
	}
	UInputComponent& Input = *PlayerInputComponent;

	if (const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController()))
	{
		if (UMyPlayerInput* PlayerInputObject = PlayerController->GetMyPlayerInput())
		{
			PlayerInputObject->OnAnyKey.AddUObject(this, &AFPPCharacter::OnAnyKeyPressed);
		}
	}

	Input.BindAction(TEXT("Jump"), IE_Pressed, this, &AFPPCharacter::JumpPressed);
	Input.BindAction(TEXT("Crouch"), IE_Pressed, this, &AFPPCharacter::CrouchPressed);
	Input.BindAction(TEXT("Crouch"), IE_Released, this, &AFPPCharacter::CrouchReleased);
	Input.BindAction(TEXT("WeaponCircle"), IE_Pressed, this, &AFPPCharacter::WeaponCirclePressed);
	Input.BindAction(TEXT("WeaponCircle"), IE_Released, this, &AFPPCharacter::WeaponCircleReleased);
	Input.BindAction(TEXT("Sprint"), IE_Pressed, this, &AFPPCharacter::SprintPressed);
	Input.BindAction(TEXT("Sprint"), IE_Released, this, &AFPPCharacter::SprintReleased);
	if (UFPPWeaponComponent* Weapon = WeaponComponent.Get())
	{
		Input.BindAction(TEXT("Reload"), IE_Pressed, static_cast<UWeaponComponent*>(Weapon), &UWeaponComponent::Reload);
		Input.BindAction(TEXT("Shoot"), IE_Pressed, static_cast<UWeaponComponent*>(Weapon), &UWeaponComponent::StartShooting);
		Input.BindAction(TEXT("CycleFireMode"), IE_Pressed, Weapon, &UFPPWeaponComponent::CycleShootingMode);
	}
	// Aim has two press handlers. Detective mode is bound ahead of AimPressed, which may switch
	// the mode off again when a weapon is held that the mode does not allow.
	Input.BindAction(TEXT("Aim"), IE_Pressed, this, &AFPPCharacter::OnDetectiveModeInputPressed);
	Input.BindAction(TEXT("Aim"), IE_Released, this, &AFPPCharacter::OnDetectiveModeInputReleased);
	if (UFPPWeaponComponent* Weapon = WeaponComponent.Get())
	{
		// The release stops at once; a burst does not run on after the trigger.
		DECLARE_DELEGATE_OneParam(FStopShootingDelegate, bool);
		Input.BindAction<FStopShootingDelegate>(TEXT("Shoot"), IE_Released, static_cast<UWeaponComponent*>(Weapon), &UWeaponComponent::StopShooting, true);
	}
	Input.BindAction(TEXT("MeleeAttack"), IE_Pressed, this, &AFPPCharacter::MeleeAttackPressed);
	if (UFPPThrowerComponent* Thrower = FPPThrowerComponent.Get())
	{
		// The melee key also throws what the player holds.
		Input.BindAction(TEXT("MeleeAttack"), IE_Pressed, Thrower, &UFPPThrowerComponent::TryThrowHeldObject);
		Input.BindAction(TEXT("ReleaseThrowing"), IE_Pressed, Thrower, &UFPPThrowerComponent::TryReleaseHeldObject);
	}
	if (UFPPPawnInteractionComponent* Interaction = PawnInteractionComponent.Get())
	{
		Input.BindAction(TEXT("Activate"), IE_Pressed, Interaction, &UFPPPawnInteractionComponent::OnInteractionPressed);
		Input.BindAction(TEXT("Activate"), IE_Released, Interaction, &UFPPPawnInteractionComponent::OnInteractionReleased);
		// Shoot reaches both the weapon and the interaction component; neither binding takes the
		// input away from the other in this table.
		Input.BindAction(TEXT("Shoot"), IE_Pressed, Interaction, &UFPPPawnInteractionComponent::OnShootPressed);
		Input.BindAction(TEXT("Shoot"), IE_Released, Interaction, &UFPPPawnInteractionComponent::OnShootReleased);
	}
	Input.BindAction(TEXT("Aim"), IE_Pressed, this, &AFPPCharacter::AimPressed);
	Input.BindAction(TEXT("Aim"), IE_Released, this, &AFPPCharacter::AimReleased);
	if (UFPPHealthComponent* Health = GetComponentByNameOrClass<UFPPHealthComponent>(this, TEXT("HealthComponent")))
	{
		Input.BindAction(TEXT("Healing"), IE_Pressed, Health, &UFPPHealthComponent::OnHealingPressed);
	}
	Input.BindAction(TEXT("LeanLeft"), IE_Pressed, this, &AFPPCharacter::LeanLeftPressed);
	Input.BindAction(TEXT("LeanLeft"), IE_Released, this, &AFPPCharacter::LeanReleased);
	Input.BindAction(TEXT("LeanRight"), IE_Pressed, this, &AFPPCharacter::LeanRightPressed);
	Input.BindAction(TEXT("LeanRight"), IE_Released, this, &AFPPCharacter::LeanReleased);
	Input.BindAction(TEXT("NextWeapon"), IE_Pressed, this, &AFPPCharacter::NextWeapon);
	Input.BindAction(TEXT("PreviousWeapon"), IE_Pressed, this, &AFPPCharacter::PreviousWeapon);
	Input.BindAction(TEXT("Flashlight"), IE_Pressed, this, &AFPPCharacter::FlashlightPressed);
	if (UFPPPawnInteractionComponent* Interaction = PawnInteractionComponent.Get())
	{
		Input.BindAction(TEXT("Grab"), IE_Pressed, Interaction, &UFPPPawnInteractionComponent::OnGrabPressed);
	}
	const UWorld* World = GetWorld();
	AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	if (UDialoguePlayerComponent* DialoguePlayer = GameMode ? GameMode->GetDialoguePlayer() : nullptr)
	{
		Input.BindAction(TEXT("Skip"), IE_Pressed, DialoguePlayer, &UDialoguePlayerComponent::SkipPressed);
		Input.BindAction(TEXT("Skip"), IE_Released, DialoguePlayer, &UDialoguePlayerComponent::SkipReleased);
	}
	Input.BindAction(TEXT("EquipmentSlot1"), IE_Pressed, this, &AFPPCharacter::OnEquipmentSlot1);
	Input.BindAction(TEXT("EquipmentSlot2"), IE_Pressed, this, &AFPPCharacter::OnEquipmentSlot2);
	Input.BindAction(TEXT("EquipmentSlot3"), IE_Pressed, this, &AFPPCharacter::OnEquipmentSlot3);
	Input.BindAction(TEXT("EquipmentSlot4"), IE_Pressed, this, &AFPPCharacter::OnEquipmentSlot4);
	Input.BindAction(TEXT("NightVisionMode"), IE_Pressed, this, &AFPPCharacter::NightVisionPressed);

	Input.BindAxis(TEXT("MoveForward"), this, &AFPPCharacter::MoveForward);
	Input.BindAxis(TEXT("MoveRight"), this, &AFPPCharacter::MoveRight);
	Input.BindAxis(TEXT("FlyUp"), this, &AFPPCharacter::FlyUp);
	Input.BindAxis(TEXT("Turn"), this, &AFPPCharacter::Turn);
	Input.BindAxis(TEXT("LookUpMouse"), this, &AFPPCharacter::LookUpMouse);
	Input.BindAxis(TEXT("LookUpGamepad"), this, &AFPPCharacter::LookUpGamepad);

	if (GameMode)
	{
		// The Try* requests open only while the intranet (or in-game menu) block count is below 1.
		Input.BindAction(TEXT("Map"), IE_Pressed, GameMode, &AMyGameMode::TryOpenMap);
		Input.BindAction(TEXT("Journal"), IE_Pressed, GameMode, &AMyGameMode::TryOpenJournal);
		Input.BindAction(TEXT("Intranet"), IE_Pressed, GameMode, &AMyGameMode::TryOpenIntranet);
		Input.BindAction(TEXT("Inventory"), IE_Pressed, GameMode, &AMyGameMode::TryOpenInventory);
		Input.BindAction(TEXT("Skills"), IE_Pressed, GameMode, &AMyGameMode::TryOpenSkills);
		Input.BindAction(TEXT("InGameMenu"), IE_Pressed, GameMode, &AMyGameMode::TryOpenInGameMenu);
	}
	if (UMyAbilitySystemComponent* Abilities = AbilitySystemComponent.Get())
	{
		Input.BindAction(TEXT("Dash"), IE_Pressed, Abilities, &UMyAbilitySystemComponent::DashInputPressed);
		Input.BindAction(TEXT("Dash"), IE_Released, Abilities, &UMyAbilitySystemComponent::DashInputReleased);
		Input.BindAction(TEXT("ShockWave"), IE_Pressed, Abilities, &UMyAbilitySystemComponent::ShockWaveInputPressed);
		Input.BindAction(TEXT("ShockWave"), IE_Released, Abilities, &UMyAbilitySystemComponent::ShockWaveInputReleased);
		Input.BindAction(TEXT("Shield"), IE_Pressed, Abilities, &UMyAbilitySystemComponent::ShieldInputPressed);
		Input.BindAction(TEXT("Shield"), IE_Released, Abilities, &UMyAbilitySystemComponent::ShieldInputReleased);
		Input.BindAction(TEXT("SlomoBulletTime"), IE_Pressed, Abilities, &UMyAbilitySystemComponent::SlomoInputPressed);
	}
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(GetController());
	if (UHUDWidget* HUDObject = PlayerController ? PlayerController->HUDObject.Get() : nullptr)
	{
		Input.BindAction(TEXT("HUDInputAction"), IE_Pressed, HUDObject, &UHUDWidget::OnHUDInputPressed);
		Input.BindAction(TEXT("HUDInputAction"), IE_Released, HUDObject, &UHUDWidget::OnHUDInputReleased);
	}
}

// Runs the handlers bound to an action without a key event. Bindings are matched by name alone, so
// press and release handlers both run, in the order they were bound: Crouch calls CrouchPressed
// and then CrouchReleased. An unknown name does nothing.
void AFPPCharacter::ExecuteInputAction(FName InputAction)
{
	if (!InputComponent)
	{
		return;
	}
	// Copies first: a handler may rebind the component's actions.
	TArray<FInputActionUnifiedDelegate> Delegates;
	for (int32 Index = 0; Index < InputComponent->GetNumActionBindings(); ++Index)
	{
		const FInputActionBinding& Binding = InputComponent->GetActionBinding(Index);
		if (Binding.GetActionName() == InputAction)
		{
			Delegates.Add(Binding.ActionDelegate);
		}
	}
	for (const FInputActionUnifiedDelegate& Delegate : Delegates)
	{
		// No real key is behind the call, so handlers that take a key receive an empty one.
		Delegate.Execute(FKey());
	}
}

// ---- Look ----

void AFPPCharacter::LookUpMouse(float Value)
{
	// LookUpMouse and LookUpGamepad test opposite sides of the same flag, so of the two pitch axes
	// only one adds rotation at a time. Turn has a single axis and needs no such test.
	if (!FPPCharacterInputPrivate::UsingGamepad())
	{
		LookUp(Value);
	}
}

void AFPPCharacter::LookUpGamepad(float Value)
{
	if (FPPCharacterInputPrivate::UsingGamepad())
	{
		LookUp(Value);
	}
}

namespace FPPCharacterInputPrivate
{
// The look steps shared by pitch and yaw, after the raw value was kept.
float ScaleLookInput(const AFPPCharacter& Character, float Value)
{
	const bool bGamepad = UsingGamepad();
	if (const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(Character.GetController()))
	{
		Value = PlayerController->ScaleGamepadRotationInput(Value);
	}
	// The aiming scale applies to mouse and gamepad alike. The sprint and slow-motion steps
	// further down are for the gamepad only, which is why the mouse leaves right after this.
	Value = Character.ApplyAimingRotationScale(Value);
	if (!bGamepad)
	{
		return Value;
	}
	const UFPPMovementComponent* Movement = Character.GetFPPMovementComponent();
	if (Movement && Movement->IsSprinting())
	{
		Value *= Character.GamepadAxisSettings.AimingSprintMultiplier;
	}
	// Slow motion must not slow the stick down with it.
	const AWorldSettings* WorldSettings = Character.GetWorld() ? Character.GetWorld()->GetWorldSettings() : nullptr;
	const float Dilation = WorldSettings ? WorldSettings->TimeDilation : 1.0f;
	// The upper bound leaves fast motion uncorrected and the lower one prevents a division by
	// zero. At a dilation of 0.25 the input is multiplied by 4.
	if (Dilation < 1.0f && Dilation > 0.0f)
	{
		Value *= 1.0f / Dilation;
	}
	return Value;
}
} // namespace FPPCharacterInputPrivate

void AFPPCharacter::LookUp(float Value)
{
	// Keeps the raw axis value, before any scaling; Turn does the same for yaw.
	LastLookUpInput = Value;
	AddControllerPitchInput(FPPCharacterInputPrivate::ScaleLookInput(*this, Value));
}

void AFPPCharacter::Turn(float Value)
{
	LastTurnInput = Value;
	AddControllerYawInput(FPPCharacterInputPrivate::ScaleLookInput(*this, Value));
}

float AFPPCharacter::ApplyAimingRotationScale(float Value) const
{
	const float Progress = AimingComponent ? AimingComponent->GetAimProgress() : 0.0f;
	if (Progress <= 0.0f || !WeaponComponent || !WeaponComponent->GetCurrentWeapon())
	{
		return Value;
	}
	const FRifleParameters* Config = FPPCharacterInputPrivate::FindRifleConfig(WeaponComponent);
	const float Multiplier = Config ? Config->RotateSpeedMulWhileAiming : 1.0f;
	// Blends from 1.0 to the full multiplier as the aim progresses. With a multiplier of 0.4 and
	// the aim halfway up, the factor is (0.4 - 1.0) * 0.5 + 1.0 = 0.7.
	Value *= (Multiplier - 1.0f) * Progress + 1.0f;
	if (FPPCharacterInputPrivate::UsingGamepad())
	{
		// Unlike the rifle's multiplier this one is not blended by progress; it applies in full as
		// soon as the aim starts to rise.
		Value *= GamepadAxisSettings.AimingPadRotationMultiplier;
	}
	return Value;
}

// ---- Move ----

namespace FPPCharacterInputPrivate
{
// Aiming and detective mode slow the walk down; shared by both move axes.
float ScaleMoveInput(const AFPPCharacter& Character, float Value)
{
	const float Progress = Character.AimingComponent ? Character.AimingComponent->GetAimProgress() : 0.0f;
	if (Progress > 0.0f && Character.WeaponComponent && Character.WeaponComponent->GetCurrentWeapon())
	{
		const FRifleParameters* Config = FindRifleConfig(Character.WeaponComponent);
		const float Multiplier = Config ? Config->WalkSpeedMulWhileAiming : 1.0f;
		// The same blend as in ApplyAimingRotationScale, but with the walking multiplier. The
		// detective mode factor below is multiplied on top, so 0.7 and a factor of 0.5 leave 0.35
		// of the input.
		Value *= (Multiplier - 1.0f) * Progress + 1.0f;
	}
	if (Character.DetectiveModeComponent && Character.DetectiveModeComponent->IsDetectiveModeActive())
	{
		Value *= Character.DetectiveModeComponent->DetectiveModeWalkspeedFactor;
	}
	return Value;
}
} // namespace FPPCharacterInputPrivate

void AFPPCharacter::MoveForward(float Value)
{
	UFPPMovementComponent* Movement = GetFPPMovementComponent();
	// The axis handler also runs with a zero value. Returning here means that letting go
	// altogether does not stop a sprint in this method; the idle counters are merely no longer
	// reset.
	if ((Movement && Movement->IsSliding()) || Value == 0.0f)
	{
		return;
	}
	if (bShouldInvertForwardMovement)
	{
		Value = -Value;
	}
	Value = FPPCharacterInputPrivate::ScaleMoveInput(*this, Value);
	if (Movement && (Movement->IsSprinting() || Movement->GetMovementStyle() == EMovementStyle::SPRINT))
	{
		// Pushing on keeps the sprint alive; easing off the stick ends it.
		if (Value >= 0.5f)
		{
			Movement->ResetSprintIdleCounters();
		}
		else
		{
			Movement->StopSprint();
		}
	}
	AddMovementInput(GetActorForwardVector(), Value);
}

void AFPPCharacter::MoveRight(float Value)
{
	const UFPPMovementComponent* Movement = GetFPPMovementComponent();
	if ((Movement && Movement->IsSliding()) || Value == 0.0f)
	{
		return;
	}
	if (bShouldInvertRightMovement)
	{
		Value = -Value;
	}
	AddMovementInput(GetActorRightVector(), FPPCharacterInputPrivate::ScaleMoveInput(*this, Value));
}

void AFPPCharacter::FlyUp(float Value)
{
	const UCharacterMovementComponent* Movement = GetCharacterMovement();
	if (Movement && Movement->MovementMode == MOVE_Flying)
	{
		// Uses the world's up axis rather than the actor's, so the climb does not depend on where
		// the character faces.
		AddMovementInput(FVector(0.0, 0.0, 1.0), Value);
	}
}

// ---- Crouch and jump ----

void AFPPCharacter::CrouchPressed()
{
	// Recorded even while crouching is not allowed, because EnableCrouch reads it to crouch as
	// soon as it is allowed again.
	bCrouchInputHeld = true;
	const UFPPMovementComponent* Movement = GetFPPMovementComponent();
	if (Movement && Movement->bCanEverCrouch)
	{
		OnCrouchPressed();
	}
}

void AFPPCharacter::CrouchReleased()
{
	bCrouchInputHeld = false;
	// Keyboard crouch is held; gamepad crouch toggles.
	if (bCrouchToggle || FPPCharacterInputPrivate::UsingGamepad())
	{
		return;
	}
	// Drops a crouch that was still waiting, so it cannot take effect after the key is up.
	bCrouchPending = false;
	if (bIsCrouched)
	{
		// OnCrouchPressed is a toggle, and the check for bIsCrouched makes sure this call can only
		// stand the character up.
		OnCrouchPressed();
	}
}

// Toggles the crouch, or stores the wish when it cannot be carried out yet. A weapon transition
// sets bCrouchPending, being in the air sets bCrouchAfterLanding, which Landed turns into
// bCrouchPending. While move input is ignored the press is dropped, not stored.
void AFPPCharacter::OnCrouchPressed()
{
	if (FPPCharacterInputPrivate::IsMoveInputIgnoredBy(GetController()))
	{
		return;
	}
	UFPPMovementComponent* Movement = GetFPPMovementComponent();
	if (bIsCrouched)
	{
		UnCrouch();
		if (Movement)
		{
			Movement->EndSlide();
		}
	}
	else if (WeaponComponent && WeaponComponent->IsInTransition())
	{
		bCrouchPending = true;
	}
	else if (!Movement || (!Movement->IsJumping() && !Movement->IsFalling()))
	{
		bCrouchPending = false;
		Crouch();
		// A crouch out of a sprint becomes a slide.
		if (Movement && Movement->IsSprinting())
		{
			Movement->StopSprint();
			Movement->TryStartSlide();
		}
	}
	else
	{
		bCrouchAfterLanding = true;
	}
}

void AFPPCharacter::Landed(const FHitResult& Hit)
{
	Super::Landed(Hit);
	if (bCrouchAfterLanding)
	{
		// Cleared whether or not the crouch follows, so one press in the air counts for one
		// landing. Landing in a sprint discards the wish.
		bCrouchAfterLanding = false;
		const UFPPMovementComponent* Movement = GetFPPMovementComponent();
		if (!Movement || !Movement->IsSprinting())
		{
			// The movement still falls while it reports the landing; the tick crouches once it walks.
			bCrouchPending = true;
		}
	}
	if (WeaponComponent)
	{
		WeaponComponent->OnOwnerLanded();
	}
}

// The flag is written last, after the crouch state has been brought in line: a key still held
// crouches on enabling, and a crouched character stands up on disabling. OnCrouchPressed does not
// test the flag itself. Calls that change nothing return early, which keeps the toggle from firing
// twice.
void AFPPCharacter::EnableCrouch(bool bEnable)
{
	UFPPMovementComponent* Movement = GetFPPMovementComponent();
	if (!Movement || Movement->bCanEverCrouch == bEnable)
	{
		return;
	}
	if ((bEnable && bCrouchInputHeld) || (!bEnable && bIsCrouched))
	{
		OnCrouchPressed();
	}
	Movement->bCanEverCrouch = bEnable;
}

// From a crouch the key only stands the character up and ends a slide; jumping takes another
// press. During a weapon transition the jump is remembered in bJumpPending instead of being
// carried out.
void AFPPCharacter::JumpPressed()
{
	UFPPMovementComponent* Movement = GetFPPMovementComponent();
	if (!Movement || !Movement->bCanEverJump || FPPCharacterInputPrivate::IsMoveInputIgnoredBy(GetController()))
	{
		return;
	}
	if (bIsCrouched)
	{
		UnCrouch();
		Movement->EndSlide();
		return;
	}
	if (WeaponComponent && WeaponComponent->IsInTransition())
	{
		bJumpPending = true;
		return;
	}
	bJumpPending = false;
	Jump();
	bRightAfetrJump = true;
	Movement->EndSlide();
}

// ---- Sprint ----

void AFPPCharacter::SprintPressed()
{
	// Kept even when sprinting is not allowed, so that EnableSprint can start it later while the
	// key is still down.
	bSprintInputHeld = true;
	const UFPPMovementComponent* Movement = GetFPPMovementComponent();
	if (Movement && Movement->bCanEverSprint)
	{
		ToggleSprint();
	}
}

void AFPPCharacter::SprintReleased()
{
	bSprintInputHeld = false;
	if (bSprintToggle || FPPCharacterInputPrivate::UsingGamepad())
	{
		return;
	}
	const UFPPMovementComponent* Movement = GetFPPMovementComponent();
	// Needed because ToggleSprint would otherwise start a sprint on release when none is running.
	if (Movement && Movement->IsSprinting())
	{
		ToggleSprint();
	}
}

// Starts or stops a sprint from walking or falling. Other movement modes, a crouch and stopped
// movement cannot start one directly. Aiming through a scope and ignored move input drop the
// request without storing it.
void AFPPCharacter::ToggleSprint()
{
	UFPPMovementComponent* Movement = GetFPPMovementComponent();
	if (!Movement || FPPCharacterInputPrivate::IsAimingWithScope(*this) || FPPCharacterInputPrivate::IsMoveInputIgnoredBy(GetController()))
	{
		return;
	}
	const bool bGroundOrAir = Movement->MovementMode == MOVE_Walking || Movement->MovementMode == MOVE_Falling;
	if (!bGroundOrAir || bIsCrouched || Movement->GetIsMovementStopped())
	{
		// Sprint from a crouch: stand up and remember the wish, the stand-up resumes the sprint.
		if (bIsCrouched && Movement->Velocity.SizeSquared() > 0.0)
		{
			UnCrouch();
			// Flips the wish rather than setting it, so a second press while still crouched takes
			// it back. A character crouching without moving does not get here and stays down.
			Movement->SetWantsToSprint(!Movement->GetWantsToSprint());
			Movement->EndSlide();
		}
		return;
	}
	const bool bSprinting = Movement->IsSprinting();
	// On a gamepad a second press keeps the sprint.
	if ((bSprinting && !FPPCharacterInputPrivate::UsingGamepad()) || (!bSprinting && Movement->GetWantsToSprint()))
	{
		Movement->StopSprint();
	}
	else
	{
		Movement->StartSprint();
	}
}

void AFPPCharacter::EnableSprint(bool bEnable)
{
	UFPPMovementComponent* Movement = GetFPPMovementComponent();
	if (!Movement || Movement->bCanEverSprint == bEnable)
	{
		return;
	}
	if ((bEnable && bSprintInputHeld) || (!bEnable && Movement->IsSprinting()))
	{
		ToggleSprint();
	}
	Movement->bCanEverSprint = bEnable;
}

// ---- Aim and detective mode ----

void AFPPCharacter::AimPressed()
{
	// While the weapon circle is open the press leaves no trace: bAimInputHeld stays as it was and
	// nothing is requested.
	if (FPPHUDWidget && FPPHUDWidget->bWeaponCircleActive)
	{
		return;
	}
	bAimInputHeld = true;
	if (WeaponComponent && WeaponComponent->GetCurrentWeapon() && DetectiveModeComponent && !DetectiveModeComponent->AllowsWeaponUse())
	{
		DetectiveModeComponent->DeactivateMode(false, false);
	}
	if (WeaponComponent)
	{
		// In toggle mode the second press withdraws the request, because AimReleased leaves the
		// aim alone in that mode.
		if (bAimToggle && WeaponComponent->StillWantsToAim())
		{
			WeaponComponent->StopAimingAndClearRequest();
		}
		else
		{
			WeaponComponent->RequestAiming();
		}
	}
	if (PlayerTargetingModeComponent)
	{
		PlayerTargetingModeComponent->InputPressed(true);
	}
}

void AFPPCharacter::AimReleased()
{
	// Sent before the flag is cleared, so listeners that read bAimInputHeld still find it as it
	// was during the hold.
	OnInputAimRelease.Broadcast();
	bAimInputHeld = false;
	if (!bAimToggle && WeaponComponent)
	{
		WeaponComponent->StopAimingAndClearRequest();
	}
	if (PlayerTargetingModeComponent)
	{
		PlayerTargetingModeComponent->InputPressed(false);
	}
}

// Does not depend on the key being down: AimReleased has no test for bAimInputHeld, so
// OnInputAimRelease is broadcast here in any case.
void AFPPCharacter::ReleaseAimingDetectiveAndTargeting()
{
	AimReleased();
	if (PlayerTargetingModeComponent)
	{
		PlayerTargetingModeComponent->InputPressed(false);
	}
	if (DetectiveModeComponent)
	{
		DetectiveModeComponent->SetDetectiveModeActiveState(false);
	}
}

void AFPPCharacter::OnDetectiveModeInputPressed()
{
	if (!DetectiveModeComponent)
	{
		return;
	}
	// While an interaction runs the aim belongs to it, unless the thrower is busy with a throw.
	const bool bThrowerIdle = !FPPThrowerComponent || FPPThrowerComponent->GetThrowingState() == EThrowingState::IDLE;
	if (PawnInteractionComponent && PawnInteractionComponent->bIsInteracting && bThrowerIdle)
	{
		return;
	}
	DetectiveModeComponent->SetDetectiveModeActiveState(true);
}

// Has none of the tests made on the press, so the mode can be switched off even if an interaction
// began in the meantime.
void AFPPCharacter::OnDetectiveModeInputReleased()
{
	if (DetectiveModeComponent)
	{
		DetectiveModeComponent->SetDetectiveModeActiveState(false);
	}
}

// ---- Lean, weapon circle, lights, melee ----

void AFPPCharacter::LeanLeftPressed()
{
	LeanState = ELeanState::Left;
}

void AFPPCharacter::LeanRightPressed()
{
	LeanState = ELeanState::Right;
}

void AFPPCharacter::LeanReleased()
{
	// Shared by both lean keys. The last press decides the side, and releasing either key returns
	// to upright, even if the other one is still down.
	LeanState = ELeanState::None;
}

void AFPPCharacter::WeaponCirclePressed()
{
	// Set before the tests below, so ReleasePendingInputs can close the circle whichever way this
	// press went.
	bWeaponCircleInputHeld = true;
	if (!bInputEnabled)
	{
		return;
	}
	if (WeaponComponent && !WeaponComponent->IsNoWeaponModeEnabled())
	{
		// Leaves the whole method, so during an interaction the circle stays closed, shooting goes
		// on and detective mode is not touched.
		if (PawnInteractionComponent && PawnInteractionComponent->bIsInteracting)
		{
			return;
		}
		if (FPPHUDWidget)
		{
			FPPHUDWidget->ShowWeaponCircle(true, true);
		}
		if (WeaponComponent->IsShooting())
		{
			WeaponComponent->StopShooting(false);
		}
	}
	if (DetectiveModeComponent && DetectiveModeComponent->IsDetectiveModeActive() && !DetectiveModeComponent->AllowsWeaponUse())
	{
		DetectiveModeComponent->DeactivateMode(true, false);
	}
}

void AFPPCharacter::WeaponCircleReleased()
{
	bWeaponCircleInputHeld = false;
	if (FPPHUDWidget)
	{
		// Closing is not tied to any condition but the widget, so a release also works if input
		// was disabled or an interaction started after the press.
		FPPHUDWidget->ShowWeaponCircle(false, true);
	}
}

void AFPPCharacter::FlashlightPressed()
{
	if (!bInputEnabled || (PawnInteractionComponent && PawnInteractionComponent->bIsInteracting))
	{
		return;
	}
	if (FlashlightComponent)
	{
		FlashlightComponent->SetFlashlightState(!FlashlightComponent->bFlashlightOn);
	}
}

void AFPPCharacter::NightVisionPressed()
{
	if (!bInputEnabled || (PawnInteractionComponent && PawnInteractionComponent->bIsInteracting))
	{
		return;
	}
	// An active flashlight takes the night-vision key for itself.
	if (FlashlightComponent && FlashlightComponent->IsActive())
	{
		FlashlightComponent->SetFlashlightState(!FlashlightComponent->bFlashlightOn);
	}
	else if (PlayerNightVisionMode)
	{
		PlayerNightVisionMode->ToggleNightVisionMode(NightVisionSpotLightComponent);
	}
}

// A takedown has priority: if an ability with that tag activates, no ordinary melee attack
// follows. The thrower's handler is bound to the same key separately and is not held back by this
// return.
void AFPPCharacter::MeleeAttackPressed()
{
	FGameplayTagContainer TakedownTags;
	TakedownTags.AddTag(TAG_Ability_Takedown_Ability);
	if (AbilitySystemComponent && AbilitySystemComponent->TryActivateAbilitiesByTag(TakedownTags))
	{
		return;
	}
	if (WeaponComponent)
	{
		WeaponComponent->DoMeleeAttack();
	}
}

// ---- Idle animation ----

void AFPPCharacter::OnAnyKeyPressed(EInputEvent InputEvent, FKey KeyPressed, bool /*bIsGamepad*/)
{
	const bool bCounted = !IdleIgnoredKeys.Contains(KeyPressed);
	if (InputEvent == IE_Pressed || (!bCounted && InputEvent == IE_Axis))
	{
		if (!bCounted)
		{
			// Drifting sticks and mouse restart the countdown but never stop a playing idle.
			if (HeldKeys.IsEmpty())
			{
				ResetIdleTimer();
			}
			return;
		}
		if (bIdleAnimationPlaying)
		{
			UAnimInstance* AnimInstance = GetMesh() ? GetMesh()->GetAnimInstance() : nullptr;
			if (AnimInstance)
			{
				AnimInstance->StopSlotAnimation(IdleAnimationStopBlendTime, IdleAnimationSlotName);
			}
			bIdleAnimationPlaying = false;
		}
		// Added once however often the press is reported, so a single Remove on release is enough
		// to empty the list.
		HeldKeys.AddUnique(KeyPressed);
		if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().ClearTimer(IdleTimerHandle);
		}
	}
	else if (InputEvent == IE_Released && bCounted)
	{
		HeldKeys.Remove(KeyPressed);
		if (HeldKeys.IsEmpty())
		{
			ResetIdleTimer();
		}
	}
}

void AFPPCharacter::OnIdleTimer()
{
	PlayIdleAnimation();
}

// Plays one random idle variation if the character is at rest, and returns without a new countdown
// if it is not. The checks only gather into bBusy, so a later one can add a reason but, apart from
// the thrower's, none takes one back.
void AFPPCharacter::PlayIdleAnimation()
{
	bool bBusy = !HeldKeys.IsEmpty();
	if (FPPThrowerComponent)
	{
		// A throw in its last steps does not hold the idle back.
		const EThrowingState State = FPPThrowerComponent->GetThrowingState();
		if (State != EThrowingState::FINALIZE && State != EThrowingState::COOLDOWN)
		{
			// Any state other than IDLE counts as busy here, except the two final ones excluded
			// above, for which only the held keys decide.
			bBusy = !(State == EThrowingState::IDLE && HeldKeys.IsEmpty());
		}
	}
	AWeapon* Weapon = WeaponComponent ? WeaponComponent->GetCurrentWeapon() : nullptr;
	if (!Weapon || Weapon->bIsAiming || (WeaponComponent && WeaponComponent->IsNoWeaponModeEnabled()))
	{
		// Without a locked weapon in the backpack there is nothing to idle with.
		bBusy = true;
	}
	const UFPPMovementComponent* Movement = GetFPPMovementComponent();
	// Compared squared, so the limit is a speed of about 1.4 units per second; it lets tiny
	// leftover movement pass as standing still.
	if (Movement && Movement->Velocity.SizeSquared() > 2.0)
	{
		bBusy = true;
	}
	UAnimInstance* AnimInstance = GetMesh() ? GetMesh()->GetAnimInstance() : nullptr;
	// This return also protects the access to Weapon below: a missing weapon has set bBusy, so the
	// code after it can rely on the pointer.
	if ((AnimInstance && AnimInstance->IsAnyMontagePlaying()) || bBusy)
	{
		// The next key release restarts the countdown.
		return;
	}
	const TArray<TObjectPtr<UAnimSequence>>& Variations = Weapon->BaseAnimSet.AnimIdleVariations;
	const int32 Count = Variations.Num();
	if (Count >= 1 && AnimInstance)
	{
		// FRand can return 1.0, which would give an index equal to Count; Min brings it back to
		// the last entry. With 3 variations, 0.7 gives 2 and 1.0 gives 3, cut to 2.
		const int32 Index = FMath::Min(FMath::FloorToInt(FMath::FRand() * Count), Count - 1);
		bIdleAnimationPlaying = true;
		AnimInstance->PlaySlotAnimationAsDynamicMontage(Variations[Index], IdleAnimationSlotName, IdleAnimationStartBlendTime, 0.25f, 1.0f, 1);
	}
	// Runs even when the weapon has no variations, so the countdown keeps going and a weapon taken
	// up later gets its chance.
	ResetIdleTimer();
}

// ---- Releasing held inputs, input on and off ----

void AFPPCharacter::ReleasePendingInputs()
{
	++PendingInputReleaseCount;
	if (bWeaponCircleInputHeld)
	{
		bWeaponCircleInputHeld = false;
		if (FPPHUDWidget)
		{
			FPPHUDWidget->ShowWeaponCircle(false, true);
		}
	}
	if (bGrenadeInputRaised && WeaponComponent)
	{
		WeaponComponent->StopGrenadeCook();
	}
	if (bSprintInputHeld)
	{
		// In toggle mode or on a gamepad this clears only the flag and the sprint goes on;
		// DisableInput stops the sprint itself afterwards.
		SprintReleased();
	}
	if (bCrouchInputHeld)
	{
		bCrouchInputHeld = false;
		if (!bCrouchToggle && !FPPCharacterInputPrivate::UsingGamepad())
		{
			bCrouchPending = false;
			if (bIsCrouched)
			{
				// Goes through the toggle, so it is still refused while the controller ignores
				// move input, and the character then stays crouched.
				OnCrouchPressed();
			}
		}
	}
	if (bAimInputHeld)
	{
		AimReleased();
	}
}

namespace FPPCharacterInputPrivate
{
void HandleDotVisibility(const AController* Controller)
{
	const AMyPlayerController* PlayerController = Cast<AMyPlayerController>(Controller);
	if (UHUDWidget* HUDObject = PlayerController ? PlayerController->HUDObject.Get() : nullptr)
	{
		HUDObject->HandleDotVisibility();
	}
}
} // namespace FPPCharacterInputPrivate

// Held inputs are released first, then whatever outlives a release is stopped: a sprint that
// toggles, and an aim that is still up. The dot is refreshed last, once bInputEnabled has its new
// value.
void AFPPCharacter::DisableInput(APlayerController* PlayerController)
{
	Super::DisableInput(PlayerController);
	ReleasePendingInputs();
	if (WeaponComponent)
	{
		WeaponComponent->OnInputDisabled();
	}
	if (UFPPMovementComponent* Movement = GetFPPMovementComponent())
	{
		Movement->StopSprint();
	}
	if (AimingComponent && AimingComponent->IsAiming())
	{
		AimingComponent->InterruptAiming(false);
	}
	bInputEnabled = false;
	FPPCharacterInputPrivate::HandleDotVisibility(GetController());
}

void AFPPCharacter::EnableInput(APlayerController* PlayerController)
{
	Super::EnableInput(PlayerController);
	if (WeaponComponent)
	{
		// Clears an aim request left over from before, for instance in toggle mode, where the
		// release keeps it. It is gone before the weapon component hears that input is back.
		WeaponComponent->StopAimingAndClearRequest();
		WeaponComponent->OnInputEnabled();
	}
	bInputEnabled = true;
	FPPCharacterInputPrivate::HandleDotVisibility(GetController());
}

// AGorranCharacter's input: its own short binding table (no jump, crouch, sprint, lean, lights,
// interaction, map or other abilities) and the smoothed look. The look smoothing rate-limits the
// raw axis so the heavy body turns and tilts with some inertia.

#include "Player/Gorran/GorranCharacter.h"

#include "Components/InputComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/World.h"
#include "GameplayTagContainer.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "Math/UnrealMathUtility.h"
#include "Player/GameNativeTags.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

namespace GorranCharacterInputPrivate
{
bool UsingGamepad()
{
	return UMenuUserWidget::IsUsingController();
}

// -1, 0 or +1.
float SignOf(float Value)
{
	// Only an exact zero gives 0, so a centred stick counts as a different direction from a
	// smoothed value that is still moving.
	return Value > 0.0f ? 1.0f : (Value < 0.0f ? -1.0f : 0.0f);
}

// Activates abilities already granted that carry the tag; if none does, nothing happens.
void TryActivateByTag(UMyAbilitySystemComponent* Abilities, const FGameplayTag& Tag)
{
	if (Abilities)
	{
		FGameplayTagContainer Tags;
		Tags.AddTag(Tag);
		Abilities->TryActivateAbilitiesByTag(Tags);
	}
}
} // namespace GorranCharacterInputPrivate

void AGorranCharacter::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	// The player character's table is replaced, not extended.
	ABaseCharacter::SetupPlayerInputComponent(PlayerInputComponent);
	if (!PlayerInputComponent)
	{
		return;
	}
	UInputComponent& Input = *PlayerInputComponent;
	// Axis bindings fire every frame, with zero when nothing is pressed. The look smoothing
	// depends on that to run back to rest.
	Input.BindAxis(TEXT("MoveForward"), this, &AGorranCharacter::MoveForward);
	Input.BindAxis(TEXT("MoveRight"), this, &AGorranCharacter::MoveRight);
	Input.BindAxis(TEXT("Turn"), this, &AGorranCharacter::Turn);
	Input.BindAxis(TEXT("LookUpMouse"), this, &AGorranCharacter::LookUpMouse);
	Input.BindAxis(TEXT("LookUpGamepad"), this, &AGorranCharacter::LookUpGamepad);
	Input.BindAction(TEXT("Reload"), IE_Pressed, this, &AGorranCharacter::ReloadPressed);
	Input.BindAction(TEXT("Shoot"), IE_Pressed, this, &AGorranCharacter::ShootPressed);
	Input.BindAction(TEXT("Shoot"), IE_Released, this, &AGorranCharacter::ShootReleased);
	// The stomp and the repair kit use the existing MeleeAttack and Healing actions, so they
	// follow the keys mapped to those.
	Input.BindAction(TEXT("MeleeAttack"), IE_Pressed, this, &AGorranCharacter::StompPressed);
	Input.BindAction(TEXT("Healing"), IE_Pressed, this, &AGorranCharacter::RepairKitPressed);
	Input.BindAction(TEXT("Aim"), IE_Pressed, this, &AGorranCharacter::RobotAimPressed);
	Input.BindAction(TEXT("Aim"), IE_Released, this, &AGorranCharacter::RobotAimReleased);
	Input.BindAction(TEXT("NextWeapon"), IE_Pressed, this, &AGorranCharacter::NextWeaponSetPressed);
	Input.BindAction(TEXT("PreviousWeapon"), IE_Pressed, this, &AGorranCharacter::PreviousWeaponSetPressed);
	Input.BindAction(TEXT("EquipmentSlot1"), IE_Pressed, this, &AGorranCharacter::OnEquipmentSlot1);
	Input.BindAction(TEXT("EquipmentSlot2"), IE_Pressed, this, &AGorranCharacter::OnEquipmentSlot2);
	const UWorld* World = GetWorld();
	// The game mode exists on the server or in a standalone game only; elsewhere the menu action
	// stays unbound.
	if (AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr)
	{
		Input.BindAction(TEXT("InGameMenu"), IE_Pressed, GameMode, &AMyGameMode::OpenInGameMenu);
	}
}

void AGorranCharacter::ReloadPressed()
{
	if (WeaponSyncComponent)
	{
		WeaponSyncComponent->ReloadCurrentWeapons();
	}
}

void AGorranCharacter::ShootPressed()
{
	if (WeaponSyncComponent)
	{
		WeaponSyncComponent->ShootInputPressed();
	}
}

void AGorranCharacter::ShootReleased()
{
	if (WeaponSyncComponent)
	{
		// Passed on for every release, whether or not fire is running; UnPossessed and
		// BlockShooting stop it through the same call.
		WeaponSyncComponent->StopShooting();
	}
}

void AGorranCharacter::StompPressed()
{
	GorranCharacterInputPrivate::TryActivateByTag(AbilitySystemComponent, TAG_Ability_Stomp_Ability);
}

void AGorranCharacter::RepairKitPressed()
{
	GorranCharacterInputPrivate::TryActivateByTag(AbilitySystemComponent, TAG_Ability_RepairKit_Ability);
}

void AGorranCharacter::NextWeaponSetPressed()
{
	if (WeaponSyncComponent)
	{
		WeaponSyncComponent->SelectNextWeaponSet();
	}
}

void AGorranCharacter::PreviousWeaponSetPressed()
{
	if (WeaponSyncComponent)
	{
		WeaponSyncComponent->SelectPreviousWeaponSet();
	}
}

// ---- Look ----

void AGorranCharacter::LookUp(float Value)
{
	// At either end of the view the smoothing starts over, so turning back never first has to
	// unwind what was pushed against the limit.
	const float Pitch = RotatingComponent ? static_cast<float>(RotatingComponent->GetRelativeRotation().Pitch) : 0.0f;
	if ((Pitch == ViewPitchMin && Value > 0.0f) || (Pitch == MaxSmoothedPitch && Value < 0.0f))
	{
		// Without this, input built up to 1.0 against the limit would take about 1.7 seconds at a
		// rate of 0.6 per second just to come back to zero.
		SmoothedLookUpInput = 0.0f;
	}
	// Moves towards the raw value by at most speed times frame time and does not overshoot. At 0.6
	// and a frame of 1/60 second the step is 0.01, so a full push from rest reaches 1.0 after
	// about 100 frames.
	SmoothedLookUpInput = FMath::FInterpConstantTo(SmoothedLookUpInput, Value, LastDeltaSeconds, LookUpInterpSpeed);
	Super::LookUp(SmoothedLookUpInput);
}

void AGorranCharacter::LookUpGamepad(float Value)
{
	// This axis is bound beside LookUpMouse, and its zero each frame would pull the shared
	// smoothed pitch down while the mouse is in use.
	if (!GorranCharacterInputPrivate::UsingGamepad())
	{
		return;
	}
	// A stick flicked the other way answers at once.
	if (GorranCharacterInputPrivate::SignOf(Value) != GorranCharacterInputPrivate::SignOf(SmoothedLookUpInput))
	{
		// Letting go counts as well: a value of 0 against a smoothed 0.4 differs in sign, so the
		// pitch stops in that frame and does not run out.
		SmoothedLookUpInput = 0.0f;
	}
	// LookUp does the smoothing and the check at the view limits, so the raw value is handed on.
	LookUp(Value);
}

void AGorranCharacter::Turn(float Value)
{
	// Mouse and gamepad share this axis, so the device is asked here. With the mouse nothing is
	// reset and the turn runs out: from 0.3 it takes half a second to reach zero at a rate of 0.6.
	if (GorranCharacterInputPrivate::UsingGamepad()
		&& GorranCharacterInputPrivate::SignOf(Value) != GorranCharacterInputPrivate::SignOf(SmoothedTurnInput))
	{
		SmoothedTurnInput = 0.0f;
	}
	SmoothedTurnInput = FMath::FInterpConstantTo(SmoothedTurnInput, Value, LastDeltaSeconds, TurnInterpSpeed);
	// The base class gets the smoothed value only; the raw one serves as the target.
	Super::Turn(SmoothedTurnInput);
}

/*
 * Builds the robot from the player character with some parts left out, and switches it on and off
 * as a controller takes and leaves it. PossessedBy and UnPossessed mirror each other over the HUD
 * widget, the AI's view of the robot and ticking, and both call ABaseCharacter directly, skipping
 * the player character's own step. Aiming has two sides, the weapon sets and AimingComponent, and
 * the press and release handlers tell both. Tick keeps the frame time that the look smoothing
 * uses.
 */
#include "Player/Gorran/GorranCharacter.h"

#include "AI/PawnFunctionLibrary.h"
#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/World.h"
#include "HUD/FPPHudWidget.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

namespace GorranCharacterPrivate
{
// Runs while the argument of the base constructor is evaluated, which is the last moment to turn
// subobjects off: the base constructor creates them.
const FObjectInitializer& WithoutSuppressedParts(const FObjectInitializer& ObjectInitializer)
{
	for (const FName& Name : AGorranCharacter::GetSuppressedSubobjectNames())
	{
		ObjectInitializer.DoNotCreateDefaultSubobject(Name);
	}
	return ObjectInitializer;
}
} // namespace GorranCharacterPrivate

const TArray<FName>& AGorranCharacter::GetSuppressedSubobjectNames()
{
	// The names have to equal those the base classes create their subobjects under; a name that
	// matches none suppresses nothing.
	static const TArray<FName> Names = {TEXT("FallingDamageComponent"), TEXT("ThrowMechanicReceiverComponent"),
		TEXT("InvestigationPointOverlapClient"), TEXT("FlashlightSpringArmComponent"), TEXT("FlashlightComponent"),
		TEXT("NightVisionSpotLightComponent"), TEXT("VROriginComponent"), TEXT("VRHandsManagerComponent"), TEXT("PawnInteractionComponent"),
		TEXT("InteractionShapeSmaller"), TEXT("ObjectHighlightShape"), TEXT("PlayerTargetingModeComponent"),
		TEXT("PlayerNightVisionModeComponent"), TEXT("ItemDropLocation"), TEXT("CoverComponent"), TEXT("PhysicsHandle"), TEXT("GrabLocation"),
		TEXT("PlayerSkinComponent")};
	return Names;
}

AGorranCharacter::AGorranCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(GorranCharacterPrivate::WithoutSuppressedParts(ObjectInitializer))
{
	LeftMachineGunComponent = CreateDefaultSubobject<UFPPWeaponComponent>(TEXT("LeftMachineGunComponent"));
	LeftRocketLauncherComponent = CreateDefaultSubobject<UFPPWeaponComponent>(TEXT("LeftRocketLauncherComponent"));
	RightRocketLauncherComponent = CreateDefaultSubobject<UFPPWeaponComponent>(TEXT("RightRocketLauncherComponent"));
	WeaponSyncComponent = CreateDefaultSubobject<UFPPWeaponsSyncComponent>(TEXT("WeaponSyncComponent"));
	// The robot's guns are its own: they never go into the player's backpack, whose weapon the
	// player character's hands follow.
	for (UFPPWeaponComponent* Holder : {WeaponComponent.Get(), LeftMachineGunComponent.Get(), LeftRocketLauncherComponent.Get(), RightRocketLauncherComponent.Get()})
	{
		if (Holder)
		{
			Holder->bBlockBackpackOperations = true;
		}
	}
}

void AGorranCharacter::BeginPlay()
{
	Super::BeginPlay();
	// Whatever the component granted on its own, the robot keeps only what its own list names.
	if (AbilitySystemComponent)
	{
		// Clearing comes first; the other way round would remove the initial abilities as well.
		AbilitySystemComponent->ClearAllAbilities();
		AbilitySystemComponent->GiveInitialAbilities();
	}
	CachedUserSettings = UMyGameUserSettings::GetMyGameUserSettings();
	if (CachedUserSettings)
	{
		CachedUserSettings->OnSettingsApplied.AddUniqueDynamic(this, &AGorranCharacter::OnGameUserSettingsApplied);
		// The delegate reports later changes only, so the current settings are applied once by
		// hand.
		OnGameUserSettingsApplied();
	}
}

void AGorranCharacter::OnGameUserSettingsApplied()
{
	if (!CachedUserSettings)
	{
		return;
	}
	// Y sensitivity drives pitch and X drives yaw.
	GamepadAxisSettings.GamepadInputPitchScale = CachedUserSettings->GetViewSensitivityY();
	GamepadAxisSettings.GamepadInputYawScale = CachedUserSettings->GetViewSensitivityX();
}

void AGorranCharacter::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// The axis handlers get no frame time of their own and read this one. Until the first tick it
	// is zero, and the smoothed look does not move.
	LastDeltaSeconds = DeltaSeconds;
}

void AGorranCharacter::EnableInput(APlayerController* PlayerController)
{
	Super::EnableInput(PlayerController);
	// Pitch input left over from before the input was enabled must not go on tilting the view.
	SmoothedLookUpInput = 0.0f;
}

void AGorranCharacter::PossessedBy(AController* NewController)
{
	// The engine's step only: the robot is never hidden away, so nothing needs showing again.
	ABaseCharacter::PossessedBy(NewController);
	OwningPlayerController = Cast<AMyPlayerController>(NewController);
	if (OwningPlayerController)
	{
		const UWorld* World = GetWorld();
		const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
		// Get does not load the class: if nothing has loaded it by now, it is null and no widget
		// is made.
		UClass* WidgetClass = HudWidgetClass.Get();
		if (GameMode && WidgetClass && WidgetClass->IsChildOf(UFPPHudWidget::StaticClass()))
		{
			FPPHUDWidget = CreateWidget<UFPPHudWidget>(OwningPlayerController, WidgetClass);
			if (FPPHUDWidget)
			{
				FPPHUDWidget->AddToViewport(0);
			}
		}
		OwningPlayerController->SetGenericTeamId(FGenericTeamId(0));
	}
	if (GameplayComponent)
	{
		GameplayComponent->bVisibleForAI = true;
		GameplayComponent->bCanBeTargetForEnemy = true;
	}
	UPawnFunctionLibrary::SetSightStimulusSource(*this, true);
	ApplyFieldOfViewSetting();
	// Undoes the stop in UnPossessed; without it LastDeltaSeconds would stay at its old value
	// after a return to the robot.
	SetActorTickEnabled(true);
}

void AGorranCharacter::UnPossessed()
{
	// The robot stays standing where it was left: visible, collidable, only no longer ticking.
	ABaseCharacter::UnPossessed();
	SetActorTickEnabled(false);
	if (GameplayComponent)
	{
		GameplayComponent->bVisibleForAI = false;
		GameplayComponent->bCanBeTargetForEnemy = false;
	}
	if (WeaponSyncComponent)
	{
		// The input goes with the controller, so the release of a held trigger may never arrive to
		// end the fire.
		WeaponSyncComponent->StopShooting();
	}
	UPawnFunctionLibrary::SetSightStimulusSource(*this, false);
	if (FPPHUDWidget)
	{
		FPPHUDWidget->RemoveFromParent();
		// PossessedBy makes a new widget each time, so the old one is dropped and not kept for
		// reuse.
		FPPHUDWidget = nullptr;
	}
	if (AimingComponent)
	{
		// Aiming is ended at once by setting the state directly, with no blend left to run.
		AimingComponent->bAimActive = false;
		AimingComponent->bAimBlendFinished = true;
	}
	OnUnPossessedScreenEffects();
	OwningPlayerController = nullptr;
}

void AGorranCharacter::OnEquipmentSlot1()
{
	if (WeaponSyncComponent)
	{
		WeaponSyncComponent->SelectWeaponSet(0);
	}
}

void AGorranCharacter::OnEquipmentSlot2()
{
	if (WeaponSyncComponent)
	{
		WeaponSyncComponent->SelectWeaponSet(1);
	}
}

void AGorranCharacter::OnWeaponChanged()
{
}

bool AGorranCharacter::CanBeGrabbed() const
{
	return true;
}

void AGorranCharacter::BlockShooting(const bool& bBlockShooting)
{
	if (!WeaponSyncComponent)
	{
		return;
	}
	// Runs for both values: lifting the block also starts from a state without fire.
	WeaponSyncComponent->StopShooting();
	WeaponSyncComponent->SetActive(!bBlockShooting, false);
}

void AGorranCharacter::RobotAimPressed()
{
	// Zero stands for a set that cannot aim and also for a missing sync component. Past the check
	// below the component is therefore known to exist, which is why SetIsAiming is called without
	// a test.
	const float AimFov = WeaponSyncComponent ? WeaponSyncComponent->GetCurrentAimFoV() : 0.0f;
	if (AimFov <= 0.0f || !AimingComponent)
	{
		return;
	}
	bool bAiming = true;
	// With toggle on, the first press starts aiming and the second stops it; with hold, each press
	// starts it and the release ends it.
	if (IsAimToggle() && AimingComponent->IsAiming())
	{
		AimingComponent->StopAiming();
		bAiming = false;
	}
	else
	{
		AimingComponent->StartAiming(AimFov);
	}
	WeaponSyncComponent->SetIsAiming(bAiming);
	AimingComponent->SetAimingAnimationInProgress(true);
}

// Does not ask for the set's field of view, so a held aim ends even if the current set has none by
// then.
void AGorranCharacter::RobotAimReleased()
{
	if (IsAimToggle())
	{
		return;
	}
	if (AimingComponent)
	{
		AimingComponent->StopAiming();
	}
	if (WeaponSyncComponent)
	{
		WeaponSyncComponent->SetIsAiming(false);
	}
	if (AimingComponent)
	{
		AimingComponent->SetAimingAnimationInProgress(true);
	}
}

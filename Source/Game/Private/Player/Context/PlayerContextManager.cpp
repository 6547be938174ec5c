#include "Player/Context/PlayerContextManager.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "HUD/Menus/LootInfo.h"
#include "HUD/Menus/LootWindow.h"
#include "Interaction/FlashlightComponent.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/Context/PlayerContextPreset.h"
#include "Player/Vision/PlayerNightVisionModeComponent.h"
#include "Weapons/FPPWeaponComponent.h"

DEFINE_LOG_CATEGORY(LogPlayerContext);

namespace PlayerContextManagerPrivate
{
bool IsSwitched(ESwitchWithDefault Switch)
{
	return Switch != ESwitchWithDefault::DEFAULT;
}

bool IsEnabled(ESwitchWithDefault Switch)
{
	return Switch == ESwitchWithDefault::ENABLE;
}

template<class T>
T* FindOn(const APawn* Pawn)
{
	return Pawn ? Pawn->FindComponentByClass<T>() : nullptr;
}

// A preset class the manager may apply: a subclass of Base, never Base itself.
bool IsApplicablePreset(const UClass* Class, const UClass* Base)
{
	return Class && Class != Base && Class->IsChildOf(Base);
}
} // namespace PlayerContextManagerPrivate

UPlayerContextManager::UPlayerContextManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	bAutoActivate = false;
	ActivePresetClass = UPlayerContextPreset::StaticClass();
}

void UPlayerContextManager::OnRegister()
{
	Super::OnRegister();
	// Bound on the live controller: its delegate takes nothing over from the class defaults.
	if (AMyPlayerController* Controller = Cast<AMyPlayerController>(GetOwner()))
	{
		Controller->OnPawnPossessed.AddUniqueDynamic(this, &UPlayerContextManager::InitializeManager);
	}
}

void UPlayerContextManager::InitializeManager(APawn* NewPawn)
{
	ACharacter* Character = Cast<ACharacter>(NewPawn);
	Pawn = Character;
	HUDWidget = UGlobalFunctionLibrary::GetMyHUDObject(this);
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	FPPHUDWidget = Player ? Player->FPPHUDWidget.Get() : nullptr;
	// Without a pawn every component reference is empty, so no element reaches a former pawn.
	using PlayerContextManagerPrivate::FindOn;
	WeaponComponent = FindOn<UFPPWeaponComponent>(NewPawn);
	MovementComponent = FindOn<UCharacterMovementComponent>(NewPawn);
	FlashlightComponent = FindOn<UFlashlightComponent>(NewPawn);
	HealthComponent = FindOn<UHealthComponent>(NewPawn);
	DetectiveModeComponent = FindOn<UDetectiveModeComponent>(NewPawn);
	InteractionComponent = FindOn<UFPPPawnInteractionComponent>(NewPawn);
	NightVisionComponent = FindOn<UPlayerNightVisionModeComponent>(NewPawn);
	ThrowerComponent = FindOn<UFPPThrowerComponent>(NewPawn);
	Activate(false);
	UE_LOG(LogPlayerContext, Display, TEXT("Player context manager of %s active for %s"), GetOwner() ? *GetOwner()->GetName() : TEXT("nobody"),
		NewPawn ? *NewPawn->GetName() : TEXT("no pawn"));
}

void UPlayerContextManager::SetPlayerContextPreset(TSubclassOf<UPlayerContextPreset> NewContextPreset)
{
	if (!IsActive() || !PlayerContextManagerPrivate::IsApplicablePreset(NewContextPreset.Get(), UPlayerContextPreset::StaticClass()))
	{
		return;
	}
	ActivePresetClass = NewContextPreset;
	const UPlayerContextPreset* Preset = NewContextPreset->GetDefaultObject<UPlayerContextPreset>();
	SetWeaponEnabled(Preset->bWeaponEnabled, false, false);
	SetMovementEnabled(Preset->bMovementEnabled);
	SetInputEnabled(Preset->bInputEnabled);
	SetImmortal(Preset->bImmortalityEnabled);
	SetFlashlightBlocked(Preset->bFlashlightDisabled);
	SetDetectiveModeBlocked(Preset->bDetectiveModeDisabled);
	SetHUDCutsceneMode(Preset->bFrameEnabled);
	SetObjectiveMarkersVisible(Preset->bObjectiveMarkersEnabled);
	SetLootInfoVisible(Preset->bLootInfoEnabled);
	ShowHUD(Preset->bShowOverlays, Preset->bShowHud, Preset->bShowTexts);
}

void UPlayerContextManager::SetPlayerGameplayContextPreset(TSubclassOf<UPlayerGameplayContextPreset> NewContextPreset)
{
	if (!IsActive() || !PlayerContextManagerPrivate::IsApplicablePreset(NewContextPreset.Get(), UPlayerGameplayContextPreset::StaticClass()))
	{
		return;
	}
	const UPlayerGameplayContextPreset* Preset = NewContextPreset->GetDefaultObject<UPlayerGameplayContextPreset>();
	SetWeaponEnabled(Preset->bWeaponEnabled, false, Preset->bFullyReloaded);
	SetMovementEnabled(Preset->bMovementEnabled);
	SetInputEnabled(Preset->bInputEnabled);
	SetImmortal(Preset->bImmortalityEnabled);
	SetFlashlightBlocked(Preset->bFlashlightDisabled);
	SetDetectiveModeBlocked(Preset->bDetectiveModeDisabled);
	ReleaseGrabbedObject(Preset->bReleaseGrabbedObject);
	SetMeleeEnabled(Preset->bMeleeAttackEnabled);
	SetNightVisionEnabled(Preset->bNightVisionEnabled);
}

void UPlayerContextManager::SetPlayerUIContextPreset(TSubclassOf<UPlayerUIContextPreset> NewContextPreset)
{
	if (!IsActive() || !PlayerContextManagerPrivate::IsApplicablePreset(NewContextPreset.Get(), UPlayerUIContextPreset::StaticClass()))
	{
		return;
	}
	const UPlayerUIContextPreset* Preset = NewContextPreset->GetDefaultObject<UPlayerUIContextPreset>();
	SetHUDCutsceneMode(Preset->bFrameEnabled);
	SetObjectiveMarkersVisible(Preset->bObjectiveMarkersEnabled);
	SetLootInfoVisible(Preset->bLootInfoEnabled);
	SetCombatHUDVisible(Preset->bCombatHUDEnabled);
	ShowHUD(Preset->bShowOverlays, Preset->bShowHud, Preset->bShowTexts);
}

void UPlayerContextManager::CustomPlayerContext(bool bWeaponEnabled, bool bUseWeaponEnabledSpecialAnimation, bool bMovementEnabled, bool bInputEnabled,
	bool bImmortalityEnabled, bool bDetectiveModeDisabled, bool bNightVisionModeEnabled, bool bFlashlightDisabled, bool bReleaseGrabbedActor,
	bool bMeleeAttackEnabled)
{
	if (!IsActive())
	{
		return;
	}
	ActivePresetClass = UPlayerContextPreset::StaticClass();
	SetWeaponEnabled(bWeaponEnabled, bUseWeaponEnabledSpecialAnimation, false);
	SetMovementEnabled(bMovementEnabled);
	SetInputEnabled(bInputEnabled);
	SetImmortal(bImmortalityEnabled);
	SetDetectiveModeBlocked(bDetectiveModeDisabled);
	SetNightVisionEnabled(bNightVisionModeEnabled);
	SetFlashlightBlocked(bFlashlightDisabled);
	ReleaseGrabbedObject(bReleaseGrabbedActor);
	SetMeleeEnabled(bMeleeAttackEnabled);
}

void UPlayerContextManager::CustomPlayerUIContext(bool bFrameEnabled, bool bObjectiveMarkersEnabled, bool bLootInfoEnabled, bool bHudEnabled,
	bool bTextsEnabled, bool bOverlaysEnabled, bool bCombatHUDEnabled)
{
	if (!IsActive())
	{
		return;
	}
	ActivePresetClass = UPlayerContextPreset::StaticClass();
	SetHUDCutsceneMode(bFrameEnabled);
	SetObjectiveMarkersVisible(bObjectiveMarkersEnabled);
	SetLootInfoVisible(bLootInfoEnabled);
	SetCombatHUDVisible(bCombatHUDEnabled);
	ShowHUD(bOverlaysEnabled, bHudEnabled, bTextsEnabled);
}

void UPlayerContextManager::ModifyPlayerContext(ESwitchWithDefault WeaponEnabled, ESwitchWithDefault WeaponEnabledSpecialAnimation,
	ESwitchWithDefault WeaponFullyReloaded, ESwitchWithDefault MovementEnabled, ESwitchWithDefault InputEnabled, ESwitchWithDefault ImmortalityEnabled,
	ESwitchWithDefault DetectiveModeDisabled, ESwitchWithDefault NightVisionModeEnabled, ESwitchWithDefault ReleaseGrabbedObjectEnabled,
	ESwitchWithDefault MeleeAttackEnabled)
{
	using namespace PlayerContextManagerPrivate;
	if (!IsActive())
	{
		return;
	}
	ActivePresetClass = UPlayerContextPreset::StaticClass();
	if (IsSwitched(WeaponEnabled))
	{
		SetWeaponEnabled(IsEnabled(WeaponEnabled), IsEnabled(WeaponEnabledSpecialAnimation), IsEnabled(WeaponFullyReloaded));
	}
	if (IsSwitched(MovementEnabled))
	{
		SetMovementEnabled(IsEnabled(MovementEnabled));
	}
	if (IsSwitched(InputEnabled))
	{
		SetInputEnabled(IsEnabled(InputEnabled));
	}
	if (IsSwitched(ImmortalityEnabled))
	{
		SetImmortal(IsEnabled(ImmortalityEnabled));
	}
	if (IsSwitched(DetectiveModeDisabled))
	{
		SetDetectiveModeBlocked(IsEnabled(DetectiveModeDisabled));
	}
	if (IsSwitched(NightVisionModeEnabled))
	{
		SetNightVisionEnabled(IsEnabled(NightVisionModeEnabled));
	}
	if (IsSwitched(ReleaseGrabbedObjectEnabled))
	{
		ReleaseGrabbedObject(IsEnabled(ReleaseGrabbedObjectEnabled));
	}
	if (IsSwitched(MeleeAttackEnabled))
	{
		SetMeleeEnabled(IsEnabled(MeleeAttackEnabled));
	}
}

void UPlayerContextManager::ModifyPlayerUIContext(ESwitchWithDefault FrameEnabled, ESwitchWithDefault ObjectiveMarkersEnabled,
	ESwitchWithDefault LootInfoEnabled, ESwitchWithDefault HudEnabled, ESwitchWithDefault TextsEnabled, ESwitchWithDefault OverlaysEnabled,
	ESwitchWithDefault CombatHUDEnabled)
{
	using namespace PlayerContextManagerPrivate;
	if (!IsActive())
	{
		return;
	}
	ActivePresetClass = UPlayerContextPreset::StaticClass();
	if (IsSwitched(FrameEnabled))
	{
		SetHUDCutsceneMode(IsEnabled(FrameEnabled));
	}
	if (IsSwitched(ObjectiveMarkersEnabled))
	{
		SetObjectiveMarkersVisible(IsEnabled(ObjectiveMarkersEnabled));
	}
	if (IsSwitched(LootInfoEnabled))
	{
		SetLootInfoVisible(IsEnabled(LootInfoEnabled));
	}
	if (IsSwitched(CombatHUDEnabled))
	{
		SetCombatHUDVisible(IsEnabled(CombatHUDEnabled));
	}
	if (const UHUDWidget* HUD = HUDWidget.Get())
	{
		// DEFAULT keeps what the HUD itself last applied.
		ShowHUD(IsSwitched(OverlaysEnabled) ? IsEnabled(OverlaysEnabled) : HUD->IsShowingOverlays(),
			IsSwitched(HudEnabled) ? IsEnabled(HudEnabled) : HUD->IsShowingHud(),
			IsSwitched(TextsEnabled) ? IsEnabled(TextsEnabled) : HUD->IsShowingTexts());
	}
}

void UPlayerContextManager::SetWeaponEnabled(bool bEnabled, bool bUseSpecialAnimation, bool bFullyReloaded)
{
	UFPPWeaponComponent* Weapons = WeaponComponent.Get();
	if (bEnabled == ActiveSettings.bWeaponEnabled || !Weapons)
	{
		return;
	}
	ActiveSettings.bWeaponEnabled = bEnabled;
	Weapons->EnableNoWeaponMode(!bEnabled, false, bUseSpecialAnimation, bFullyReloaded);
}

void UPlayerContextManager::SetMovementEnabled(bool bEnabled)
{
	UCharacterMovementComponent* Movement = MovementComponent.Get();
	if (bEnabled == ActiveSettings.bMovementEnabled || !Movement)
	{
		return;
	}
	ActiveSettings.bMovementEnabled = bEnabled;
	if (bEnabled)
	{
		Movement->SetMovementMode(MOVE_Walking, 0);
	}
	else
	{
		Movement->DisableMovement();
	}
}

void UPlayerContextManager::SetInputEnabled(bool bEnabled)
{
	if (bEnabled == ActiveSettings.bInputEnabled)
	{
		return;
	}
	// Stored even when there is nobody to tell.
	ActiveSettings.bInputEnabled = bEnabled;
	APlayerController* Controller = Cast<APlayerController>(GetOwner());
	ACharacter* Character = Pawn.Get();
	if (!Controller || !Character)
	{
		return;
	}
	if (bEnabled)
	{
		Character->EnableInput(Controller);
	}
	else
	{
		Character->DisableInput(Controller);
	}
}

void UPlayerContextManager::SetImmortal(bool bImmortal)
{
	UHealthComponent* Health = HealthComponent.Get();
	if (bImmortal == ActiveSettings.bImmortalityEnabled || !Health)
	{
		return;
	}
	ActiveSettings.bImmortalityEnabled = bImmortal;
	Health->bCanHealthBeDecreased = !bImmortal;
}

void UPlayerContextManager::SetFlashlightBlocked(bool bBlocked)
{
	// Blocking only switches the light off; lifting the block never switches it on.
	if (UFlashlightComponent* Flashlight = FlashlightComponent.Get(); bBlocked && Flashlight)
	{
		Flashlight->SetFlashlightState(false);
	}
}

void UPlayerContextManager::ReleaseGrabbedObject(bool bRelease)
{
	if (UFPPThrowerComponent* Thrower = ThrowerComponent.Get(); bRelease && Thrower)
	{
		Thrower->ReleaseHeldObject(0);
	}
}

void UPlayerContextManager::SetNightVisionEnabled(bool bEnabled)
{
	if (UPlayerNightVisionModeComponent* NightVision = NightVisionComponent.Get())
	{
		NightVision->SetNightVisionModeEnabled(bEnabled);
	}
}

void UPlayerContextManager::SetDetectiveModeBlocked(bool bBlocked)
{
	UDetectiveModeComponent* DetectiveMode = DetectiveModeComponent.Get();
	if (bBlocked && DetectiveMode && DetectiveMode->IsDetectiveModeActive())
	{
		DetectiveMode->DeactivateMode(true, false);
	}
}

void UPlayerContextManager::SetMeleeEnabled(bool bEnabled)
{
	UFPPWeaponComponent* Weapons = WeaponComponent.Get();
	if (bEnabled == ActiveSettings.bMeleeAttackEnabled || !Weapons)
	{
		return;
	}
	ActiveSettings.bMeleeAttackEnabled = bEnabled;
	Weapons->bMeleeEnabled = bEnabled;
}

void UPlayerContextManager::SetHUDCutsceneMode(bool bEnabled)
{
	UHUDWidget* HUD = HUDWidget.Get();
	if (bEnabled == ActiveSettings.bFrameEnabled || !IsActive() || !HUD)
	{
		return;
	}
	ActiveSettings.bFrameEnabled = bEnabled;
	HUD->ShowCutsceneFrame(bEnabled);
	// The frame closes the loot window and the weapon circle; lifting it brings neither back.
	if (UFPPHudWidget* PlayerHUD = FPPHUDWidget.Get(); bEnabled && PlayerHUD)
	{
		if (PlayerHUD->LootWindow)
		{
			PlayerHUD->LootWindow->Hide();
		}
		PlayerHUD->ShowWeaponCircle(false, false);
	}
	if (UFPPPawnInteractionComponent* Interaction = InteractionComponent.Get())
	{
		Interaction->bInteractionTextHidden = bEnabled;
	}
}

void UPlayerContextManager::SetObjectiveMarkersVisible(bool bVisible)
{
	UHUDWidget* HUD = HUDWidget.Get();
	if (bVisible == ActiveSettings.bObjectiveMarkersEnabled || !IsActive() || !HUD)
	{
		return;
	}
	ActiveSettings.bObjectiveMarkersEnabled = bVisible;
	// Shown again means back to the HUD's own marker mode, not forced on.
	if (bVisible)
	{
		HUD->RestoreObjectiveMarkersVisibilityMode();
	}
	else
	{
		HUD->ShowObjectiveMarkers(false);
	}
}

void UPlayerContextManager::SetLootInfoVisible(bool bVisible)
{
	UHUDWidget* HUD = HUDWidget.Get();
	if (bVisible == ActiveSettings.bLootInfoEnabled || !IsActive() || !HUD)
	{
		return;
	}
	ActiveSettings.bLootInfoEnabled = bVisible;
	if (HUD->LootInfo)
	{
		HUD->LootInfo->SetVisibility(bVisible ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Hidden);
	}
}

void UPlayerContextManager::SetCombatHUDVisible(bool bVisible)
{
	ActiveSettings.bCombatHUDEnabled = bVisible;
	if (UFPPHudWidget* PlayerHUD = UGlobalFunctionLibrary::GetFPPHUDWidget(this))
	{
		PlayerHUD->ShowCombatHUD(bVisible);
	}
}

void UPlayerContextManager::ShowHUD(bool bShowOverlays, bool bShowHud, bool bShowTexts)
{
	if (UHUDWidget* HUD = HUDWidget.Get())
	{
		HUD->ShowHUD(bShowOverlays, bShowHud, bShowTexts);
	}
}

#pragma once

// UPlayerContextManager: the player controller's switchboard of what the player may do and see
// (weapon, movement, input, HUD parts), set by presets, explicit flags or three-state switches
// from scripted scenes. Contexts do not stack: each call applies over the current state, and a
// caller restores a context by applying another one. It becomes active when the controller
// possesses its first pawn; until then every context call is ignored.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Player/Context/PlayerContextTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "PlayerContextManager.generated.h"

class ACharacter;
class APawn;
class UCharacterMovementComponent;
class UDetectiveModeComponent;
class UFlashlightComponent;
class UFPPHudWidget;
class UFPPPawnInteractionComponent;
class UFPPThrowerComponent;
class UFPPWeaponComponent;
class UHealthComponent;
class UHUDWidget;
class UPlayerNightVisionModeComponent;
class UPlayerContextPreset;
class UPlayerGameplayContextPreset;
class UPlayerUIContextPreset;

DECLARE_LOG_CATEGORY_EXTERN(LogPlayerContext, Log, All);

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerContextManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerContextManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Listens to the controller's possessions from here on.
	void OnRegister() override;

	// Caches the new pawn's HUDs and components and activates the manager; nothing is re-applied.
	UFUNCTION(BlueprintCallable, Category = "PlayerContext")
	void InitializeManager(APawn* NewPawn);

	// A combined preset (a subclass, not the base class itself) becomes the active preset.
	UFUNCTION(BlueprintCallable, Category = "PlayerContext")
	void SetPlayerContextPreset(TSubclassOf<UPlayerContextPreset> NewContextPreset);

	UFUNCTION(BlueprintCallable, Category = "PlayerContext")
	void SetPlayerGameplayContextPreset(TSubclassOf<UPlayerGameplayContextPreset> NewContextPreset);

	UFUNCTION(BlueprintCallable, Category = "PlayerContext")
	void SetPlayerUIContextPreset(TSubclassOf<UPlayerUIContextPreset> NewContextPreset);

	UFUNCTION(BlueprintCallable, Category = "PlayerContext")
	void CustomPlayerContext(bool bWeaponEnabled, bool bUseWeaponEnabledSpecialAnimation, bool bMovementEnabled, bool bInputEnabled,
		bool bImmortalityEnabled, bool bDetectiveModeDisabled, bool bNightVisionModeEnabled, bool bFlashlightDisabled, bool bReleaseGrabbedActor,
		bool bMeleeAttackEnabled);

	UFUNCTION(BlueprintCallable, Category = "PlayerContext")
	void CustomPlayerUIContext(bool bFrameEnabled, bool bObjectiveMarkersEnabled, bool bLootInfoEnabled, bool bHudEnabled, bool bTextsEnabled,
		bool bOverlaysEnabled, bool bCombatHUDEnabled);

	// The two weapon options count only with a WeaponEnabled switch other than DEFAULT.
	UFUNCTION(BlueprintCallable, Category = "PlayerContext")
	void ModifyPlayerContext(ESwitchWithDefault WeaponEnabled, ESwitchWithDefault WeaponEnabledSpecialAnimation, ESwitchWithDefault WeaponFullyReloaded,
		ESwitchWithDefault MovementEnabled, ESwitchWithDefault InputEnabled, ESwitchWithDefault ImmortalityEnabled,
		ESwitchWithDefault DetectiveModeDisabled, ESwitchWithDefault NightVisionModeEnabled, ESwitchWithDefault ReleaseGrabbedObjectEnabled,
		ESwitchWithDefault MeleeAttackEnabled);

	// The HUD, texts and overlays are always re-sent; a DEFAULT there keeps what the HUD shows.
	UFUNCTION(BlueprintCallable, Category = "PlayerContext")
	void ModifyPlayerUIContext(ESwitchWithDefault FrameEnabled, ESwitchWithDefault ObjectiveMarkersEnabled, ESwitchWithDefault LootInfoEnabled,
		ESwitchWithDefault HudEnabled, ESwitchWithDefault TextsEnabled, ESwitchWithDefault OverlaysEnabled, ESwitchWithDefault CombatHUDEnabled);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "PlayerContext")
	TSubclassOf<UPlayerContextPreset> GetActivePresetClass() const { return ActivePresetClass; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "PlayerContext")
	FPlayerContextPresetData GetActivePresetSettings() const { return ActiveSettings; }

private:
	// ---- Elements: each returns at once when asked for what it already holds ----
	void SetWeaponEnabled(bool bEnabled, bool bUseSpecialAnimation, bool bFullyReloaded);
	void SetMovementEnabled(bool bEnabled);
	void SetInputEnabled(bool bEnabled);
	void SetImmortal(bool bImmortal);
	// ---- One-shot elements: they act on every true request and ignore false ----
	void SetFlashlightBlocked(bool bBlocked);
	void SetDetectiveModeBlocked(bool bBlocked);
	void ReleaseGrabbedObject(bool bRelease);
	// The night-vision component itself ignores a repeated state.
	void SetNightVisionEnabled(bool bEnabled);
	void SetMeleeEnabled(bool bEnabled);
	void SetHUDCutsceneMode(bool bEnabled);
	void SetObjectiveMarkersVisible(bool bVisible);
	void SetLootInfoVisible(bool bVisible);
	void SetCombatHUDVisible(bool bVisible);
	void ShowHUD(bool bShowOverlays, bool bShowHud, bool bShowTexts);

	FPlayerContextPresetData ActiveSettings;
	TSubclassOf<UPlayerContextPreset> ActivePresetClass;

	TWeakObjectPtr<ACharacter> Pawn;
	TWeakObjectPtr<UHUDWidget> HUDWidget;
	TWeakObjectPtr<UFPPHudWidget> FPPHUDWidget;
	TWeakObjectPtr<UFPPWeaponComponent> WeaponComponent;
	TWeakObjectPtr<UCharacterMovementComponent> MovementComponent;
	TWeakObjectPtr<UFlashlightComponent> FlashlightComponent;
	TWeakObjectPtr<UHealthComponent> HealthComponent;
	TWeakObjectPtr<UDetectiveModeComponent> DetectiveModeComponent;
	TWeakObjectPtr<UFPPPawnInteractionComponent> InteractionComponent;
	TWeakObjectPtr<UPlayerNightVisionModeComponent> NightVisionComponent;
	TWeakObjectPtr<UFPPThrowerComponent> ThrowerComponent;
};

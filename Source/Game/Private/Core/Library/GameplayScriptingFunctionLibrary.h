#pragma once

// UGameplayScriptingFunctionLibrary: the calls level designers and story scripts use to drive
// gameplay in one step. Each finds its target, checks its class and forwards to the subsystem
// that owns the operation; a missing or mismatched target makes the call do nothing and return
// the neutral value. No state.

#include "CoreMinimal.h"
#include "Enemies/FriendlyAiAnimTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "LevelFlow/Objective.h"
#include "Player/Context/PlayerContextTypes.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Firearms/RifleParameters.h"
#include "Weapons/Upgrades/WeaponUpgradeTypes.h"

#include "GameplayScriptingFunctionLibrary.generated.h"

class AActor;
class ABackpackItem;
class ACharacter;
class AInteractiveDialogueData;
class APawn;
class UALSAnimationPreset;
class UAnimMontage;
class UAnimSequenceBase;
class UCutscenePlayer;
class UMovieSceneSequencePlayer;
class UPlayerContextPreset;
class UPlayerGameplayContextPreset;
class UPlayerUIContextPreset;
class USoundBase;
class UWeaponComponent;

UCLASS()
class UGameplayScriptingFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// ---- Objectives (the game state's objectives manager) ----

	UFUNCTION(BlueprintCallable, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static void ActivateObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static void CompleteObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static void FailObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static void TrackObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static void ChangeObjectiveStage(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject, int32 NewStage);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static void SetObjectiveTargetActor(TSubclassOf<AObjective> Objective, AActor* TargetActor, bool bActive, bool bRemoveAllPrevious,
		const UObject* WorldContextObject);

	// The manager's objective of that class, created when it has none yet.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static AObjective* GetObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject);

	// Only asks: Inactive for an objective the manager never made, and none is made.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static EObjectiveState GetObjectiveState(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Objectives", meta = (WorldContext = "WorldContextObject"))
	static bool CheckObjectiveStage(const UObject* WorldContextObject, int32 DesiredStage, TSubclassOf<AObjective> Objective);

	// ---- Player and UI contexts (player 0's context manager, only while it is active) ----

	UFUNCTION(BlueprintCallable, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static void CustomPlayerContext(const UObject* WorldContextObject, const bool bWeaponEnabled, const bool bWeaponEnabledSpecialAnimation,
		const bool bMovementEnabled, const bool bInputEnabled, const bool bImmortalityEnabled, const bool bDetectiveModeDisabled,
		const bool bNightVisionModeEnabled, const bool bFlashlightDisabled, const bool bReleaseGrabbedObject, const bool bMeleeAttackEnabled);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static void CustomPlayerUIContext(const UObject* WorldContextObject, bool bFrameEnabled, bool bObjectiveMarkersEnabled, bool bLootInfoEnabled,
		bool bHudEnabled, bool bTextsEnabled, bool bOverlaysEnabled, bool bCombatHUDEnabled);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static void ModifyPlayerContext(const UObject* WorldContextObject, ESwitchWithDefault WeaponEnabled, ESwitchWithDefault WeaponEnabledSpecialAnimation,
		ESwitchWithDefault WeaponFullyReloaded, ESwitchWithDefault MovementEnabled, ESwitchWithDefault InputEnabled,
		ESwitchWithDefault ImmortalityEnabled, ESwitchWithDefault DetectiveModeDisabled, ESwitchWithDefault NightVisionModeEnabled,
		ESwitchWithDefault ReleaseGrabbedObjectEnabled, ESwitchWithDefault MeleeAttackEnabled);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static void ModifyPlayerUIContext(const UObject* WorldContextObject, ESwitchWithDefault FrameEnabled, ESwitchWithDefault ObjectiveMarkersEnabled,
		ESwitchWithDefault LootInfoEnabled, ESwitchWithDefault HudEnabled, ESwitchWithDefault TextsEnabled, ESwitchWithDefault OverlaysEnabled,
		ESwitchWithDefault CombatHUDEnabled);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static void SetPlayerContextPreset(const UObject* WorldContextObject, TSubclassOf<UPlayerContextPreset> NewContextPreset);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static void SetPlayerGameplayContextPreset(const UObject* WorldContextObject, TSubclassOf<UPlayerGameplayContextPreset> NewContextPreset);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static void SetPlayerUIContextPreset(const UObject* WorldContextObject, TSubclassOf<UPlayerUIContextPreset> NewContextPreset);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static TSubclassOf<UPlayerContextPreset> GetActivePresetClass(const UObject* WorldContextObject);

	// Without a context manager: the settings of a player with everything on and nothing blocked.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scripting|Context", meta = (WorldContext = "WorldContextObject"))
	static FPlayerContextPresetData GetActivePresetSettings(const UObject* WorldContextObject);

	// ---- HUD and player ----

	// Closes the weapon circle without changing the weapon.
	UFUNCTION(BlueprintCallable, Category = "Scripting|HUD", meta = (WorldContext = "WorldContextObject"))
	static void ClearHUD(const UObject* WorldContextObject);

	UFUNCTION(BlueprintCallable, Category = "Scripting|HUD", meta = (WorldContext = "WorldContextObject"))
	static void EnableLowHealthReminder(const UObject* WorldContextObject, bool bEnabled);

	// A minigame takes the screen: detective mode ends, detection, HUD and the player's
	// post-processes go away; leaving it brings them back.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Player", meta = (WorldContext = "WorldContextObject"))
	static void MinigameMode(const UObject* WorldContextObject, const bool bActivate);

	// Off stores each post-process component's blend weight and zeroes it; on writes the stored
	// weights back (components never stored are left alone).
	UFUNCTION(BlueprintCallable, Category = "Scripting|Player", meta = (WorldContext = "WorldContextObject"))
	static void EnablePlayerPostProcessess(const UObject* WorldContextObject, bool bEnable);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Player", meta = (WorldContext = "WorldContextObject"))
	static void EnablePlayerHealing(const UObject* WorldContextObject, bool bEnabled);

	// Disarming puts the weapon of alias slot 0 out of reach and holds the one of slot 1; ending
	// it holds slot 0's weapon again.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Player", meta = (WorldContext = "WorldContextObject"))
	static void EnableDisarmPlayerMode(const UObject* WorldContextObject, bool bEnableDisarmMode);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Player", meta = (WorldContext = "WorldContextObject"))
	static void InvertPlayerMovement(const UObject* WorldContextObject, bool bShouldInvertForward, bool bShouldInvertRight);

	// To the target's root location and rotation (the origin without a root); the view turns too.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Player", meta = (WorldContext = "WorldContextObject"))
	static void TeleportPlayer(const UObject* WorldContextObject, AActor* TeleportTarget);

	// Spawns the item at the origin whatever collides and hands it to the backpack; returns it.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Player", meta = (WorldContext = "WorldContextObject"))
	static ABackpackItem* SpawnWeaponAndAddToBackpack(const UObject* WorldContextObject, TSubclassOf<ABackpackItem> WeaponClass, bool bAddDefaultAmmo);

	// Runs the cheat "AddWeapon <item>" or "Add <amount> <item>" on player 0's console. An item
	// name the console would split (whitespace, the command separator) runs nothing.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Player", meta = (WorldContext = "WorldContextObject"))
	static void AddItemWithConsole(const UObject* WorldContextObject, const int32 ItemAmount, const FName ItemObject, const bool bItemWeapon);

	// Whether the weapon in hand (of SpecificWeaponComponent, else the owner's weapon component)
	// has the perk active; never the no-weapon placeholder.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scripting|Weapons")
	static bool IsPerkActiveOnEquippedWeapon(const AActor* WeaponOwner, EWeaponUpgrade Perk, const UWeaponComponent* SpecificWeaponComponent);

	// ---- AI and level actors ----

	UFUNCTION(BlueprintCallable, Category = "Scripting|AI", meta = (WorldContext = "WorldContextObject"))
	static void AllowActorDamageAllies(const UObject* WorldContextObject, AActor* Actor, bool bAllow);

	UFUNCTION(BlueprintCallable, Category = "Scripting|AI")
	static void EnableCanBeDamagedByFriendly(AActor* ModifiedActor, bool bEnable);

	// The AI calls for backup; with bTriggerIconFlickering its icon starts flickering unless it
	// already does (a running flicker is not restarted).
	UFUNCTION(BlueprintCallable, Category = "Scripting|AI")
	static void RequestBackup(AActor* BackupCaller, bool bTriggerIconFlickering);

	UFUNCTION(BlueprintCallable, Category = "Scripting|AI", meta = (WorldContext = "WorldContextObject"))
	static AActor* RequestSpawnedActor(const UObject* WorldContextObject, AActor* Spawner);

	UFUNCTION(BlueprintCallable, Category = "Scripting|AI", meta = (WorldContext = "WorldContextObject"))
	static void RequestTalkInAITalkManager(const UObject* WorldContextObject, AActor* Actor, USoundBase* Talk, bool bOverrideCurrentTalk);

	UFUNCTION(BlueprintCallable, Category = "Scripting|AI")
	static void ReleaseGunnerFromTurret(ACharacter* TurretReference);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Shooting")
	static void SetForcedShootingAtLocation(APawn* Pawn, FVector Location, bool bLocalSpace, float Time, UWeaponComponent* WeaponComponent,
		EShootingType ShootingType);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Shooting")
	static void SetForcedShootingAtTarget(APawn* Pawn, AActor* Target, float Time, UWeaponComponent* WeaponComponent, EShootingType ShootingType);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Shooting")
	static void SetForcedShootingAtTargetPrecisely(APawn* Pawn, AActor* Target, bool bPerfectAim, int32 Shots, float DelayBetweenShots,
		UWeaponComponent* WeaponComponent);

	// An AI pawn shoots for Time seconds with its aim turned by GunOffset (its controller's fake
	// shooting); nothing for a pawn without an AI controller of the game.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Shooting")
	static void SetForcedShootingWithGunOffset(APawn* Pawn, FRotator GunOffset, float Time, UWeaponComponent* WeaponComponent, bool bWaitForLookAt,
		EShootingType ShootingType);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Shooting")
	static void StopForcedShooting(APawn* Pawn, bool bResetLookAt);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Shooting")
	static void StopForcedShootingPrecisely(APawn* Pawn, UWeaponComponent* WeaponComponent, bool bResetLookAt);

	// As TeleportPlayer; with bCancelWaypoint the AI also gives up its waypoint walks.
	UFUNCTION(BlueprintCallable, Category = "Scripting|AI")
	static void TeleportNPC(APawn* NPC, AActor* TeleportTarget, bool bCancelWaypoint);

	// Activates (bSpawn) or deactivates the actor by hand, validated at once.
	UFUNCTION(BlueprintCallable, Category = "Scripting|AI")
	static void OwnerActivateWithValidate(AActor* Enemy, const bool bSpawn);

	// ---- Animation ----

	// The animation in a slot of the NPC's locomotion anim instance; the preset's default object
	// only with bUseAnimPreset and a preset class.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Animation")
	static void PlayAnimationAsDynamicMontageOnALSCharacter(ACharacter* NPC, UAnimSequenceBase* AnimationToPlay,
		TSubclassOf<UALSAnimationPreset> AnimationPreset, bool bUseAnimPreset, FName SlotName, float BlendInTime, float BlendOutTime,
		float BlendOutTriggerTime, ELayeredAnimationPriority AnimationPriority);

	// A layered play on the NPC's locomotion anim instance under the preset's default object;
	// needs a preset class and an overlay or post-overlay animation. A zeroed record otherwise.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Animation")
	static FPlayAnimOnCharacterReturnValues PlayAnimationOnALSCharacter(ACharacter* NPC, TSubclassOf<UALSAnimationPreset> AnimationPreset,
		UAnimSequenceBase* OverlayAnim, UAnimSequenceBase* PostOverlayAnim, UAnimSequenceBase* BaseAnim, float BlendInTime, float BlendOutTime,
		bool bLoopAnimation, float BlendOutTriggerTime, ELayeredAnimationPriority AnimationPriority, float AnimationStartTime);

	// Plays the animation once on any character: as a layered overlay on the locomotion anim
	// instance, or else as the engine's dynamic montage in SlotName (the record then holds that
	// montage first).
	UFUNCTION(BlueprintCallable, Category = "Scripting|Animation")
	static FPlayAnimOnCharacterReturnValues PlayAnimationOnCharacter(ACharacter* NPC, UAnimSequenceBase* AnimationToPlay, FName SlotName,
		TSubclassOf<UALSAnimationPreset> AnimationPreset, float BlendInTime, float BlendOutTime, ELayeredAnimationPriority AnimationPriority);

	// The montage's length as the locomotion anim instance plays it; 0 when it cannot.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Animation")
	static float PlayMontageOnALSCharacter(ACharacter* NPC, UAnimMontage* Montage, float InPlayRate, FName InSectionName, bool bShouldUseCurves,
		ELayeredAnimationPriority AnimationPriority);

	UFUNCTION(BlueprintCallable, Category = "Scripting|Animation")
	static void StopAnimationOnALSCharacter(ACharacter* NPC, bool bStopInstantly, float BlendOutTime);

	// ---- Cutscenes and dialogue ----

	// A widget of the class, owned by player 0's controller, goes to the viewport and plays Source.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Cutscene", meta = (WorldContext = "WorldContextObject"))
	static void PlayCutscene(const UObject* WorldContextObject, TSubclassOf<UCutscenePlayer> CutscenePlayerClass, UMovieSceneSequencePlayer* Source,
		const bool bIsSkippable);

	// The actor's dialogue component plays the sequence, alone and without skipping.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Dialogue", meta = (WorldContext = "WorldContextObject"))
	static void PlayDialogueSequence(const UObject* WorldContextObject, AActor* DialogueActor, TSubclassOf<AInteractiveDialogueData> Dialogue,
		FName Sequence);
};

// The scripting library's objective and player-context calls: the game state's objectives
// manager and player 0's context manager.

#include "Core/Library/GameplayScriptingFunctionLibrary.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyPlayerController.h"
#include "LevelFlow/Objective.h"
#include "LevelFlow/ObjectivesManager.h"
#include "Player/Context/PlayerContextManager.h"
#include "Player/Context/PlayerContextPreset.h"

namespace GameplayScriptingContextPrivate
{
// Looks the manager up afresh on each call instead of caching it, so a replaced controller is
// picked up by the next call. The result is null when player 0's controller is missing, is not an
// AMyPlayerController or carries no such component. Each caller below tests for that.
UPlayerContextManager* ContextManagerOf(const UObject* WorldContextObject)
{
	AMyPlayerController* Controller = UGlobalFunctionLibrary::GetMyPlayerController(WorldContextObject, 0);
	return Controller ? Controller->FindComponentByClass<UPlayerContextManager>() : nullptr;
}
} // namespace GameplayScriptingContextPrivate

// ---- Objectives ----

void UGameplayScriptingFunctionLibrary::ActivateObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject)
{
	// The manager is tested but the objective class is not: an empty class goes on to the manager
	// as it is. Without the game's own game state there is no manager and the request is dropped,
	// with no return value to tell the script so.
	if (UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(WorldContextObject))
	{
		Manager->ActivateObjective(Objective);
	}
}

void UGameplayScriptingFunctionLibrary::CompleteObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject)
{
	if (UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(WorldContextObject))
	{
		Manager->CompleteObjective(Objective);
	}
}

void UGameplayScriptingFunctionLibrary::FailObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject)
{
	if (UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(WorldContextObject))
	{
		Manager->FailObjective(Objective);
	}
}

void UGameplayScriptingFunctionLibrary::TrackObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject)
{
	if (UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(WorldContextObject))
	{
		Manager->TrackObjective(Objective);
	}
}

// NewStage is handed on without a range check or a comparison with the present stage. The world
// context sits between the class and the stage here, while CheckObjectiveStage takes the context
// first and the stage before the class.
void UGameplayScriptingFunctionLibrary::ChangeObjectiveStage(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject, int32 NewStage)
{
	if (UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(WorldContextObject))
	{
		Manager->ChangeObjectiveStage(Objective, NewStage);
	}
}

// The two flags travel side by side as plain bools, so swapping them would still compile. A null
// TargetActor is not filtered out here; the manager receives it together with the flags.
void UGameplayScriptingFunctionLibrary::SetObjectiveTargetActor(TSubclassOf<AObjective> Objective, AActor* TargetActor, bool bActive,
	bool bRemoveAllPrevious, const UObject* WorldContextObject)
{
	if (UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(WorldContextObject))
	{
		Manager->SetObjectiveTargetActor(Objective, TargetActor, bActive, bRemoveAllPrevious);
	}
}

// Asks the manager through FindOrCreateObjective, not through its plain GetObjective, so this call
// is more than a passive query. Use GetObjectiveState where a script only wants to know how an
// objective stands.
AObjective* UGameplayScriptingFunctionLibrary::GetObjective(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject)
{
	UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(WorldContextObject);
	return Manager ? Manager->FindOrCreateObjective(Objective) : nullptr;
}

EObjectiveState UGameplayScriptingFunctionLibrary::GetObjectiveState(TSubclassOf<AObjective> Objective, const UObject* WorldContextObject)
{
	const UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(WorldContextObject);
	const AObjective* Existing = Manager ? Manager->GetObjective(Objective) : nullptr;
	// Inactive covers three cases alike: no manager, no objective found for the class, and an
	// objective whose own state is Inactive. A caller that must tell them apart needs another
	// call.
	return Existing ? Existing->State : EObjectiveState::Inactive;
}

// Compares for equality, not for progress: with CurrentStage at 3, a DesiredStage of 3 gives true
// and 2 gives false, although stage 2 is lower. A missing objective gives false for every stage,
// including 0. The lookup goes through this library's GetObjective and so through
// FindOrCreateObjective.
bool UGameplayScriptingFunctionLibrary::CheckObjectiveStage(const UObject* WorldContextObject, int32 DesiredStage, TSubclassOf<AObjective> Objective)
{
	const AObjective* Found = GetObjective(Objective, WorldContextObject);
	return Found && Found->CurrentStage == DesiredStage;
}

// ---- Player and UI contexts ----

void UGameplayScriptingFunctionLibrary::CustomPlayerContext(const UObject* WorldContextObject, const bool bWeaponEnabled,
	const bool bWeaponEnabledSpecialAnimation, const bool bMovementEnabled, const bool bInputEnabled, const bool bImmortalityEnabled,
	const bool bDetectiveModeDisabled, const bool bNightVisionModeEnabled, const bool bFlashlightDisabled, const bool bReleaseGrabbedObject,
	const bool bMeleeAttackEnabled)
{
	if (UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject))
	{
		// Ten bools go on by position alone, so a change of order in either signature has to be
		// matched here; the compiler would accept a mix-up. The values are not inverted on the
		// way, so the parameters named as disabled keep that sense.
		Manager->CustomPlayerContext(bWeaponEnabled, bWeaponEnabledSpecialAnimation, bMovementEnabled, bInputEnabled, bImmortalityEnabled,
			bDetectiveModeDisabled, bNightVisionModeEnabled, bFlashlightDisabled, bReleaseGrabbedObject, bMeleeAttackEnabled);
	}
}

void UGameplayScriptingFunctionLibrary::CustomPlayerUIContext(const UObject* WorldContextObject, bool bFrameEnabled, bool bObjectiveMarkersEnabled,
	bool bLootInfoEnabled, bool bHudEnabled, bool bTextsEnabled, bool bOverlaysEnabled, bool bCombatHUDEnabled)
{
	if (UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject))
	{
		Manager->CustomPlayerUIContext(bFrameEnabled, bObjectiveMarkersEnabled, bLootInfoEnabled, bHudEnabled, bTextsEnabled, bOverlaysEnabled,
			bCombatHUDEnabled);
	}
}

// The switches are forwarded without being interpreted, so what the default value means is decided
// by the manager. This list is not the one of CustomPlayerContext: it has WeaponFullyReloaded,
// which that one lacks, and has no flashlight switch, so arguments can't be carried over by
// position.
void UGameplayScriptingFunctionLibrary::ModifyPlayerContext(const UObject* WorldContextObject, ESwitchWithDefault WeaponEnabled,
	ESwitchWithDefault WeaponEnabledSpecialAnimation, ESwitchWithDefault WeaponFullyReloaded, ESwitchWithDefault MovementEnabled,
	ESwitchWithDefault InputEnabled, ESwitchWithDefault ImmortalityEnabled, ESwitchWithDefault DetectiveModeDisabled,
	ESwitchWithDefault NightVisionModeEnabled, ESwitchWithDefault ReleaseGrabbedObjectEnabled, ESwitchWithDefault MeleeAttackEnabled)
{
	if (UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject))
	{
		Manager->ModifyPlayerContext(WeaponEnabled, WeaponEnabledSpecialAnimation, WeaponFullyReloaded, MovementEnabled, InputEnabled, ImmortalityEnabled,
			DetectiveModeDisabled, NightVisionModeEnabled, ReleaseGrabbedObjectEnabled, MeleeAttackEnabled);
	}
}

void UGameplayScriptingFunctionLibrary::ModifyPlayerUIContext(const UObject* WorldContextObject, ESwitchWithDefault FrameEnabled,
	ESwitchWithDefault ObjectiveMarkersEnabled, ESwitchWithDefault LootInfoEnabled, ESwitchWithDefault HudEnabled, ESwitchWithDefault TextsEnabled,
	ESwitchWithDefault OverlaysEnabled, ESwitchWithDefault CombatHUDEnabled)
{
	if (UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject))
	{
		// The same seven settings in the same order as CustomPlayerUIContext, as switches in place
		// of bools. Keep the two lists in step when a setting is added.
		Manager->ModifyPlayerUIContext(FrameEnabled, ObjectiveMarkersEnabled, LootInfoEnabled, HudEnabled, TextsEnabled, OverlaysEnabled, CombatHUDEnabled);
	}
}

// The three preset setters differ in the class type they accept, and each calls the manager's
// method of the same name. An empty class is passed on rather than rejected.
void UGameplayScriptingFunctionLibrary::SetPlayerContextPreset(const UObject* WorldContextObject, TSubclassOf<UPlayerContextPreset> NewContextPreset)
{
	if (UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject))
	{
		Manager->SetPlayerContextPreset(NewContextPreset);
	}
}

void UGameplayScriptingFunctionLibrary::SetPlayerGameplayContextPreset(const UObject* WorldContextObject,
	TSubclassOf<UPlayerGameplayContextPreset> NewContextPreset)
{
	if (UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject))
	{
		Manager->SetPlayerGameplayContextPreset(NewContextPreset);
	}
}

void UGameplayScriptingFunctionLibrary::SetPlayerUIContextPreset(const UObject* WorldContextObject, TSubclassOf<UPlayerUIContextPreset> NewContextPreset)
{
	if (UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject))
	{
		Manager->SetPlayerUIContextPreset(NewContextPreset);
	}
}

TSubclassOf<UPlayerContextPreset> UGameplayScriptingFunctionLibrary::GetActivePresetClass(const UObject* WorldContextObject)
{
	const UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject);
	// A null class is what a script gets when player 0 has no context manager, so test the result
	// before using it.
	return Manager ? Manager->GetActivePresetClass() : nullptr;
}

FPlayerContextPresetData UGameplayScriptingFunctionLibrary::GetActivePresetSettings(const UObject* WorldContextObject)
{
	if (const UPlayerContextManager* Manager = GameplayScriptingContextPrivate::ContextManagerOf(WorldContextObject))
	{
		// The record is returned by value, so a script that changes its fields alters its own copy
		// and not the manager's settings. To change the context, go through the setters above.
		return Manager->GetActivePresetSettings();
	}
	// The record's defaults: everything on, nothing blocked, no cutscene frame.
	return FPlayerContextPresetData();
}

// Every call of the scripting library against its target: on the game's world each one reaches
// the object it is meant for; without a world context, or with an actor that lacks the target
// (or carries it under another class), it does nothing and returns its neutral value.

#include "AI/AIBackupComponent.h"
#include "AI/AIGroupComponent.h"
#include "AI/BaseAIController.h"
#include "AI/AITalkManager.h"
#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/PostProcessComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Enemies/Machines/EnemyTurretWithGunnerController.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "LevelSequence/MovieSceneSequencePlayer.h"
#include "HUD/Markers/IconWidgetComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Context/PlayerContextPreset.h"
#include "ScriptingTestSupport.h"
#include "Sound/SoundWave.h"
#include "Weapons/FPPWeaponComponent.h"
#include "UObject/Package.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

#include <functional>
#include <gtest/gtest.h>

using L = UGameplayScriptingFunctionLibrary;
using ScriptingTestSupport::Calls;

namespace ScriptingTargetTestsPrivate
{
// One row of the table. Both predicates get a fresh world from the loop at the end of the test, so
// neither may count on state left by the other, and each must do its own setup before the call
// under test.
struct FTargetCase
{
	// Printed through SCOPED_TRACE when a row fails. The failing expression reads the same for the
	// whole table, so this text is what tells the rows apart.
	const char* Name;
	// The call on its real target; true when the target shows the effect.
	std::function<bool(FScriptingWorld&)> Reaches;
	// The same call with the target missing or of another class; true when nothing changed and
	// the neutral value came back.
	std::function<bool(FScriptingWorld&)> IgnoresMissingTarget;
};

// Builds a USoundWave because USoundBase is abstract and can't be instantiated. The wave carries
// no audio data, so its length has to be written in by hand. Nothing here roots the object;
// callers hand it straight to the call under test.
USoundBase* MakeSound(float Duration)
{
	USoundBase* Sound = NewObject<USoundWave>(GetTransientPackage());
	Sound->Duration = Duration;
	return Sound;
}

// An NPC under the engine's own AI controller: not a controller of the game.
AScriptingTestNPC* EngineControlledNpc(FScriptingWorld& W)
{
	// The controller class passed here decides the outcome: a cast of this pawn's controller to
	// one of the game's AI controllers yields null, although the pawn itself is an ordinary test
	// NPC. It stands at X = -500, a spot that the other SpawnNpc calls in these cases don't use.
	return W.SpawnNpc(AAIController::StaticClass(), FVector(-500.0, 0.0, 0.0));
}
} // namespace ScriptingTargetTestsPrivate

using namespace ScriptingTargetTestsPrivate;

// Builds the table first, then runs it row by row. Positive predicates usually read the effect
// from the target object itself; negative ones check that the real object in the same world stayed
// untouched, which also catches a call that falls back to some default target.
TEST(ScriptingTargets, EveryCallReachesItsTargetOrDoesNothingWithoutIt)
{
	// Declared ahead of the table because the objective lambdas capture it by reference; it has to
	// outlive the loop that runs them.
	const TSubclassOf<AObjective> Objective = AScriptingTestObjective::StaticClass();
	const FTargetCase Cases[] = {
		// ---- Objectives ----
		{"ActivateObjective",
			[&](FScriptingWorld& W) { L::ActivateObjective(Objective, W.Player); return L::GetObjectiveState(Objective, W.Player) == EObjectiveState::Active; },
			[&](FScriptingWorld& W) { L::ActivateObjective(Objective, nullptr); return W.Objectives->Objectives.Num() == 0; }},
		{"CompleteObjective",
			[&](FScriptingWorld& W) {
				// Activated first so that the final state is the result of a transition out of
				// Active, not of completing an objective that was never started.
				L::ActivateObjective(Objective, W.Player);
				L::CompleteObjective(Objective, W.Player);
				return L::GetObjectiveState(Objective, W.Player) == EObjectiveState::Completed;
			},
			[&](FScriptingWorld& W) { L::CompleteObjective(Objective, nullptr); return W.Objectives->Objectives.Num() == 0; }},
		{"FailObjective",
			[&](FScriptingWorld& W) {
				L::ActivateObjective(Objective, W.Player);
				L::FailObjective(Objective, W.Player);
				return L::GetObjectiveState(Objective, W.Player) == EObjectiveState::Failed;
			},
			[&](FScriptingWorld& W) { L::FailObjective(Objective, nullptr); return W.Objectives->Objectives.Num() == 0; }},
		{"TrackObjective",
			[&](FScriptingWorld& W) {
				// The result is dropped on purpose: this call makes the objective exist without
				// activating it, so tracking is tested on an inactive one. The GetObjective case
				// relies on the same behaviour when it expects a non-null result from a first
				// request.
				L::GetObjective(Objective, W.Player);
				L::TrackObjective(Objective, W.Player);
				// Read from the manager, not through the library, so the check doesn't depend on a
				// second library call finding the same object.
				const AObjective* Found = W.Objectives->GetObjective(Objective);
				return Found && Found->IsObjectiveTracked();
			},
			[&](FScriptingWorld& W) { L::TrackObjective(Objective, nullptr); return W.Objectives->Objectives.Num() == 0; }},
		{"ChangeObjectiveStage and CheckObjectiveStage",
			[&](FScriptingWorld& W) {
				L::ActivateObjective(Objective, W.Player);
				L::ChangeObjectiveStage(Objective, W.Player, 3);
				// Both halves matter. With stage 3 set, asking for 3 must give true and asking for
				// 2 must give false; a check that always said yes, or one that accepted any stage
				// already passed, would fail on the 2.
				return L::CheckObjectiveStage(W.Player, 3, Objective) && !L::CheckObjectiveStage(W.Player, 2, Objective);
			},
			[&](FScriptingWorld& W) {
				L::ChangeObjectiveStage(Objective, nullptr, 3);
				// Stage 0 is asked for because a zero-initialised stage would match it. A false
				// here therefore comes from the absent world context and not from two numbers that
				// happen to differ.
				return !L::CheckObjectiveStage(nullptr, 0, Objective) && W.Objectives->Objectives.Num() == 0;
			}},
		{"SetObjectiveTargetActor",
			[&](FScriptingWorld& W) {
				L::ActivateObjective(Objective, W.Player);
				// The world context is the last argument here, after the target actor. The
				// negative call below keeps the valid target and drops just the context.
				L::SetObjectiveTargetActor(Objective, W.Npc, true, false, W.Player);
				const AObjective* Found = W.Objectives->GetObjective(Objective);
				// The count is tested before Targets[0] is read, so an empty list fails the case
				// instead of indexing out of range. Exactly one entry also rules out the same
				// target being added twice.
				return Found && Found->Targets.Num() == 1 && Found->Targets[0].TargetActor == W.Npc;
			},
			[&](FScriptingWorld& W) { L::SetObjectiveTargetActor(Objective, W.Npc, true, false, nullptr); return W.Objectives->Objectives.Num() == 0; }},
		{"GetObjective",
			[&](FScriptingWorld& W) {
				// No activation comes first: the first request for the class must already return
				// an object, and it must be the same instance the manager holds, not a second
				// copy.
				AObjective* Got = L::GetObjective(Objective, W.Player);
				return Got && Got == W.Objectives->GetObjective(Objective);
			},
			[&](FScriptingWorld&) { return L::GetObjective(Objective, nullptr) == nullptr; }},
		{"GetObjectiveState",
			[&](FScriptingWorld& W) {
				// Set up on the manager directly, which leaves the getter as the sole library call
				// in the case. Failed is used because it differs from Inactive, the value returned
				// without a target.
				W.Objectives->ActivateObjective(Objective);
				W.Objectives->FailObjective(Objective);
				return L::GetObjectiveState(Objective, W.Player) == EObjectiveState::Failed;
			},
			[&](FScriptingWorld&) { return L::GetObjectiveState(Objective, nullptr) == EObjectiveState::Inactive; }},

		// ---- Player and UI contexts ----
		{"CustomPlayerContext",
			[](FScriptingWorld& W) {
				L::CustomPlayerContext(W.Player, false, false, true, true, true, false, false, false, false, false);
				// The arguments above are a row of positional booleans, so the outcome is read
				// back by name. Weapon and melee are expected off and immortality on, each the
				// opposite of its neutral value, so a call that did nothing can't pass. The
				// components are checked as well, since the stored settings alone wouldn't show
				// that they were applied.
				const FPlayerContextPresetData Now = L::GetActivePresetSettings(W.Player);
				return !Now.bWeaponEnabled && Now.bImmortalityEnabled && !Now.bMeleeAttackEnabled && W.Player->WeaponComponent->bNoWeaponMode &&
					!W.Player->HealthComponent->bCanHealthBeDecreased && !W.Player->WeaponComponent->bMeleeEnabled;
			},
			[](FScriptingWorld& W) {
				L::CustomPlayerContext(nullptr, false, false, false, false, true, false, false, false, false, false);
				// The call asked for the weapon to be taken away, so a weapon still enabled both
				// in the settings and on the component shows that nothing leaked to the real
				// player.
				return L::GetActivePresetSettings(W.Player).bWeaponEnabled && !W.Player->WeaponComponent->bNoWeaponMode;
			}},
		{"CustomPlayerUIContext",
			[](FScriptingWorld& W) {
				L::CustomPlayerUIContext(W.Player, true, true, true, false, true, false, false);
				// The expected pattern is mixed: HUD and overlays hidden, texts visible. Swapping
				// the texts flag with either of the others would break it. The frame and the
				// combat HUD are seen through the recorded call texts instead of the HUD's state.
				return Calls().Contains(TEXT("ShowCutsceneFrame(true)")) && Calls().Contains(TEXT("ShowCombatHUD(false)")) && !W.HUD->IsShowingHud() &&
					!W.HUD->IsShowingOverlays() && W.HUD->IsShowingTexts();
			},
			[](FScriptingWorld& W) {
				L::CustomPlayerUIContext(nullptr, true, true, true, false, false, false, false);
				// An empty log here relies on a new world starting with no recorded calls, because
				// the positive half of this row has just left entries such as
				// ShowCutsceneFrame(true).
				return Calls().IsEmpty() && W.HUD->IsShowingHud();
			}},
		{"ModifyPlayerContext",
			[](FScriptingWorld& W) {
				// Only the fourth switch asks for a change, and it must land on movement. DEFAULT
				// means no request for that setting, so the other nine are passed through without
				// an opinion.
				L::ModifyPlayerContext(W.Player, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT,
					ESwitchWithDefault::DISABLE, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT,
					ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT);
				// Checked on two levels: the character's movement mode is really off, and the
				// active settings report it, so later readers of the settings agree with the pawn.
				return W.Player->GetCharacterMovement()->MovementMode == MOVE_None && !L::GetActivePresetSettings(W.Player).bMovementEnabled;
			},
			[](FScriptingWorld& W) {
				L::ModifyPlayerContext(nullptr, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT,
					ESwitchWithDefault::DISABLE, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT,
					ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT);
				return W.Player->GetCharacterMovement()->MovementMode != MOVE_None;
			}},
		{"ModifyPlayerUIContext",
			[](FScriptingWorld& W) {
				L::ModifyPlayerUIContext(W.Player, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT,
					ESwitchWithDefault::DISABLE, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT);
				// Texts and overlays still visible is the important half: it shows that DEFAULT
				// leaves a setting as it was and that DISABLE on the fourth switch touches the HUD
				// alone.
				return !W.HUD->IsShowingHud() && W.HUD->IsShowingTexts() && W.HUD->IsShowingOverlays();
			},
			[](FScriptingWorld& W) {
				L::ModifyPlayerUIContext(nullptr, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT,
					ESwitchWithDefault::DISABLE, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT, ESwitchWithDefault::DEFAULT);
				return W.HUD->IsShowingHud();
			}},
		{"SetPlayerContextPreset and GetActivePresetClass",
			[](FScriptingWorld& W) {
				L::SetPlayerContextPreset(W.Player, UScriptingTestCutscenePreset::StaticClass());
				// A full preset drives both sides at once, so the case checks the player (no
				// weapon) and the UI (frame shown, HUD hidden) as well as the class that is now
				// reported as active.
				return L::GetActivePresetClass(W.Player) == static_cast<const UClass*>(UScriptingTestCutscenePreset::StaticClass()) &&
					W.Player->WeaponComponent->bNoWeaponMode && Calls().Contains(TEXT("ShowCutsceneFrame(true)")) && !W.HUD->IsShowingHud();
			},
			[](FScriptingWorld& W) {
				L::SetPlayerContextPreset(nullptr, UScriptingTestCutscenePreset::StaticClass());
				// Two separate answers: null for the absent context, and the base preset class for
				// the real player, which is what a fresh world has active before any preset is
				// set.
				return L::GetActivePresetClass(nullptr) == nullptr &&
					L::GetActivePresetClass(W.Player) == static_cast<const UClass*>(UPlayerContextPreset::StaticClass()) && W.HUD->IsShowingHud();
			}},
		{"SetPlayerGameplayContextPreset",
			[](FScriptingWorld& W) {
				// The gameplay preset's defaults take weapon, movement and input away.
				L::SetPlayerGameplayContextPreset(W.Player, UScriptingTestGameplayPreset::StaticClass());
				const FPlayerContextPresetData Now = L::GetActivePresetSettings(W.Player);
				// The gameplay half changes the settings but doesn't become the active preset: the
				// reported class stays UPlayerContextPreset. Code that looks at the class alone
				// won't notice this kind of change.
				return !Now.bWeaponEnabled && !Now.bMovementEnabled && !Now.bInputEnabled && !W.Player->InputEnabled() &&
					L::GetActivePresetClass(W.Player) == static_cast<const UClass*>(UPlayerContextPreset::StaticClass());
			},
			[](FScriptingWorld& W) {
				L::SetPlayerGameplayContextPreset(nullptr, UScriptingTestGameplayPreset::StaticClass());
				return L::GetActivePresetSettings(W.Player).bInputEnabled && W.Player->InputEnabled();
			}},
		{"SetPlayerUIContextPreset",
			[](FScriptingWorld& W) {
				L::SetPlayerUIContextPreset(W.Player, UScriptingTestUIPreset::StaticClass());
				return !W.HUD->IsShowingHud() && !W.HUD->IsShowingTexts() && Calls().Contains(TEXT("ShowCombatHUD(false)"));
			},
			[](FScriptingWorld& W) {
				L::SetPlayerUIContextPreset(nullptr, UScriptingTestUIPreset::StaticClass());
				return W.HUD->IsShowingHud() && Calls().IsEmpty();
			}},
		{"GetActivePresetSettings",
			[](FScriptingWorld& W) {
				// Written through the manager and read through the library, so the case tests the
				// getter alone. Immortality is the flag to look at because it is off in the
				// neutral settings.
				W.Manager->CustomPlayerContext(true, false, true, true, true, false, false, false, false, true);
				return L::GetActivePresetSettings(W.Player).bImmortalityEnabled;
			},
			[](FScriptingWorld& W) {
				W.Manager->CustomPlayerContext(true, false, true, true, true, false, false, false, false, true);
				// The live settings have immortality on at this point. Getting it off here proves
				// that the neutral struct was returned, and not the settings of the world's real
				// player.
				const FPlayerContextPresetData Neutral = L::GetActivePresetSettings(nullptr);
				return !Neutral.bImmortalityEnabled && Neutral.bWeaponEnabled && Neutral.bCombatHUDEnabled && !Neutral.bFrameEnabled;
			}},

		// ---- HUD and player ----
		{"ClearHUD",
			[](FScriptingWorld& W) { L::ClearHUD(W.Player); return Calls() == TArray<FString>{TEXT("ShowWeaponCircle(false,false)")}; },
			[](FScriptingWorld&) { L::ClearHUD(nullptr); return Calls().IsEmpty(); }},
		{"EnableLowHealthReminder",
			[](FScriptingWorld& W) { L::EnableLowHealthReminder(W.Player, false); return !W.PlayerHUD->IsHealingReminderEnabled(); },
			[](FScriptingWorld& W) { L::EnableLowHealthReminder(nullptr, false); return W.PlayerHUD->IsHealingReminderEnabled(); }},
		{"MinigameMode",
			[](FScriptingWorld& W) {
				// Switched on first, since detective mode being inactive afterwards would prove
				// nothing if it had never been active.
				W.Player->DetectiveModeComponent->SetDetectiveModeActiveState(true);
				L::MinigameMode(W.Player, true);
				return !W.Player->DetectiveModeComponent->IsDetectiveModeActive() && Calls().Contains(TEXT("SetDetectionVisibility(false)")) &&
					!W.HUD->IsShowingHud() && !W.HUD->IsShowingTexts() && !W.HUD->IsShowingOverlays();
			},
			[](FScriptingWorld& W) {
				W.Player->DetectiveModeComponent->SetDetectiveModeActiveState(true);
				L::MinigameMode(nullptr, true);
				return W.Player->DetectiveModeComponent->IsDetectiveModeActive() && Calls().IsEmpty() && W.HUD->IsShowingHud();
			}},
		{"EnablePlayerHealing",
			[](FScriptingWorld& W) { L::EnablePlayerHealing(W.Player, false); return !W.Player->HealthComponent->IsHealingEnabled(); },
			[](FScriptingWorld& W) { L::EnablePlayerHealing(nullptr, false); return W.Player->HealthComponent->IsHealingEnabled(); }},
		{"InvertPlayerMovement",
			[](FScriptingWorld& W) {
				L::InvertPlayerMovement(W.Player, true, false);
				return W.Player->bShouldInvertForwardMovement && !W.Player->bShouldInvertRightMovement;
			},
			[](FScriptingWorld& W) { L::InvertPlayerMovement(nullptr, true, true); return !W.Player->bShouldInvertForwardMovement; }},
		{"IsPerkActiveOnEquippedWeapon",
			[](FScriptingWorld& W) {
				AScriptingTestUpgradedWeapon* Weapon = W.World.Spawn<AScriptingTestUpgradedWeapon>();
				Weapon->Upgrades->WeaponUpgrade(EWeaponUpgrade::FullAutoMode, true);
				W.Npc->Weapons->CurrentWeapon = Weapon;
				// Three questions: the NPC's own weapon has the perk; a perk that was never
				// installed is denied; and with the player as actor but the NPC's component passed
				// in, the answer comes from the weapon held by that component.
				return L::IsPerkActiveOnEquippedWeapon(W.Npc, EWeaponUpgrade::FullAutoMode, nullptr) &&
					!L::IsPerkActiveOnEquippedWeapon(W.Npc, EWeaponUpgrade::PelletRounds, nullptr) &&
					L::IsPerkActiveOnEquippedWeapon(W.Player, EWeaponUpgrade::FullAutoMode, W.Npc->Weapons);
			},
			[](FScriptingWorld& W) {
				// The placeholder in hand counts as no weapon.
				AScriptingTestUpgradedWeapon* Placeholder = W.World.Spawn<AScriptingTestUpgradedWeapon>();
				Placeholder->Upgrades->WeaponUpgrade(EWeaponUpgrade::FullAutoMode, true);
				W.Npc->Weapons->CurrentWeapon = Placeholder;
				// The same weapon is both the current one and the placeholder, with the perk
				// really installed. The false for the NPC therefore comes from the placeholder
				// rule and not from a missing upgrade.
				W.Npc->Weapons->WeaponNoWeapon = Placeholder;
				return !L::IsPerkActiveOnEquippedWeapon(W.Npc, EWeaponUpgrade::FullAutoMode, nullptr) &&
					!L::IsPerkActiveOnEquippedWeapon(nullptr, EWeaponUpgrade::FullAutoMode, W.Npc->Weapons) &&
					!L::IsPerkActiveOnEquippedWeapon(W.GameState, EWeaponUpgrade::FullAutoMode, nullptr);
			}},

		// ---- AI and level actors ----
		{"AllowActorDamageAllies",
			[](FScriptingWorld& W) { L::AllowActorDamageAllies(nullptr, W.Npc, true); return W.Npc->Weapons->CanDamageAllies(); },
			[](FScriptingWorld& W) { L::AllowActorDamageAllies(W.Player, nullptr, true); return !W.Npc->Weapons->CanDamageAllies(); }},
		{"EnableCanBeDamagedByFriendly",
			[](FScriptingWorld& W) { L::EnableCanBeDamagedByFriendly(W.Npc, true); return W.Npc->AI->AIParams.bCanBeDamagedByFriendly; },
			[](FScriptingWorld& W) { L::EnableCanBeDamagedByFriendly(W.Player, true); return !W.Npc->AI->AIParams.bCanBeDamagedByFriendly; }},
		{"RequestBackup",
			[](FScriptingWorld& W) {
				// AddDynamic binds a reflected function of a UObject, so the counter has to live
				// in an object; a lambda wouldn't do. It must be bound before the request, or the
				// broadcast would be missed.
				UScriptingBackupListener* Listener = NewObject<UScriptingBackupListener>(GetTransientPackage());
				W.Npc->Backup->OnTryingToCallBackup.AddDynamic(Listener, &UScriptingBackupListener::OnBackupRequested);
				L::RequestBackup(W.Npc, true);
				// Exactly one broadcast is required, so a request that fired the event twice would
				// fail too. The flickering icon is the visible side of the same request.
				return Listener->Calls == 1 && W.Npc->Icon->bFlickering;
			},
			[](FScriptingWorld& W) {
				// The player is a valid actor that lacks the backup target, which is a different
				// path from the null actor on the next line.
				L::RequestBackup(W.Player, true);
				L::RequestBackup(nullptr, true);
				return !W.Npc->Icon->bFlickering;
			}},
		{"RequestSpawnedActor",
			[](FScriptingWorld& W) {
				W.Npc->SpawnPoint->SpawnActorClass = APawn::StaticClass();
				// Spawned directly on the component, so the library call only has to report the
				// existing actor. A call that spawned another one would return a different pointer
				// and fail.
				AActor* Spawned = W.Npc->SpawnPoint->SpawnActor();
				// The null test comes first because a failed spawn and a failed lookup would
				// otherwise compare equal as two nulls.
				return Spawned && L::RequestSpawnedActor(W.Player, W.Npc) == Spawned;
			},
			[](FScriptingWorld& W) { return L::RequestSpawnedActor(W.Player, W.Player) == nullptr && L::RequestSpawnedActor(W.Player, nullptr) == nullptr; }},
		{"RequestTalkInAITalkManager",
			[](FScriptingWorld& W) {
				// A member of a group registered with the talk manager says the line.
				W.Npc->Tags.Add(TEXT("GROUP_Scripted"));
				// The order matters: the tag goes on the NPC first, then the group component sets
				// itself up, and only then is its GroupTag handed to the talk manager. The last
				// check looks the group up under that same tag.
				W.NpcController->AIGroupComponent->TryToInitLeader();
				UAITalkManager* Talks = UPawnFunctionLibrary::GetAITalkManager(W.Player);
				Talks->RegisterActor(W.Npc, W.NpcController->AIGroupComponent->GroupTag, true, true, true, true, true, true, true);
				// The sound needs a length above zero so that the line counts as still being
				// spoken; with 1 second and no tick in between, it can't have run out by the time
				// of the check.
				L::RequestTalkInAITalkManager(W.Player, W.Npc, MakeSound(1.f), false);
				return Talks->IsSpeaking(W.Npc) && Talks->IsGroupTalking(TEXT("GROUP_Scripted"));
			},
			[](FScriptingWorld& W) {
				// Without a group the actor says nothing; without a world context nothing is asked.
				UAITalkManager* Talks = UPawnFunctionLibrary::GetAITalkManager(W.Player);
				L::RequestTalkInAITalkManager(W.Player, W.Npc, MakeSound(1.f), false);
				L::RequestTalkInAITalkManager(nullptr, W.Npc, MakeSound(1.f), false);
				// The manager itself must exist here, so that the silence is due to the
				// unregistered actor and not to a world that has no talk manager.
				return Talks && !Talks->IsSpeaking(W.Npc) && UPawnFunctionLibrary::GetAITalkManager(nullptr) == nullptr;
			}},
		{"ReleaseGunnerFromTurret",
			[](FScriptingWorld& W) {
				AScriptingTestNPC* Turret = W.SpawnNpc(AEnemyTurretWithGunnerController::StaticClass(), FVector(0.0, 800.0, 0.0));
				auto* TurretController = Cast<AEnemyTurretWithGunnerController>(Turret->GetController());
				// The link is set by hand, without any boarding logic, so the case covers only the
				// release. The NPC serves as the gunner; the turret is a second NPC that runs the
				// turret controller.
				TurretController->Gunner = W.Npc;
				L::ReleaseGunnerFromTurret(Turret);
				return TurretController->Gunner == nullptr;
			},
			[](FScriptingWorld& W) {
				// A turret under another controller class keeps its gunner.
				AScriptingTestNPC* Turret = W.SpawnNpc(AEnemyTurretWithGunnerController::StaticClass(), FVector(0.0, 800.0, 0.0));
				auto* TurretController = Cast<AEnemyTurretWithGunnerController>(Turret->GetController());
				TurretController->Gunner = W.Npc;
				// The pawn passed in is the gunner, not the turret. Its controller isn't the
				// turret's, so the call finds nothing to release even though this very pawn is
				// linked to a turret.
				L::ReleaseGunnerFromTurret(W.Npc);
				L::ReleaseGunnerFromTurret(nullptr);
				return TurretController->Gunner == W.Npc;
			}},
		{"SetForcedShootingAtLocation",
			[](FScriptingWorld& W) {
				L::SetForcedShootingAtLocation(W.Npc, FVector(1.0, 2.0, 3.0), true, 4.f, W.Npc->Weapons, EShootingType::VE_Automatic);
				const FIdleLookAtData& Record = W.NpcController->GetIdleLookAtData();
				// The time can be compared exactly: 4 is stored as given and nothing has ticked
				// yet. The weapon must appear in the saved settings at the same time as its
				// control scheme moves to Scripts, because the saved entry is what records the
				// state before the takeover.
				return Record.AimMode == EIdleLookAtAimMode::PawnSpaceLocation && Record.Location == FVector(1.0, 2.0, 3.0) &&
					Record.RequestState == EIdleLookAtRequestState::FakeShooting && Record.TimeLeft == 4.f && Record.SavedWeaponSettings.Num() == 1 &&
					Record.SavedWeaponSettings.Contains(W.Npc->Weapons.Get()) && W.Npc->Weapons->WeaponControlScheme == EGameplaySystemControlScheme::Scripts;
			},
			[](FScriptingWorld& W) {
				// The player (a player controller's pawn), an NPC of the engine's AI controller, no pawn.
				for (APawn* Other : {static_cast<APawn*>(W.Player), static_cast<APawn*>(EngineControlledNpc(W)), static_cast<APawn*>(nullptr)})
				{
					// The casts in the list give its elements one common type; without them the
					// range can't be deduced from mixed pawn types and a null. The list is built
					// once, so a single engine-controlled NPC is spawned for the whole loop.
					L::SetForcedShootingAtLocation(Other, FVector::OneVector, false, 1.f, nullptr, EShootingType::VE_Manual);
				}
				// The world's regular NPC has a suitable controller, so an idle record there shows
				// that none of the three calls was redirected to it.
				return !W.NpcController->GetIdleLookAtData().IsActive();
			}},
		{"SetForcedShootingAtTarget",
			[](FScriptingWorld& W) {
				// No weapon component is passed this time, and the request must still be recorded
				// with its target and time.
				L::SetForcedShootingAtTarget(W.Npc, W.Player, 2.f, nullptr, EShootingType::VE_BurstTime);
				const FIdleLookAtData& Record = W.NpcController->GetIdleLookAtData();
				return Record.AimMode == EIdleLookAtAimMode::Target && Record.Target.Get() == W.Player && Record.TimeLeft == 2.f;
			},
			[](FScriptingWorld& W) {
				// The player (a player controller's pawn), an NPC of the engine's AI controller, no pawn.
				for (APawn* Other : {static_cast<APawn*>(W.Player), static_cast<APawn*>(EngineControlledNpc(W)), static_cast<APawn*>(nullptr)})
				{
					L::SetForcedShootingAtTarget(Other, W.Player, 1.f, nullptr, EShootingType::VE_Manual);
				}
				return !W.NpcController->GetIdleLookAtData().IsActive();
			}},
		{"SetForcedShootingAtTargetPrecisely",
			[](FScriptingWorld& W) {
				L::SetForcedShootingAtTargetPrecisely(W.Npc, W.Player, true, 5, 0.25f, W.Npc->Weapons);
				// Precise requests go into a list of their own, one entry per request, unlike the
				// single target or location kept directly in the record by the cases above.
				const auto& Precise = W.NpcController->GetIdleLookAtData().PreciseEntries;
				// All 5 shots are still left because nothing has ticked since the request. The
				// delay of 0.25 is exactly representable in binary and can be compared with ==.
				return Precise.Num() == 1 && Precise[0].Target.Get() == W.Player && Precise[0].bPerfectAim && Precise[0].ShotsLeft == 5 &&
					Precise[0].DelayBetweenShots == 0.25f && Precise[0].WeaponComponent.Get() == W.Npc->Weapons;
			},
			[](FScriptingWorld& W) {
				// The player (a player controller's pawn), an NPC of the engine's AI controller, no pawn.
				for (APawn* Other : {static_cast<APawn*>(W.Player), static_cast<APawn*>(EngineControlledNpc(W)), static_cast<APawn*>(nullptr)})
				{
					L::SetForcedShootingAtTargetPrecisely(Other, W.Player, true, 1, 0.f, nullptr);
				}
				return !W.NpcController->GetIdleLookAtData().IsActive();
			}},
		{"SetForcedShootingWithGunOffset",
			[](FScriptingWorld& W) {
				// FRotator takes pitch, yaw, roll, so the gun is turned 30 degrees in yaw. The
				// true before the shooting type is what shows up as bWaitForLookAt.
				L::SetForcedShootingWithGunOffset(W.Npc, FRotator(0.0, 30.0, 0.0), 3.f, nullptr, true, EShootingType::VE_Manual);
				const FIdleLookAtData& Record = W.NpcController->GetIdleLookAtData();
				return Record.bGunOffsetMode && Record.GunOffset == FRotator(0.0, 30.0, 0.0) && Record.bWaitForLookAt;
			},
			[](FScriptingWorld& W) {
				// The player (a player controller's pawn), an NPC of the engine's AI controller, no pawn.
				for (APawn* Other : {static_cast<APawn*>(W.Player), static_cast<APawn*>(EngineControlledNpc(W)), static_cast<APawn*>(nullptr)})
				{
					L::SetForcedShootingWithGunOffset(Other, FRotator::ZeroRotator, 1.f, nullptr, false, EShootingType::VE_Manual);
				}
				return !W.NpcController->GetIdleLookAtData().IsActive();
			}},
		{"StopForcedShooting",
			[](FScriptingWorld& W) {
				// Started on the controller directly, so there is something to stop and the
				// library's own start calls stay out of the case.
				W.NpcController->SetFakeShootTarget(W.Player, 5.f, nullptr, EShootingType::VE_Manual);
				L::StopForcedShooting(W.Npc, true);
				const FIdleLookAtData& Record = W.NpcController->GetIdleLookAtData();
				// The record isn't simply reset: it ends in the state Cleared, with no saved
				// weapon settings left over.
				return Record.SavedWeaponSettings.IsEmpty() && Record.RequestState == EIdleLookAtRequestState::Cleared;
			},
			[](FScriptingWorld& W) {
				W.NpcController->SetFakeShootTarget(W.Player, 5.f, nullptr, EShootingType::VE_Manual);
				L::StopForcedShooting(W.Player, true);
				L::StopForcedShooting(EngineControlledNpc(W), true);
				// Still FakeShooting after both calls: stopping applies to the pawn that was
				// passed, and a pawn without the game's AI controller doesn't end the request of
				// another one.
				return W.NpcController->GetIdleLookAtData().RequestState == EIdleLookAtRequestState::FakeShooting;
			}},
		{"StopForcedShootingPrecisely",
			[](FScriptingWorld& W) {
				// The stopped entry hands its weapon back and stays listed until it is removed.
				const EGameplaySystemControlScheme Own = W.Npc->Weapons->WeaponControlScheme;
				W.NpcController->SetPreciseFakeShootTarget(W.Player, false, 3, 0.1f, W.Npc->Weapons);
				// A second entry without a weapon component, so the case can show that stopping by
				// weapon leaves the length of the list at 2.
				W.NpcController->SetPreciseFakeShootTarget(W.Player, false, 3, 0.1f, nullptr);
				// Sampled before the stop. Without it, the final comparison with Own would also
				// pass if the weapon had never been taken over.
				const bool bTaken = W.Npc->Weapons->WeaponControlScheme == EGameplaySystemControlScheme::Scripts;
				L::StopForcedShootingPrecisely(W.Npc, W.Npc->Weapons, false);
				return bTaken && W.NpcController->GetIdleLookAtData().PreciseEntries.Num() == 2 && W.Npc->Weapons->WeaponControlScheme == Own;
			},
			[](FScriptingWorld& W) {
				W.NpcController->SetPreciseFakeShootTarget(W.Player, false, 3, 0.1f, W.Npc->Weapons);
				L::StopForcedShootingPrecisely(nullptr, W.Npc->Weapons, false);
				// The weapon is valid but the pawn is null. The entry must survive and the weapon
				// must stay under Scripts, so the weapon component alone isn't enough to find the
				// request.
				return W.NpcController->GetIdleLookAtData().PreciseEntries.Num() == 1
					&& W.Npc->Weapons->WeaponControlScheme == EGameplaySystemControlScheme::Scripts;
			}},
		{"OwnerActivateWithValidate",
			[](FScriptingWorld& W) {
				L::OwnerActivateWithValidate(W.Npc, false);
				// Kept in a local because the next call turns the owner back on; both directions
				// are tested on one component.
				const bool bOff = !W.Npc->Activation->IsOwnerActive();
				L::OwnerActivateWithValidate(W.Npc, true);
				return bOff && W.Npc->Activation->IsOwnerActive();
			},
			[](FScriptingWorld& W) {
				// The game state is an actor without an activation component, so this covers a
				// failed component lookup, while the next line covers the null actor.
				L::OwnerActivateWithValidate(W.GameState, false);
				L::OwnerActivateWithValidate(nullptr, false);
				return W.Npc->Activation->IsOwnerActive();
			}},

		{"EnablePlayerPostProcessess",
			[](FScriptingWorld& W) {
				// The player is the outer, which makes the component one of the player's own; that
				// is how a call that knows only the player can find it.
				UPostProcessComponent* PostProcess = NewObject<UPostProcessComponent>(W.Player);
				PostProcess->RegisterComponent();
				// Any weight other than the default 1 will do: it shows that the value put aside
				// is the one found on the component and not a constant.
				PostProcess->BlendWeight = 0.6f;
				L::EnablePlayerPostProcessess(W.Player, false);
				// FindRef returns 0 for a missing key, so getting 0.6 also proves that an entry
				// exists. The old weight has to be kept somewhere because the component's own
				// value is now 0.
				return PostProcess->BlendWeight == 0.f && W.Player->PostProcessBlendWeights.FindRef(PostProcess) == 0.6f;
			},
			[](FScriptingWorld& W) {
				UPostProcessComponent* PostProcess = NewObject<UPostProcessComponent>(W.Player);
				PostProcess->RegisterComponent();
				L::EnablePlayerPostProcessess(nullptr, false);
				return PostProcess->BlendWeight == 1.f && W.Player->PostProcessBlendWeights.IsEmpty();
			}},
		{"EnableDisarmPlayerMode",
			[](FScriptingWorld& W) {
				L::SpawnWeaponAndAddToBackpack(W.Player, AScriptingTestRifle::StaticClass(), false);
				// Fetched before disarming, so the check follows the weapon itself and doesn't
				// depend on what the slot holds afterwards.
				AWeapon* Kept = W.Backpack->GetWeaponInAliasSlot(0);
				L::EnableDisarmPlayerMode(W.Player, true);
				return Kept && Kept->bIsDisarmed;
			},
			[](FScriptingWorld& W) {
				L::SpawnWeaponAndAddToBackpack(W.Player, AScriptingTestRifle::StaticClass(), false);
				AWeapon* Kept = W.Backpack->GetWeaponInAliasSlot(0);
				L::EnableDisarmPlayerMode(nullptr, true);
				return Kept && !Kept->bIsDisarmed;
			}},
		{"TeleportPlayer",
			[](FScriptingWorld& W) {
				L::TeleportPlayer(W.Player, W.Npc);
				// Compared within 0.01 units, as placing the character may introduce small
				// rounding. The negative half uses exact equality, because a player who isn't
				// moved keeps the identical location.
				return W.Player->GetActorLocation().Equals(W.Npc->GetActorLocation(), 0.01);
			},
			[](FScriptingWorld& W) {
				const FVector Before = W.Player->GetActorLocation();
				// The context and the destination are dropped in turn, so each missing argument is
				// shown to be enough on its own to stop the teleport.
				L::TeleportPlayer(nullptr, W.Npc);
				L::TeleportPlayer(W.Player, nullptr);
				return W.Player->GetActorLocation() == Before;
			}},
		{"TeleportNPC",
			[](FScriptingWorld& W) {
				// This actor only marks a destination, 700 units along negative Y, and is spawned
				// without a controller class.
				AActor* Target = W.SpawnNpc(nullptr, FVector(0.0, -700.0, 0.0));
				L::TeleportNPC(W.Npc, Target, false);
				return W.Npc->GetActorLocation().Equals(Target->GetActorLocation(), 0.01);
			},
			[](FScriptingWorld& W) {
				const FVector Before = W.Npc->GetActorLocation();
				L::TeleportNPC(W.Npc, nullptr, true);
				L::TeleportNPC(nullptr, W.Player, true);
				return W.Npc->GetActorLocation() == Before;
			}},
		{"SpawnWeaponAndAddToBackpack",
			[](FScriptingWorld& W) {
				ABackpackItem* Item = L::SpawnWeaponAndAddToBackpack(W.Player, AScriptingTestRifle::StaticClass(), false);
				return Item && W.Backpack->GetItemAmount(AScriptingTestRifle::StaticClass()) == 1;
			},
			[](FScriptingWorld& W) {
				// Besides the two null results, the backpack must have no slots at all, so a
				// refused call leaves nothing half added behind.
				return !L::SpawnWeaponAndAddToBackpack(nullptr, AScriptingTestRifle::StaticClass(), false) &&
					!L::SpawnWeaponAndAddToBackpack(W.Player, nullptr, false) && W.Backpack->Slots.IsEmpty();
			}},
		{"AddItemWithConsole",
			[](FScriptingWorld& W) {
				L::AddItemWithConsole(W.Player, 2, TEXT("Medkit"), false);
				// The amount and name arrive as one console-style text, 2 and Medkit becoming "Add
				// 2 Medkit". Comparing the whole array also rejects a repeated or additional
				// command.
				return W.Controller->ItemCommands == TArray<FString>{TEXT("Add 2 Medkit")};
			},
			[](FScriptingWorld& W) {
				L::AddItemWithConsole(nullptr, 2, TEXT("Medkit"), false);
				return W.Controller->ItemCommands.IsEmpty();
			}},

		// ---- Cutscenes ----
		{"PlayCutscene",
			[](FScriptingWorld& W) {
				// Given a fixed name because the recording player logs the name of its source; an
				// automatic name couldn't be matched against the expected text below.
				UMovieSceneSequencePlayer* Source = NewObject<UMovieSceneSequencePlayer>(GetTransientPackage(), TEXT("IntroSequencePlayer"));
				L::PlayCutscene(W.Player, ScriptingTestSupport::RecordingCutscenePlayerClass(), Source, true);
				// The log is compared as a whole, so exactly one playback with the right source
				// and the flag true is accepted.
				return Calls() == TArray<FString>{TEXT("PlayCutscene(IntroSequencePlayer,true)")};
			},
			[](FScriptingWorld&) {
				UMovieSceneSequencePlayer* Source = NewObject<UMovieSceneSequencePlayer>(GetTransientPackage());
				L::PlayCutscene(nullptr, ScriptingTestSupport::RecordingCutscenePlayerClass(), Source, true);
				return Calls().IsEmpty();
			}},
	};

	for (const FTargetCase& Case : Cases)
	{
		// Stays in force for both blocks below, so a failure in either half carries the row's
		// name.
		SCOPED_TRACE(Case.Name);
		{
			// The braces end this world's life before the next one is built, so two worlds never
			// exist side by side and the negative half starts from untouched objects.
			FScriptingWorld W;
			// A world that isn't ready ends the whole test here, since ASSERT returns from the
			// function. A failed predicate uses EXPECT instead, and the remaining rows still run.
			ASSERT_TRUE(W.IsReady()) << *W.Describe();
			EXPECT_TRUE(Case.Reaches(W));
		}
		{
			FScriptingWorld W;
			ASSERT_TRUE(W.IsReady());
			EXPECT_TRUE(Case.IgnoresMissingTarget(W));
		}
	}
}

// Without the game's classes (the engine's game mode and state, a plain pawn) every call that
// needs them is a no-op with its neutral value.
TEST(ScriptingTargets, EngineBaseClassesGiveTheNeutralValues)
{
	// A plain test world and not FScriptingWorld. The context below is valid and leads to a real
	// world, so the lookups get further than with null and fail only when the game's own classes
	// aren't found.
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	APlayerController* Controller = World.GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	const UObject* Context = Controller;
	const TSubclassOf<AObjective> Objective = AScriptingTestObjective::StaticClass();

	// Returns nothing to check, so the two lines that follow show its lack of effect: no object
	// can be fetched, and the state is still Inactive.
	L::ActivateObjective(Objective, Context);
	EXPECT_EQ(L::GetObjective(Objective, Context), nullptr);
	EXPECT_EQ(L::GetObjectiveState(Objective, Context), EObjectiveState::Inactive);
	EXPECT_FALSE(L::CheckObjectiveStage(Context, 0, Objective));
	EXPECT_EQ(L::GetActivePresetClass(Context), nullptr);
	const FPlayerContextPresetData Neutral = L::GetActivePresetSettings(Context);
	// The neutral settings are permissive: abilities and UI parts are on, while restrictions and
	// special modes are off. Callers without a player context therefore see a player who may do
	// everything, not one who is locked down.
	EXPECT_TRUE(Neutral.bWeaponEnabled && Neutral.bMovementEnabled && Neutral.bInputEnabled && Neutral.bMeleeAttackEnabled);
	EXPECT_TRUE(Neutral.bObjectiveMarkersEnabled && Neutral.bLootInfoEnabled && Neutral.bHudEnabled && Neutral.bTextsEnabled &&
		Neutral.bOverlaysEnabled && Neutral.bCombatHUDEnabled);
	EXPECT_FALSE(Neutral.bUseWeaponEnabledSpecialAnimation || Neutral.bImmortalityEnabled || Neutral.bFlashlightDisabled ||
		Neutral.bReleaseGrabbedObject || Neutral.bDetectiveModeDisabled || Neutral.bFrameEnabled);
	EXPECT_EQ(L::SpawnWeaponAndAddToBackpack(Context, nullptr, true), nullptr);

	// The engine's plain pawn stays where it is: it is not an FPP character.
	APawn* Pawn = Controller->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	// Taken before the calls as the reference for the last check. The target below stands at X =
	// 300, so a teleport that did go through would show.
	const FVector Before = Pawn->GetActorLocation();
	AActor* Target = World.Spawn<AScriptingTestNPC>(AScriptingTestNPC::StaticClass(), FTransform(FVector(300.0, 0.0, 0.0)));
	L::TeleportPlayer(Context, Target);
	// From here on the calls return nothing that could be checked. They have to run to the end
	// with a controller and pawn that lack the game's members, and the pawn must not have moved.
	L::MinigameMode(Context, true);
	L::EnablePlayerPostProcessess(Context, false);
	L::EnableDisarmPlayerMode(Context, true);
	L::InvertPlayerMovement(Context, true, true);
	L::AddItemWithConsole(Context, 1, TEXT("Medkit"), false);
	EXPECT_EQ(Pawn->GetActorLocation(), Before);
}

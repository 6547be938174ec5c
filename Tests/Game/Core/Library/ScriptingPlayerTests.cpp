// The scripting library's player-side algorithms on the game's world: the DEFAULT switches of
// the context calls, post-process weights kept and given back, the disarm mode over the alias
// slots, teleports, weapons spawned into the backpack, the item cheats through the console,
// the cutscene widget and objectives found against created.

#include "Blueprint/UserWidget.h"
#include "Components/PostProcessComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "LevelSequence/MovieSceneSequencePlayer.h"
#include "ScriptingTestSupport.h"
#include "Player/FPPHealthComponent.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"
#include "Weapons/FPPWeaponComponent.h"

#include <gtest/gtest.h>

using L = UGameplayScriptingFunctionLibrary;
using ScriptingTestSupport::Calls;

// Each test gets a new FScriptingWorld with the player, controller, HUD, backpack and NPC it works
// on. Calls() lies outside the fixture: a test that has made calls of its own resets it before the
// ones it wants to compare.
class ScriptingPlayerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		W = MakeUnique<FScriptingWorld>();
		ASSERT_TRUE(W->IsReady()) << *W->Describe();
	}

	// Ends the world before the fixture itself goes. It runs also after a failed SetUp, where
	// Reset on an empty pointer does nothing.
	void TearDown() override { W.Reset(); }

	UPostProcessComponent* AddPostProcess(float Weight) const
	{
		// The player as outer makes it the owner of the component, which is how a search over the
		// player's components can find it. The weight is written after registering, so the value
		// asked for is the one that stays.
		UPostProcessComponent* PostProcess = NewObject<UPostProcessComponent>(W->Player);
		PostProcess->RegisterComponent();
		PostProcess->BlendWeight = Weight;
		return PostProcess;
	}

	TUniquePtr<FScriptingWorld> W;
};

// A DEFAULT switch must keep the present state, not reset it, so the test starts from a state that
// differs from the normal one in the HUD, the weapon and the movement.
TEST_F(ScriptingPlayerTest, DefaultSwitchesLeaveTheirElementsAndOnlyTheBasePresetIsSet)
{
	using S = ESwitchWithDefault;
	// A combined preset first, so the reset to the base preset class shows.
	L::SetPlayerContextPreset(W->Player, UScriptingTestCutscenePreset::StaticClass());
	ASSERT_EQ(L::GetActivePresetClass(W->Player), UScriptingTestCutscenePreset::StaticClass());
	// Mixed flags on purpose: with all three equal, a call that swapped or reset them could pass
	// unnoticed.
	W->HUD->ShowHUD(true, false, true);
	// Taken under the cutscene preset, so it holds the weapon and the movement as switched off.
	// The comparison further down relies on that.
	const FPlayerContextPresetData Before = L::GetActivePresetSettings(W->Player);
	Calls().Reset();

	// Two things are told apart here: the active class falls back to the base preset, but no
	// element is touched, so the record of calls stays empty.
	L::ModifyPlayerUIContext(W->Player, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT);
	EXPECT_EQ(L::GetActivePresetClass(W->Player), UPlayerContextPreset::StaticClass());
	EXPECT_TRUE(Calls().IsEmpty());
	// The HUD's own flags were re-sent unchanged.
	EXPECT_TRUE(W->HUD->IsShowingOverlays());
	EXPECT_FALSE(W->HUD->IsShowingHud());
	EXPECT_TRUE(W->HUD->IsShowingTexts());

	// Weapon options without a weapon switch count for nothing.
	L::ModifyPlayerContext(W->Player, S::DEFAULT, S::ENABLE, S::ENABLE, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::DEFAULT, S::ENABLE, S::DEFAULT);
	const FPlayerContextPresetData After = L::GetActivePresetSettings(W->Player);
	EXPECT_EQ(After.bWeaponEnabled, Before.bWeaponEnabled);
	EXPECT_EQ(After.bMovementEnabled, Before.bMovementEnabled);
	// The weapon was put away by the cutscene preset. The two weapon options are enabled in the
	// call, but the weapon switch before them is DEFAULT, so it stays away.
	EXPECT_TRUE(W->Player->WeaponComponent->bNoWeaponMode);
	EXPECT_EQ(W->Player->GetCharacterMovement()->MovementMode, MOVE_None);

	// Each switched element follows its switch; the others stay.
	struct FCase
	{
		const char* Name;
		S Weapon;
		S Movement;
		S Immortality;
		bool bWeapon;
		bool bMovement;
		bool bImmortal;
	};
	// The order of the rows matters, as each starts from the state the one before has left.
	// "movement back" expects the weapon on because the first row enabled it, and "immortal"
	// expects both. Moving or removing a row changes what the later ones must expect.
	const FCase Cases[] = {
		{"weapon back", S::ENABLE, S::DEFAULT, S::DEFAULT, true, false, false},
		{"movement back", S::DEFAULT, S::ENABLE, S::DEFAULT, true, true, false},
		{"immortal", S::DEFAULT, S::DEFAULT, S::ENABLE, true, true, true},
		{"all off", S::DISABLE, S::DISABLE, S::DISABLE, false, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		L::ModifyPlayerContext(W->Player, Case.Weapon, S::DEFAULT, S::DEFAULT, Case.Movement, S::DEFAULT, Case.Immortality, S::DEFAULT, S::DEFAULT,
			S::DEFAULT, S::DEFAULT);
		const FPlayerContextPresetData Now = L::GetActivePresetSettings(W->Player);
		EXPECT_EQ(Now.bWeaponEnabled, Case.bWeapon);
		// Each switch is checked twice, in the settings the library reports and on the component
		// that carries it out, so the two cannot drift apart unnoticed. Immortality is stored the
		// other way round on the component: immortal means that health cannot be decreased.
		EXPECT_EQ(!W->Player->WeaponComponent->bNoWeaponMode, Case.bWeapon);
		EXPECT_EQ(Now.bMovementEnabled, Case.bMovement);
		EXPECT_EQ(W->Player->GetCharacterMovement()->MovementMode != MOVE_None, Case.bMovement);
		EXPECT_EQ(Now.bImmortalityEnabled, Case.bImmortal);
		EXPECT_EQ(!W->Player->HealthComponent->bCanHealthBeDecreased, Case.bImmortal);
	}
}

// Two reasons for a context call to do nothing: the preset is only one of the base classes, or the
// manager is not active.
TEST_F(ScriptingPlayerTest, ContextCallsWaitForTheManagerToBeActiveAndRefuseTheBasePresets)
{
	EXPECT_TRUE(W->bManagerActiveAfterPossession);
	L::SetPlayerContextPreset(W->Player, UPlayerContextPreset::StaticClass());
	L::SetPlayerGameplayContextPreset(W->Player, UPlayerGameplayContextPreset::StaticClass());
	L::SetPlayerUIContextPreset(W->Player, UPlayerUIContextPreset::StaticClass());
	// No call was recorded, and HUD and input are still on, so none of the three base presets was
	// applied.
	EXPECT_TRUE(Calls().IsEmpty());
	EXPECT_TRUE(W->HUD->IsShowingHud());
	EXPECT_TRUE(L::GetActivePresetSettings(W->Player).bInputEnabled);

	W->Manager->Deactivate();
	L::SetPlayerContextPreset(W->Player, UScriptingTestCutscenePreset::StaticClass());
	L::CustomPlayerUIContext(W->Player, true, true, true, false, false, false, false);
	// Neither the preset nor the custom UI call gets through while the manager is inactive; the
	// active class is still the base one.
	EXPECT_EQ(L::GetActivePresetClass(W->Player), UPlayerContextPreset::StaticClass());
	EXPECT_TRUE(W->HUD->IsShowingHud());
	EXPECT_TRUE(Calls().IsEmpty());

	// The next possession activates it again.
	W->Controller->OnPawnPossessed.Broadcast(W->Player);
	// The same call that had no effect above now works, which shows that the possession made the
	// difference and not the preset.
	L::SetPlayerContextPreset(W->Player, UScriptingTestCutscenePreset::StaticClass());
	EXPECT_EQ(L::GetActivePresetClass(W->Player), UScriptingTestCutscenePreset::StaticClass());
	EXPECT_FALSE(W->HUD->IsShowingHud());
}

TEST_F(ScriptingPlayerTest, PostProcessWeightsAreStoredAndRestored)
{
	// Two different weights, so that a restore which mixed up the components or used one common
	// value would fail.
	UPostProcessComponent* Grade = AddPostProcess(0.8f);
	UPostProcessComponent* Blur = AddPostProcess(0.25f);

	L::EnablePlayerPostProcessess(W->Player, false);
	EXPECT_FLOAT_EQ(Grade->BlendWeight, 0.f);
	EXPECT_FLOAT_EQ(Blur->BlendWeight, 0.f);
	// The weights are kept on the player, by component. FindRef gives zero for a missing key, so
	// 0.8 also proves that the entry exists.
	EXPECT_FLOAT_EQ(W->Player->PostProcessBlendWeights.FindRef(Grade), 0.8f);

	// Never stored: left alone when the others come back.
	UPostProcessComponent* Late = AddPostProcess(0.5f);
	Late->BlendWeight = 0.5f;
	// Makes sure that there is no entry for this component, whatever adding it may have done. The
	// restore then finds nothing for it and must leave its 0.5 alone instead of writing a zero.
	W->Player->PostProcessBlendWeights.Remove(Late);
	L::EnablePlayerPostProcessess(W->Player, true);
	EXPECT_FLOAT_EQ(Grade->BlendWeight, 0.8f);
	EXPECT_FLOAT_EQ(Blur->BlendWeight, 0.25f);
	EXPECT_FLOAT_EQ(Late->BlendWeight, 0.5f);

	// Off twice: the second call stores the zeros of the first, so on brings back zero.
	L::EnablePlayerPostProcessess(W->Player, false);
	// Grade traced through the three calls: the first stores 0.8 and sets 0, the second stores
	// that 0 over the 0.8, and the third brings the 0 back.
	L::EnablePlayerPostProcessess(W->Player, false);
	L::EnablePlayerPostProcessess(W->Player, true);
	EXPECT_FLOAT_EQ(Grade->BlendWeight, 0.f);
	EXPECT_FLOAT_EQ(Blur->BlendWeight, 0.f);

	// The minigame switches them with the HUD.
	Grade->BlendWeight = 0.7f;
	// Grade was left at zero by the block above, so it gets a weight again first; otherwise
	// switched off and given back would look the same.
	L::MinigameMode(W->Player, true);
	EXPECT_FLOAT_EQ(Grade->BlendWeight, 0.f);
	EXPECT_FALSE(W->HUD->IsShowingHud());
	L::MinigameMode(W->Player, false);
	EXPECT_FLOAT_EQ(Grade->BlendWeight, 0.7f);
	EXPECT_TRUE(W->HUD->IsShowingHud() && W->HUD->IsShowingTexts() && W->HUD->IsShowingOverlays());
	// One call for each switch, hiding first and then showing, with nothing sent twice.
	EXPECT_EQ(Calls(), (TArray<FString>{TEXT("SetDetectionVisibility(false)"), TEXT("SetDetectionVisibility(true)")}));
}

// The mode moves the player to the weapon in the second alias slot while the first is marked as
// disarmed, and back again when it ends.
TEST_F(ScriptingPlayerTest, DisarmModeHoldsTheSecondSlotAndGivesTheFirstBack)
{
	// The order of the two spawns decides the slots: the first weapon takes alias slot 0, the
	// second slot 1.
	ABackpackItem* FirstItem = L::SpawnWeaponAndAddToBackpack(W->Player, AScriptingTestRifle::StaticClass(), false);
	ABackpackItem* SecondItem = L::SpawnWeaponAndAddToBackpack(W->Player, AScriptingTestOtherRifle::StaticClass(), false);
	AWeapon* First = W->Backpack->GetWeaponInAliasSlot(0);
	AWeapon* Second = W->Backpack->GetWeaponInAliasSlot(1);
	ASSERT_EQ(First, FirstItem);
	ASSERT_EQ(Second, SecondItem);
	// An index without a weapon gives null, and so does a negative one, so callers can ask without
	// checking the index first.
	EXPECT_EQ(W->Backpack->GetWeaponInAliasSlot(2), nullptr);
	EXPECT_EQ(W->Backpack->GetWeaponInAliasSlot(-1), nullptr);
	UScriptingDisarmListener* Listener = NewObject<UScriptingDisarmListener>(GetTransientPackage());
	W->Player->WeaponComponent->OnPlayerDisarm.AddDynamic(Listener, &UScriptingDisarmListener::OnPlayerDisarm);

	L::EnableDisarmPlayerMode(W->Player, true);
	EXPECT_TRUE(First->bIsDisarmed);
	EXPECT_FALSE(Second->bIsDisarmed);
	// The holder switches, through the put-away of the weapon in hand.
	W->World.Step(6);
	// The switch is not done when the call returns; the steps give it time. Weapon component and
	// backpack each keep a current weapon, and both have to name the same one in the end.
	EXPECT_EQ(W->Player->WeaponComponent->CurrentWeapon, Second);
	EXPECT_EQ(W->Backpack->CurrentWeapon, Second);

	L::EnableDisarmPlayerMode(W->Player, false);
	EXPECT_FALSE(First->bIsDisarmed);
	W->World.Step(6);
	EXPECT_EQ(W->Player->WeaponComponent->CurrentWeapon, First);
	EXPECT_EQ(W->Backpack->CurrentWeapon, First);
	// One event for each change of the mode, with its new value. This is checked before the mode
	// is switched on again below, which would be free to add another.
	EXPECT_EQ(Listener->Heard, (TArray<bool>{true, false}));

	// With only the first slot filled, disarming leaves the player empty-handed.
	W->Backpack->SlotAliases[1] = FBackpackSlot();
	// The second alias slot has just been emptied, so there is no weapon to change to. The first
	// is put away and hidden all the same, and still marked as disarmed.
	L::EnableDisarmPlayerMode(W->Player, true);
	W->World.Step(6);
	EXPECT_FALSE(W->Player->WeaponComponent->HasWeaponEquipped());
	EXPECT_TRUE(First->IsHidden());
	EXPECT_EQ(W->Backpack->CurrentWeapon, nullptr);
	EXPECT_TRUE(First->bIsDisarmed);
}

TEST_F(ScriptingPlayerTest, TeleportsLandOnTheTargetsRootOrTheOrigin)
{
	AScriptingTestNPC* Marker = W->SpawnNpc(nullptr, FVector(800.0, 300.0, 150.0));
	Marker->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	// A plain actor has no root component and therefore no place of its own. It stands in for a
	// target without a transform.
	AActor* Rootless = W->World.Spawn<AActor>();
	ASSERT_EQ(Rootless->GetRootComponent(), nullptr);

	L::TeleportPlayer(W->Player, Marker);
	EXPECT_TRUE(W->Player->GetActorLocation().Equals(FVector(800.0, 300.0, 150.0), 0.01));
	EXPECT_NEAR(W->Player->GetActorRotation().Yaw, 90.0, 0.01);
	// The control rotation is checked besides the actor's, as the player's view follows the
	// controller and would otherwise still look the old way.
	EXPECT_NEAR(W->Controller->GetControlRotation().Yaw, 90.0, 0.01);

	// A target without a root is not refused: the player lands on the world's origin with a zero
	// rotation.
	L::TeleportPlayer(W->Player, Rootless);
	EXPECT_TRUE(W->Player->GetActorLocation().Equals(FVector::ZeroVector, 0.01));
	EXPECT_TRUE(W->Controller->GetControlRotation().Equals(FRotator::ZeroRotator, 0.01));

	// The NPC gives up its waypoint walks only when asked.
	AActor* Waypoint = W->World.Spawn<AActor>();
	// The same actor in both places is enough, since the test only asks whether each entry is kept
	// or cleared.
	W->NpcController->ForegroundWaypoint = Waypoint;
	W->NpcController->BackgroundWaypoint = Waypoint;
	L::TeleportNPC(W->Npc, Marker, false);
	EXPECT_TRUE(W->Npc->GetActorLocation().Equals(Marker->GetActorLocation(), 0.01));
	EXPECT_EQ(W->NpcController->ForegroundWaypoint, Waypoint);
	// With true as the last argument the foreground and the background walk are both dropped; with
	// false above the waypoint stayed although the NPC was moved.
	L::TeleportNPC(W->Npc, Rootless, true);
	EXPECT_TRUE(W->Npc->GetActorLocation().Equals(FVector::ZeroVector, 0.01));
	EXPECT_EQ(W->NpcController->ForegroundWaypoint, nullptr);
	EXPECT_EQ(W->NpcController->BackgroundWaypoint, nullptr);
}

TEST_F(ScriptingPlayerTest, SpawnedWeaponsGoIntoTheBackpack)
{
	FAmmoTypeSetting Limit;
	// The backpack takes at most 40 rounds of this type. The weapon's default ammunition fills up
	// to that limit, which is where the expected 40 comes from.
	Limit.FixedAmmoLimit = 40;
	W->Backpack->InitAmmoLimits({{EAmmoType::Shotgun, Limit}});

	ABackpackItem* Rifle = L::SpawnWeaponAndAddToBackpack(W->Player, AScriptingTestRifle::StaticClass(), true);
	ASSERT_NE(Rifle, nullptr);
	EXPECT_TRUE(Rifle->GetActorLocation().Equals(FVector::ZeroVector, 0.01));
	EXPECT_EQ(W->Backpack->GetItemAmount(AScriptingTestRifle::StaticClass()), 1);
	EXPECT_EQ(W->Backpack->GetItemAmount(AScriptingTestAmmo::StaticClass()), 40);
	EXPECT_EQ(W->Backpack->GetWeaponInAliasSlot(0), Rifle);

	// A second one of the same class only tops the ammunition up, and its actor goes.
	W->Backpack->Slots.RemoveAll([](const FBackpackSlot& Slot) { return Slot.ItemClass.Get() == AScriptingTestAmmo::StaticClass(); });
	// The ammunition was removed and 15 put in, to make room: from a full 40 a top-up could not be
	// seen. The second rifle then adds the missing 25.
	W->Backpack->AddItemsOfClassToBackpack(AScriptingTestAmmo::StaticClass(), 15, false);
	ABackpackItem* Again = L::SpawnWeaponAndAddToBackpack(W->Player, AScriptingTestRifle::StaticClass(), true);
	// The returned pointer is not null although the actor has been destroyed. Only IsValid tells
	// the two apart, so a null check is not enough for a caller that wants to use the item.
	ASSERT_NE(Again, nullptr);
	EXPECT_FALSE(IsValid(Again));
	EXPECT_EQ(W->Backpack->GetItemAmount(AScriptingTestRifle::StaticClass()), 1);
	EXPECT_EQ(W->Backpack->GetItemAmount(AScriptingTestAmmo::StaticClass()), 40);

	// Without the default ammunition nothing is added with it.
	ABackpackItem* Bare = L::SpawnWeaponAndAddToBackpack(W->Player, AScriptingTestOtherRifle::StaticClass(), false);
	EXPECT_EQ(W->Backpack->GetWeaponInAliasSlot(1), Bare);
	// The ammunition was at its limit already, so the slot of the new weapon is the stronger sign
	// here that the pick-up worked.
	EXPECT_EQ(W->Backpack->GetItemAmount(AScriptingTestAmmo::StaticClass()), 40);

	// An item that is no rifle is spawned and returned, but the backpack takes no such pick-up.
	ABackpackItem* Ammo = L::SpawnWeaponAndAddToBackpack(W->Player, AScriptingTestAmmo::StaticClass(), true);
	ASSERT_NE(Ammo, nullptr);
	// Still 40: the spawned ammunition item was not taken in, although the call returned it.
	EXPECT_EQ(W->Backpack->GetItemAmount(AScriptingTestAmmo::StaticClass()), 40);

	// The item comes back also without a backpack.
	W->GameState->Backpack = nullptr;
	// Stays last, as the game state has lost its backpack from here on.
	EXPECT_NE(L::SpawnWeaponAndAddToBackpack(W->Player, AScriptingTestRifle::StaticClass(), true), nullptr);
}

// The item name becomes part of a console line, so a name that would change the meaning of the
// line must not reach the console at all.
TEST_F(ScriptingPlayerTest, AddItemWithConsoleRunsTheItemCheatsOnThePlayersConsole)
{
	struct FCase
	{
		const char* Why;
		int32 Amount;
		const TCHAR* Item;
		bool bWeapon;
		const TCHAR* Expected;
	};
	// A null expectation means that no command may run. In the second row the amount of 7 is
	// missing from the command, since the weapon cheat takes only the name. The empty name of the
	// last row becomes the None name.
	const FCase Cases[] = {
		{"an item with its amount", 3, TEXT("Medkit"), false, TEXT("Add 3 Medkit")},
		{"a weapon ignores the amount", 7, TEXT("BP_Shotgun"), true, TEXT("AddWeapon BP_Shotgun")},
		{"a name with a space would be two arguments", 1, TEXT("Med kit"), false, nullptr},
		{"a tab too", 1, TEXT("Med\tkit"), true, nullptr},
		{"a separator would start a second command", 1, TEXT("Medkit|Quit"), false, nullptr},
		{"no name", 1, TEXT(""), false, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Why);
		// Cleared in each round, so the comparison below covers exactly the commands of this case:
		// one matching line and no further one.
		W->Controller->ItemCommands.Reset();
		L::AddItemWithConsole(W->Player, Case.Amount, FName(Case.Item), Case.bWeapon);
		if (Case.Expected)
		{
			EXPECT_EQ(W->Controller->ItemCommands, TArray<FString>{Case.Expected});
		}
		else
		{
			EXPECT_TRUE(W->Controller->ItemCommands.IsEmpty()) << *FString::Join(W->Controller->ItemCommands, TEXT(" / "));
		}
	}
}

TEST_F(ScriptingPlayerTest, CutsceneWidgetGoesToTheViewportAndPlaysTheSequence)
{
	// The object gets a fixed name because the recording widget writes the name of its source into
	// the call that is compared below.
	UMovieSceneSequencePlayer* Source = NewObject<UMovieSceneSequencePlayer>(GetTransientPackage(), TEXT("OutroSequencePlayer"));
	L::PlayCutscene(W->Player, ScriptingTestSupport::RecordingCutscenePlayerClass(), Source, false);
	EXPECT_EQ(Calls(), TArray<FString>{TEXT("PlayCutscene(OutroSequencePlayer,false)")});
	TArray<UUserWidget*> Shown;
	// The iterator walks over all living widgets of the class, also ones that were never shown, so
	// only those in the viewport are counted.
	for (TObjectIterator<UCutscenePlayer> It; It; ++It)
	{
		if (It->IsInViewport())
		{
			EXPECT_EQ(It->GetOwningPlayer(), W->Controller);
			Shown.Add(*It);
		}
	}
	EXPECT_EQ(Shown.Num(), 1);

	// No source, no class or a class that is no cutscene player: nothing is made or shown.
	Calls().Reset();
	L::PlayCutscene(W->Player, ScriptingTestSupport::RecordingCutscenePlayerClass(), nullptr, true);
	L::PlayCutscene(W->Player, nullptr, Source, true);
	// A HUD class forced into the cutscene type. TSubclassOf checks the class when it is read and
	// gives null, so this is handled like the missing class before it.
	L::PlayCutscene(W->Player, TSubclassOf<UCutscenePlayer>(ScriptingTestSupport::RecordingPlayerHudClass()), Source, true);
	EXPECT_TRUE(Calls().IsEmpty());
	int32 InViewport = 0;
	for (TObjectIterator<UUserWidget> It; It; ++It)
	{
		// HUD widgets are counted as well, since the wrong class of the last call would otherwise
		// go unnoticed. The expected 1 is the widget from the first, successful call, which is
		// still on the screen.
		InViewport += (It->IsInViewport() && (It->IsA<UCutscenePlayer>() || It->IsA<UFPPHudWidget>())) ? 1 : 0;
	}
	EXPECT_EQ(InViewport, 1);
}

TEST_F(ScriptingPlayerTest, ObjectiveStateOnlyFindsWhileGetObjectiveCreates)
{
	const TSubclassOf<AObjective> Objective = AScriptingTestObjective::StaticClass();
	const TSubclassOf<AObjective> Other = AScriptingTestOtherObjective::StaticClass();

	// An objective that does not exist yet reads as inactive, and asking for its state must not
	// add it to the list.
	EXPECT_EQ(L::GetObjectiveState(Objective, W->Player), EObjectiveState::Inactive);
	EXPECT_TRUE(W->Objectives->Objectives.IsEmpty());

	AObjective* Created = L::GetObjective(Objective, W->Player);
	ASSERT_NE(Created, nullptr);
	EXPECT_EQ(W->Objectives->Objectives.Num(), 1);
	// The second request finds the objective made by the first instead of creating another of the
	// same class.
	EXPECT_EQ(L::GetObjective(Objective, W->Player), Created);

	// The stage check finds or creates as GetObjective does: a new objective is at stage 0.
	EXPECT_TRUE(L::CheckObjectiveStage(W->Player, 0, Other));
	// The check alone has raised the count from 1 to 2, so it is not a pure question as
	// GetObjectiveState is.
	EXPECT_EQ(W->Objectives->Objectives.Num(), 2);

	L::ActivateObjective(Objective, W->Player);
	L::ChangeObjectiveStage(Objective, W->Player, 2);
	EXPECT_EQ(L::GetObjectiveState(Objective, W->Player), EObjectiveState::Active);
	EXPECT_TRUE(L::CheckObjectiveStage(W->Player, 2, Objective));
	// Targets of the active objective: added, removed, and replaced with bRemoveAllPrevious.
	AActor* A = W->World.Spawn<AActor>();
	AActor* B = W->World.Spawn<AActor>();
	// The first flag adds or removes the actor, the second clears the earlier targets first. A and
	// B are added, then A is removed, which leaves B alone.
	L::SetObjectiveTargetActor(Objective, A, true, false, W->Player);
	L::SetObjectiveTargetActor(Objective, B, true, false, W->Player);
	L::SetObjectiveTargetActor(Objective, A, false, false, W->Player);
	// Copies the actors in the order of the targets, so that the list can be compared as a whole,
	// including its length.
	const auto TargetsOf = [](const AObjective* Found)
	{
		TArray<AActor*> Actors;
		for (const FTargetPointData& Target : Found->Targets)
		{
			Actors.Add(Target.TargetActor);
		}
		return Actors;
	};
	EXPECT_EQ(TargetsOf(Created), (TArray<AActor*>{B}));
	// B was the only target. Clearing first leaves A alone; without it the list would be B and A.
	L::SetObjectiveTargetActor(Objective, A, true, true, W->Player);
	EXPECT_EQ(TargetsOf(Created), (TArray<AActor*>{A}));

	// Completion clears the targets.
	L::CompleteObjective(Objective, W->Player);
	EXPECT_EQ(Created->State, EObjectiveState::Completed);
	EXPECT_TRUE(Created->Targets.IsEmpty());
}

TEST_F(ScriptingPlayerTest, InvertedMovementTurnsTheInputAround)
{
	// With a zero control rotation forward is +X and right is +Y, so the expected vectors can be
	// read straight from the two flags.
	W->Controller->SetControlRotation(FRotator::ZeroRotator);
	struct FCase
	{
		const char* Name;
		bool bInvertForward;
		bool bInvertRight;
		FVector Expected;
	};
	const FCase Cases[] = {
		{"as given", false, false, FVector(1.0, 1.0, 0.0)},
		{"forward inverted", true, false, FVector(-1.0, 1.0, 0.0)},
		{"both inverted", true, true, FVector(-1.0, -1.0, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		L::InvertPlayerMovement(W->Player, Case.bInvertForward, Case.bInvertRight);
		// Empties the input that the case before has left. It adds up until it is consumed:
		// without this line the second case would read (1, 1) + (-1, 1) = (0, 2).
		W->Player->ConsumeMovementInputVector();
		W->Player->MoveForward(1.f);
		W->Player->MoveRight(1.f);
		// Read without a step of the world in between, as the movement would consume the pending
		// input on its tick.
		EXPECT_TRUE(W->Player->GetPendingMovementInputVector().Equals(Case.Expected, 1e-4)) << *W->Player->GetPendingMovementInputVector().ToString();
	}
}

// The forced-shooting and weapon tasks on AI pawns running real trees: precise shots counted
// from a key or the task until the controller's record has fired them (an abort gives the weapon
// back), an ally from a key or the nearest member of the group (alone: failure), named weapon
// components fired in order with the first one standing in for a name nobody has, a rocket
// salvo, and a weapon change that stops the fire and does not pile weapons up.

#include "TreeNodeFixture.h"

#include "AI/AIGroupComponent.h"
#include "AI/BehaviorTree/BTT_ChangeWeapons.h"
#include "AI/BehaviorTree/BTT_ForceShootingAtAllies.h"
#include "AI/BehaviorTree/BTT_ForceShootingAtTarget.h"
#include "AI/BehaviorTree/BTT_ShootRockets.h"
#include "AI/BehaviorTree/BTT_TriggerForcedShooting.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "EngineUtils.h"
#include "TestAnimationAssets.h"


// Each test sets up a task from MakeNode, starts it in a tree with RunProbe and steps the world,
// then asks the probe whether the task is running, has succeeded or has failed. What the task
// asked for is read from the pawn's weapons and from the look-at record on its controller. That
// record outlives a tree, so tests that run several precise-shooting tasks on one shooter stop the
// tree and clear the record between cases.
class FShootingTaskTest : public FTreeNodeTest
{
protected:
	// The same names go into the board and into the tasks' key selectors, so a selector cannot
	// miss its key through a spelling slip.
	static constexpr const TCHAR* TargetKey = TEXT("Target");
	static constexpr const TCHAR* AllyKey = TEXT("Ally");
	static constexpr const TCHAR* ShotsKey = TEXT("Shots");

	UBlackboardData* Board()
	{
			return MakeBoard({.Ints = {ShotsKey}, .Objects = {TargetKey, AllyKey}});
	}

	// An enemy at Location whose first weapon component holds a rifle.
	AAIPawnTestCharacter* MakeShooter(const FVector& Location = FVector(0.0, 0.0, 100.0))
	{
		AAIPawnTestCharacter* Shooter = SpawnStillAI(EAITeamIdByType::ENEMY_AI, Location);
		if (!Shooter)
		{
			return nullptr;
		}
		FActorSpawnParameters Params;
		Params.Owner = Shooter;
		AAIPawnTestRifle* Rifle = World->Spawn<AAIPawnTestRifle>(AAIPawnTestRifle::StaticClass(), Shooter->GetActorTransform(), Params);
		if (!Rifle)
		{
			return nullptr;
		}
		// The rifle is tied to the component before the component switches to it, and then gets
		// half a second to be taken in hand.
		Rifle->AssignWeaponComponent(Shooter->Weapons);
		Shooter->Weapons->SwitchWeaponTo(Rifle);
		World->AdvanceSeconds(0.5);
		return Shooter;
	}

	// Gives a reference into the controller's own data, so a shot reported through it is seen by
	// the running task. Binding it to a plain value would copy it and cut that link.
	static FIdleLookAtData& RecordOf(const APawn* Pawn) { return ControllerOf(Pawn)->GetIdleLookAtData(); }
};

TEST_F(FShootingTaskTest, PreciseShotsRunUntilTheRecordHasFiredThem)
{
	AAIPawnTestCharacter* Shooter = MakeShooter();
	ASSERT_NE(Shooter, nullptr);
	struct FCase
	{
		const TCHAR* ShotsSelector;
		int32 KeyShots;
		int32 TaskShots;
		int32 Expected;
	};
	// A selected key wins over the task's own number, even when it holds 0. The first case selects
	// no key, so the 9 on the board is ignored and the task's 2 counts; the second takes 3 from
	// the key; the third takes 0 and not 2.
	const FCase Cases[] = {{nullptr, 9, 2, 2}, {ShotsKey, 3, 2, 3}, {ShotsKey, 0, 2, 0}};
	for (const FCase& Case : Cases)
	{
		UBTT_ForceShootingAtTarget* Task = MakeNode<UBTT_ForceShootingAtTarget>();
		Task->BBTargetToShoot.SelectedKeyName = TargetKey;
		Task->BBShots.SelectedKeyName = Case.ShotsSelector ? FName(Case.ShotsSelector) : NAME_None;
		Task->Shots = Case.TaskShots;
		Task->bPerfectAim = true;
		Task->WeaponComponentName = TEXT("WeaponComponent");
		FTaskProbe Probe = RunProbe(ControllerOf(Shooter), Board(), Task, {}, [&](UBlackboardComponent& Bb) {
			Bb.SetValueAsObject(TargetKey, GetPlayer());
			Bb.SetValueAsInt(ShotsKey, Case.KeyShots);
		});
		World->Step();
		ASSERT_TRUE(Probe.IsRunning()) << Case.Expected;
		FIdleLookAtData& Record = RecordOf(Shooter);
		const FPreciseFakeShootEntry* Entry = Record.FindPreciseEntry(Shooter->Weapons);
		ASSERT_NE(Entry, nullptr);
		EXPECT_EQ(Entry->ShotsLeft, Case.Expected);
		EXPECT_EQ(Entry->Target.Get(), GetPlayer());
		EXPECT_TRUE(Entry->bPerfectAim);
		// The test reports the shots itself, all but the last, and the task must still be running
		// after each. For 3 shots the loop reports two and the call below it the third. For 0 the
		// loop is skipped, and the task, still running, ends with that single report.
		for (int32 Shot = 1; Shot < Case.Expected; ++Shot)
		{
			Record.ShotFired(Shooter->Weapons);
			World->Step(2);
			EXPECT_TRUE(Probe.IsRunning()) << *Probe.Describe() << " " << "shot " << Shot << " of " << Case.Expected;
		}
		Record.ShotFired(Shooter->Weapons);
		World->Step(3);
		EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe() << " " << Case.Expected;
		Probe.Tree->StopTree();
		// The record belongs to the controller, which the next case uses again; without clearing
		// it an old entry could be mistaken for the new one.
		Record.StopPreciseShooting(nullptr, false);
	}
}

TEST_F(FShootingTaskTest, AnAbortGivesTheWeaponBackAndANonActorTargetStillShoots)
{
	AAIPawnTestCharacter* Shooter = MakeShooter();
	ASSERT_NE(Shooter, nullptr);
	// The scheme is noted before the task takes the weapon, as it is the value the abort has to
	// bring back.
	const EGameplaySystemControlScheme OwnScheme = Shooter->Weapons->WeaponControlScheme;
	UBTT_ForceShootingAtTarget* Task = MakeNode<UBTT_ForceShootingAtTarget>();
	Task->BBTargetToShoot.SelectedKeyName = TargetKey;
	// A hundred shots a second apart cannot be finished within three steps, so the stop below is
	// sure to interrupt a running task. The target key is selected but nothing is written to it.
	Task->Shots = 100;
	Task->DelayBetweenShots = 1.f;
	FTaskProbe Probe = RunProbe(ControllerOf(Shooter), Board(), Task);
	World->Step(3);
	ASSERT_TRUE(Probe.IsRunning()) << *Probe.Describe();
	const FPreciseFakeShootEntry* Entry = RecordOf(Shooter).FindPreciseEntry(Shooter->Weapons);
	ASSERT_NE(Entry, nullptr) << "no target actor: shooting starts anyway";
	EXPECT_EQ(Entry->Target.Get(), nullptr);
	EXPECT_NE(Shooter->Weapons->WeaponControlScheme, OwnScheme) << "the script holds the weapon";
	Probe.Tree->StopTree();
	EXPECT_EQ(Shooter->Weapons->WeaponControlScheme, OwnScheme) << "the abort gives it back";

	// No weapon component at all: the task fails.
	AAIPawnTestTeamPawn* Unarmed = World->Spawn<AAIPawnTestTeamPawn>(AAIPawnTestTeamPawn::StaticClass(), FTransform(FVector(0.0, 400.0, 100.0)));
	AAIPawnTestController* Controller = World->Spawn<AAIPawnTestController>(AAIPawnTestController::StaticClass());
	ASSERT_TRUE(Unarmed && Controller);
	Controller->Possess(Unarmed);
	// The run above showed that a missing target does not fail the task, so the failure here comes
	// from the pawn having no weapon component.
	FTaskProbe Failing = RunProbe(Controller, Board(), MakeNode<UBTT_ForceShootingAtTarget>());
	World->Step(3);
	EXPECT_TRUE(Failing.HasFailed()) << *Failing.Describe();
}

TEST_F(FShootingTaskTest, TheAllyComesFromTheKeyOrIsTheNearestGroupMember)
{
	const FName Group(TEXT("ShootingTaskGroup"));
	// Members join one group by its tag before they are possessed.
	const auto SpawnMember = [&](const FVector& Location) -> AAIPawnTestCharacter*
	{
		AAIPawnTestCharacter* Pawn = SpawnStillAI(EAITeamIdByType::ENEMY_AI, Location, nullptr);
		if (!Pawn)
		{
			return nullptr;
		}
		// The tag has to be set before Possess, and the leader is settled after it, once the pawn
		// has its controller.
		Pawn->AIComponent->AIParams.GroupTag = Group;
		AAIPawnTestController* Controller = World->Spawn<AAIPawnTestController>(AAIPawnTestController::StaticClass());
		Controller->Possess(Pawn);
		Controller->AIGroupComponent->TryToInitLeader();
		return Pawn;
	};
	AAIPawnTestCharacter* Shooter = SpawnMember(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Shooter, nullptr);
	ASSERT_NE(ControllerOf(Shooter)->AIGroupComponent->GetLeader(), nullptr);

	UBTT_ForceShootingAtAllies* Alone = MakeNode<UBTT_ForceShootingAtAllies>();
	EXPECT_EQ(Alone->SelectAllyMethod, ESelectAllyMethod::GROUP_MEMBER);
	EXPECT_EQ(Alone->ShotsToMake, 500);
	EXPECT_FLOAT_EQ(Alone->DelayBetweenShots, 0.15f);
	Alone->BBTargetKey.SelectedKeyName = TargetKey;
	// The shooter is the sole member so far, which shows that the task does not pick the shooter
	// itself as the ally.
	FTaskProbe Probe = RunProbe(ControllerOf(Shooter), Board(), Alone);
	World->Step(3);
	EXPECT_TRUE(Probe.HasFailed()) << *Probe.Describe() << " " << "alone in its group";
	Probe.Tree->StopTree();

	AAIPawnTestCharacter* Far = SpawnMember(FVector(300.0, 0.0, 100.0));
	AAIPawnTestCharacter* Near = SpawnMember(FVector(0.0, -200.0, 100.0));
	ASSERT_TRUE(Far && Near);
	// A shared leader shows that the three pawns are in one group; otherwise the search for the
	// nearest member would prove nothing.
	ASSERT_EQ(ControllerOf(Near)->AIGroupComponent->GetLeader(), ControllerOf(Shooter)->AIGroupComponent->GetLeader());
	struct FCase
	{
		ESelectAllyMethod Method;
		AAIPawnTestCharacter* Expected;
	};
	// The ally key holds Far in both cases. Picking Near at 200 units shows that the group method
	// ignores the key, and picking Far at 300 shows that the key method ignores the distance.
	for (const FCase& Case : {FCase{ESelectAllyMethod::GROUP_MEMBER, Near}, FCase{ESelectAllyMethod::PROVIDED_KEY, Far}})
	{
		UBTT_ForceShootingAtAllies* Task = MakeNode<UBTT_ForceShootingAtAllies>();
		Task->SelectAllyMethod = Case.Method;
		Task->BBAllyToShoot.SelectedKeyName = AllyKey;
		Task->BBTargetKey.SelectedKeyName = TargetKey;
		Task->ShotsToMake = 7;
		FTaskProbe Run = RunProbe(ControllerOf(Shooter), Board(), Task, {}, [&](UBlackboardComponent& Bb) { Bb.SetValueAsObject(AllyKey, Far); });
		World->Step(3);
		EXPECT_TRUE(Run.HasSucceeded()) << *Run.Describe() << " " << "it does not wait for the shots";
		// The ally chosen is also written to the target key, so later nodes of a tree can read it
		// there.
		EXPECT_EQ(BoardOf(Shooter)->GetValueAsObject(TargetKey), Case.Expected);
		const FPreciseFakeShootEntry* Entry = RecordOf(Shooter).FindPreciseEntry(Shooter->Weapons);
		ASSERT_NE(Entry, nullptr);
		EXPECT_EQ(Entry->Target.Get(), Case.Expected);
		// All 7 shots are still to come although the task has already succeeded: it places the
		// order and moves on.
		EXPECT_EQ(Entry->ShotsLeft, 7);
		EXPECT_FALSE(Entry->bPerfectAim);
		Run.Tree->StopTree();
		RecordOf(Shooter).StopPreciseShooting(nullptr, false);
	}
}

TEST_F(FShootingTaskTest, NamedComponentsFireInOrderAndAnUnknownNameFiresTheFirst)
{
	AAIPawnTestTeamPawn* Pawn = World->Spawn<AAIPawnTestTeamPawn>(AAIPawnTestTeamPawn::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	AAIPawnTestController* Controller = World->Spawn<AAIPawnTestController>(AAIPawnTestController::StaticClass());
	ASSERT_TRUE(Pawn && Controller);
	UWeaponComponent* First = NewObject<UWeaponComponent>(Pawn, TEXT("First"));
	First->RegisterComponent();
	UWeaponComponent* GunA = NewObject<UWeaponComponent>(Pawn, TEXT("GunA"));
	GunA->RegisterComponent();
	// First is registered before GunA, so a search by class finds it first. The fallback checked
	// at the end rests on this order.
	ASSERT_EQ(Pawn->FindComponentByClass<UWeaponComponent>(), First);
	Controller->Possess(Pawn);

	UBTT_TriggerForcedShooting* Task = MakeNode<UBTT_TriggerForcedShooting>();
	EXPECT_FLOAT_EQ(Task->ShootingDuration, -1.f);
	EXPECT_EQ(Task->ShootingType, EShootingType::VE_Automatic);
	EXPECT_FALSE(Task->bWaitForLookAt);
	FTaskProbe Empty = RunProbe(Controller, Board(), Task);
	World->Step(3);
	EXPECT_TRUE(Empty.HasSucceeded()) << *Empty.Describe() << " " << "no names: nothing to fire";
	// No weapon settings were saved, so success with an empty name list means that no weapon was
	// taken over, not even the first one.
	EXPECT_TRUE(Controller->GetIdleLookAtData().SavedWeaponSettings.IsEmpty());
	Empty.Tree->StopTree();

	Task = MakeNode<UBTT_TriggerForcedShooting>();
	// One name differs from GunA in case only and the other matches no component, so the two
	// entries should reach GunA and First.
	Task->WeaponComponentNames = {TEXT("guna"), TEXT("nomatch")};
	Task->ShootingOffset = FRotator(0.0, 10.0, 0.0);
	FTaskProbe Probe = RunProbe(Controller, Board(), Task);
	World->Step(3);
	EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
	const FIdleLookAtData& Record = Controller->GetIdleLookAtData();
	EXPECT_TRUE(Record.SavedWeaponSettings.Contains(GunA)) << "names match whatever their case";
	EXPECT_TRUE(Record.SavedWeaponSettings.Contains(First)) << "an unknown name fires the first";
	EXPECT_TRUE(Record.bGunOffsetMode);
	EXPECT_TRUE(Record.GunOffset.Equals(FRotator(0.0, 10.0, 0.0)));
}

TEST_F(FShootingTaskTest, RocketsFireThroughThePawnsRocketComponent)
{
	AAIPawnTestCharacter* Pawn = MakeShooter();
	ASSERT_NE(Pawn, nullptr);
	FTaskProbe Without = RunProbe(ControllerOf(Pawn), Board(), MakeNode<UBTT_ShootRockets>());
	World->Step(3);
	EXPECT_TRUE(Without.HasFailed()) << *Without.Describe() << " " << "no rockets component: " << *Without.Describe();
	Without.Tree->StopTree();

	URocketsShootingComponent* Rockets = NewObject<URocketsShootingComponent>(Pawn);
	Rockets->RegisterComponent();
	FRocketsShootingParameters Parameters;
	Parameters.RocketsMontage = MakeTestMontage(3.f);
	Parameters.RocketsPerSet = 4;
	// Setup comes before the task runs and hands over the montage, the size of a set and the
	// pawn's second weapon component.
	Rockets->Setup(Parameters, Pawn->SecondWeapons);
	FTaskProbe Probe = RunProbe(ControllerOf(Pawn), Board(), MakeNode<UBTT_ShootRockets>());
	World->Step(3);
	EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe();
	EXPECT_TRUE(Rockets->IsShootingRockets());
	// All 4 rockets are still counted after three steps, so the salvo has begun but none has been
	// taken off yet.
	EXPECT_EQ(Rockets->GetRocketsRemaining(), 4) << "a counted salvo";
}

TEST_F(FShootingTaskTest, AWeaponChangeStopsTheFireAndKeepsAWeaponOfThatClass)
{
	AAIPawnTestCharacter* Pawn = MakeShooter();
	ASSERT_NE(Pawn, nullptr);
	// Counts weapons of exactly this class in the whole world, whoever owns them. Subclasses are
	// left out, and so are actors already being destroyed, which may linger in the iteration for a
	// while.
	const auto CountRifles = [&](UClass* Class)
	{
		int32 Count = 0;
		for (TActorIterator<AWeapon> It(World->GetWorld()); It; ++It)
		{
			Count += It->GetClass() == Class && !It->IsActorBeingDestroyed() ? 1 : 0;
		}
		return Count;
	};
	UBTT_ChangeWeapons* Unset = MakeNode<UBTT_ChangeWeapons>();
	FTaskProbe Failing = RunProbe(ControllerOf(Pawn), Board(), Unset);
	World->Step(3);
	EXPECT_TRUE(Failing.HasFailed()) << *Failing.Describe() << " " << "no class";
	Failing.Tree->StopTree();

	// The weapon is firing when the first change starts, so the later check can show that the task
	// stopped it.
	Pawn->Weapons->StartShooting();
	ASSERT_TRUE(Pawn->Weapons->IsShooting());
	// The same class is asked for three times. The first run brings the weapon in, and the next
	// two must find it there, so the count stays at 1 and does not grow to 3.
	for (int32 Run = 0; Run < 3; ++Run)
	{
		UBTT_ChangeWeapons* Change = MakeNode<UBTT_ChangeWeapons>();
		Change->WeaponToChangeTo = AAIPawnTestOtherRifle::StaticClass();
		Change->WeaponComponentName = TEXT("WeaponComponent");
		FTaskProbe Probe = RunProbe(ControllerOf(Pawn), Board(), Change);
		World->Step(3);
		EXPECT_TRUE(Probe.HasSucceeded()) << *Probe.Describe() << " " << Run;
		EXPECT_FALSE(Pawn->Weapons->IsShooting()) << "the fire stopped before the switch";
		Probe.Tree->StopTree();
		// The switch gets time to finish before the weapons are counted, as the task succeeds
		// within the three steps above.
		World->AdvanceSeconds(0.5);
		EXPECT_EQ(CountRifles(AAIPawnTestOtherRifle::StaticClass()), 1) << "run " << Run << ": no pile of weapons";
	}
	// The count alone would also pass for a weapon lying unused, so the one in hand is checked for
	// its class and owner.
	AWeapon* Held = Pawn->Weapons->GetCurrentWeapon();
	ASSERT_NE(Held, nullptr);
	EXPECT_EQ(Held->GetClass(), AAIPawnTestOtherRifle::StaticClass());
	EXPECT_EQ(Held->GetOwner(), Pawn);
}

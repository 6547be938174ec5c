// Turrets in a game world: the boosts of a turret on the player's side (at start, by changing
// sides, by hacking, across save and load), hacking results, knock-outs by damage type, the
// head's limits by AI state, the cable, the patrol keys, battle music and the alert level.

#include "TurretFixture.h"

#include "AI/AIAlertComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SplineComponent.h"
#include "Components/SplineMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/StaticMesh.h"
#include "Enemies/LightOwnersUpdateRateManager.h"
#include "Enemies/Machines/TurretAlertComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Save/SaveCreatorComponent.h"
#include "TimerManager.h"

namespace TurretTestsPrivate
{
// Checks a turret by spawning it through the fixture, driving it with direct calls, delegate
// broadcasts or applied damage, and reading its components back. Settings that must be in place
// before the start of play go through the Prepare callback, which SpawnTurret runs before it
// finishes the spawn. The small helpers read the rifle, the health and damage numbers and the
// team, so that tests compare plain values taken before and after a change. Tests that loop over
// cases destroy the turret at the end of a pass, because the next one spawns at the same place.
// Delegate events arrive as text in the fixture's listener.
AAIRifle* RifleOf(const ABaseEnemyTurret& Turret)
{
	return Turret.WeaponComponent ? Cast<AAIRifle>(Turret.WeaponComponent->GetCurrentWeapon()) : nullptr;
}

// A copy of the numbers a boost changes. It holds no pointer to the turret, so a snapshot stays
// usable after the turret has changed or its whole world has been replaced.
struct FStats
{
	float Health = 0.f;
	float MaxHealth = 0.f;
	// Whole-number damage is compared exactly, while the radial damage is a float and is compared
	// with a tolerance.
	int32 HitDamage = 0;
	float RadialDamage = 0.f;
};

// Needs a turret with a health component. Without a rifle both damage fields stay 0, which is why
// the boost test first asserts that the rifles exist and that the base hit damage is above 0: 0
// times 4 would match 0.
FStats StatsOf(const ABaseEnemyTurret& Turret)
{
	FStats Stats;
	Stats.Health = Turret.HealthComponent->Health;
	Stats.MaxHealth = Turret.HealthComponent->MaxHealth;
	if (const AAIRifle* Rifle = RifleOf(Turret))
	{
		Stats.HitDamage = Rifle->GetWeaponConfig().HitDamage;
		Stats.RadialDamage = Rifle->GetWeaponConfig().RadialDamageParams.BaseDamage;
	}
	return Stats;
}

// Asks the component for the team in force instead of reading AIParams.TeamType, which the tests
// write as a set-up value.
EAITeamIdByType TeamOf(const ABaseEnemyTurret& Turret)
{
	return Turret.AIComponent->GetTeamID();
}
} // namespace TurretTestsPrivate

using namespace TurretTestsPrivate;

// The untouched enemy supplies the base numbers for its friendly twin. It is measured before its
// own side changes, since those would alter its stats as well.
TEST_F(FTurretTest, TurretStartingOnThePlayersSideGetsStatsTwiceAndHealthOnce)
{
	AMachinesTestTurret* Enemy = SpawnTurret<AMachinesTestTurret>();
	AMachinesTestFriendlyTurret* Friend = SpawnTurret<AMachinesTestFriendlyTurret>(FVector(0.0, 500.0, 100.0));
	ASSERT_TRUE(Enemy && Friend);
	ASSERT_NE(RifleOf(*Enemy), nullptr);
	ASSERT_NE(RifleOf(*Friend), nullptr);
	const FStats Base = StatsOf(*Enemy);
	EXPECT_EQ(Base.Health, 100.f);
	EXPECT_EQ(Base.MaxHealth, 100.f);
	EXPECT_GT(Base.HitDamage, 0);

	// Two doublings at the start of play take the maximum from 100 to 200 to 400 and the damage to
	// 4 times the base, but current health is doubled only once, from 100 to 200. The friend
	// therefore starts at half health.
	const FStats Boosted = StatsOf(*Friend);
	EXPECT_EQ(Boosted.Health, 200.f);
	EXPECT_EQ(Boosted.MaxHealth, 400.f);
	EXPECT_EQ(Boosted.HitDamage, Base.HitDamage * 4);
	EXPECT_FLOAT_EQ(Boosted.RadialDamage, Base.RadialDamage * 4.f);
	// Each turret boosts its own rifle.
	EXPECT_NE(RifleOf(*Enemy), RifleOf(*Friend));

	// Changing sides boosts once per call.
	Enemy->ChangedSides(EAITeamIdByType::FRIENDLY_AI);
	EXPECT_EQ(TeamOf(*Enemy), EAITeamIdByType::FRIENDLY_AI);
	EXPECT_EQ(StatsOf(*Enemy).MaxHealth, 200.f);
	EXPECT_EQ(StatsOf(*Enemy).HitDamage, Base.HitDamage * 2);
	// Naming the team it already has still boosts: the maximum goes from 200 to 400. Here current
	// health is doubled along with it, from 100 to 400 over the two calls.
	Enemy->ChangedSides(EAITeamIdByType::FRIENDLY_AI);
	EXPECT_EQ(StatsOf(*Enemy).MaxHealth, 400.f);
	EXPECT_EQ(StatsOf(*Enemy).Health, 400.f);

	// A dead turret does not change sides.
	Friend->HealthComponent->Health = 0.f;
	Friend->ChangedSides(EAITeamIdByType::ENEMY_AI);
	EXPECT_EQ(TeamOf(*Friend), EAITeamIdByType::FRIENDLY_AI);
}

// Runs one fresh turret and terminal per perk value and checks possession, team and maximum health
// together, so an effect leaking from one result into another shows up.
TEST_F(FTurretTest, HackingResultsFollowThePerksAndOnlyKnownOnesAct)
{
	struct FCase
	{
		uint8 Perks;
		bool bPossessed;
		EAITeamIdByType Team;
		float MaxHealth;
	};
	// 0 changes nothing, 1 takes the controller away, 2 changes the team without a boost, and 3
	// changes the team and doubles the maximum to 200. 4 is stored on the turret like the others
	// but has no effect.
	const FCase Cases[] = {
		{0, true, EAITeamIdByType::ENEMY_AI, 100.f},
		{1, false, EAITeamIdByType::ENEMY_AI, 100.f},
		{2, true, EAITeamIdByType::FRIENDLY_AI, 100.f},
		{3, true, EAITeamIdByType::FRIENDLY_AI, 200.f},
		{4, true, EAITeamIdByType::ENEMY_AI, 100.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Perks);
		AHackingInterfaceObject* Terminal = SpawnTerminal();
		// The terminal must be set before the start of play: by the end of the spawn the turret
		// has to be among the terminal's owning objects.
		AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>(FVector(0.0, 0.0, 100.0),
			[Terminal](AMachinesTestTurret& Made) { Made.HackingInterfaceObjectReference = Terminal; });
		ASSERT_TRUE(Turret && Terminal);
		Turret->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		EXPECT_EQ(Terminal->GetOwningObjects().Num(), 1);

		// Goes through the terminal's delegate instead of calling the turret, so this also proves
		// that the turret bound itself to its terminal.
		Terminal->OnHackingSucceeded.Broadcast(GetPlayer(), Case.Perks);
		EXPECT_EQ(uint8(Turret->HackingResultBasedOnPerkLevel), Case.Perks);
		EXPECT_EQ(Turret->GetController() != nullptr, Case.bPossessed);
		EXPECT_EQ(TeamOf(*Turret), Case.Team);
		EXPECT_EQ(Turret->HealthComponent->MaxHealth, Case.MaxHealth);
		Turret->Destroy();
		Terminal->Destroy();
	}
}

// Saves a hacked turret, loads it into a new world, then saves that loaded turret and loads it
// again. A boost applied both from the saved values and from the restored hack result would show
// as a maximum of 400 instead of 200.
TEST_F(FTurretTest, HackedTurretKeepsItsBoostsOnceAcrossTwoSaveLoadCycles)
{
	// A fixture map: the turret has the same path, so the same save id, in every world.
	const TCHAR* SaveMapPath = TEXT("/Test/Save/MAP_SaveCreator");
	MakeWorld(SaveMapPath);
	const FName Name(TEXT("HackedTurret"));
	// Also used for the turrets spawned before a load. They start as enemies with base stats, so
	// the friendly team and the boosts checked afterwards can only come from the save.
	const auto Prepare = [](AMachinesTestTurret& Made) { Made.AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI; };
	AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>(FVector(0.0, 0.0, 100.0), Prepare, Name);
	ASSERT_NE(Turret, nullptr);
	const FStats Base = StatsOf(*Turret);
	Turret->OnHackingSucceeded(GetPlayer(), uint8(EHackingResult::ChangeTeamAndBoost));
	// Hurt after the hack: the save holds this health.
	Turret->HealthComponent->Health = 150.f;

	TArray<uint8> Bytes;
	for (int32 Cycle = 0; Cycle < 2; ++Cycle)
	{
		SCOPED_TRACE(Cycle);
		AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(State && State->SaveCreator);
		State->SaveCreator->RegisterSaveableObject(Turret);
		Bytes.Reset();
		State->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);

		// Destroys the old world together with the turret in it, so Turret must not be used until
		// it is assigned again. Bytes lives outside the world and carries the state across.
		MakeWorld(SaveMapPath);
		Turret = SpawnTurret<AMachinesTestTurret>(FVector(0.0, 0.0, 100.0), Prepare, Name);
		ASSERT_NE(Turret, nullptr);
		State = World->GetWorld()->GetGameState<AMyGameState>();
		// The new world has its own save creator, which must know the turret before the data is
		// loaded.
		State->SaveCreator->RegisterSaveableObject(Turret);
		State->bLoadSavedGame = true;
		ASSERT_TRUE(State->SaveCreator->LoadSaveData(Bytes));

		EXPECT_EQ(Turret->HackingResultBasedOnPerkLevel, EHackingResult::ChangeTeamAndBoost);
		EXPECT_EQ(TeamOf(*Turret), EAITeamIdByType::FRIENDLY_AI);
		const FStats Loaded = StatsOf(*Turret);
		// 150 is neither the base 100 nor the boosted 200, so it shows that health was restored as
		// saved and not doubled or refilled.
		EXPECT_EQ(Loaded.Health, 150.f);
		EXPECT_EQ(Loaded.MaxHealth, Base.MaxHealth * 2.f);
		EXPECT_EQ(Loaded.HitDamage, Base.HitDamage * 2);
		EXPECT_FLOAT_EQ(Loaded.RadialDamage, Base.RadialDamage * 2.f);
	}
}

// Two entries cover both ways of being disabled: 2 seconds with a timer, and 0 with none. The
// listener records the order of the events.
TEST_F(FTurretTest, DamageTypesDisableByTheirSubclassWithAndWithoutATimer)
{
	AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>(FVector(0.0, 0.0, 100.0),
		[](AMachinesTestTurret& Made)
		{
			Made.bDeactivateDueToDamageEvents = true;
			Made.DamageTypesThatDisables.Add(UMachinesTestShockDamage::StaticClass(), 2.f);
			Made.DamageTypesThatDisables.Add(UMachinesTestOtherDamage::StaticClass(), 0.f);
		});
	ASSERT_NE(Turret, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	Controller->Activate();
	// Without an active controller at this point, the later checks that it was switched off would
	// prove nothing.
	ASSERT_TRUE(Controller->IsActive());
	Turret->OnDisableByDamageType.AddDynamic(Listener.Get(), &UMachinesTestListener::OnDisable);

	// The strong shock has no entry of its own and gets the 2 seconds of its parent class. -1
	// means not covered, which has to differ from 0 because 0 is a valid entry.
	EXPECT_EQ(Turret->GetDisableDurationForDamageType(GetDefault<UMachinesTestStrongShockDamage>()), 2.f);
	EXPECT_EQ(Turret->GetDisableDurationForDamageType(GetDefault<UMyDamageType>()), -1.f);
	EXPECT_EQ(Turret->GetDisableDurationForDamageType(nullptr), -1.f);

	// A type no entry covers: nothing.
	UGameplayStatics::ApplyDamage(Turret, 1.f, nullptr, nullptr, UMyDamageType::StaticClass());
	EXPECT_TRUE(Controller->IsActive());
	EXPECT_TRUE(Listener->Heard.IsEmpty());

	// A subclass of a listed type: off for its entry's two seconds.
	UGameplayStatics::ApplyDamage(Turret, 1.f, nullptr, nullptr, UMachinesTestStrongShockDamage::StaticClass());
	EXPECT_FALSE(Controller->IsActive());
	EXPECT_TRUE(Turret->IsDisableTimerActive());
	// 1.5 seconds is still inside the 2 second entry; one more makes 2.5, which is past it.
	World->AdvanceSeconds(1.5);
	EXPECT_FALSE(Controller->IsActive());
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Controller->IsActive());
	EXPECT_FALSE(Turret->IsDisableTimerActive());
	// The event names the type that hit, not the listed parent class whose entry matched.
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("Disable(MachinesTestStrongShockDamage, true)"), TEXT("Disable(MachinesTestStrongShockDamage, false)")}));

	// Duration 0: off without a timer until a script turns it back on.
	Listener->Heard.Reset();
	UGameplayStatics::ApplyDamage(Turret, 1.f, nullptr, nullptr, UMachinesTestOtherDamage::StaticClass());
	EXPECT_FALSE(Controller->IsActive());
	EXPECT_FALSE(Turret->IsDisableTimerActive());
	World->AdvanceSeconds(5.0);
	EXPECT_FALSE(Controller->IsActive());
	Turret->ReactivateTurret();
	EXPECT_TRUE(Controller->IsActive());
	// Only the switch-off is heard: reactivating by hand sends no matching false event, unlike the
	// timer running out.
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("Disable(MachinesTestOtherDamage, true)")}));
}

TEST_F(FTurretTest, HeadYawRangeFollowsTheStateAndTheAllAroundSettings)
{
	struct FCase
	{
		const char* Name;
		bool b360;
		bool b360InBattle;
		float PatrolMin, PatrolMax, BattleMin, BattleMax;
	};
	// The third case alone has different patrol and battle ranges: 85 degrees to either side on
	// patrol and 180 in battle.
	const FCase Cases[] = {
		{"limited", false, false, -85.f, 85.f, -85.f, 85.f},
		{"all around", true, false, -180.f, 180.f, -180.f, 180.f},
		{"all around in battle", false, true, -85.f, 85.f, -180.f, 180.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>(FVector(0.0, 0.0, 100.0),
			[&Case](AMachinesTestTurret& Made)
			{
				Made.Parameters.b360Rotation = Case.b360;
				Made.Parameters.bSetLookAtTo360WhileAggressive = Case.b360InBattle;
				// Differs from the 90 used in battle, so the steps below can tell whether the
				// turret's own angle is put back.
				Made.AIComponent->AIParams.PeripheralVisionAngle = 60.f;
			});
		ASSERT_NE(Turret, nullptr);
		ULookAtComponent* Head = Turret->GetMainLookAtComponent();
		ASSERT_NE(Head, nullptr);
		EXPECT_FALSE(Head->bAllowActorRotation);
		EXPECT_EQ(Head->MinYaw, Case.PatrolMin);
		EXPECT_EQ(Head->MaxYaw, Case.PatrolMax);
		EXPECT_EQ(Head->MinPitch, -30.f);
		EXPECT_EQ(Head->MaxAimInterpolationSpeed, 25.f);

		// Battle and patrol states alternate, so each step has to undo what the previous one set.
		// INTRIGUED counts as battle here, ALERT does not.
		const struct
		{
			EAIState State;
			bool bBattle;
		} Steps[] = {{EAIState::AGGRESIVE, true}, {EAIState::ALERT, false}, {EAIState::INTRIGUED, true}, {EAIState::IDLE, false}};
		for (const auto& Step : Steps)
		{
			SCOPED_TRACE(int32(Step.State));
			Turret->ChangeState(Step.State);
			EXPECT_EQ(Head->MinYaw, Step.bBattle ? Case.BattleMin : Case.PatrolMin);
			EXPECT_EQ(Head->MaxYaw, Step.bBattle ? Case.BattleMax : Case.PatrolMax);
			EXPECT_EQ(Head->MinAimInterpolationSpeed, Step.bBattle ? 80.f : 25.f);
			EXPECT_EQ(Turret->AIComponent->AIParams.PeripheralVisionAngle, Step.bBattle ? 90.f : 60.f);
		}
		// Dying leaves the head as it is.
		Turret->ChangeState(EAIState::AGGRESIVE);
		Turret->ChangeState(EAIState::DEAD);
		EXPECT_EQ(Head->MinAimInterpolationSpeed, 80.f);
		Turret->Destroy();
	}
}

// Spawns the turret with and without a cable mesh. The spline must run to the terminal in both
// cases; only the mesh segments depend on the mesh.
TEST_F(FTurretTest, CableRunsStraightToTheTerminalWithAMeshPerSegmentOnlyWithAMesh)
{
	AHackingInterfaceObject* Terminal = SpawnTerminal(FVector(400.0, 300.0, 20.0));
	ASSERT_NE(Terminal, nullptr);
	for (const bool bWithMesh : {false, true})
	{
		SCOPED_TRACE(bWithMesh);
		AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>(FVector(0.0, 0.0, 100.0),
			[Terminal, bWithMesh](AMachinesTestTurret& Made)
			{
				Made.HackingInterfaceObjectReference = Terminal;
				Made.BeginningCableMeshOffset = FVector(0.0, 0.0, -50.0);
				Made.EndCableMeshOffset = FVector(0.0, 0.0, 10.0);
				Made.CableMesh = bWithMesh ? NewObject<UStaticMesh>() : nullptr;
			});
		ASSERT_NE(Turret, nullptr);
		USplineComponent* Cable = Turret->CableSpline;
		ASSERT_NE(Cable, nullptr);
		EXPECT_EQ(Turret->CableMeshes.Num(), bWithMesh ? 1 : 0) << "built at construction";
		Turret->UpdateCable();
		// The index of the last point is also the number of segments, since n points have n - 1
		// gaps between them.
		const int32 Last = Cable->GetNumberOfSplinePoints() - 1;
		EXPECT_TRUE(Cable->GetLocationAtSplinePoint(0, ESplineCoordinateSpace::World).Equals(Turret->GetActorLocation() + FVector(0.0, 0.0, -50.0), 0.01));
		// The terminal's (400, 300, 20) raised by the end offset of 10.
		EXPECT_TRUE(Cable->GetLocationAtSplinePoint(Last, ESplineCoordinateSpace::World).Equals(FVector(400.0, 300.0, 30.0), 0.01));
		// Zero tangents on both sides of every point keep the curve from bending between points.
		for (int32 Point = 0; Point <= Last; ++Point)
		{
			EXPECT_TRUE(Cable->GetArriveTangentAtSplinePoint(Point, ESplineCoordinateSpace::Local).IsNearlyZero());
			EXPECT_TRUE(Cable->GetLeaveTangentAtSplinePoint(Point, ESplineCoordinateSpace::Local).IsNearlyZero());
		}
		ASSERT_EQ(Turret->CableMeshes.Num(), bWithMesh ? Last : 0);
		if (bWithMesh)
		{
			USplineMeshComponent* Segment = Turret->CableMeshes[0];
			EXPECT_EQ(Segment->GetOwner(), Turret);
			EXPECT_TRUE(Segment->IsRegistered());
			// Rebuilding replaces the segments instead of adding to them.
			Turret->UpdateCable();
			EXPECT_EQ(Turret->CableMeshes.Num(), Last);
			// The old segment may be already destroyed or just unregistered; both count as
			// replaced. IsValid comes first so that a destroyed one is not asked.
			EXPECT_FALSE(IsValid(Segment) && Segment->IsRegistered());
		}
		Turret->Destroy();
	}
}

// The two yaw keys act as the start and end of the sweep, not as a sorted range: starting right
// gives a minimum of 85 and a maximum of -85. Code reading them must not assume that the minimum
// is the smaller.
TEST_F(FTurretTest, PatrolKeysSwapWhenTheSweepStartsRight)
{
	for (const bool bLeft : {true, false})
	{
		SCOPED_TRACE(bLeft);
		AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>(FVector(0.0, 0.0, 100.0),
			[bLeft](AMachinesTestTurret& Made)
			{
				Made.Parameters.bStartRotatingLeft = bLeft;
				Made.Parameters.PatrolWaitTime = 2.5f;
			});
		ASSERT_NE(Turret, nullptr);
		ABaseAIController* Controller = ControllerWithBoard(*Turret);
		ASSERT_NE(Controller, nullptr);
		const UBlackboardComponent* Board = Controller->GetBrainBlackboard();
		ASSERT_NE(Board, nullptr);
		EXPECT_EQ(Board->GetValueAsFloat(TEXT("PatrolMinYaw")), bLeft ? -85.f : 85.f);
		EXPECT_EQ(Board->GetValueAsFloat(TEXT("PatrolMaxYaw")), bLeft ? 85.f : -85.f);
		EXPECT_EQ(Board->GetValueAsFloat(TEXT("PatrolWaitTime")), 2.5f);
		Turret->Destroy();
	}
}

// Feeds state pairs straight to the controller, so the turret need not really pass through those
// states. Fleeing is neither an entry into battle nor an exit from it: going between it and
// aggression in either direction sends nothing.
TEST_F(FTurretTest, BattleMusicFollowsTransitionsIntoAndOutOfAggression)
{
	AMachinesTestFriendlyTurret* Turret = SpawnTurret<AMachinesTestFriendlyTurret>();
	ASSERT_NE(Turret, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	GetPlayer()->OnBattleStateChanged.AddDynamic(Listener.Get(), &UMachinesTestListener::OnBattle);
	GetPlayer()->VisualDetectionLevel = 0.f;
	const struct
	{
		EAIState From, To;
		const TCHAR* Heard;
	} Cases[] = {
		{EAIState::ALERT, EAIState::AGGRESIVE, TEXT("Battle(true)")},
		{EAIState::IDLE, EAIState::AGGRESIVE, TEXT("Battle(true)")},
		{EAIState::AGGRESIVE, EAIState::ALERT, TEXT("Battle(false)")},
		{EAIState::AGGRESIVE, EAIState::INTRIGUED, TEXT("Battle(false)")},
		{EAIState::AGGRESIVE, EAIState::FLEEING, nullptr},
		{EAIState::AGGRESIVE, EAIState::AGGRESIVE, nullptr},
		{EAIState::FLEEING, EAIState::AGGRESIVE, nullptr},
		{EAIState::IDLE, EAIState::ALERT, nullptr},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << int32(Case.From) << " -> " << int32(Case.To));
		// Emptied for each pair, so an event from the previous one cannot satisfy this check. A
		// null Heard in the table expects silence.
		Listener->Heard.Reset();
		Controller->RespondToAIStateChange(Case.From, Case.To);
		EXPECT_EQ(Listener->Heard, Case.Heard ? TArray<FString>{Case.Heard} : TArray<FString>());
	}
}

// Compares the turret's alert component with the defaults of the general one: it takes visual
// level 2 to alert allies, where the general component needs only 1.
TEST_F(FTurretTest, TurretControllerAlertsAtFullVisualAlertOnly)
{
	AMachinesTestTurret* Turret = SpawnTurret<AMachinesTestTurret>();
	ASSERT_NE(Turret, nullptr);
	ABaseAIController* Controller = Cast<ABaseAIController>(Turret->GetController());
	ASSERT_NE(Controller, nullptr);
	UAIAlertComponent* Alert = Controller->AIAlertComponent;
	ASSERT_NE(Cast<UTurretAlertComponent>(Alert), nullptr);
	EXPECT_EQ(Alert->MinVisualAlertLevelToAlertAllies, 2);
	EXPECT_EQ(GetDefault<UAIAlertComponent>()->MinVisualAlertLevelToAlertAllies, 1);
	EXPECT_FALSE(Turret->AIComponent->AIParams.bCleanBody);
	// Registered with the light owners while it plays; gone at its end of play.
	EXPECT_TRUE(ULightOwnersUpdateRateManager::Get()->GetMembers().Contains(TWeakObjectPtr<AActor>(Turret)));
	// Destroy ends play at once, so the manager can be checked without stepping the world.
	Turret->Destroy();
	EXPECT_FALSE(ULightOwnersUpdateRateManager::Get()->GetMembers().Contains(TWeakObjectPtr<AActor>(Turret)));
}

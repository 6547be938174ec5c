// The keys the controller writes from the tuning record, and its reactions to state, stance,
// rotation in place, movement mode and reloads.

#include "ControllerTestFixture.h"

#include "AI/AIAlertComponent.h"
#include "AI/AIWaypoint.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/CommonMovementInterface.h"
#include "EngineUtils.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PawnMovementComponent.h"

// Each row spawns its own pawn with its own record and reads the result back from that pawn's
// blackboard. Only the waypoint kind, the starting waypoint and the leash differ between rows, so
// the expectations at the end of the loop are the same for all of them.
TEST_F(FControllerTest, ApplyingTheRecordWritesTheKeysForEachWaypointKind)
{
	// One waypoint serves every row that starts with one, and it is also what a leash waypoint is
	// compared with, to show that the leash is a different actor.
	AAIWaypoint* Start = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(400.0, 0.0, 0.0)));
	struct FCase
	{
		const TCHAR* Name;
		EWaypointSystem Kind;
		bool bStartingWaypoint;
		bool bLeashing;
		// Can differ from Kind: PREDEFINED with neither a waypoint nor a leash is written as
		// EMPTY, since there is nothing to walk to.
		EWaypointSystem ExpectedKey;
		bool bRequested;
		bool bSpawnsWaypoint;
	};
	// The first and fourth rows differ only in the leash. Without it PREDEFINED falls back to
	// EMPTY and requests nothing; with it the key stays PREDEFINED and a waypoint is made and
	// requested. The fifth row shows the reverse: a waypoint in the record does not turn EMPTY
	// into a waypoint walk.
	const FCase Cases[] = {
		{TEXT("predefined without a waypoint"), EWaypointSystem::PREDEFINED, false, false, EWaypointSystem::EMPTY, false, false},
		{TEXT("predefined with a waypoint"), EWaypointSystem::PREDEFINED, true, false, EWaypointSystem::PREDEFINED, true, false},
		{TEXT("background without a waypoint"), EWaypointSystem::PREDEFINED_BACKGROUD, false, false, EWaypointSystem::EMPTY, false, false},
		{TEXT("leashed without a waypoint"), EWaypointSystem::PREDEFINED, false, true, EWaypointSystem::PREDEFINED, true, true},
		{TEXT("empty with a waypoint"), EWaypointSystem::EMPTY, true, false, EWaypointSystem::EMPTY, false, false},
		{TEXT("random"), EWaypointSystem::RANDOM, false, false, EWaypointSystem::RANDOM, false, false},
	};
	// Raised by 400 before each spawn, so the six pawns stand at Y -800, -400, 0, 400, 800 and
	// 1200. The loop does not destroy them, so they need the room.
	double Y = -1200.0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Y += 400.0;
		AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, Y, 100.0), [&](FAIProperties& Params)
		{
			Params.WaypointSystem = Case.Kind;
			Params.StartingWaypoint = Case.bStartingWaypoint ? Start : nullptr;
			Params.bUseLeashingSystem = Case.bLeashing;
			// Five different numbers, so that two fields written to each other's key would show: 1
			// and 2 come back as the location times, 300 as the movement radius, 40 as the
			// waypoint radius and 50 as the minimal radius.
			Params.RandomPoints = FRandomPoints(1.f, 2.f, 300.f, 40.f, 50.f);
			Params.DistanceToHostile = 650.f;
			Params.bBattleMode = true;
		});
		AControllerTestController* Controller = ControllerOf(Pawn);
		// A failed ASSERT returns from the whole test, so the rows after it are not run.
		ASSERT_NE(Controller, nullptr);
		const UBlackboardComponent* Board = BoardOf(Pawn);
		EXPECT_EQ(Board->GetValueAsEnum(TEXT("WaypointSystem")), uint8(Case.ExpectedKey));
		EXPECT_EQ(Controller->HasRequestedWaypoint(), Case.bRequested);
		// Only the leashed row gets here; the other row that requests a waypoint was given Start
		// in its record.
		if (Case.bSpawnsWaypoint)
		{
			AAIWaypoint* Leash = Controller->GetRequestedWaypoint();
			ASSERT_NE(Leash, nullptr);
			EXPECT_NE(Leash, Start);
			EXPECT_TRUE(Leash->GetActorLocation().Equals(Pawn->GetActorLocation(), 0.01)) << "the leash holds the pawn where it stands";
		}
		// Both keys begin at the spawn point. They are separate because the patrol origin can move
		// later, while the start location is what it is restored to on calming down.
		EXPECT_TRUE(Board->GetValueAsVector(TEXT("StartLocation")).Equals(Pawn->GetActorLocation(), 0.01));
		EXPECT_TRUE(Board->GetValueAsVector(TEXT("PatrolOrigin")).Equals(Pawn->GetActorLocation(), 0.01));
		EXPECT_EQ(Board->GetValueAsObject(TEXT("SelfActor")), Pawn);
		EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("AfterWaypointDeceleration")), -1.f);
		EXPECT_TRUE(Board->GetValueAsBool(TEXT("CorrectCircleSector")));
		EXPECT_TRUE(Board->GetValueAsBool(TEXT("BattleMode")));
		EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("DistanceToHostile")), 650.f);
		EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("RandomMovementRadius")), 300.f);
		EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("WaypointRadius")), 40.f);
		EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("MinimalRadiusInCicrleRandom")), 50.f);
		// The two times are read through the getter, which shows that the controller hands back
		// the record it was given.
		const FRandomPoints Back = Controller->GetRandomMovementParams();
		EXPECT_FLOAT_EQ(Back.LocationTimeMin, 1.f);
		EXPECT_FLOAT_EQ(Back.LocationTimeMax, 2.f);
	}
}

TEST_F(FControllerTest, ATeamlessRecordLeavesTheControllersTeamAlone)
{
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [](FAIProperties& Params) { Params.TeamType = EAITeamIdByType::NOT_DEFINED; });
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	// NOT_DEFINED must not be cast to a team number: the controller keeps NoTeam, the engine's
	// value for having none.
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId::NoTeam);
	// A copy, so the new team is not in the controller's own record until ApplyAIParams is called.
	FAIProperties Params = Controller->AIParams;
	Params.TeamType = EAITeamIdByType::SPIDER;
	Controller->ApplyAIParams(Params, true);
	EXPECT_EQ(Controller->GetGenericTeamId(), FGenericTeamId(uint8(EAITeamIdByType::SPIDER)));
	EXPECT_EQ(Pawn->AIComponent->AIParams.TeamType, EAITeamIdByType::SPIDER) << "applied to the pawn's record too";
}

// Calls the controller's response directly with an old and a new state, so any pair can be tried
// without the state component having to go through it. One pawn serves all rows, which is why each
// row first overwrites the keys it is about to check.
TEST_F(FControllerTest, StateChangesMoveThePatrolValuesAndTheLookAround)
{
	struct FCase
	{
		EAIState Old;
		EAIState New;
		// 300 is the calm radius and 900 the alerted one; 111 is the value planted before the
		// call, so it means the radius was left alone, as in ALERT to INTRIGUED.
		float ExpectedRadius;
		bool bAlertLookAround;
		bool bNoiseCleared;
		bool bOriginRestored;
	};
	// Calm radius 300, alerted radius 900.
	const FCase Cases[] = {
		{EAIState::AWARE, EAIState::INTRIGUED, 900.f, true, false, false},
		{EAIState::ALERT, EAIState::INTRIGUED, 111.f, true, false, false},
		{EAIState::ALERT, EAIState::IDLE, 300.f, false, true, true},
		{EAIState::IDLE, EAIState::AWARE, 900.f, false, false, false},
		{EAIState::AGGRESIVE, EAIState::AWARE, 300.f, false, false, true},
	};
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [](FAIProperties& Params)
	{
		Params.RandomPoints = FRandomPoints(1.f, 2.f, 300.f, 40.f, 50.f);
		Params.RandomPointsAlert = FRandomPoints(1.f, 2.f, 900.f, 40.f, 50.f);
	});
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("%d -> %d"), int32(Case.Old), int32(Case.New)));
		// 111 is neither the calm nor the alerted radius, so an untouched key cannot be mistaken
		// for a written one.
		Board->SetValueAsFloat(TEXT("RandomMovementRadius"), 111.f);
		Board->SetValueAsVector(TEXT("NoiseLocation"), FVector(5.0, 5.0, 5.0));
		// Away from the pawn's start at X 0, so the origin equals the start location only if the
		// response put it back.
		Board->SetValueAsVector(TEXT("PatrolOrigin"), FVector(999.0, 0.0, 0.0));
		Controller->AIAlertComponent->SetAlertLocation(FVector(100.0, 0.0, 0.0), 1);
		Controller->RespondToAIStateChange(Case.Old, Case.New);
		EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("RandomMovementRadius")), Case.ExpectedRadius);
		// This key is not reset between rows. The second row leaves it true, so the false expected
		// for ALERT to IDLE shows that calming down switches it off.
		EXPECT_EQ(Board->GetValueAsBool(TEXT("AlertLookAround")), Case.bAlertLookAround);
		EXPECT_EQ(Board->IsVectorValueSet(TEXT("NoiseLocation")), !Case.bNoiseCleared);
		// Compared with the StartLocation key and not with a fixed vector, so the check holds
		// wherever the pawn ended up when it was spawned.
		EXPECT_EQ(Board->GetValueAsVector(TEXT("PatrolOrigin")).Equals(Board->GetValueAsVector(TEXT("StartLocation"))), Case.bOriginRestored);
	}
}

TEST_F(FControllerTest, ASprintingAIRunsWhenAlertedUnlessItWalksItsWaypoints)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UPawnMovementComponent* Movement = Pawn->GetMovementComponent();
	UBlackboardComponent* Board = BoardOf(Pawn);

	// Goes to WALK first, so that the step to SPRINT is a real change whatever style the pawn was
	// spawned with.
	ICommonMovementInterface::Execute_SetMovementStyle(Movement, EMovementStyle::WALK, EMovementStyleChangeReason::NotDefined);
	ICommonMovementInterface::Execute_SetMovementStyle(Movement, EMovementStyle::SPRINT, EMovementStyleChangeReason::NotDefined);
	// Both checks below start from a sprint; if the movement component refused it, they would say
	// nothing about the alert.
	ASSERT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), EMovementStyle::SPRINT);
	// With the waypoint system ACTIVE the alert must not touch the style. This half has to come
	// first: the sprint it keeps is what the second half turns into a run.
	Controller->WaypointSystem->SetState(EWaypointSystemState::ACTIVE);
	Controller->RespondToAIStateChange(EAIState::IDLE, EAIState::ALERT);
	EXPECT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), EMovementStyle::SPRINT) << "the walk keeps its sprint";

	// The same IDLE to ALERT call is repeated and only the waypoint system's state differs, so the
	// change to RUN is down to that state.
	Controller->WaypointSystem->SetState(EWaypointSystemState::STOPPED);
	Controller->RespondToAIStateChange(EAIState::IDLE, EAIState::ALERT);
	EXPECT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), EMovementStyle::RUN);
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("MovementStyle")), uint8(EMovementStyle::RUN));
}

TEST_F(FControllerTest, TheControllerFollowsTheStateComponentOnlyWhileActive)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	// Drops whatever was logged while the pawn was spawned and possessed, so the string below
	// holds this one call only.
	Controller->Calls.Reset();
	// Broadcasting by hand sends the event without changing the component's own state. The log
	// writes states as numbers, so IDLE to AWARE reads (0,1).
	Controller->AIStateComponent->OnAIStateChanged.Broadcast(EAIState::IDLE, EAIState::AWARE);
	EXPECT_EQ(FString::Join(Controller->Calls, TEXT(" ")), TEXT("RespondToAIStateChange(0,1)"));
	// Stopping twice must do no more than stopping once; the second call finds the subscription
	// already gone.
	Controller->StartAIComponents(false);
	Controller->StartAIComponents(false);
	Controller->Calls.Reset();
	Controller->AIStateComponent->OnAIStateChanged.Broadcast(EAIState::AWARE, EAIState::IDLE);
	EXPECT_TRUE(Controller->Calls.IsEmpty());
	// Starting twice must not bind the handler twice, or one broadcast would be answered two
	// times. The log was empty just before and is not reset here, so the count of 1 covers the two
	// starts as well.
	Controller->StartAIComponents(true);
	Controller->StartAIComponents(true);
	Controller->AIStateComponent->OnAIStateChanged.Broadcast(EAIState::IDLE, EAIState::AWARE);
	EXPECT_EQ(Controller->Calls.Num(), 1) << "subscribed once however often it starts";
}

TEST_F(FControllerTest, StanceRotationMovementModeAndReloadReachTheBlackboard)
{
	// Stands in as the known target: the stance checks need one entry in the targets component
	// that can be kept or forgotten.
	AControllerTestCharacter* Enemy = SpawnAI(FVector(800.0, 0.0, 100.0));
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);

	// Safe to watchful keeps what the AI knows; watchful to careless forgets it.
	Controller->AITargetsComponent->SetNewTarget(Enemy, true, false, false, false);
	// Together with the target this gives the AI two things to lose, a known enemy and a raised
	// state.
	Controller->AIStateComponent->BP_SetAIState(EAIState::ALERT, false);
	// Called directly with the old and the new stance. The record's stance follows in both calls,
	// but the target and the state are dropped only in the second.
	Controller->OnSensingStanceChanged(EStance::SAFE, EStance::WATCHFUL);
	EXPECT_EQ(Controller->AITargetsComponent->GetNumTargets(), 1);
	EXPECT_EQ(Controller->AIStateComponent->GetAIStateInForce(), EAIState::ALERT);
	EXPECT_EQ(Controller->AIParams.Stance, EStance::WATCHFUL);
	// Relies on the call above having kept the target and ALERT; otherwise 0 targets and IDLE
	// would not show that anything was forgotten here.
	Controller->OnSensingStanceChanged(EStance::WATCHFUL, EStance::CARELESS);
	EXPECT_EQ(Controller->AITargetsComponent->GetNumTargets(), 0);
	EXPECT_EQ(Controller->AIStateComponent->GetAIStateInForce(), EAIState::IDLE);
	EXPECT_EQ(Controller->AIParams.Stance, EStance::CARELESS);

	Pawn->LookAt->RotInPlaceAnimChangeDelegate.Broadcast(true);
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("DuringRotInPlaceAnim")));

	// Set on the real movement component and not sent as an event by hand, so the key must follow
	// an actual change of mode.
	Pawn->GetCharacterMovement()->SetMovementMode(MOVE_Falling);
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("MovementMode")), uint8(MOVE_Falling));

	// A reload standing still blocks the secondary moves; its end unblocks them.
	struct FReload
	{
		bool bReloaded;
		bool bMoving;
		// Depends on the rows before it as well as on its own: a block stays until a reload ends.
		bool bBlockedAfter;
	};
	// The order of the rows matters. A reload on the move does not block; one standing still does;
	// moving again with the reload still on does not lift the block; the end of the reload does.
	// Alone, the third row would expect no block, like the first.
	const FReload Reloads[] = {{true, true, false}, {true, false, true}, {true, true, true}, {false, false, false}};
	for (const FReload& Reload : Reloads)
	{
		Pawn->Weapons->OnAIWeaponReload.Broadcast(Reload.bReloaded, Reload.bMoving);
		EXPECT_EQ(Board->GetValueAsBool(TEXT("IsReloading")), Reload.bReloaded);
		EXPECT_EQ(Board->GetValueAsBool(TEXT("IsCurrentlyMoving")), Reload.bMoving);
		// Asks for this one reason only, so a block held for another reason would not disturb the
		// result.
		EXPECT_EQ(Controller->AISecondaryMoveToComponent->IsBlockedByReason(EBlockSecondaryMoveToReason::DuringStaticAnimation), Reload.bBlockedAfter);
	}
}

TEST_F(FControllerTest, TheWaypointSystemsStateAndPathEndReachTheBlackboard)
{
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(400.0, 0.0, 0.0)));
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [&](FAIProperties& Params) { Params.StartingWaypoint = Waypoint; });
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);
	// WAITING counts as active for this key and IDLE does not, so the key must follow the state
	// both ways.
	Controller->WaypointSystem->SetState(EWaypointSystemState::WAITING);
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("BackgroundWaypointsActive")));
	Controller->WaypointSystem->SetState(EWaypointSystemState::IDLE);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("BackgroundWaypointsActive")));

	// Makes sure there is a request to drop, so that the last check of the test sees a change.
	ASSERT_TRUE(Controller->HasRequestedWaypoint());
	// Set by hand before the broadcast, so the end of the path is handled as that of a background
	// walk. The pawn does not have to walk there.
	Controller->WaypointSystem->bBackgroundWaypoint = true;
	// The end of the path does three things: the kind goes to EMPTY, the finished flag is raised
	// and the requested waypoint is let go, so nothing is left to walk to.
	Controller->WaypointSystem->OnPathFinished.Broadcast(Waypoint);
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("WaypointSystem")), uint8(EWaypointSystem::EMPTY));
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("WaypointsFinished")));
	EXPECT_FALSE(Controller->HasRequestedWaypoint());
}

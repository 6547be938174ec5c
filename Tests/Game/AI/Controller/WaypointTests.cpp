// Patrol waypoints: their defaults, the leg radius, the shuffled queue of linked points, the
// movement styles on the way in and out, the pass-through braking and the curve turning.

#include "ControllerTestFixture.h"

#include "AI/AIWaypoint.h"
#include "AI/Covers/Cover.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/CommonMovementInterface.h"
#include "Components/SplineComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HAL/IConsoleManager.h"
#include "Components/SplineComponent.h"

namespace
{
// The spawn is finished on return, so whatever a test sets on the result comes too late for setup
// done while spawning. Links therefore go through SpawnLinkedWaypoint.
AAIWaypoint* SpawnWaypoint(FTestWorld& World, const FVector& Location)
{
	return World.Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(Location));
}

// A waypoint linked to Points, spawned deferred so its queue is filled from the links.
AAIWaypoint* SpawnLinkedWaypoint(FTestWorld& World, const FVector& Location, const TArray<AReferencePointOnMap*>& Points, int32 QueueLength)
{
	// SpawnActorDeferred holds back construction and BeginPlay until FinishSpawning, which leaves
	// a window for setting the links and the queue length.
	AAIWaypoint* Waypoint = World.GetWorld()->SpawnActorDeferred<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(Location));
	for (AReferencePointOnMap* Point : Points)
	{
		Waypoint->LinkedReferencePoint.Add(Point);
	}
	Waypoint->RandomizingQueueLength = QueueLength;
	Waypoint->FinishSpawning(FTransform(Location));
	return Waypoint;
}

UObject* MovementOf(const APawn* Pawn)
{
	// Handed out as a plain UObject because the interface's Execute_ wrappers take one.
	return Pawn->GetMovementComponent();
}

// A run wish outlasts a sprint wish, so the sprint starts from a walk.
void Sprint(UObject* Movement)
{
	ICommonMovementInterface::Execute_SetMovementStyle(Movement, EMovementStyle::WALK, EMovementStyleChangeReason::NotDefined);
	ICommonMovementInterface::Execute_SetMovementStyle(Movement, EMovementStyle::SPRINT, EMovementStyleChangeReason::NotDefined);
}
}

TEST_F(FControllerTest, AWaypointStartsWithItsDesignDefaultsAndEndsTheRoute)
{
	AAIWaypoint* Waypoint = SpawnWaypoint(*World, FVector(300.0, 0.0, 0.0));
	EXPECT_EQ(Waypoint->WaypointParameters.LeaveCondition, EWaypointLeaveCondition::TimeOut);
	EXPECT_FLOAT_EQ(Waypoint->WaypointParameters.WaypointWaitTime, 1.f);
	EXPECT_FLOAT_EQ(Waypoint->WaypointParameters.WaypointRadius, 20.f);
	// This default is why Last and Stop in the tests below need no setup to act as the end of a
	// route.
	EXPECT_EQ(Waypoint->NextWaypointStrategy, ENextWaypointStrategy::NWSE_Finish);
	EXPECT_EQ(Waypoint->GetNextWaypoint(), nullptr) << "the route ends here";
	EXPECT_TRUE(Waypoint->bShouldRandomlyChangeReferencePoints);
	EXPECT_FLOAT_EQ(Waypoint->TimeToChangeReferencePointMin, 6.f);
	EXPECT_FLOAT_EQ(Waypoint->TimeToChangeReferencePointMax, 25.f);
	EXPECT_FLOAT_EQ(Waypoint->FollowingAcceptanceRadius, 350.f);
	EXPECT_FLOAT_EQ(Waypoint->RandomPatrolParameters.Radius, -1.f);
	EXPECT_EQ(Waypoint->RandomPatrolParameters.ShouldMoveSmoothly, EBooleanWithDefault::VE_default);
	EXPECT_EQ(Waypoint->EnableStairsMovementOnPawn, EBooleanWithDefault::VE_default);
	EXPECT_TRUE(Waypoint->bDrawPath);
	ASSERT_NE(Waypoint->PathToWaypoint, nullptr);
	EXPECT_EQ(Waypoint->PathToWaypoint->GetFName(), FName(TEXT("PathToNext")));
	// The query has to work without a pawn and then gives the waypoint's own position.
	EXPECT_EQ(Waypoint->GetWaypointLocation(nullptr), FVector(300.0, 0.0, 0.0));

	IConsoleVariable* DebugDraw = IConsoleManager::Get().FindConsoleVariable(TEXT("WaypointDebugDraw"));
	ASSERT_NE(DebugDraw, nullptr);
	EXPECT_EQ(DebugDraw->GetInt(), 1);
	// The help text is compared word for word, so rewording it in the console variable breaks this
	// test.
	EXPECT_EQ(FString(DebugDraw->GetHelp()),
		FString(TEXT("Setting type of debug drawing lines between the waypoints.\n0: Do not draw debug lines\n1: Draw debug lines only for selected waypoints\n2: Draw debug lines for all waypoints")));
}

TEST_F(FControllerTest, TheLegRadiusShrinksForAPawnHoldingAPointAtALinkedWaypoint)
{
	// The expected values fit the smaller of the waypoint's radius and 20 while the pawn holds a
	// point: 50 becomes 20, but 15 stays 15 and is not raised. Without a held point, 50 stays 50.
	AControllerTestPatrolCharacter* Pawn = SpawnAI<AControllerTestPatrolCharacter>();
	ACover* Cover = World->Spawn<ACover>(ACover::StaticClass(), FTransform(FVector(600.0, 0.0, 0.0)));
	ASSERT_NE(Cover, nullptr);
	AAIWaypoint* Linked = SpawnLinkedWaypoint(*World, FVector(500.0, 0.0, 0.0), {Cover}, 0);
	UManageAIRefPointComponent* Claimant = Pawn->Claimant;

	struct FCase
	{
		const TCHAR* What;
		float Radius;
		bool bHolds;
		float Expected;
	};
	const FCase Cases[] = {
		{TEXT("holding a point"), 50.f, true, 20.f},
		{TEXT("holding none"), 50.f, false, 50.f},
		{TEXT("a small radius"), 15.f, true, 15.f},
	};
	for (const FCase& Case : Cases)
	{
		// Radius and held point are both set anew in each pass, so the cases do not depend on
		// their order. The radius changes after spawning, so GetWaypointRadius has to read it on
		// each call.
		Linked->WaypointParameters.WaypointRadius = Case.Radius;
		Claimant->SetReferencePoint(Case.bHolds ? Cover : nullptr);
		EXPECT_FLOAT_EQ(Linked->GetWaypointRadius(Pawn), Case.Expected) << Case.What;
	}
	AAIWaypoint* Plain = SpawnWaypoint(*World, FVector(0.0, 500.0, 0.0));
	Plain->WaypointParameters.WaypointRadius = 50.f;
	// The pawn holds the same cover as in the first case, so the missing links are what keeps this
	// radius at 50.
	Claimant->SetReferencePoint(Cover);
	EXPECT_FLOAT_EQ(Plain->GetWaypointRadius(Pawn), 50.f) << "a waypoint without links keeps its radius";
	Claimant->SetReferencePoint(nullptr);
}

TEST_F(FControllerTest, TheLinkQueueIsRaisedToTheLinksAndRepeatsPermutations)
{
	TArray<AReferencePointOnMap*> Points;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Points.Add(World->Spawn<ACover>(ACover::StaticClass(), FTransform(FVector(600.0, 200.0 * Index, 0.0))));
	}
	AAIWaypoint* Short = SpawnLinkedWaypoint(*World, FVector(500.0, 0.0, 0.0), Points, 1);
	// A length of 1 is too short for three links and is raised to 3. The set below drops
	// duplicates, so a count of 3 means that each link is queued once.
	EXPECT_EQ(Short->RandomizingQueueLength, 3);
	EXPECT_EQ(TSet<AReferencePointOnMap*>(Short->GetShuffledReferencePoints()).Num(), 3);

	for (int32 Seed : {1, 7, 42})
	{
		// The seed must be set before the spawn, because the queue is filled while spawning
		// finishes.
		FMath::RandInit(Seed);
		AAIWaypoint* Long = SpawnLinkedWaypoint(*World, FVector(500.0, 0.0, 0.0), Points, 7);
		const TArray<AReferencePointOnMap*> Queue = Long->GetShuffledReferencePoints();
		// A length above the number of links is kept as it is, even though 7 is no multiple of 3.
		// The assert also guards the indexing up to Queue[6] below.
		ASSERT_EQ(Queue.Num(), 7);
		for (int32 Run = 0; Run < 2; ++Run)
		{
			// Run 0 covers entries 0 to 2 and run 1 entries 3 to 5. Independent picks for each
			// slot could repeat a point within a run, which would shrink the set below 3.
			const TSet<AReferencePointOnMap*> Permutation({Queue[Run * 3], Queue[Run * 3 + 1], Queue[Run * 3 + 2]});
			EXPECT_EQ(Permutation.Num(), 3) << "seed " << Seed << ", run " << Run;
		}
		// Entry 6 begins a third permutation that the length cuts off after one point, so it can
		// only be checked for being one of the links.
		EXPECT_TRUE(Points.Contains(Queue[6]));
	}
	EXPECT_EQ(SpawnLinkedWaypoint(*World, FVector::ZeroVector, {}, 5)->RandomizingQueueLength, 0) << "no links, no queue";

	// Selection skips taken points and walks the queue round.
	AAIWaypoint* Waypoint = SpawnLinkedWaypoint(*World, FVector(500.0, 0.0, 0.0), Points, 3);
	EXPECT_TRUE(Waypoint->HasSelectableLinkedReferencePoint());
	for (AReferencePointOnMap* Point : Points)
	{
		Point->SetOccupiedFlag(true);
	}
	EXPECT_FALSE(Waypoint->HasSelectableLinkedReferencePoint());
	// With all three points taken the selection gives null and does not fall back on an occupied
	// one, so callers have to expect null.
	EXPECT_EQ(Waypoint->SelectLinkedReferencePoint(nullptr), nullptr);
	Points[1]->SetOccupiedFlag(false);
	// With one free point the result is fixed, whatever order the shuffle produced and wherever
	// the queue stands.
	EXPECT_EQ(Waypoint->SelectLinkedReferencePoint(nullptr), Points[1]);
	// The other two points are still occupied, so destroying the one free point leaves nothing to
	// select. Points[1] must not be used after this line.
	Points[1]->Destroy();
	EXPECT_FALSE(Waypoint->HasSelectableLinkedReferencePoint()) << "a point gone is never selectable";
}

TEST_F(FControllerTest, StylesApplyOnTheWayInAndASprintSlowsAtTheRoutesEnd)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	UObject* Movement = MovementOf(Pawn);
	// The Execute_ wrappers check for the interface themselves and would halt the whole run, so a
	// failed assert here ends just this test.
	ASSERT_TRUE(Movement->GetClass()->ImplementsInterface(UCommonMovementInterface::StaticClass()));
	UBlackboardComponent* Board = BoardOf(Pawn);
	AAIWaypoint* Last = SpawnWaypoint(*World, FVector(600.0, 0.0, 0.0));
	AAIWaypoint* First = SpawnWaypoint(*World, FVector(300.0, 0.0, 0.0));
	First->NextWaypoint = Last;
	First->NextWaypointStrategy = ENextWaypointStrategy::NWSE_Path;

	First->WaypointParameters.MovementStyleIn = EMovementStyle::RUN;
	// Being picked applies MovementStyleIn. The style lands in two places, the movement component
	// and the board's MovementStyle key, and both are checked so that they cannot drift apart.
	First->OnWaypointPicked(Pawn, false);
	EXPECT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), EMovementStyle::RUN);
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("MovementStyle")), uint8(EMovementStyle::RUN));

	// Sprinting out of a waypoint with a successor keeps the sprint; out of the last one it runs.
	Sprint(Movement);
	// DEFAULT names no style of its own, so the pawn's current sprint is what the successor
	// decides about.
	First->ApplyMovementStyle(EMovementStyle::DEFAULT, Pawn, false);
	EXPECT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), EMovementStyle::SPRINT);
	Last->ApplyMovementStyle(EMovementStyle::DEFAULT, Pawn, false);
	EXPECT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), EMovementStyle::RUN);
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("MovementStyle")), uint8(EMovementStyle::RUN));

	// A random strategy with no candidates has no successor either.
	Sprint(Movement);
	// NextWaypoint still points to Last, but the random strategy does not fall back on it. Even an
	// explicit SPRINT, as passed below, then ends as RUN.
	First->NextWaypointStrategy = ENextWaypointStrategy::NWSE_RandomPath;
	First->ApplyMovementStyle(EMovementStyle::SPRINT, Pawn, false);
	EXPECT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), EMovementStyle::RUN);
}

TEST_F(FControllerTest, PassThroughWaypointsBrakeGentlyUntilTheFirstStop)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	UCharacterMovementComponent* Movement = Pawn->GetCharacterMovement();
	UBlackboardComponent* Board = BoardOf(Pawn);
	// A key of -1 stands for nothing saved. It is set by hand so that the first pick finds no
	// earlier value, and the same -1 has to be back once the braking is restored.
	Board->SetValueAsFloat(TEXT("AfterWaypointDeceleration"), -1.f);
	Movement->BrakingDecelerationWalking = 900.f;
	AAIWaypoint* Stop = SpawnWaypoint(*World, FVector(900.0, 0.0, 0.0));
	AAIWaypoint* Second = SpawnWaypoint(*World, FVector(600.0, 0.0, 0.0));
	AAIWaypoint* First = SpawnWaypoint(*World, FVector(300.0, 0.0, 0.0));
	for (AAIWaypoint* Pass : {First, Second})
	{
		// A wait time of 0 together with a successor makes a waypoint one to pass through. Stop
		// keeps the default wait of one second and the default finish strategy, so the gentle
		// braking ends there.
		Pass->WaypointParameters.WaypointWaitTime = 0.f;
		Pass->NextWaypointStrategy = ENextWaypointStrategy::NWSE_Path;
	}
	First->NextWaypoint = Second;
	Second->NextWaypoint = Stop;

	First->OnWaypointPicked(Pawn, false);
	// The pick saves the pawn's own 900 on the board and then lowers the braking to 150.
	EXPECT_FLOAT_EQ(Movement->BrakingDecelerationWalking, 150.f);
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("AfterWaypointDeceleration")), 900.f);
	Second->OnWaypointPicked(Pawn, false);
	// Saving again here would store the lowered 150 over the 900, and the pawn would keep the weak
	// braking after its stop.
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("AfterWaypointDeceleration")), 900.f) << "the first saved value stays";
	Stop->OnWaypointPicked(Pawn, false);
	EXPECT_FLOAT_EQ(Movement->BrakingDecelerationWalking, 900.f);
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("AfterWaypointDeceleration")), -1.f);

	// Arriving at the end of a route gives the braking back too.
	First->OnWaypointPicked(Pawn, false);
	// Cutting the link after First was picked makes Second the route's end although its wait time
	// is still 0. The braking stands at 150 at this point, so the arrival itself has to restore
	// 900 and clear the key.
	Second->NextWaypoint = nullptr;
	Second->BroadcastOnPawnGetWaypoint(Pawn, true);
	EXPECT_FLOAT_EQ(Movement->BrakingDecelerationWalking, 900.f);
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("AfterWaypointDeceleration")), -1.f);
}

TEST_F(FControllerTest, ArrivingSwitchesCurveTurningStanceAndAttitude)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	// The curve turning fields belong to UBaseMovementComponent, so the test cannot go on with
	// another kind of movement component.
	UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(Pawn->GetMovementComponent());
	ASSERT_NE(Movement, nullptr);
	AAIWaypoint* Waypoint = SpawnWaypoint(*World, FVector(300.0, 0.0, 0.0));
	Waypoint->OnPawnGetWaypoint.AddDynamic(Listener, &UControllerTestListener::OnPawnGetWaypoint);

	struct FCase
	{
		ESwitchWithDefault Switch;
		bool bBefore;
		bool bAfter;
		float Multiplier;
	};
	// DEFAULT appears with both starting values, since one alone could not tell "left as it was"
	// from "set to that value". The multiplier changes from 2 to 0.75 with ENABLE and stays at 2
	// otherwise.
	const FCase Cases[] = {
		{ESwitchWithDefault::DISABLE, true, false, 2.f},
		{ESwitchWithDefault::ENABLE, false, true, 0.75f},
		{ESwitchWithDefault::DEFAULT, true, true, 2.f},
		{ESwitchWithDefault::DEFAULT, false, false, 2.f},
	};
	for (const FCase& Case : Cases)
	{
		Movement->bEnableCurveTurning = Case.bBefore;
		Movement->CurveTurningMultiplier = 2.f;
		Waypoint->WaypointParameters.EnableCurveTurning = Case.Switch;
		// The waypoint offers 0.75 in each case, so a multiplier still at 2 shows that the offer
		// was ignored.
		Waypoint->WaypointParameters.CurveTurningMultiplier = 0.75f;
		Waypoint->BroadcastOnPawnGetWaypoint(Pawn, true);
		EXPECT_EQ(Movement->bEnableCurveTurning, Case.bAfter) << int32(Case.Switch);
		EXPECT_FLOAT_EQ(Movement->CurveTurningMultiplier, Case.Multiplier) << int32(Case.Switch);
	}
	// One arrival for each of the four cases; the listener was bound once, before the loop.
	EXPECT_EQ(Listener->PawnGetWaypoint, 4);
	Waypoint->BroadcastOnPawnGetWaypoint(Pawn, false);
	EXPECT_EQ(Listener->PawnGetWaypoint, 4) << "a dropped patrol is no arrival";

	Waypoint->WaypointParameters.Stance = EStance::SAFE;
	Waypoint->WaypointParameters.AIAttitude = EAIAttitude::READY;
	Waypoint->BroadcastOnPawnGetWaypoint(Pawn, true);
	EXPECT_EQ(Pawn->AIComponent->GetStance(), EStance::SAFE);
	// The attitude is read back from source 3, so the waypoint has to file it under that same
	// source.
	EXPECT_EQ(Pawn->AIComponent->GetAttitudeFromSource(3), EAIAttitude::READY);
}

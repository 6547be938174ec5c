// The controller's request desk: blocked fire, target visibility, strafing, the move gates, the
// path costs round hostiles, waypoint requests and dying.

#include "ControllerTestFixture.h"

#include "AI/AIWaypoint.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/Navigation/CustomRecastNavMesh.h"
#include "AI/Navigation/CustomRecastQueryFilter.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavigationData.h"

// HandleRequest stores one result for each weapon component, and EvaluateBlockedFire later sums
// them up into the blackboard. The test walks the clock across the 2 s delay to show when an ally
// in the line of fire turns from a nuisance into a request for a new position.
TEST_F(FControllerTest, BlockedFireIsSummedUpOnlyWhenReportedAndRepositionsAfterTheDelay)
{
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [](FAIProperties& Params) { Params.LookForNewShootingPosDelay = 2.f; });
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);
	// The key is raised by hand so that an evaluation without reports can be seen to leave it
	// alone; a false key would prove nothing.
	Board->SetValueAsBool(TEXT("BlockedFire"), true);

	Controller->EvaluateBlockedFire();
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("BlockedFire"))) << "nothing reported: no key changes";

	// The second weapon reports first: the summary visits in the order of the first reports.
	Controller->HandleRequest(Pawn->SecondWeapons, ECanShootResult::CanShoot);
	Controller->HandleRequest(Pawn->Weapons, ECanShootResult::AllyOnShootingLine);
	// One second is still inside the delay of 2 s, so the weapon that can shoot outweighs the one
	// blocked by an ally.
	World->AdvanceSeconds(1.0);
	Controller->EvaluateBlockedFire();
	EXPECT_FALSE(Controller->IsBlockedFireEvaluationPending());
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("BlockedFire"))) << "within the delay the ally only lets the other weapon shoot";
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("CanShootResult")), uint8(ECanShootResult::AllyOnShootingLine)) << "the entry visited last";
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("BlockedFireReason")), uint8(ECanShootResult::AllyOnShootingLine));
	EXPECT_EQ(Controller->GetAIMode(), ECanShootResult::AllyOnShootingLine);

	// This brings the clock to 2.5 s since the first reports, past the delay of 2 s.
	World->AdvanceSeconds(1.5);
	// The last evaluation used up the pending flag. Without a fresh report the next call would
	// change no key, however much time had passed.
	Controller->HandleRequest(Pawn->Weapons, ECanShootResult::AllyOnShootingLine);
	Controller->EvaluateBlockedFire();
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("BlockedFire"))) << "past the delay a new position is asked for";
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("RequestNewShootingLocation")));

	// The next request waits for the delay again.
	Board->SetValueAsBool(TEXT("BlockedFire"), false);
	// No time has passed since the new position was asked for, so the same report that raised
	// BlockedFire a moment ago now leaves it down.
	Controller->HandleRequest(Pawn->Weapons, ECanShootResult::AllyOnShootingLine);
	Controller->EvaluateBlockedFire();
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("BlockedFire")));

	// Overwriting the first reporter keeps its place.
	Controller->HandleRequest(Pawn->SecondWeapons, ECanShootResult::TargetNotInCone);
	// The second weapon is still visited first and this one last, so CanShootResult ends as
	// CanShoot and the TargetNotInCone of the other weapon is overwritten.
	Controller->HandleRequest(Pawn->Weapons, ECanShootResult::CanShoot);
	Controller->EvaluateBlockedFire();
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("CanShootResult")), uint8(ECanShootResult::CanShoot));
	EXPECT_TRUE(Controller->GetIsInBlockingMode() == false);
	// The current mode is passed first and the new one second. LackOfShootingTokens counts as a
	// blocking mode, where CanShoot did not.
	Controller->SetAIMode(Controller->GetAIMode(), ECanShootResult::LackOfShootingTokens);
	EXPECT_TRUE(Controller->GetIsInBlockingMode());
	// Facing the target is refused here with both conditions met: the controller is in a blocking
	// mode and this flag is set.
	Controller->bAutoOrientInBlockingMode = true;
	EXPECT_FALSE(Controller->IsFacingTargetAllowed());
}

// Confirmation is an extra opinion on a target the targets component does not see. A clear trace
// counts for 0.2 s, after which the next query traces again; a failed one is remembered. The time
// steps below are chosen to fall on either side of that limit.
TEST_F(FControllerTest, AConfirmationTraceKeepsALostTargetVisibleForAFifthOfASecond)
{
	AControllerTestCharacter* Enemy = SpawnAI(FVector(800.0, 0.0, 100.0));
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	Controller->SetForcedTarget(Enemy, 100.f, false);
	ASSERT_EQ(Controller->GetTargetCharacter(), Enemy);
	// This is the precondition for the whole test: if the targets component saw the enemy by
	// itself, the answers below would say nothing about the trace.
	ASSERT_FALSE(Controller->AITargetsComponent->SimpleIsTargetVisible());

	EXPECT_FALSE(Controller->IsTargetVisible()) << "without confirmation the targets component decides";
	Controller->bUseConfirmationForTargetVisibility = true;
	World->AdvanceSeconds(0.5);
	EXPECT_TRUE(Controller->IsTargetVisible()) << "a clear trace confirms";
	World->AdvanceSeconds(0.1);
	EXPECT_TRUE(Controller->IsTargetVisible()) << "within 0.2 s no trace is needed";

	// A wall between them fails the next trace, and the failure sticks.
	AControllerTestBlock* Wall = World->Spawn<AControllerTestBlock>(AControllerTestBlock::StaticClass(), FTransform(FVector(400.0, 0.0, 150.0)));
	// Box extents are half sizes, so the wall reaches from x 380 to 420, y -400 to 400 and z -150
	// to 450, which leaves no gap for a trace to the enemy at x 800.
	Wall->Box->SetBoxExtent(FVector(20.0, 400.0, 300.0));
	// Advancing 0.3 s outruns the 0.2 s of the last confirmation; with a smaller step the old
	// success would still answer and the wall would go unnoticed.
	World->AdvanceSeconds(0.3);
	EXPECT_FALSE(Controller->IsTargetVisible());
	Wall->Destroy();
	// The way is clear again and enough time has passed for a new trace, so a false answer can
	// only come from the remembered failure.
	World->AdvanceSeconds(0.3);
	EXPECT_FALSE(Controller->IsTargetVisible()) << "a failed confirmation holds until the target is seen again";
}

// Damage builds up in an accumulator that drains by 10 a second. Passing 100 starts the strafing
// around whoever dealt it and locks the logic for 3 s.
TEST_F(FControllerTest, StrafingStartsOnlyInFrontAndLocksForTheLockTime)
{
	AControllerTestCharacter* Enemy = SpawnAI(FVector(800.0, 0.0, 100.0));
	AControllerTestCharacter* Behind = SpawnAI(FVector(-800.0, 0.0, 100.0));
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [](FAIProperties& Params)
	{
		Params.StrafeInFightDamageThreshold = 100.f;
		Params.StrafeInFightLockTime = 3.f;
		Params.StrafeInFightDamageDecreasePerSecond = 10.f;
		Params.Stance = EStance::WATCHFUL;
	});
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);
	Controller->AITargetsComponent->SetNewTarget(Enemy, true, false, false, false);
	// Both characters are made targets, so the refusal below rests on where Behind stands and not
	// on its being unknown.
	Controller->AITargetsComponent->SetNewTarget(Behind, true, false, false, false);
	Controller->AITargetsComponent->SetSpottedEnemy(Enemy);

	Controller->StrafeAroundTarget(Behind);
	EXPECT_TRUE(Controller->IsStrafeLogicUnlocked()) << "a target behind the look is never strafed around";
	EXPECT_EQ(Controller->GetStrafeCauser(), nullptr);

	// Damage from someone else than the spotted enemy adds nothing.
	Controller->StrafeTimerUpdate(Behind, 500.f);
	// The 500 from Behind would pass the threshold of 100 five times over, which makes it clear
	// that the source is checked before anything is added.
	EXPECT_FLOAT_EQ(Controller->GetStrafeDamageAccumulator(), 0.f);
	Controller->StrafeTimerUpdate(Enemy, 60.f);
	EXPECT_FLOAT_EQ(Controller->GetStrafeDamageAccumulator(), 60.f);
	World->AdvanceSeconds(1.0);
	EXPECT_NEAR(Controller->GetStrafeDamageAccumulator(), 50.f, 0.5f) << "it decays while the AI runs";
	// The sum is now about 50 + 60 = 110, above the threshold of 100. Without the decay it would
	// have been 120, and without the first hit only 60, which would not have been enough.
	Controller->StrafeTimerUpdate(Enemy, 60.f);
	EXPECT_FALSE(Controller->IsStrafeLogicUnlocked());
	EXPECT_EQ(Controller->GetStrafeCauser(), Enemy);
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("UseStrafeLogicInFight")));
	EXPECT_FALSE(Controller->CanUseStrafeLogic());

	// The two steps bracket the lock time: at 2.9 s the lock still holds, at 3.1 s it is gone.
	World->AdvanceSeconds(2.9);
	EXPECT_FALSE(Controller->IsStrafeLogicUnlocked());
	World->AdvanceSeconds(0.2);
	EXPECT_TRUE(Controller->IsStrafeLogicUnlocked()) << "unlocked after exactly the lock time";

	// Activation unlocks at once.
	Controller->StrafeAroundTarget(Enemy);
	ASSERT_FALSE(Controller->IsStrafeLogicUnlocked());
	Controller->Deactivate(EDeactivationReason::Fainted);
	// No time passes between the new lock and this call, so the 3 s cannot have run out; the
	// unlock is the work of the activation.
	Controller->Activate();
	EXPECT_TRUE(Controller->IsStrafeLogicUnlocked());
}

// The gates stand in front of the engine's move calls and answer for different reasons: a slowed
// movement, a waypoint walk in progress, a waiting background walk, or no pawn at all.
TEST_F(FControllerTest, TheMoveGatesRefuseWhileTheMovementRestsOrAWalkMoves)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UAIMovementComponent* Movement = Cast<UAIMovementComponent>(Pawn->GetMovementComponent());
	ASSERT_NE(Movement, nullptr);

	// A resting movement: it ticks at its slowed rate until woken.
	Movement->bUseTickOptimization = true;
	// The slowed state is set by hand through both flags, so the test need not wait for the
	// movement to slow down by itself.
	Movement->bTickSlowed = true;
	const FPathFollowingRequestResult Refused = Controller->MoveTo(FAIMoveRequest(FVector(500.0, 0.0, 0.0)));
	EXPECT_EQ(Refused.Code, EPathFollowingRequestResult::Failed);
	EXPECT_FALSE(Refused.MoveId.IsValid());
	EXPECT_TRUE(Movement->bTickWakeRequested) << "the refusal wakes the movement";
	// The wake is only a request; the movement has to tick before it drops the slowed flag, hence
	// the short advance before the second try.
	World->AdvanceSeconds(0.1);
	EXPECT_FALSE(Movement->bTickSlowed);
	EXPECT_TRUE(Controller->CanMove()) << "only once";
	EXPECT_EQ(Controller->MoveTo(FAIMoveRequest(FVector(500.0, 0.0, 0.0))).Code, EPathFollowingRequestResult::RequestSuccessful);

	// The state is written directly, so the gate is tested without a real walk having to run.
	Controller->WaypointSystem->SetState(EWaypointSystemState::ACTIVE);
	EXPECT_FALSE(Controller->RequestMove(FAIMoveRequest(FVector(0.0, 500.0, 0.0)), nullptr).IsValid());

	// The patrol gate: a waiting background walk holds the random patrol back.
	Controller->WaypointSystem->SetState(EWaypointSystemState::WAITING);
	// The patrol is held back while the walk is in WAITING and marked as background.
	// bAllowPatrolWhileWaiting lifts that hold with the other two values unchanged.
	Controller->WaypointSystem->bBackgroundWaypoint = true;
	EXPECT_FALSE(Controller->CanPatrol());
	Controller->WaypointSystem->bAllowPatrolWhileWaiting = true;
	EXPECT_TRUE(Controller->CanPatrol());

	AControllerTestController* Empty = SpawnController();
	EXPECT_FALSE(Empty->CanMove()) << "no pawn, no move";
}

TEST_F(FControllerTest, HostilePositionsGoIntoThePathFilterUnlessTheAIFightsInAnArea)
{
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
	// The loop runs over a copy of the list, because destroying navigation data can change the
	// system's own list while it is being walked.
	for (ANavigationData* Started : TArray<ANavigationData*>(NavSys->GetNavDataSet()))
	{
		Started->Destroy();
	}
	FNavDataConfig Agent;
	Agent.Name = TEXT("Game");
	Agent.NavDataClass = ACustomRecastNavMesh::StaticClass();
	// The agent has to be in place before Build, since the build creates navigation data for the
	// agents it knows, and the class given here decides which mesh that is.
	NavSys->SetSupportedAgents({Agent});
	NavSys->Build();
	ACustomRecastNavMesh* Mesh = Cast<ACustomRecastNavMesh>(NavSys->GetDefaultNavDataInstance());
	ASSERT_NE(Mesh, nullptr);

	AControllerTestCharacter* Enemy = SpawnAI(FVector(800.0, 300.0, 100.0));
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [](FAIProperties& Params)
	{
		Params.DynamicCostPathAvoidingRadius = 300.f;
		Params.DynamicCostPathFactor = 5.f;
		// The radius is the larger of the record's 300 and this distance less 100: 600 - 100 =
		// 500, so the filter is expected to hold 500 squared, or 250000. With a distance of 350
		// the 300 would win over 250.
		Params.DistanceToHostile = 600.f;
	});
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	Controller->AITargetsComponent->SetNewTarget(Enemy, true, false, false, false);

	// Each search starts from a new query with the mesh's default filter, so nothing an earlier
	// call put into a query can leak into the next one.
	const auto Search = [&]()
	{
		FPathFindingQuery Query(Controller, *Mesh, Pawn->GetActorLocation(), FVector(1500.0, 0.0, 0.0), Mesh->GetDefaultQueryFilter());
		Controller->EvaluatePathAgainstHostiles(Query);
		return Query;
	};
	// The filter implementation is a plain C++ class and not a UObject, so Unreal's Cast does not
	// apply and dynamic_cast is used.
	const FCustomRecastQueryFilter* Shared = dynamic_cast<const FCustomRecastQueryFilter*>(Mesh->GetDefaultQueryFilterImpl());
	ASSERT_NE(Shared, nullptr) << "the game's mesh searches with the game's filter";

	FPathFindingQuery Plain = Search();
	EXPECT_FALSE(dynamic_cast<const FCustomRecastQueryFilter*>(Plain.QueryFilter->GetImplementation())->bAvoidLocationsEnabled)
		<< "off unless the controller asks for dynamic costs";

	Controller->bUseDynamicCostsForPaths = true;
	FPathFindingQuery Avoiding = Search();
	const FCustomRecastQueryFilter* Filter = dynamic_cast<const FCustomRecastQueryFilter*>(Avoiding.QueryFilter->GetImplementation());
	ASSERT_NE(Filter, nullptr);
	EXPECT_TRUE(Filter->bAvoidLocationsEnabled);
	// The count is asserted because the next line reads entry 0; one target was set, so one
	// location is expected.
	ASSERT_EQ(Filter->AvoidLocations.Num(), 1);
	EXPECT_TRUE(Filter->AvoidLocations[0].Equals(Enemy->GetMovementComponent()->GetActorFeetLocation(), 0.01)) << "the hostile's feet";
	EXPECT_DOUBLE_EQ(Filter->AvoidRadiusSquared, 500.0 * 500.0) << "the key's distance less 100 beats the record's least radius";
	EXPECT_DOUBLE_EQ(Filter->AvoidCostFactor, 5.0);
	EXPECT_EQ(Filter->AvoidRequester, Controller);
	// The controller has to put its costs into a filter of the query's own. Switching them on in
	// the shared one would bend the paths of other searches that use the mesh's default filter.
	EXPECT_FALSE(Shared->bAvoidLocationsEnabled) << "the mesh's shared filter is never changed";

	// bUseDynamicCostsForPaths is still on, so the plain costs that follow come from the fight
	// area alone.
	Pawn->FightAreas->OnActiveFightAreasChanged.Broadcast(true);
	FPathFindingQuery InArea = Search();
	EXPECT_FALSE(dynamic_cast<const FCustomRecastQueryFilter*>(InArea.QueryFilter->GetImplementation())->bAvoidLocationsEnabled)
		<< "inside a fight area the costs stay plain";
}

// Foreground requests are stored until they are consumed, background requests start a walk at
// once. The test takes a request of each kind, shows what an inactive AI refuses, and ends with
// falling back.
TEST_F(FControllerTest, WaypointRequestsSetTheKeysAndABackgroundRequestNeedsAnActiveAI)
{
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(400.0, 0.0, 0.0)));
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = BoardOf(Pawn);
	UAISndMoveToComponent* Moves = Controller->AISecondaryMoveToComponent;

	Controller->RequestNewWaypoint(nullptr, true, EStance::SAFE, EAIAttitude::DEFAULT);
	EXPECT_FALSE(Controller->HasRequestedWaypoint());
	// The key is raised first so that the request can be seen to clear it; a leftover true would
	// let an earlier choice of waypoint stand in for the new one.
	Board->SetValueAsBool(TEXT("HasChosenWaypoint"), true);
	Controller->RequestNewWaypoint(Waypoint, true, EStance::SAFE, EAIAttitude::DEFAULT);
	EXPECT_EQ(Controller->GetRequestedWaypoint(), Waypoint);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("HasChosenWaypoint")));
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("WaypointSystem")), uint8(EWaypointSystem::PREDEFINED));
	EXPECT_EQ(Pawn->AIComponent->GetStance(), EStance::SAFE);
	// Consuming hands the waypoint over and forgets it, so the same request cannot be carried out
	// twice.
	EXPECT_EQ(Controller->ConsumeRequestedWaypoint(), Waypoint);
	EXPECT_FALSE(Controller->HasRequestedWaypoint());

	// An inactive AI refuses a background walk, even the abort of its waypoint legs.
	FSndMoveToRequest Leg;
	// This leg fills the waypoint slot beforehand. If it is still there after the refused request,
	// the check for an active AI came before the abort.
	Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, Leg);
	Controller->Deactivate(EDeactivationReason::Grabbed);
	Controller->RequestNewBackgroundWaypoint(Waypoint, true, EStance::DEFAULT, EAIAttitude::DEFAULT, true);
	EXPECT_TRUE(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint).IsValid());
	EXPECT_EQ(Controller->WaypointSystem->State, EWaypointSystemState::STOPPED);

	// Grabbed was the sole reason, so removing it activates the AI and the same request now goes
	// through.
	Controller->RemoveDeactivationReason(EDeactivationReason::Grabbed);
	Controller->RequestNewBackgroundWaypoint(Waypoint, true, EStance::DEFAULT, EAIAttitude::DEFAULT, true);
	ASSERT_TRUE(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint).IsValid()) << "the old leg made way for the walk's first";
	// A valid slot alone could still be the old leg, which was given no goal; the waypoint's
	// location shows that the slot was filled anew.
	EXPECT_EQ(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint)->GoalLocation, Waypoint->GetActorLocation());
	EXPECT_EQ(Controller->WaypointSystem->BackgroundWaypointSystem, EWaypointSystem::SOFT_BACKGROUND);
	EXPECT_EQ(Controller->WaypointSystem->GetCurrentAIWaypoint(), Waypoint);
	EXPECT_TRUE(Controller->WaypointSystem->bBackgroundWaypoint);
	// The new kind of walk has to agree in three places: the waypoint system, the blackboard key
	// and the pawn's own record.
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("WaypointSystem")), uint8(EWaypointSystem::SOFT_BACKGROUND));
	EXPECT_EQ(Pawn->AIComponent->AIParams.WaypointSystem, EWaypointSystem::SOFT_BACKGROUND);

	Controller->StopBackgroundWaypoint();
	EXPECT_EQ(Controller->WaypointSystem->State, EWaypointSystemState::STOPPED);
	Controller->StopForegroundWaypoint();
	// Stopping the background walk and stopping the foreground one are separate calls; the key is
	// expected to be EMPTY after the second.
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("WaypointSystem")), uint8(EWaypointSystem::EMPTY));

	// Falling back is for fights only.
	EXPECT_FALSE(Controller->FallBack(Waypoint, EStance::CARELESS, EAIAttitude::RELAX));
	// The identical call was refused just before, so the state is what decides. Once accepted, it
	// moves the state on to FLEEING and stores the waypoint as a request.
	Controller->AIStateComponent->BP_SetAIState(EAIState::AGGRESIVE, false);
	EXPECT_TRUE(Controller->FallBack(Waypoint, EStance::CARELESS, EAIAttitude::RELAX));
	EXPECT_EQ(Controller->AIStateComponent->GetAIStateInForce(), EAIState::FLEEING);
	EXPECT_EQ(Controller->GetRequestedWaypoint(), Waypoint);
}

TEST_F(FControllerTest, DyingStopsTheSensesAndTheBackgroundWalk)
{
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(400.0, 0.0, 0.0)));
	// WATCHFUL is needed here because it switches the senses on; with them off from the start, the
	// check after the dying event would mean nothing.
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [](FAIProperties& Params) { Params.Stance = EStance::WATCHFUL; });
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	// A walk is started so that STOPPED below is a real change of state.
	Controller->RequestNewBackgroundWaypoint(Waypoint, false, EStance::DEFAULT, EAIAttitude::DEFAULT, false);
	ASSERT_TRUE(Controller->AISensesControlComponent->IsActive());
	Pawn->Health->OnEnterDyingState.Broadcast();
	EXPECT_FALSE(Controller->AISensesControlComponent->IsActive());
	EXPECT_EQ(Controller->WaypointSystem->State, EWaypointSystemState::STOPPED);
	// The state in force is already DEAD although OnDeath was not broadcast: entering the dying
	// state is enough.
	EXPECT_EQ(Controller->AIStateComponent->GetAIStateInForce(), EAIState::DEAD);
}

// The group, threat and investigation services on robot soldiers running real trees: of the
// robots on one tree only the one strictly nearer its target may throw (ties both), the throw
// keys the thrower's state writes, the leader's targets flag, the investigation point chosen by
// its score (a score at the limit never), and a fleeing creature's sight and threat distance
// (seen again resets its flee time once, and only when asked to).

#include "ControllerTestFixture.h"
#include "OblivaxControllerTestTypes.h"

#include "AI/AIGroupLeader.h"
#include "AI/AIGroupLeaderController.h"
#include "AI/BehaviorTree/BTS_CheckIfInThreatsSight.h"
#include "AI/BehaviorTree/BTS_ManageGroupAttackTerm.h"
#include "AI/BehaviorTree/BTS_ManageGroups.h"
#include "AI/BehaviorTree/BTS_ManageInvestigationPoints.h"
#include "AI/InvestigationPoint.h"
#include "AI/InvestigationPointManager.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Enemies/OblivaxAIController.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "UObject/Package.h"

// Adds rooted objects and builders for trees around a single service. A test names the service's
// blackboard keys, wraps it with MakeTree, runs the tree on a spawned robot, lets the world
// advance and reads the keys back.
class FGroupServiceTest : public FControllerTest
{
protected:
	void TearDown() override
	{
		// Rooted objects would outlive every garbage collection in the process, so each one is
		// released before the base class drops the world.
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
		Kept.Reset();
		FControllerTest::TearDown();
	}

	template<class T>
	T* Keep(T* Object)
	{
		// Nodes, trees and blackboards made by a test are referenced only from local variables,
		// which the garbage collector does not see. Object must not be null.
		Object->AddToRoot();
		Kept.Add(Object);
		return Object;
	}

	// One tree asset: a long wait under Service, on Board.
	UBehaviorTree* MakeTree(UBTService* Service, UBlackboardData* Board)
	{
		UBTTask_Wait* Wait = Keep(NewObject<UBTTask_Wait>(GetTransientPackage()));
		// Far longer than a test advances the world, so the sequence never finishes and the
		// service stays active until the tree is stopped.
		Wait->WaitTime = 1000.f;
		UBTComposite_Sequence* Root = Keep(NewObject<UBTComposite_Sequence>(GetTransientPackage()));
		Root->AddChild(Wait);
		// On the root, the service becomes relevant when the tree starts and ceases to be when its
		// logic stops; the tests use StopLogic as the end of the branch.
		Root->AddService(Service);
		UBehaviorTree* Tree = Keep(NewObject<UBehaviorTree>(GetTransientPackage()));
		Tree->RootNode = Root;
		// Has to be the asset the controller already uses. With an incompatible one the engine's
		// RunBehaviorTree sets the blackboard up anew, and values written before the run would be
		// lost.
		Tree->BlackboardAsset = Board;
		return Tree;
	}

	// A robot soldier of the enemies' team at Location with the AI's blackboard, not yet running a tree.
	AOblivaxAIController* SpawnRobot(const FVector& Location, UBlackboardData* Board = nullptr)
	{
		AOblivaxTestRobot* Robot = World->Spawn<AOblivaxTestRobot>(AOblivaxTestRobot::StaticClass(), FTransform(Location));
		AOblivaxAIController* Controller = Robot ? World->Spawn<AOblivaxAIController>(AOblivaxAIController::StaticClass(), FTransform(Location)) : nullptr;
		// Covers both failures: without a robot no controller is spawned, and without a controller
		// the robot is left unused.
		if (!Controller)
		{
			return nullptr;
		}
		Robot->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		UBlackboardComponent* BoardComp = nullptr;
		// Before Possess, so the board exists when possession starts. Without a Board of its own
		// the robot gets the fixture's blackboard.
		Controller->UseBlackboard(Board ? Board : Blackboard, BoardComp);
		Controller->Possess(Robot);
		return Controller;
	}

	// Expects a controller that has a pawn; the result is null if that pawn has no thrower.
	static UThrowerComponent* ThrowerOf(const AController* Controller) { return Controller->GetPawn()->FindComponentByClass<UThrowerComponent>(); }

	TArray<UObject*> Kept;
};

TEST_F(FGroupServiceTest, OnlyTheRobotStrictlyNearerItsTargetMayThrow)
{
	UBTS_ManageGroupAttackTerm* Term = Keep(NewObject<UBTS_ManageGroupAttackTerm>(GetTransientPackage()));
	Term->BBCanThrowTarget.SelectedKeyName = TEXT("CanThrowTarget");
	Term->BBManageOblivaxCanThrow.SelectedKeyName = TEXT("ManageOblivaxCanThrow");
	// Both robots run this one tree, so the single Term object sees them as rivals; a tree for
	// each with its own service would not let them compete.
	UBehaviorTree* Tree = MakeTree(Term, Blackboard);
	AOblivaxAIController* West = SpawnRobot(FVector(-1000.0, 0.0, 100.0));
	AOblivaxAIController* East = SpawnRobot(FVector(1000.0, 0.0, 100.0));
	APawn* Player = GetPlayer();
	ASSERT_TRUE(West && East && Player);
	ASSERT_TRUE(ThrowerOf(West) && ThrowerOf(East));
	for (AOblivaxAIController* Controller : {West, East})
	{
		// Set by hand so that the check after the first frames can see the service clear it.
		Controller->GetBlackboardComponent()->SetValueAsBool(TEXT("MoveToShootingPositionAndWait"), true);
		Controller->RunBehaviorTree(Tree);
		Controller->SetForcedTarget(Player, 100.f, true);
		Controller->GetBlackboardComponent()->SetValueAsBool(TEXT("CanThrowTarget"), true);
	}
	World->Step(3);
	for (AOblivaxAIController* Controller : {West, East})
	{
		EXPECT_FALSE(Controller->GetBlackboardComponent()->GetValueAsBool(TEXT("MoveToShootingPositionAndWait"))) << "cleared on becoming relevant";
	}
	EXPECT_EQ(Term->GetRegistrations().Num(), 2) << "both robots on the one node";

	struct FCase
	{
		double PlayerX;
		bool bWest;
		bool bEast;
	};
	// The player at 0 is as far from both: a tie lets both throw.
	const FCase Cases[] = {{-300.0, true, false}, {400.0, false, true}, {0.0, true, true}};
	// At -300 the player is 700 from West and 1300 from East, so only West may throw. At 400 the
	// distances are 1400 and 600 and the permission changes sides. At 0 both are 1000.
	for (const FCase& Case : Cases)
	{
		Player->SetActorLocation(FVector(Case.PlayerX, 0.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
		// The wait must span at least one service update; the engine's default interval is 0.5 s
		// with a deviation of 0.1 s.
		World->AdvanceSeconds(0.7);
		EXPECT_EQ(West->GetBlackboardComponent()->GetValueAsBool(TEXT("ManageOblivaxCanThrow")), Case.bWest) << Case.PlayerX;
		EXPECT_EQ(East->GetBlackboardComponent()->GetValueAsBool(TEXT("ManageOblivaxCanThrow")), Case.bEast) << Case.PlayerX;
	}

	// No wish to throw with an idle thrower: no permission, and the holder forgets it.
	Player->SetActorLocation(FVector(-300.0, 0.0, 100.0), false, nullptr, ETeleportType::TeleportPhysics);
	World->AdvanceSeconds(0.7);
	// The tie before this let both throw, so the player went back to -300 to make West the holder.
	// Without that, the check that West is forgotten would prove nothing.
	ASSERT_EQ(Term->GetPermissionHolder(), West);
	West->GetBlackboardComponent()->SetValueAsBool(TEXT("CanThrowTarget"), false);
	World->AdvanceSeconds(0.7);
	EXPECT_FALSE(West->GetBlackboardComponent()->GetValueAsBool(TEXT("ManageOblivaxCanThrow")));
	EXPECT_NE(Term->GetPermissionHolder(), West);
	// East is still the farther one, 1300 against 700. It gets the permission because West has
	// dropped out of the comparison, not because of distance.
	EXPECT_TRUE(East->GetBlackboardComponent()->GetValueAsBool(TEXT("ManageOblivaxCanThrow"))) << "the rival no longer wants to throw";

	// A robot whose branch ends leaves the list.
	West->GetBrainComponent()->StopLogic(TEXT("test"));
	// East's tree is still running, so its registration is the one left.
	EXPECT_EQ(Term->GetRegistrations().Num(), 1);
}

TEST_F(FGroupServiceTest, TheThrowersStateDrivesTheThrowKeys)
{
	UBTS_ManageGroupAttackTerm* Term = Keep(NewObject<UBTS_ManageGroupAttackTerm>(GetTransientPackage()));
	Term->BBCanThrowTarget.SelectedKeyName = TEXT("CanThrowTarget");
	Term->BBManageOblivaxCanThrow.SelectedKeyName = TEXT("ManageOblivaxCanThrow");
	// A lone robot has no rival, so the keys checked here depend on its own thrower.
	AOblivaxAIController* Robot = SpawnRobot(FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Robot, nullptr);
	Robot->RunBehaviorTree(MakeTree(Term, Blackboard));
	World->Step(3);
	UBlackboardComponent* Board = Robot->GetBlackboardComponent();
	UThrowerComponent* Thrower = ThrowerOf(Robot);
	struct FCase
	{
		EThrowingState State;
		bool bFailedBefore;
		bool bFailedAfter;
		bool bInProgress;
	};
	// A failed throw waits while its thrower cools down; otherwise the wait is over.
	const FCase Cases[] = {{EThrowingState::COOLDOWN, true, true, true}, {EThrowingState::IDLE, true, false, false}, {EThrowingState::BEGINING, false, false, true}};
	// Each case sets the thrower's state and the failed flag itself, so none relies on the one
	// before. Cooldown keeps the flag and counts as in progress, idle clears the flag and ends the
	// progress, and a beginning throw is in progress with no failure.
	for (const FCase& Case : Cases)
	{
		Thrower->SetState(Case.State);
		Board->SetValueAsBool(TEXT("IsThrowFailedAndWait"), Case.bFailedBefore);
		World->AdvanceSeconds(0.7);
		EXPECT_EQ(Board->GetValueAsBool(TEXT("IsThrowFailedAndWait")), Case.bFailedAfter) << static_cast<int32>(Case.State);
		EXPECT_EQ(Board->GetValueAsBool(TEXT("IsThrowInProgress")), Case.bInProgress) << static_cast<int32>(Case.State);
	}
	// A crawling robot leaves every key as it is.
	Cast<AOblivaxTestRobot>(Robot->GetPawn())->Health()->OblivaxState = EOblivaxState::CRAWLER;
	// The last case left IsThrowInProgress true. An idle thrower would turn it false, as the
	// second case showed, so a key that is still true means the update left it alone.
	Thrower->SetState(EThrowingState::IDLE);
	World->AdvanceSeconds(0.7);
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("IsThrowInProgress")));
}

TEST_F(FGroupServiceTest, TheLeaderTellsWhetherItKnowsTargets)
{
	UBlackboardData* LeaderBoard = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/AI/BB_AIGroupLeader"));
	ASSERT_NE(LeaderBoard, nullptr);
	AAIGroupLeader* Leader = World->Spawn<AAIGroupLeader>(AAIGroupLeader::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	AAIGroupLeaderController* Controller = World->Spawn<AAIGroupLeaderController>(AAIGroupLeaderController::StaticClass());
	ASSERT_TRUE(Leader && Controller);
	Controller->Possess(Leader);
	UBlackboardComponent* Board = nullptr;
	// The leader's own blackboard asset, which the tree below shares; the service finds its key
	// there under a fixed name, so no selector is set.
	Controller->UseBlackboard(LeaderBoard, Board);
	ASSERT_NE(Board, nullptr);
	Controller->RunBehaviorTree(MakeTree(Keep(NewObject<UBTS_ManageGroups>(GetTransientPackage())), LeaderBoard));
	World->Step(3);
	// A wrong value on purpose: the leader knows no target yet, so the service has to overwrite
	// it.
	Board->SetValueAsBool(UBTS_ManageGroups::TargetsAvaliableKey, true);
	// One frame has to be enough here, unlike the 0.7 s waits for the throw service.
	World->Step();
	EXPECT_FALSE(Board->GetValueAsBool(UBTS_ManageGroups::TargetsAvaliableKey));
	Leader->AddTarget(GetPlayer());
	World->Step();
	EXPECT_TRUE(Board->GetValueAsBool(UBTS_ManageGroups::TargetsAvaliableKey)) << "on every update";
}

TEST_F(FGroupServiceTest, TheInvestigationPointBelowTheScoreLimitIsChosen)
{
	// A small board with just the keys the service is given, so nothing else writes to them
	// through the AI's common asset.
	UBlackboardData* Board = Keep(NewObject<UBlackboardData>(GetTransientPackage()));
	Board->AddKey<UBlackboardKeyType_Vector>(TEXT("PointLocation"));
	Board->AddKey<UBlackboardKeyType_Object>(TEXT("CustomAnim"));
	Board->AddKey<UBlackboardKeyType_Vector>(TEXT("RotateDirectionInPoint"));
	Board->AddKey<UBlackboardKeyType_Vector>(TEXT("AlertLocation"));
	Board->AddKey<UBlackboardKeyType_Vector>(TEXT("LastTargetPos"));
	// Each run below gets a new service node, so nothing stored on a node carries over from the
	// run before.
	const auto MakeService = [&]()
	{
		UBTS_ManageInvestigationPoints* Service = Keep(NewObject<UBTS_ManageInvestigationPoints>(GetTransientPackage()));
		Service->PointLocation.SelectedKeyName = TEXT("PointLocation");
		Service->CustomAnim.SelectedKeyName = TEXT("CustomAnim");
		Service->RotateDirectionInPoint.SelectedKeyName = TEXT("RotateDirectionInPoint");
		Service->AlertLocation.SelectedKeyName = TEXT("AlertLocation");
		Service->LastTargetPos.SelectedKeyName = TEXT("LastTargetPos");
		return Service;
	};
	// Pins the default limit, because the distances 1250 and 1249 below are chosen around it.
	EXPECT_FLOAT_EQ(MakeService()->DistanceToSimplePoint, 2500.f);
	AOblivaxAIController* Robot = SpawnRobot(FVector(0.0, 0.0, 100.0), Board);
	ASSERT_NE(Robot, nullptr);
	// Settled on the floor and held there, so that distances stay exact.
	World->AdvanceSeconds(0.5);
	Cast<ACharacter>(Robot->GetPawn())->GetCharacterMovement()->DisableMovement();
	// Read after the robot has settled, because the points are placed relative to this location
	// and a later fall would change the scores.
	const FVector At = Robot->GetPawn()->GetActorLocation();
	// No reference location: the score is twice the distance to the robot; 1250 away scores 2500.
	AInvestigationPoint* AtLimit = World->Spawn<AInvestigationPoint>(AInvestigationPoint::StaticClass(), FTransform(At + FVector(1250.0, 0.0, 0.0)));
	ASSERT_NE(AtLimit, nullptr);
	UBlackboardComponent* BoardComp = Robot->GetBlackboardComponent();
	// A filled key shows that the service clears it when no point qualifies; an untouched empty
	// key would pass the check either way.
	BoardComp->SetValueAsVector(TEXT("PointLocation"), FVector(1.0, 2.0, 3.0));
	Robot->RunBehaviorTree(MakeTree(MakeService(), Board));
	World->Step(3);
	EXPECT_FALSE(BoardComp->IsVectorValueSet(TEXT("PointLocation"))) << "a score equal to the limit is never chosen";
	Robot->GetBrainComponent()->StopLogic(TEXT("test"));

	// Twice 1249 is 2498, just under the limit of 2500, so one unit less than the first point
	// makes this one eligible. The yaw of 90 turns its forward vector to +Y, so a direction left
	// at the default +X would be noticed.
	AInvestigationPoint* Near = World->Spawn<AInvestigationPoint>(AInvestigationPoint::StaticClass(), FTransform(FRotator(0.0, 90.0, 0.0), At + FVector(1249.0, 0.0, 0.0)));
	ASSERT_NE(Near, nullptr);
	Near->bUseDirection = true;
	Robot->RunBehaviorTree(MakeTree(MakeService(), Board));
	World->Step(3);
	ASSERT_TRUE(BoardComp->IsVectorValueSet(TEXT("PointLocation")));
	EXPECT_TRUE(BoardComp->GetValueAsVector(TEXT("PointLocation")).Equals(Near->GetActorLocation()));
	EXPECT_TRUE(BoardComp->GetValueAsVector(TEXT("RotateDirectionInPoint")).Equals(Near->GetActorForwardVector(), 1e-4));
	// The choice is recorded on both sides: the point knows its investigator, and the robot's
	// manager knows the point it is waiting for.
	EXPECT_EQ(Near->Investigator, Robot->GetPawn());
	EXPECT_EQ(Robot->InvestigationPointManager->AwaitingInvestigationPoint, Near);
	Robot->GetBrainComponent()->StopLogic(TEXT("test"));
	EXPECT_EQ(Robot->InvestigationPointManager->AwaitingInvestigationPoint, nullptr) << "the points are reset when the branch ends";

	// An alert far away adds its distance: nothing is below the limit then.
	BoardComp->SetValueAsVector(TEXT("AlertLocation"), At - FVector(3000.0, 0.0, 0.0));
	// The near point is 1249 + 3000 = 4249 from the alert, which alone is above the limit of 2500,
	// so the point chosen a moment ago no longer qualifies.
	Robot->RunBehaviorTree(MakeTree(MakeService(), Board));
	World->Step(3);
	EXPECT_FALSE(BoardComp->IsVectorValueSet(TEXT("PointLocation")));
}

TEST_F(FGroupServiceTest, BeingSeenAgainResetsTheFleeTimeOnceWhenAsked)
{
	UBlackboardData* Board = Keep(NewObject<UBlackboardData>(GetTransientPackage()));
	Board->AddKey<UBlackboardKeyType_Object>(TEXT("Threat"));
	Board->AddKey<UBlackboardKeyType_Vector>(TEXT("Noise"));
	Board->AddKey<UBlackboardKeyType_Bool>(TEXT("InSight"));
	Board->AddKey<UBlackboardKeyType_Float>(TEXT("ThreatDistance"));
	Board->AddKey<UBlackboardKeyType_Float>(TEXT("FleeDuration"));
	// The first pass asks for the reset and the second does not; the rest of the steps are the
	// same, so the flee time after being seen again is the difference to look for.
	for (const bool bReset : {true, false})
	{
		UBTS_CheckIfInThreatsSight* Sight = Keep(NewObject<UBTS_CheckIfInThreatsSight>(GetTransientPackage()));
		Sight->BBTargetCharacter.SelectedKeyName = TEXT("Threat");
		Sight->BBNoiseInstigatorLocation.SelectedKeyName = TEXT("Noise");
		Sight->BBbInThreatsLineOfSight.SelectedKeyName = TEXT("InSight");
		Sight->BBDistanceToThreat.SelectedKeyName = TEXT("ThreatDistance");
		Sight->BBCurrentFleeDuration.SelectedKeyName = TEXT("FleeDuration");
		Sight->bResetFleeDurationWhenInThreatsSightAgain = bReset;
		// The first robot stays in the world during the second pass, so the second one stands 600
		// aside.
		AOblivaxAIController* Robot = SpawnRobot(FVector(0.0, bReset ? 0.0 : 600.0, 100.0), Board);
		ASSERT_NE(Robot, nullptr);
		ACharacter* Pawn = Cast<ACharacter>(Robot->GetPawn());
		Pawn->GetCharacterMovement()->DisableMovement();
		UBlackboardComponent* Bb = Robot->GetBlackboardComponent();
		// Straight above the pawn, so the expected distance is exactly 700 wherever the player is.
		// Movement is already disabled, so the pawn can't fall away from it.
		Bb->SetValueAsVector(TEXT("Noise"), Pawn->GetActorLocation() + FVector(0.0, 0.0, 700.0));
		Robot->RunBehaviorTree(MakeTree(Sight, Board));
		World->Step(3);
		// In front of the player's view: drawn while shown, not while hidden.
		const auto Advance = [&](bool bRendered)
		{
			Pawn->SetActorHiddenInGame(!bRendered);
			World->AdvanceSeconds(0.75);
		};
		// Any value other than 0 would do: it shows whether the service wrote its reset.
		Bb->SetValueAsFloat(TEXT("FleeDuration"), 5.f);
		// Starts from a settled unseen state, so that the next step is a real change to seen.
		Advance(false);
		EXPECT_FALSE(Bb->GetValueAsBool(TEXT("InSight")));
		EXPECT_NEAR(Bb->GetValueAsFloat(TEXT("ThreatDistance")), 700.f, 0.01f) << "the noise without a threat actor";
		EXPECT_FLOAT_EQ(Bb->GetValueAsFloat(TEXT("FleeDuration")), 5.f);
		Advance(true);
		EXPECT_TRUE(Bb->GetValueAsBool(TEXT("InSight")));
		EXPECT_FLOAT_EQ(Bb->GetValueAsFloat(TEXT("FleeDuration")), bReset ? 0.f : 5.f) << "seen again";
		// Puts back the value the first pass has just reset. The pawn is then shown again without
		// having been hidden, so 5 must survive even where the reset is asked for.
		Bb->SetValueAsFloat(TEXT("FleeDuration"), 5.f);
		Advance(true);
		EXPECT_FLOAT_EQ(Bb->GetValueAsFloat(TEXT("FleeDuration")), 5.f) << "only on the change to seen";
		// With both keys set, the actor is measured instead of the noise.
		Bb->SetValueAsObject(TEXT("Threat"), GetPlayer());
		Advance(false);
		EXPECT_FALSE(Bb->GetValueAsBool(TEXT("InSight")));
		// Along the ground this is about 2500 for the first robot and about 2571 for the second,
		// the root of 2500² + 600², so neither can be mistaken for the 700 to the noise.
		EXPECT_NEAR(Bb->GetValueAsFloat(TEXT("ThreatDistance")), FVector::Dist(GetPlayer()->GetActorLocation(), Pawn->GetActorLocation()), 0.5f);
	}
}

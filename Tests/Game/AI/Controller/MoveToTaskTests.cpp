// The game's move-to tasks on a navigable floor: slowing down near the goal and the speed given
// back, the waypoint system's precedence, request-only moves, the style override, the acceptance
// radius spread per AI, a walk aborted with its velocity kept, and the small path and
// secondary-move tasks.

#include "ControllerTestFixture.h"

#include "AI/BehaviorTree/BTT_ManageBlocksOnSndMoveTo.h"
#include "AI/BehaviorTree/BTT_MyMoveDirectlyToward.h"
#include "AI/BehaviorTree/BTT_MyMoveTo.h"
#include "AI/BehaviorTree/BTT_WaitUntilPathFinished.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Navigation/PathFollowingComponent.h"

namespace MoveToTaskTestsPrivate
{
// Start is an actor location, which for a character is the capsule's centre, while FarGoal lies on
// the floor. Their heights differ by 100 although the ground distance is 1500.
const FVector Start(0.0, 0.0, 100.0);
const FVector FarGoal(1500.0, 0.0, 0.0);
}

// Builds small behavior trees in code and runs them on real AIs. Each tree is a sequence of the
// task under test and a long wait, so the active node tells how far the task has come.
class FMoveToTaskTest : public FControllerTest
{
protected:
	void SetUp() override
	{
		FControllerTest::SetUp();
		Board = NewObject<UBlackboardData>(GetTransientPackage());
		// The fixture is no UObject, so its pointers do not keep objects alive. Rooting protects
		// the board from garbage collection until TearDown.
		Board->AddToRoot();
		Board->Parent = Blackboard;
		Board->AddKey<UBlackboardKeyType_Vector>(TEXT("MoveGoal"));
		Board->AddKey<UBlackboardKeyType_Float>(TEXT("MoveRadius"));
		// Must follow the parent and the new keys: a child board numbers its keys after the
		// parent's. Keys not added here, such as the bool used by the path waiting test, come from
		// that parent.
		Board->UpdateParentKeys();
	}

	void TearDown() override
	{
		// A rooted object is never collected, so whatever Make and MakeMove rooted has to be
		// released here or it would outlive the test.
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
		Board->RemoveFromRoot();
		FControllerTest::TearDown();
	}

	template<class T>
	T* Make()
	{
		T* Node = NewObject<T>(GetTransientPackage());
		Node->AddToRoot();
		Kept.Add(Node);
		return Node;
	}

	// Sequence[Task, a long wait]: the wait shows the task is over.
	UBehaviorTree* MakeTree(UBTTaskNode* Task)
	{
		// Each call replaces Wait, so comparing the active node with Wait is meaningful only for
		// the tree made last.
		Wait = Make<UBTTask_Wait>();
		Wait->WaitTime = 100.f;
		UBTComposite_Sequence* Root = Make<UBTComposite_Sequence>();
		// Children run in the order they are added, and a sequence goes on only after success.
		// Reaching Wait therefore proves that the task succeeded, not merely that it ended.
		Root->AddChild(Task);
		Root->AddChild(Wait);
		UBehaviorTree* Tree = Make<UBehaviorTree>();
		Tree->RootNode = Root;
		Tree->BlackboardAsset = Board;
		return Tree;
	}

	UBTT_MyMoveTo* MakeMove(UClass* Class = UBTT_MyMoveTo::StaticClass())
	{
		// Repeats the steps of Make because the class is known only at run time, which lets one
		// helper build both the plain move and its direct variant.
		UBTT_MyMoveTo* Move = NewObject<UBTT_MyMoveTo>(GetTransientPackage(), Class);
		Move->AddToRoot();
		Kept.Add(Move);
		// Only the name is given. The selector is resolved against the board when the tree is
		// loaded, so this has to be set before the tree runs.
		Move->BlackboardKey.SelectedKeyName = TEXT("MoveGoal");
		Move->AcceptableRadius = 50.f;
		return Move;
	}

	// An AI running Tree with its goal key set.
	AControllerTestController* Run(UBehaviorTree* Tree, const FVector& Goal, const FVector& Location = MoveToTaskTestsPrivate::Start)
	{
		AControllerTestCharacter* Pawn = SpawnAI(Location);
		AControllerTestController* Controller = ControllerOf(Pawn);
		if (Controller == nullptr)
		{
			return nullptr;
		}
		UBlackboardComponent* Comp = nullptr;
		// The order matters: the board comes first, then the goal, then the tree, so the task
		// finds its goal on its first execution. The tree uses the same board asset, so starting
		// it keeps the value.
		Controller->UseBlackboard(Board, Comp);
		Comp->SetValueAsVector(TEXT("MoveGoal"), Goal);
		Controller->RunBehaviorTree(Tree);
		return Controller;
	}

	static UBehaviorTreeComponent* TreeOf(AAIController* Controller) { return Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()); }
	static UAIMovementComponent* MovementOf(AAIController* Controller) { return Cast<UAIMovementComponent>(Controller->GetPawn()->GetMovementComponent()); }
	// Node objects are shared between AIs, and what belongs to one AI lives in this memory block.
	// The cast holds only for tasks that use FBTMyMoveToTaskMemory, and only while the tree
	// instance with the task is running.
	static FBTMyMoveToTaskMemory* MemoryOf(AAIController* Controller, UBTTaskNode* Task)
	{
		UBehaviorTreeComponent* Comp = TreeOf(Controller);
		return reinterpret_cast<FBTMyMoveToTaskMemory*>(Comp->GetNodeMemory(Task, Comp->FindInstanceContainingNode(Task)));
	}

	UBlackboardData* Board = nullptr;
	UBTTask_Wait* Wait = nullptr;
	TArray<UObject*> Kept;
};

TEST_F(FMoveToTaskTest, SlowsDownNearTheGoalAndGivesTheSpeedBack)
{
	using namespace MoveToTaskTestsPrivate;
	// Speed 600, radius 50, slowing from 200: D = r^2 + d^2 against 200^2, towards 600 / 1.5.
	struct FCase
	{
		double Distance;
		float Expected;
	};
	// At 100 the sum is 2500 + 10000 = 12500, a share of 0.3125 of 40000, giving 400 + 200 *
	// 0.3125 = 462.5. At 0 the share is 0.0625, giving 412.5. At 195 the sum of 40525 already
	// exceeds 40000, so the speed stays whole although the distance is below 200.
	const FCase Cases[] = {{195.0, 600.f}, {100.0, 462.5f}, {0.0, 412.5f}};
	for (const bool bAbort : {false, true})
	{
		UBTT_MyMoveTo* Move = MakeMove();
		Move->bSlowDownNearFinish = true;
		AControllerTestController* Controller = Run(MakeTree(Move), FarGoal);
		ASSERT_NE(Controller, nullptr);
		UAIMovementComponent* Movement = MovementOf(Controller);
		// The expected speeds in the table are worked out from 600, so another default would make
		// them meaningless.
		ASSERT_EQ(Movement->MaxSpeedRunning, 600.f);
		World->Step(2);
		ASSERT_EQ(TreeOf(Controller)->GetActiveNode(), Move);
		FBTMyMoveToTaskMemory* Memory = MemoryOf(Controller, Move);
		ASSERT_TRUE(Memory->PreviousGoalLocation.Equals(FarGoal));
		for (const FCase& Case : Cases)
		{
			// The running speed where the pawn stands (at the goal's height), from the saved one each time.
			Movement->MaxSpeedRunning = 600.f;
			Controller->GetPawn()->SetActorLocation(FarGoal - FVector(Case.Distance, 0.0, 0.0));
			// Ticked by hand with no time passing, so the pawn stays exactly at the distance under
			// test.
			Move->WrappedTickTask(*TreeOf(Controller), reinterpret_cast<uint8*>(Memory), 0.f);
			EXPECT_NEAR(Movement->MaxSpeedRunning, Case.Expected, 0.01f) << Case.Distance;
		}
		if (bAbort)
		{
			TreeOf(Controller)->StopTree();
		}
		else
		{
			// Back to standing height and 400 short of the goal, outside the slowing range, so the
			// last stretch is a real walk through the slowdown. The frame limit below ends the
			// loop if the move never finishes.
			Controller->GetPawn()->SetActorLocation(FarGoal - FVector(400.0, 0.0, -100.0));
			for (int32 Frame = 0; Frame < 600 && TreeOf(Controller)->GetActiveNode() == Move; ++Frame)
			{
				World->Step(1);
			}
			EXPECT_EQ(TreeOf(Controller)->GetActiveNode(), Wait) << "the move arrived";
		}
		// The last row left the speed at 412.5, so 600 here means that the task itself gave the
		// saved speed back, whichever way it ended.
		EXPECT_EQ(Movement->MaxSpeedRunning, 600.f) << (bAbort ? "abort" : "finish");
	}
}

TEST_F(FMoveToTaskTest, AnAbortedWalkKeepsItsVelocity)
{
	using namespace MoveToTaskTestsPrivate;
	UBTT_MyMoveTo* Move = MakeMove();
	AControllerTestController* Controller = Run(MakeTree(Move), FarGoal);
	ASSERT_NE(Controller, nullptr);
	World->Step(30);
	ASSERT_EQ(TreeOf(Controller)->GetActiveNode(), Move);
	const FVector Velocity = Controller->GetPawn()->GetVelocity();
	// Without real speed the comparison below would hold trivially, with zero equal to zero.
	ASSERT_GT(Velocity.Size(), 100.0);
	EXPECT_FALSE(MemoryOf(Controller, Move)->bFlyingMove);
	// No step follows the stop, so braking cannot alter the velocity: path following is already
	// idle while the pawn still has its full motion.
	TreeOf(Controller)->StopTree();
	EXPECT_EQ(Controller->GetPathFollowingComponent()->GetStatus(), EPathFollowingStatus::Idle);
	EXPECT_TRUE(Controller->GetPawn()->GetVelocity().Equals(Velocity)) << "a walking move is aborted with its velocity kept";
}

TEST_F(FMoveToTaskTest, AWaypointSystemAtWorkMakesTheTasksSucceedWithoutAMove)
{
	using namespace MoveToTaskTestsPrivate;
	for (UClass* Class : {UBTT_MyMoveTo::StaticClass(), UBTT_MyMoveDirectlyToward::StaticClass()})
	{
		UBTT_MyMoveTo* Move = MakeMove(Class);
		Move->bOnlyRequest = true;
		// Run is not used here because the waypoint system must be at work before the tree starts.
		AControllerTestCharacter* Pawn = SpawnAI(Start);
		AControllerTestController* Controller = ControllerOf(Pawn);
		ASSERT_NE(Controller, nullptr);
		Controller->GetWaypointSystem()->SetState(EWaypointSystemState::WAITING);
		UBlackboardComponent* Comp = nullptr;
		Controller->UseBlackboard(Board, Comp);
		Comp->SetValueAsVector(TEXT("MoveGoal"), FarGoal);
		Controller->RunBehaviorTree(MakeTree(Move));
		World->Step(3);
		EXPECT_EQ(TreeOf(Controller)->GetActiveNode(), Wait) << *Class->GetName();
		EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
		EXPECT_LT(FVector::Dist2D(Pawn->GetActorLocation(), Start), 1.0);
		// The direct variant answers before it writes anything.
		const bool bDirect = Class == UBTT_MyMoveDirectlyToward::StaticClass();
		// The flag was set on the node, so a true copy in the memory shows that the task got as
		// far as filling it. The memory can still be read after the task ended, since the tree
		// goes on in Wait.
		EXPECT_EQ(MemoryOf(Controller, Move)->bOnlyRequest, !bDirect) << *Class->GetName();
	}
}

TEST_F(FMoveToTaskTest, ARequestOnlyMoveSucceedsOnItsFirstTickAndThePawnWalksOn)
{
	using namespace MoveToTaskTestsPrivate;
	UBTT_MyMoveTo* Move = MakeMove();
	Move->bOnlyRequest = true;
	AControllerTestController* Controller = Run(MakeTree(Move), FarGoal);
	ASSERT_NE(Controller, nullptr);
	World->Step(1);
	EXPECT_EQ(TreeOf(Controller)->GetActiveNode(), Move) << "requested, not yet ticked";
	World->Step(2);
	EXPECT_EQ(TreeOf(Controller)->GetActiveNode(), Wait);
	World->Step(30);
	// The tree has left the task, yet the move is still under way: a request-only move does not
	// end with the task that asked for it.
	EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);
	EXPECT_GT(Controller->GetPawn()->GetActorLocation().X, 20.0);
}

TEST_F(FMoveToTaskTest, TheMovementStyleIsHeldWhileMovingAndGivenBack)
{
	using namespace MoveToTaskTestsPrivate;
	// DEFAULT stands for no override, so that pass expects the style and the reason to stay as
	// they were.
	for (const EMovementStyle Style : {EMovementStyle::WALK, EMovementStyle::DEFAULT})
	{
		UBTT_MyMoveTo* Move = MakeMove();
		Move->MovementStyle = Style;
		AControllerTestController* Controller = Run(MakeTree(Move), FarGoal);
		ASSERT_NE(Controller, nullptr);
		UAIMovementComponent* Movement = MovementOf(Controller);
		// Read before the first step, while the task has not yet run. It must differ from WALK, or
		// the override could not be told from the original style.
		const EMovementStyle Before = ICommonMovementInterface::Execute_GetMovementStyle(Movement);
		ASSERT_NE(Before, EMovementStyle::WALK);
		World->Step(5);
		ASSERT_EQ(TreeOf(Controller)->GetActiveNode(), Move);
		const bool bOverride = Style != EMovementStyle::DEFAULT;
		EXPECT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), bOverride ? Style : Before);
		EXPECT_EQ(Movement->GetMovementStyleOverrideReason(), bOverride ? EMovementStyleChangeReason::CustomMovement : EMovementStyleChangeReason::NotDefined);
		TreeOf(Controller)->StopTree();
		EXPECT_EQ(ICommonMovementInterface::Execute_GetMovementStyle(Movement), Before);
	}
}

TEST_F(FMoveToTaskTest, TheRadiusSpreadsPerAIAroundTheAuthoredOne)
{
	using namespace MoveToTaskTestsPrivate;
	UBTT_MyMoveTo* Move = MakeMove();
	// With 5 and a deviation of 10, draws would span -5 to 15. The authored radius is below the
	// deviation so that the lower bound of 0 is put to the test.
	Move->AcceptableRadius = 5.f;
	Move->RadiusRandomDeviation = 10.f;
	// Both AIs run this one tree and thus the same node, so their radii can differ only if each is
	// kept in the AI's own memory.
	UBehaviorTree* Tree = MakeTree(Move);
	AControllerTestController* First = Run(Tree, FarGoal);
	AControllerTestController* Second = Run(Tree, FarGoal + FVector(0.0, 500.0, 0.0), Start + FVector(0.0, 500.0, 0.0));
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	TSet<float> Seen;
	int32 Differ = 0;
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		World->Step(1);
		ASSERT_EQ(TreeOf(First)->GetActiveNode(), Move);
		const float A = MemoryOf(First, Move)->AcceptableRadius;
		const float B = MemoryOf(Second, Move)->AcceptableRadius;
		for (const float Radius : {A, B})
		{
			EXPECT_GE(Radius, 0.f);
			EXPECT_LE(Radius, 15.f);
			Seen.Add(Radius);
		}
		// Two draws may coincide, so only more than half of the 60 frames must differ. The count
		// of distinct values shows that the radius is drawn again during the move, not once at its
		// start.
		Differ += A != B ? 1 : 0;
	}
	EXPECT_EQ(Move->AcceptableRadius, 5.f) << "the shared node keeps its radius";
	EXPECT_GT(Seen.Num(), 10);
	EXPECT_GT(Differ, 30) << "each AI draws its own";
}

TEST_F(FMoveToTaskTest, WaitingForThePathStopsThePawnOnlyWhenNotCloseEnough)
{
	using namespace MoveToTaskTestsPrivate;
	for (const bool bCloseEnough : {false, true})
	{
		UBTT_WaitUntilPathFinished* WaitPath = Make<UBTT_WaitUntilPathFinished>();
		AControllerTestController* Controller = Run(MakeTree(WaitPath), FarGoal);
		ASSERT_NE(Controller, nullptr);
		Controller->GetBlackboardComponent()->SetValueAsBool(TEXT("CloseEnaughToTargetPoint"), bCloseEnough);
		// Requested by the controller, outside the tree, and before the first step, since the
		// waiting task ends at once when it finds no move.
		Controller->MoveToLocation(FarGoal, 50.f);
		World->Step(3);
		ASSERT_EQ(TreeOf(Controller)->GetActiveNode(), WaitPath);
		TreeOf(Controller)->StopTree();
		// Aborting the task stops the pawn only when the blackboard says it is not close enough;
		// otherwise the move carries on without the tree.
		EXPECT_EQ(Controller->GetMoveStatus(), bCloseEnough ? EPathFollowingStatus::Moving : EPathFollowingStatus::Idle);
		// Without a move the wait ends at once.
		Controller->StopMovement();
		Controller->RunBehaviorTree(MakeTree(Make<UBTT_WaitUntilPathFinished>()));
		World->Step(3);
		EXPECT_EQ(TreeOf(Controller)->GetActiveNode(), Wait);
	}
}

TEST_F(FMoveToTaskTest, BlocksOnSecondaryMovesNeedTheComponent)
{
	using namespace MoveToTaskTestsPrivate;
	UBTT_ManageBlocksOnSndMoveTo* Block = Make<UBTT_ManageBlocksOnSndMoveTo>();
	Block->Reason = EBlockSecondaryMoveToReason::DuringShot;
	AControllerTestController* Controller = Run(MakeTree(Block), FarGoal);
	ASSERT_NE(Controller, nullptr);
	World->Step(2);
	UAISndMoveToComponent* SndMoveTo = Controller->FindComponentByClass<UAISndMoveToComponent>();
	ASSERT_NE(SndMoveTo, nullptr);
	EXPECT_TRUE(SndMoveTo->IsBlocked());
	EXPECT_EQ(TreeOf(Controller)->GetActiveNode(), Wait);

	// A plain controller has no secondary moves: the task fails and a move-to does not start.
	UBTT_MyMoveTo* Move = MakeMove();
	// The casts give both tasks one element type for the list. Each pass gets a fresh tree, so
	// Wait belongs to the task being tried.
	for (UBTTaskNode* Task : {static_cast<UBTTaskNode*>(Make<UBTT_ManageBlocksOnSndMoveTo>()), static_cast<UBTTaskNode*>(Move)})
	{
		AControllerTestCharacter* Pawn = SpawnAI(Start + FVector(0.0, -600.0, 0.0), nullptr, false);
		AAIController* Plain = World->Spawn<AAIController>(AAIController::StaticClass());
		Plain->Possess(Pawn);
		UBlackboardComponent* Comp = nullptr;
		Plain->UseBlackboard(Board, Comp);
		Comp->SetValueAsVector(TEXT("MoveGoal"), FarGoal);
		Plain->RunBehaviorTree(MakeTree(Task));
		World->Step(3);
		// Both tasks must fail without the component: a success would have moved the sequence on
		// to Wait.
		EXPECT_NE(TreeOf(Plain)->GetActiveNode(), Wait) << *Task->GetName();
		EXPECT_EQ(Plain->GetMoveStatus(), EPathFollowingStatus::Idle);
		Plain->Destroy();
	}
}

TEST_F(FMoveToTaskTest, AKeyedRadiusServesItsAIAndLeavesTheNodeAlone)
{
	using namespace MoveToTaskTestsPrivate;
	UBTT_MyMoveTo* Move = MakeMove();
	Move->BBAcceptableRadius.SelectedKeyName = TEXT("MoveRadius");
	UBehaviorTree* Tree = MakeTree(Move);
	AControllerTestController* Keyed = Run(Tree, FarGoal);
	ASSERT_NE(Keyed, nullptr);
	// Set after Run but before the first step, so the value is there when the task first executes.
	Keyed->GetBlackboardComponent()->SetValueAsFloat(TEXT("MoveRadius"), 120.f);
	World->Step(2);
	ASSERT_EQ(TreeOf(Keyed)->GetActiveNode(), Move);
	// The key's 120 replaces the authored 50 in this AI's memory only. Writing it to the node
	// would change the radius for every AI that shares the tree.
	EXPECT_EQ(MemoryOf(Keyed, Move)->AcceptableRadius, 120.f);
	EXPECT_EQ(Move->AcceptableRadius, 50.f);
	EXPECT_NE(Move->GetStaticDescription().Find(TEXT("AcceptanceRadius: MoveRadius")), INDEX_NONE) << *Move->GetStaticDescription();
}

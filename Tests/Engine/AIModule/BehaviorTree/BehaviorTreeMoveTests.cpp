// The engine's move and rotate tasks on a real navigation mesh: a move succeeds on arrival and
// fails where no path leads, an abort stops the pawn, and a rotation waits until the pawn faces
// its goal.

#include "BehaviorTreeTestMap.h"

#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "BehaviorTree/Tasks/BTTask_RotateToFaceBBEntry.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <gtest/gtest.h>

namespace BehaviorTreeMoveTestsPrivate
{
// The wall covers X -50 to 50 and Y -700 to 700, so the straight line between these two points
// runs through it. The pawn has to walk round one end of the wall, where the floor reaches out to
// Y 1500.
const FVector Start(-600.0, 0.0, 0.0);
const FVector BehindTheWall(600.0, 0.0, 0.0);

// Selector[ Sequence[MoveTo(Goal), "Arrived"], "MoveFailed" ] (single run).
UBehaviorTree* MakeMoveTree(FBehaviorTreeTestMap& Map, UBlackboardData* Blackboard, UBTTask_MoveTo*& OutMove)
{
	// Handed back to the caller, which sets bAllowPartialPath on it before the tree runs.
	OutMove = Map.MakeNode<UBTTask_MoveTo>();
	OutMove->BlackboardKey.SelectedKeyName = TEXT("Goal");
	OutMove->AcceptableRadius = 50.f;
	UBTComposite_Sequence* Sequence = Map.MakeNode<UBTComposite_Sequence>();
	Sequence->AddChild(OutMove);
	Sequence->AddChild(Map.MakeTask(TEXT("Arrived")));
	// The selector reaches "MoveFailed" only when the sequence fails, so a single run journals
	// exactly one of the two labels and that label tells how the move ended.
	UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
	Root->AddChild(Sequence);
	Root->AddChild(Map.MakeTask(TEXT("MoveFailed")));
	return Map.MakeTree(Root, Blackboard);
}
}

TEST(BehaviorTreeMove, MoveToSucceedsOnArrivalAndFailsWithoutAPath)
{
	using namespace BehaviorTreeMoveTestsPrivate;
	struct FCase
	{
		FVector Goal;
		bool bAllowPartialPath;
		const TCHAR* Expected;
		bool bReaches;
	};
	// The wall cases must arrive with partial paths on and off, since a full path exists. The
	// island case turns them off, so that a path ending short of the goal cannot count as a
	// success.
	const FCase Cases[] = {
		{BehindTheWall, true, TEXT("Arrived"), true},
		{BehindTheWall, false, TEXT("Arrived"), true},
		{FBehaviorTreeTestMap::OnTheIsland, false, TEXT("MoveFailed"), false},
	};
	for (const FCase& Case : Cases)
	{
		FBehaviorTreeTestMap Map(true);
		AAIController* Controller = Map.SpawnControlledCharacter(Start);
		ASSERT_NE(Controller, nullptr);
		UBlackboardData* Blackboard = Map.MakeBlackboard();
		UBTTask_MoveTo* Move = nullptr;
		UBehaviorTree* Tree = MakeMoveTree(Map, Blackboard, Move);
		Move->bAllowPartialPath = Case.bAllowPartialPath;
		UBlackboardComponent* BlackboardComp = nullptr;
		// The blackboard is set up before the tree runs, because MoveTo reads Goal the first time
		// it executes.
		ASSERT_TRUE(Controller->UseBlackboard(Blackboard, BlackboardComp));
		BlackboardComp->SetValueAsVector(TEXT("Goal"), Case.Goal);
		UBehaviorTreeComponent* Comp = Map.Run(Controller, Tree, EBTExecutionMode::SingleRun);
		ASSERT_NE(Comp, nullptr);
		// The limit keeps a move that never ends from hanging the test; the check after the loop
		// then reports the tree as still running.
		for (int32 Frame = 0; Frame < 1200 && Comp->IsRunning(); ++Frame)
		{
			Map.World.Step(1);
		}
		EXPECT_FALSE(Comp->IsRunning());
		EXPECT_EQ(FBehaviorTreeTestMap::Executed(), Case.Expected);
		const ACharacter* Character = Cast<ACharacter>(Controller->GetPawn());
		const double Distance = FVector::Dist2D(Character->GetActorLocation(), Case.Goal);
		if (Case.bReaches)
		{
			// The bound is the acceptable radius, the capsule radius widened by a tenth, and 5
			// units of slack. A capsule radius of 34 gives 50 + 37.4 + 5 = 92.4.
			EXPECT_LT(Distance, 50.0 + Character->GetCapsuleComponent()->GetScaledCapsuleRadius() * 1.1 + 5.0);
		}
		else
		{
			EXPECT_LT(FVector::Dist2D(Character->GetActorLocation(), Start), 1.0) << "no path: the pawn stays";
		}
	}
}

TEST(BehaviorTreeMove, AnAbortedMoveStopsThePawn)
{
	using namespace BehaviorTreeMoveTestsPrivate;
	FBehaviorTreeTestMap Map(true);
	AAIController* Controller = Map.SpawnControlledCharacter(Start);
	ASSERT_NE(Controller, nullptr);
	UBlackboardData* Blackboard = Map.MakeBlackboard();
	UBTTask_MoveTo* Move = Map.MakeNode<UBTTask_MoveTo>();
	Move->BlackboardKey.SelectedKeyName = TEXT("Goal");
	UBTDecorator_Blackboard* Guard = Map.MakeNode<UBTDecorator_Blackboard>();
	Guard->BlackboardKey.SelectedKeyName = TEXT("Flag");
	Guard->SetFlowAbortMode(EBTFlowAbortMode::Self);
	UBTComposite_Selector* Root = Map.MakeNode<UBTComposite_Selector>();
	Root->AddChild(Move).Decorators.Add(Guard);
	// Idle lasts 100 seconds, so the looped tree cannot come round again and journal a second
	// label.
	Root->AddChild(Map.MakeTask(TEXT("Idle"), EBTNodeResult::Succeeded, 100.f));
	UBlackboardComponent* BlackboardComp = nullptr;
	ASSERT_TRUE(Controller->UseBlackboard(Blackboard, BlackboardComp));
	BlackboardComp->SetValueAsVector(TEXT("Goal"), BehindTheWall);
	// Flag must be set before the run starts, or the first search would skip the guarded move and
	// go straight to Idle.
	BlackboardComp->SetValueAsBool(TEXT("Flag"), true);
	UBehaviorTreeComponent* Comp = Map.Run(Controller, Map.MakeTree(Root, Blackboard));
	ASSERT_NE(Comp, nullptr);
	Map.World.Step(30);
	EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);

	// Clearing Flag makes the guard fail while its own branch runs, which aborts the move. The
	// three frames leave time for the abort and for the search that picks Idle.
	BlackboardComp->SetValueAsBool(TEXT("Flag"), false);
	Map.World.Step(3);
	EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle);
	// MoveTo writes nothing into the journal, so Idle is the only label although it ran second.
	EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("Idle"));
	// Measured after the abort, so the distance covers only the braking. A pawn still walking at
	// 600 units per second would cover 300 in half a second.
	const FVector Stopped = Controller->GetPawn()->GetActorLocation();
	Map.World.Step(30);
	EXPECT_LT(FVector::Dist2D(Controller->GetPawn()->GetActorLocation(), Stopped), 60.0) << "the pawn only slows down to a stop";
}

// The pawn stands at X -600 and faces -X, so the first goal is 90 degrees off and the second 0.
// The second case shows that the task also ends when there is nothing to turn.
TEST(BehaviorTreeMove, RotateToFaceWaitsUntilThePawnFacesTheGoal)
{
	// A goal to the side (the pawn turns) and one straight ahead.
	for (const FVector& Goal : {FVector(-600.0, 600.0, 0.0), FVector(-1200.0, 0.0, 0.0)})
	{
		FBehaviorTreeTestMap Map(true);
		AAIController* Controller = Map.SpawnControlledCharacter(FVector(-600.0, 0.0, 0.0));
		ASSERT_NE(Controller, nullptr);
		// Facing -X.
		Controller->GetPawn()->SetActorRotation(FRotator(0.0, 180.0, 0.0));
		// A character can take its yaw from its controller, so both start with the same rotation;
		// otherwise the pawn could turn away before the task runs.
		Controller->SetControlRotation(FRotator(0.0, 180.0, 0.0));
		UBlackboardData* Blackboard = Map.MakeBlackboard();
		UBTTask_RotateToFaceBBEntry* Rotate = Map.MakeNode<UBTTask_RotateToFaceBBEntry>();
		Rotate->BlackboardKey.SelectedKeyName = TEXT("Goal");
		Rotate->Precision = 5.f;
		UBTComposite_Sequence* Root = Map.MakeNode<UBTComposite_Sequence>();
		Root->AddChild(Rotate);
		// The sequence runs "Facing" only after the rotation has succeeded, so the label marks the
		// moment the task was satisfied.
		Root->AddChild(Map.MakeTask(TEXT("Facing")));
		UBlackboardComponent* BlackboardComp = nullptr;
		ASSERT_TRUE(Controller->UseBlackboard(Blackboard, BlackboardComp));
		BlackboardComp->SetValueAsVector(TEXT("Goal"), Goal);
		UBehaviorTreeComponent* Comp = Map.Run(Controller, Map.MakeTree(Root, Blackboard), EBTExecutionMode::SingleRun);
		ASSERT_NE(Comp, nullptr);
		for (int32 Frame = 0; Frame < 600 && Comp->IsRunning(); ++Frame)
		{
			Map.World.Step(1);
		}
		EXPECT_EQ(FBehaviorTreeTestMap::Executed(), TEXT("Facing"));
		// Both directions are flattened, because the pawn's location is its capsule centre and
		// lies above the goal's height.
		const FVector Forward = Controller->GetPawn()->GetActorForwardVector().GetSafeNormal2D();
		const FVector ToGoal = (Goal - Controller->GetPawn()->GetActorLocation()).GetSafeNormal2D();
		// The cosine of 5 degrees is about 0.9962; less the tolerance it is 0.9952, which lets the
		// pawn be about 5.6 degrees off.
		EXPECT_GE(FVector::DotProduct(Forward, ToGoal), FMath::Cos(FMath::DegreesToRadians(5.0)) - 1e-3);
		EXPECT_FALSE(FAISystem::IsValidLocation(Controller->GetFocalPointForPriority(EAIFocusPriority::Gameplay))) << "the task clears its focus";
	}
}

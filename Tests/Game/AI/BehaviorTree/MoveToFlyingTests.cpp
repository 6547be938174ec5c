// The game's move-to task on a drone: the goal handed to the flying path following as the target
// of its height change, the pawn's filter kept per AI, the goal projected onto the pawn's
// navigation and written back to its key (the goal itself where projection fails or is not
// asked for, nothing without path finding), and an abort that drops what drove the drone (it
// brakes to a stop), clears the height profile and writes the recorded target back.

#include "EQTraceTestTypes.h"
#include "MoveToTestTypes.h"
#include "TestWorld.h"

#include "AI/BehaviorTree/BTT_MyMoveDirectlyToward.h"
#include "AI/BehaviorTree/BTT_MyMoveTo.h"
#include "AI/Navigation/CustomRecastNavMesh.h"
#include "AI/Navigation/FloatingNavMesh.h"
#include "AI/Navigation/MyFloatingPathFollowingComponent.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavigationSystem.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace MoveToFlyingTestsPrivate
{
const FName GoalKey(TEXT("MoveGoal"));
}

class FMoveToFlyingTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AMyGameMode::StaticClass();
		Options.bCreatePlayer = false;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AEQTraceTestBlock* Floor = World->Spawn<AEQTraceTestBlock>(AEQTraceTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(3000.0, 3000.0, 50.0));
		Navigation = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
		ASSERT_NE(Navigation, nullptr);
		Board = Keep(NewObject<UBlackboardData>(GetTransientPackage()));
		Board->AddKey<UBlackboardKeyType_Vector>(MoveToFlyingTestsPrivate::GoalKey);
	}

	void TearDown() override
	{
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
		World.Reset();
	}

	template<class T>
	T* Keep(T* Object)
	{
		Object->AddToRoot();
		Kept.Add(Object);
		return Object;
	}

	// One kind of navigation for every pawn: flying navigation or the walkers' mesh.
	void UseNavigation(UClass* NavDataClass)
	{
		for (ANavigationData* Started : TArray<ANavigationData*>(Navigation->GetNavDataSet()))
		{
			Started->Destroy();
		}
		FNavDataConfig Agent;
		Agent.Name = TEXT("Everyone");
		Agent.NavDataClass = NavDataClass;
		Navigation->SetSupportedAgents({Agent});
		Navigation->Build();
	}

	UBTT_MyMoveTo* MakeMove(UClass* Class = UBTT_MyMoveTo::StaticClass())
	{
		UBTT_MyMoveTo* Move = Keep(NewObject<UBTT_MyMoveTo>(GetTransientPackage(), Class));
		Move->BlackboardKey.SelectedKeyName = MoveToFlyingTestsPrivate::GoalKey;
		Move->AcceptableRadius = 50.f;
		return Move;
	}

	// A drone at Location running Sequence[Move, a long wait] towards Goal.
	AMoveToTestFlyingController* Run(UBTT_MyMoveTo* Move, const FVector& Location, const FVector& Goal)
	{
		UBTTask_Wait* Wait = Keep(NewObject<UBTTask_Wait>(GetTransientPackage()));
		Wait->WaitTime = 100.f;
		UBTComposite_Sequence* Root = Keep(NewObject<UBTComposite_Sequence>(GetTransientPackage()));
		Root->AddChild(Move);
		Root->AddChild(Wait);
		UBehaviorTree* Tree = Keep(NewObject<UBehaviorTree>(GetTransientPackage()));
		Tree->RootNode = Root;
		Tree->BlackboardAsset = Board;
		Drone = World->Spawn<AMoveToTestDrone>(AMoveToTestDrone::StaticClass(), FTransform(Location));
		AMoveToTestFlyingController* Controller = Drone ? World->Spawn<AMoveToTestFlyingController>() : nullptr;
		if (!Controller)
		{
			return nullptr;
		}
		Controller->Possess(Drone);
		UBlackboardComponent* Comp = nullptr;
		Controller->UseBlackboard(Board, Comp);
		Comp->SetValueAsVector(MoveToFlyingTestsPrivate::GoalKey, Goal);
		Controller->RunBehaviorTree(Tree);
		return Controller;
	}

	static UBehaviorTreeComponent* TreeOf(AAIController* Controller) { return Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()); }
	static UMyFloatingPathFollowingComponent* FollowingOf(AAIController* Controller)
	{
		return Cast<UMyFloatingPathFollowingComponent>(Controller->GetPathFollowingComponent());
	}
	static FVector GoalOf(AAIController* Controller) { return Controller->GetBlackboardComponent()->GetValueAsVector(MoveToFlyingTestsPrivate::GoalKey); }
	static FBTMyMoveToTaskMemory* MemoryOf(AAIController* Controller, UBTTaskNode* Task)
	{
		UBehaviorTreeComponent* Comp = TreeOf(Controller);
		return reinterpret_cast<FBTMyMoveToTaskMemory*>(Comp->GetNodeMemory(Task, Comp->FindInstanceContainingNode(Task)));
	}

	TUniquePtr<FTestWorld> World;
	UNavigationSystemV1* Navigation = nullptr;
	UBlackboardData* Board = nullptr;
	AMoveToTestDrone* Drone = nullptr;
	TArray<UObject*> Kept;
};

TEST_F(FMoveToFlyingTest, ADroneFliesTowardsItsGoalAndAnAbortBrakesItToAStop)
{
	UseNavigation(AFloatingNavMesh::StaticClass());
	UBTT_MyMoveTo* Move = MakeMove();
	Move->bObserveBlackboardValue = false;
	const FVector Goal(2000.0, 300.0, 1400.0);
	AMoveToTestFlyingController* Controller = Run(Move, FVector(0.0, 0.0, 1000.0), Goal);
	ASSERT_NE(Controller, nullptr);
	UMyFloatingPawnMovement* Fly = Drone->GetFloatingMovement();
	Fly->FilterClass = UNavigationQueryFilter::StaticClass();
	World->Step(1);
	ASSERT_EQ(TreeOf(Controller)->GetActiveNode(), Move);
	FBTMyMoveToTaskMemory* Memory = MemoryOf(Controller, Move);
	EXPECT_TRUE(Memory->bFlyingMove);
	EXPECT_EQ(Memory->FilterClass, UNavigationQueryFilter::StaticClass()) << "the pawn's filter, kept for this AI";
	EXPECT_EQ(Move->FilterClass, nullptr) << "the shared node keeps its own";
	UMyFloatingPathFollowingComponent* Following = FollowingOf(Controller);
	ASSERT_NE(Following, nullptr);
	EXPECT_TRUE(Following->GetVerticalMoveTarget().Equals(Goal)) << "the height change goes to the goal";
	EXPECT_TRUE(GoalOf(Controller).Equals(Goal)) << "flying navigation projects a point onto itself";

	World->AdvanceSeconds(1.0);
	ASSERT_EQ(TreeOf(Controller)->GetActiveNode(), Move);
	EXPECT_GT(Drone->GetVelocity().Size(), 10.0) << "under way";
	EXPECT_LT(FVector::Dist(Drone->GetActorLocation(), Goal), FVector::Dist(FVector(0.0, 0.0, 1000.0), Goal));

	// Aborted in the frame its key moved: the key gets the recorded target back.
	Controller->GetBlackboardComponent()->SetValueAsVector(MoveToFlyingTestsPrivate::GoalKey, FVector(-500.0, 0.0, 900.0));
	TreeOf(Controller)->StopTree(EBTStopMode::Safe);
	EXPECT_EQ(Following->GetStatus(), EPathFollowingStatus::Idle);
	EXPECT_TRUE(Following->GetPathPointHeights().IsEmpty());
	EXPECT_TRUE(GoalOf(Controller).Equals(Goal)) << *GoalOf(Controller).ToString();
	// The reset drops what drove the drone; a flying pawn's velocity then brakes away.
	const double SpeedAtAbort = Drone->GetVelocity().Size();
	World->AdvanceSeconds(0.25);
	EXPECT_LT(Drone->GetVelocity().Size(), SpeedAtAbort);
	World->AdvanceSeconds(2.0);
	EXPECT_LT(Drone->GetVelocity().Size(), 1.0) << "stopped, not flying on along the old move";
}

TEST_F(FMoveToFlyingTest, TheGoalIsProjectedOntoThePawnsNavigationAndWrittenBack)
{
	// The walkers' mesh of the floor is the drone's navigation too, so a projection moves the goal
	// down to it.
	UseNavigation(ACustomRecastNavMesh::StaticClass());
	const FVector Goal(600.0, 200.0, 400.0);
	struct FCase
	{
		const TCHAR* Name;
		UClass* Task;
		bool bProject;
		double ExtentZ;
		bool bProjected;
		bool bHeightChange;
	};
	const FCase Cases[] = {
		{TEXT("projected"), UBTT_MyMoveTo::StaticClass(), true, 10000.0, true, true},
		{TEXT("out of the query's reach"), UBTT_MyMoveTo::StaticClass(), true, 10.0, false, true},
		{TEXT("not asked for"), UBTT_MyMoveTo::StaticClass(), false, 10000.0, false, true},
		{TEXT("without path finding"), UBTT_MyMoveDirectlyToward::StaticClass(), true, 10000.0, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UBTT_MyMoveTo* Move = MakeMove(Case.Task);
		Move->bProjectPointToNavigation = Case.bProject;
		Move->bObserveBlackboardValue = false;
		AMoveToTestFlyingController* Controller = Run(Move, FVector(0.0, 0.0, 500.0), Goal);
		ASSERT_NE(Controller, nullptr);
		Drone->GetFloatingMovement()->QueryExtent = FVector(200.0, 200.0, Case.ExtentZ);
		UMyFloatingPathFollowingComponent* Following = FollowingOf(Controller);
		ASSERT_NE(Following, nullptr);
		const FVector Before = Following->GetVerticalMoveTarget();
		World->Step(1);
		const FVector Written = GoalOf(Controller);
		if (Case.bProjected)
		{
			EXPECT_NEAR(Written.X, Goal.X, 1.0);
			EXPECT_NEAR(Written.Y, Goal.Y, 1.0);
			EXPECT_LT(Written.Z, 100.0) << "on the floor's navigation: " << *Written.ToString();
		}
		else
		{
			EXPECT_TRUE(Written.Equals(Goal)) << *Written.ToString();
		}
		EXPECT_TRUE(Following->GetVerticalMoveTarget().Equals(Case.bHeightChange ? Goal : Before)) << "the height change takes the goal before projection";
		Controller->Destroy();
		Drone->Destroy();
		World->Step(1);
	}
}

// One frame of 100 walking AIs on the game's move-to task against the same AIs on the engine's
// move-to task it extends.
//
// The fixture: a navigable floor and two groups of 100 AI characters with the game's AI movement
// and AI controller, each running Sequence[move to its goal key, a long wait] towards a goal 9000
// units straight ahead, so no AI arrives while the benchmark runs. Engine side: UBTTask_MoveTo.
// Game side: UBTT_MyMoveTo with a random radius deviation and slowing down near the goal from so
// far out that the settings pass and the slow-down run on every tick.
//
// A side's frame is what those AIs do each frame to walk: the behaviour tree's tick (the tasks'
// ticks), the path following's tick and the movement's tick, for all 100 AIs; those components
// tick only when the benchmark ticks them. Every iteration times one frame of each side back to
// back, alternating which goes first, then runs an engine frame untimed (timers, controllers,
// time). The ratio is game task over engine task, per AI, as its median and range over the
// iterations.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"

#include "AI/BaseAIController.h"
#include "AI/BehaviorTree/BTT_MyMoveTo.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NavigationSystem.h"
#include "Navigation/PathFollowingComponent.h"
#include "Templates/Function.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>


namespace MoveToTaskBenchmarkPrivate
{
constexpr int32 AICount = 100;
constexpr float FrameSeconds = 1.f / 60.f;
constexpr double Route = 9000.0;
const FName GoalKey(TEXT("Goal"));

struct FWalker
{
	ABaseAIController* Controller = nullptr;
	UBehaviorTreeComponent* Tree = nullptr;
	UPathFollowingComponent* Following = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
};

template<class TMove>
UBehaviorTree* MakeTree(UBlackboardData* Blackboard, TFunctionRef<void(TMove&)> Tune)
{
	UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage());
	Tree->AddToRoot();
	TMove* Move = NewObject<TMove>(Tree);
	Tune(*Move);
	Move->BlackboardKey.SelectedKeyName = GoalKey;
	Move->AcceptableRadius = 50.f;
	UBTTask_Wait* Wait = NewObject<UBTTask_Wait>(Tree);
	Wait->WaitTime = 1000.f;
	UBTComposite_Sequence* Root = NewObject<UBTComposite_Sequence>(Tree);
	Root->AddChild(Move);
	Root->AddChild(Wait);
	Tree->RootNode = Root;
	Tree->BlackboardAsset = Blackboard;
	return Tree;
}

// Ten lanes of ten AIs, 200 apart along each lane, lanes 200 apart from FirstLaneY on.
TArray<FWalker> SpawnWalkers(UWorld* World, UBlackboardData* Blackboard, UBehaviorTree* Tree, double FirstLaneY)
{
	TArray<FWalker> Walkers;
	for (int32 Index = 0; Index < AICount; ++Index)
	{
		const FVector Location(-5500.0 + double(Index % 10) * 200.0, FirstLaneY + double(Index / 10) * 200.0, 100.0);
		AAICharacter* Pawn = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		ABaseAIController* Controller = Pawn ? World->SpawnActor<ABaseAIController>() : nullptr;
		if (!Controller)
		{
			continue;
		}
		Controller->Possess(Pawn);
		UBlackboardComponent* Board = nullptr;
		Controller->UseBlackboard(Blackboard, Board);
		Board->SetValueAsVector(GoalKey, FVector(Location.X + Route, Location.Y, 0.0));
		Controller->RunBehaviorTree(Tree);
		FWalker Walker;
		Walker.Controller = Controller;
		Walker.Tree = Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent());
		Walker.Following = Controller->GetPathFollowingComponent();
		Walker.Movement = Pawn->GetCharacterMovement();
		if (!Walker.Tree || !Walker.Following || !Walker.Movement)
		{
			continue;
		}
		Walker.Movement->bRunPhysicsWithNoController = true;
		Walker.Tree->SetComponentTickEnabled(false);
		Walker.Following->SetComponentTickEnabled(false);
		Walker.Movement->SetComponentTickEnabled(false);
		Walkers.Add(Walker);
	}
	return Walkers;
}

void WalkFrame(TArray<FWalker>& Walkers)
{
	for (FWalker& Walker : Walkers)
	{
		Walker.Tree->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
		Walker.Following->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
		Walker.Movement->TickComponent(FrameSeconds, LEVELTICK_All, &Walker.Movement->PrimaryComponentTick);
	}
}

int32 CountMoving(const TArray<FWalker>& Walkers)
{
	int32 Moving = 0;
	for (const FWalker& Walker : Walkers)
	{
		Moving += Walker.Following->GetStatus() == EPathFollowingStatus::Moving && Walker.Movement->Velocity.Size() > 10.0 ? 1 : 0;
	}
	return Moving;
}

}

static void BM_MyMoveToVsEngineMoveTo_100AIs(benchmark::State& State)
{
	using namespace MoveToTaskBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	UNavigationSystemV1* Navigation = World ? UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World) : nullptr;
	if (!Navigation)
	{
		State.SkipWithError("the engine or its navigation did not start");
		return;
	}
	FMath::RandInit(7);
	AActor* Floor = BenchmarkEngine::SpawnBlock(World, FVector(0.0, 0.0, -50.0), FVector(6000.0, 3000.0, 50.0));
	Navigation->Build();
	UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
	Blackboard->AddToRoot();
	Blackboard->AddKey<UBlackboardKeyType_Vector>(GoalKey);

	UBehaviorTree* EngineTree = MakeTree<UBTTask_MoveTo>(Blackboard, [](UBTTask_MoveTo&) {});
	UBehaviorTree* GameTree = MakeTree<UBTT_MyMoveTo>(Blackboard, [](UBTT_MyMoveTo& Move) {
		Move.RadiusRandomDeviation = 5.f;
		Move.bSlowDownNearFinish = true;
		Move.SlowDownStartDistance = 100000.f;
	});
	TArray<FWalker> EngineSide = SpawnWalkers(World, Blackboard, EngineTree, -2600.0);
	TArray<FWalker> GameSide = SpawnWalkers(World, Blackboard, GameTree, 600.0);
	if (EngineSide.Num() != AICount || GameSide.Num() != AICount)
	{
		State.SkipWithError("not every AI got its controller, tree, path following and movement");
		return;
	}
	// A second under way first: every AI has its path and walks.
	for (int32 Warm = 0; Warm < 60; ++Warm)
	{
		WalkFrame(EngineSide);
		WalkFrame(GameSide);
		Loop.Tick();
	}

	BenchmarkRatio::MeasureInterleavedPerItemWithBetween(State,
		"EngineMoveTo", [&]() { WalkFrame(EngineSide); }, AICount,
		"MyMoveTo", [&]() { WalkFrame(GameSide); }, AICount,
		[&]() { Loop.Tick(); });
	const int32 EngineMoving = CountMoving(EngineSide);
	const int32 GameMoving = CountMoving(GameSide);
	State.counters["EngineSideWalking"] = double(EngineMoving);
	State.counters["GameSideWalking"] = double(GameMoving);
	const UBaseMovementComponent* Slowed = Cast<UBaseMovementComponent>(GameSide[0].Movement);
	State.counters["GameSideMaxSpeedRunning"] = Slowed ? double(Slowed->MaxSpeedRunning) : 0.0;
	if (EngineMoving != AICount || GameMoving != AICount)
	{
		State.SkipWithError("some AIs stopped walking: the sides no longer do the same work");
	}
	for (TArray<FWalker>* Side : {&EngineSide, &GameSide})
	{
		for (FWalker& Walker : *Side)
		{
			if (APawn* Pawn = Walker.Controller->GetPawn())
			{
				Pawn->Destroy();
			}
			Walker.Controller->Destroy();
		}
	}
	Floor->Destroy();
	Loop.Tick();
	EngineTree->RemoveFromRoot();
	GameTree->RemoveFromRoot();
	Blackboard->RemoveFromRoot();
}
BENCHMARK(BM_MyMoveToVsEngineMoveTo_100AIs)->Iterations(600)->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

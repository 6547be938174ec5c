// Behaviour tree and blackboard costs: one frame of 200 AIs that each run a 30-node tree with 3
// services and 4 relevant decorators (the trees' own tick, timed apart from the rest of the
// engine frame), and blackboard reads and writes by key id. Figures are medians with their range
// over the iterations.

#include "BehaviorTreeBenchmarkTypes.h"
#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"

#include "AIController.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "BehaviorTree/Decorators/BTDecorator_TimeLimit.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace BehaviorTreeBenchmarksPrivate
{
constexpr float Forever = 1.0e6f;

UBlackboardData* MakeBlackboard()
{
	UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
	Blackboard->AddToRoot();
	Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("InCombat"));
	Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Alert"));
	Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("Patrolling"));
	Blackboard->AddKey<UBlackboardKeyType_Float>(TEXT("Seen"));
	return Blackboard;
}

template<class T>
T* Node(UBehaviorTree* Tree)
{
	return NewObject<T>(Tree);
}

UBTTask_Wait* Wait(UBehaviorTree* Tree, float Seconds = Forever)
{
	UBTTask_Wait* Task = Node<UBTTask_Wait>(Tree);
	Task->WaitTime = Seconds;
	return Task;
}

UBTDecorator_Blackboard* KeyIsSet(UBehaviorTree* Tree, const TCHAR* Key, EBTFlowAbortMode::Type Mode)
{
	UBTDecorator_Blackboard* Decorator = Node<UBTDecorator_Blackboard>(Tree);
	Decorator->BlackboardKey.SelectedKeyName = Key;
	Decorator->SetFlowAbortMode(Mode);
	return Decorator;
}

UBenchBTService* Service(UBehaviorTree* Tree)
{
	UBenchBTService* Result = Node<UBenchBTService>(Tree);
	Result->Seen.SelectedKeyName = TEXT("Seen");
	return Result;
}

// 30 nodes. The running branch: Patrol (gated by Patrolling, Self) > Watch (time limit, Self) >
// a waiting task (gated by Alert, Self), with Combat above it watching InCombat (lower
// priority): 4 relevant decorators. Services on the root, Patrol and Watch: 3 ticking services.
UBehaviorTree* MakeTree(UBlackboardData* Blackboard)
{
	UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage());
	Tree->AddToRoot();
	Tree->BlackboardAsset = Blackboard;
	UBTComposite_Selector* Root = Node<UBTComposite_Selector>(Tree);
	Tree->RootNode = Root;
	Root->AddService(Service(Tree));

	UBTComposite_Sequence* Combat = Node<UBTComposite_Sequence>(Tree);
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Combat->AddChild(Wait(Tree, 1.f));
	}
	Root->AddChild(Combat).Decorators.Add(KeyIsSet(Tree, TEXT("InCombat"), EBTFlowAbortMode::LowerPriority));

	UBTComposite_Sequence* Patrol = Node<UBTComposite_Sequence>(Tree);
	Patrol->AddService(Service(Tree));
	UBTComposite_Selector* Watch = Node<UBTComposite_Selector>(Tree);
	Watch->AddService(Service(Tree));
	UBTDecorator_Blackboard* Alert = KeyIsSet(Tree, TEXT("Alert"), EBTFlowAbortMode::Self);
	Alert->ArithmeticOperation = EArithmeticKeyOperation::GreaterOrEqual;
	Watch->AddChild(Wait(Tree)).Decorators.Add(Alert);
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Watch->AddChild(Wait(Tree));
	}
	UBTDecorator_TimeLimit* Limit = Node<UBTDecorator_TimeLimit>(Tree);
	Limit->TimeLimit = Forever;
	Patrol->AddChild(Watch).Decorators.Add(Limit);
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Patrol->AddChild(Wait(Tree));
	}
	Root->AddChild(Patrol).Decorators.Add(KeyIsSet(Tree, TEXT("Patrolling"), EBTFlowAbortMode::Self));
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Root->AddChild(Wait(Tree));
	}
	return Tree;
}

struct FRange
{
	double Median = 0.0;
	double Min = 0.0;
	double Max = 0.0;
};

FRange RangeOf(const std::vector<double>& Values)
{
	if (Values.empty())
	{
		return FRange();
	}
	return {BenchmarkRatio::Median(Values), *std::min_element(Values.begin(), Values.end()), *std::max_element(Values.begin(), Values.end())};
}
}

// The trees of 200 AIs for one frame: their components are ticked here (the engine's tick of
// them is off), then the rest of the engine frame runs; both are timed, the trees alone are what
// the goal is about.
static void BM_BehaviorTreeFrame_200AIs(benchmark::State& State)
{
	using namespace BehaviorTreeBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (World == nullptr)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	UBlackboardData* Blackboard = MakeBlackboard();
	UBehaviorTree* Tree = MakeTree(Blackboard);
	constexpr int32 NumAIs = 200;
	TArray<AAIController*> Controllers;
	TArray<UBehaviorTreeComponent*> Trees;
	for (int32 Index = 0; Index < NumAIs; ++Index)
	{
		AAIController* Controller = World->SpawnActor<AAIController>();
		UBlackboardComponent* BlackboardComp = nullptr;
		Controller->UseBlackboard(Blackboard, BlackboardComp);
		BlackboardComp->SetValueAsBool(TEXT("Patrolling"), true);
		BlackboardComp->SetValueAsInt(TEXT("Alert"), 1);
		Controller->RunBehaviorTree(Tree);
		Controllers.Add(Controller);
		Trees.Add(Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()));
	}
	// Let every tree reach its waiting task, then tick the trees by hand.
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		Loop.Tick();
	}
	int32 RelevantAuxNodes = 0;
	for (const FBehaviorTreeInstance& Instance : Trees[0]->InstanceStack)
	{
		RelevantAuxNodes += Instance.ActiveAuxNodes.Num();
	}
	for (UBehaviorTreeComponent* Comp : Trees)
	{
		Comp->SetComponentTickEnabled(false);
	}

	const float DeltaSeconds = 1.f / 60.f;
	std::vector<double> TreeUs;
	std::vector<double> FrameUs;
	for (auto _ : State)
	{
		const auto TreeStart = std::chrono::steady_clock::now();
		for (UBehaviorTreeComponent* Comp : Trees)
		{
			Comp->TickComponent(DeltaSeconds, LEVELTICK_All, nullptr);
		}
		const auto TreeEnd = std::chrono::steady_clock::now();
		Loop.Tick();
		const auto FrameEnd = std::chrono::steady_clock::now();
		TreeUs.push_back(std::chrono::duration<double, std::micro>(TreeEnd - TreeStart).count());
		FrameUs.push_back(std::chrono::duration<double, std::micro>(FrameEnd - TreeEnd).count());
	}
	const FRange Trees200 = RangeOf(TreeUs);
	const FRange RestOfFrame = RangeOf(FrameUs);
	State.counters["TreesUsMedian"] = Trees200.Median;
	State.counters["TreesUsMin"] = Trees200.Min;
	State.counters["TreesUsMax"] = Trees200.Max;
	State.counters["PerAIUsMedian"] = Trees200.Median / NumAIs;
	State.counters["RestOfFrameUsMedian"] = RestOfFrame.Median;
	State.counters["RelevantAuxNodesPerAI"] = RelevantAuxNodes;
	State.counters["NodesPerTree"] = Tree->GetNodesInExecutionOrder().Num();

	for (AAIController* Controller : Controllers)
	{
		Controller->Destroy();
	}
	Loop.Tick();
	Tree->RemoveFromRoot();
	Blackboard->RemoveFromRoot();
}
BENCHMARK(BM_BehaviorTreeFrame_200AIs)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Reads and writes of a float key by id on one AI's blackboard, 1000 per timed batch; every
// write changes the value (so it is a real write), and the key has one observer as a decorator
// would add.
static void BM_BlackboardByKeyId(benchmark::State& State)
{
	using namespace BehaviorTreeBenchmarksPrivate;
	BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (World == nullptr)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	UBlackboardData* Blackboard = MakeBlackboard();
	AAIController* Controller = World->SpawnActor<AAIController>();
	UBlackboardComponent* BlackboardComp = nullptr;
	Controller->UseBlackboard(Blackboard, BlackboardComp);
	const FBlackboard::FKey Key = BlackboardComp->GetKeyID(TEXT("Seen"));
	const FBlackboard::FKey Observed = BlackboardComp->GetKeyID(TEXT("Alert"));
	int32 Heard = 0;
	BlackboardComp->RegisterObserver(Observed, nullptr, FOnBlackboardChangeNotification::CreateLambda([&Heard](const UBlackboardComponent&, FBlackboard::FKey)
	{
		++Heard;
		return EBlackboardNotificationResult::ContinueObserving;
	}));

	constexpr int32 Batch = 1000;
	float Sum = 0.f;
	float Value = 0.f;
	int32 IntValue = 0;
	auto Get = [&]()
	{
		for (int32 Index = 0; Index < Batch; ++Index)
		{
			Sum += BlackboardComp->GetValueAsFloat(Key);
		}
		benchmark::DoNotOptimize(Sum);
	};
	auto Set = [&]()
	{
		for (int32 Index = 0; Index < Batch; ++Index)
		{
			Value += 1.f;
			BlackboardComp->SetValueAsFloat(Key, Value);
		}
	};
	auto SetObserved = [&]()
	{
		for (int32 Index = 0; Index < Batch; ++Index)
		{
			BlackboardComp->SetValueAsInt(Observed, ++IntValue);
		}
	};
	std::vector<double> GetNs;
	std::vector<double> SetNs;
	std::vector<double> ObservedNs;
	for (auto _ : State)
	{
		GetNs.push_back(BenchmarkRatio::TimeNs(Get) / Batch);
		SetNs.push_back(BenchmarkRatio::TimeNs(Set) / Batch);
		ObservedNs.push_back(BenchmarkRatio::TimeNs(SetObserved) / Batch);
	}
	const FRange GetRange = RangeOf(GetNs);
	const FRange SetRange = RangeOf(SetNs);
	const FRange ObservedRange = RangeOf(ObservedNs);
	State.counters["GetNsMedian"] = GetRange.Median;
	State.counters["GetNsMin"] = GetRange.Min;
	State.counters["GetNsMax"] = GetRange.Max;
	State.counters["SetNsMedian"] = SetRange.Median;
	State.counters["SetNsMin"] = SetRange.Min;
	State.counters["SetNsMax"] = SetRange.Max;
	State.counters["SetObservedNsMedian"] = ObservedRange.Median;
	State.counters["SetObservedNsMax"] = ObservedRange.Max;
	State.SetItemsProcessed(State.iterations() * Batch * 3);
	benchmark::DoNotOptimize(Heard);
	Controller->Destroy();
	Blackboard->RemoveFromRoot();
}
BENCHMARK(BM_BlackboardByKeyId)->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

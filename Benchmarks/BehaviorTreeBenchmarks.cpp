// Behaviour tree and blackboard costs: frames of 200 AIs running 30-node trees that do real work
// (services tick, decorators are evaluated on blackboard values, waits of 0.1-0.5 s finish, and
// one AI in 60 gets a blackboard change each frame that aborts its branch and searches again),
// with the trees' own tick timed apart from the rest of the engine frame; and blackboard reads and
// writes by key id. Frame figures are the median and the 95th percentile over the frames.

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
#include "BehaviorTree/Decorators/BTDecorator_TimeLimit.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "UObject/Package.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace BehaviorTreeBenchmarksPrivate
{
UBlackboardData* MakeBlackboard()
{
	UBlackboardData* Blackboard = NewObject<UBlackboardData>(GetTransientPackage());
	Blackboard->AddToRoot();
	Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("InCombat"));
	Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Alert"));
	Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("Patrolling"));
	Blackboard->AddKey<UBlackboardKeyType_Float>(TEXT("Seen"));
	Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Ammo"));
	Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Target"));
	Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("PatrolPoint"));
	return Blackboard;
}

template<class T>
T* Node(UBehaviorTree* Tree)
{
	return NewObject<T>(Tree);
}

UBenchBTWait* Wait(UBehaviorTree* Tree, float Seconds, float Deviation = 0.f)
{
	UBenchBTWait* Task = Node<UBenchBTWait>(Tree);
	Task->WaitTime = Seconds;
	Task->RandomDeviation = Deviation;
	return Task;
}

// A wait of 0.1-0.5 s.
UBenchBTWait* ShortWait(UBehaviorTree* Tree)
{
	return Wait(Tree, 0.3f, 0.2f);
}

UBenchBTStepKey* StepKey(UBehaviorTree* Tree, const TCHAR* Key)
{
	UBenchBTStepKey* Task = Node<UBenchBTStepKey>(Tree);
	Task->Key.SelectedKeyName = Key;
	return Task;
}

// A bool key is set.
UBenchBTDecorator* IsSet(UBehaviorTree* Tree, const TCHAR* Key, EBTFlowAbortMode::Type Mode)
{
	UBenchBTDecorator* Decorator = Node<UBenchBTDecorator>(Tree);
	Decorator->BlackboardKey.SelectedKeyName = Key;
	Decorator->SetFlowAbortMode(Mode);
	return Decorator;
}

// A number key compared with Value.
UBenchBTDecorator* Compare(UBehaviorTree* Tree, const TCHAR* Key, EArithmeticKeyOperation::Type Operation, float Value, EBTFlowAbortMode::Type Mode)
{
	UBenchBTDecorator* Decorator = IsSet(Tree, Key, Mode);
	Decorator->ArithmeticOperation = Operation;
	Decorator->IntValue = int32(Value);
	Decorator->FloatValue = Value;
	return Decorator;
}

UBenchBTService* Service(UBehaviorTree* Tree, bool bEveryFrame)
{
	UBenchBTService* Result = Node<UBenchBTService>(Tree);
	Result->Seen.SelectedKeyName = TEXT("Seen");
	if (bEveryFrame)
	{
		Result->SetTiming(0.f, 0.f);
	}
	return Result;
}

// 30 nodes (7 composites, 3 services, 8 decorators, 12 tasks):
//   Root selector [service]
//     [InCombat set, aborts both] [time limit 5 s] Combat sequence [service]
//       [Ammo > 0] pick a target
//       Attack selector
//         [Seen >= 0, aborts self: its observer hears every service write] wait 0.1-0.5 s
//         wait 0.2 s
//       wait 0.1-0.5 s
//     [Alert >= 2, aborts lower priority] Investigate sequence: step a key, wait 0.1-0.5 s
//     [Patrolling set, aborts self] Patrol sequence [service]
//       pick the next patrol point
//       Move selector
//         [Alert >= 1] [PatrolPoint >= 2] wait 0.1-0.5 s
//         wait 0.1-0.2 s
//       wait 0.1-0.5 s
//     Idle sequence: wait 0.1-0.5 s, step a key
UBehaviorTree* MakeTree(UBlackboardData* Blackboard, bool bServicesEveryFrame)
{
	UBehaviorTree* Tree = NewObject<UBehaviorTree>(GetTransientPackage());
	Tree->AddToRoot();
	Tree->BlackboardAsset = Blackboard;
	UBTComposite_Selector* Root = Node<UBTComposite_Selector>(Tree);
	Tree->RootNode = Root;
	Root->AddService(Service(Tree, bServicesEveryFrame));

	UBTComposite_Sequence* Combat = Node<UBTComposite_Sequence>(Tree);
	Combat->AddService(Service(Tree, bServicesEveryFrame));
	Combat->AddChild(StepKey(Tree, TEXT("Target"))).Decorators.Add(Compare(Tree, TEXT("Ammo"), EArithmeticKeyOperation::Greater, 0.f, EBTFlowAbortMode::None));
	UBTComposite_Selector* Attack = Node<UBTComposite_Selector>(Tree);
	Attack->AddChild(ShortWait(Tree)).Decorators.Add(Compare(Tree, TEXT("Seen"), EArithmeticKeyOperation::GreaterOrEqual, 0.f, EBTFlowAbortMode::Self));
	Attack->AddChild(Wait(Tree, 0.2f));
	Combat->AddChild(Attack);
	Combat->AddChild(ShortWait(Tree));
	UBTDecorator_TimeLimit* Limit = Node<UBTDecorator_TimeLimit>(Tree);
	Limit->TimeLimit = 5.f;
	FBTCompositeChild& CombatChild = Root->AddChild(Combat);
	CombatChild.Decorators.Add(IsSet(Tree, TEXT("InCombat"), EBTFlowAbortMode::Both));
	CombatChild.Decorators.Add(Limit);

	UBTComposite_Sequence* Investigate = Node<UBTComposite_Sequence>(Tree);
	Investigate->AddChild(StepKey(Tree, TEXT("Target")));
	Investigate->AddChild(ShortWait(Tree));
	Root->AddChild(Investigate).Decorators.Add(Compare(Tree, TEXT("Alert"), EArithmeticKeyOperation::GreaterOrEqual, 2.f, EBTFlowAbortMode::LowerPriority));

	UBTComposite_Sequence* Patrol = Node<UBTComposite_Sequence>(Tree);
	Patrol->AddService(Service(Tree, bServicesEveryFrame));
	Patrol->AddChild(StepKey(Tree, TEXT("PatrolPoint")));
	UBTComposite_Selector* Move = Node<UBTComposite_Selector>(Tree);
	FBTCompositeChild& FarPoint = Move->AddChild(ShortWait(Tree));
	FarPoint.Decorators.Add(Compare(Tree, TEXT("Alert"), EArithmeticKeyOperation::GreaterOrEqual, 1.f, EBTFlowAbortMode::None));
	FarPoint.Decorators.Add(Compare(Tree, TEXT("PatrolPoint"), EArithmeticKeyOperation::GreaterOrEqual, 2.f, EBTFlowAbortMode::None));
	Move->AddChild(Wait(Tree, 0.15f, 0.05f));
	Patrol->AddChild(Move);
	Patrol->AddChild(ShortWait(Tree));
	Root->AddChild(Patrol).Decorators.Add(IsSet(Tree, TEXT("Patrolling"), EBTFlowAbortMode::Self));

	UBTComposite_Sequence* Idle = Node<UBTComposite_Sequence>(Tree);
	Idle->AddChild(ShortWait(Tree));
	Idle->AddChild(StepKey(Tree, TEXT("Target")));
	Root->AddChild(Idle);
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

// The nearest-rank percentile (Fraction 0.95 for the 95th).
double PercentileOf(std::vector<double> Values, double Fraction)
{
	if (Values.empty())
	{
		return 0.0;
	}
	std::sort(Values.begin(), Values.end());
	const size_t Rank = size_t(std::ceil(Fraction * double(Values.size())));
	return Values[std::clamp<size_t>(Rank, 1, Values.size()) - 1];
}

// Frames of 200 AIs running MakeTree's tree. Each frame one AI in 60 (a different share each
// frame) has its InCombat flag flipped, which aborts the branch it runs and searches again; then
// every tree ticks (their components' own tick is off) and the rest of the engine frame runs.
// The flips and the trees' ticks are timed; the work the nodes counted is checked and reported
// per frame.
void RunTreeFrames(benchmark::State& State, bool bServicesEveryFrame)
{
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (World == nullptr)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	// The same waits and service intervals on every run.
	FMath::RandInit(7);
	UBlackboardData* Blackboard = MakeBlackboard();
	UBehaviorTree* Tree = MakeTree(Blackboard, bServicesEveryFrame);
	constexpr int32 NumAIs = 200;
	constexpr int32 ReplanEvery = 60;
	TArray<AAIController*> Controllers;
	TArray<UBehaviorTreeComponent*> Trees;
	TArray<UBlackboardComponent*> Blackboards;
	for (int32 Index = 0; Index < NumAIs; ++Index)
	{
		AAIController* Controller = World->SpawnActor<AAIController>();
		UBlackboardComponent* BlackboardComp = nullptr;
		Controller->UseBlackboard(Blackboard, BlackboardComp);
		// Every fourth AI stands idle, the others patrol; a few start in a fight.
		BlackboardComp->SetValueAsBool(TEXT("Patrolling"), Index % 4 != 0);
		BlackboardComp->SetValueAsBool(TEXT("InCombat"), Index % 10 == 0);
		BlackboardComp->SetValueAsInt(TEXT("Alert"), 1);
		BlackboardComp->SetValueAsInt(TEXT("Ammo"), 30);
		Controller->RunBehaviorTree(Tree);
		Controllers.Add(Controller);
		Trees.Add(Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent()));
		Blackboards.Add(BlackboardComp);
	}
	for (UBehaviorTreeComponent* Comp : Trees)
	{
		Comp->SetComponentTickEnabled(false);
	}
	const FBlackboard::FKey InCombat = Blackboards[0]->GetKeyID(TEXT("InCombat"));

	const float DeltaSeconds = 1.f / 60.f;
	int64 Frame = 0;
	int64 Replans = 0;
	auto TreeFrame = [&]()
	{
		for (int32 Index = int32((ReplanEvery - Frame % ReplanEvery) % ReplanEvery); Index < NumAIs; Index += ReplanEvery)
		{
			Blackboards[Index]->SetValueAsBool(InCombat, !Blackboards[Index]->GetValueAsBool(InCombat));
			++Replans;
		}
		for (UBehaviorTreeComponent* Comp : Trees)
		{
			Comp->TickComponent(DeltaSeconds, LEVELTICK_All, nullptr);
		}
		++Frame;
	};
	// Two seconds of game time first, so the AIs are spread over their waits and fights.
	for (int32 Warm = 0; Warm < 120; ++Warm)
	{
		TreeFrame();
		Loop.Tick();
	}
	FBenchBTWork::Reset();
	Replans = 0;

	std::vector<double> TreeUs;
	std::vector<double> FrameUs;
	for (auto _ : State)
	{
		const auto TreeStart = std::chrono::steady_clock::now();
		TreeFrame();
		const auto TreeEnd = std::chrono::steady_clock::now();
		Loop.Tick();
		const auto FrameEnd = std::chrono::steady_clock::now();
		TreeUs.push_back(std::chrono::duration<double, std::micro>(TreeEnd - TreeStart).count());
		FrameUs.push_back(std::chrono::duration<double, std::micro>(FrameEnd - TreeEnd).count());
	}

	const double Frames = double(std::max<int64>(1, State.iterations()));
	const FRange Trees200 = RangeOf(TreeUs);
	State.counters["TreesUsMedian"] = Trees200.Median;
	State.counters["TreesUsP95"] = PercentileOf(TreeUs, 0.95);
	State.counters["TreesUsMin"] = Trees200.Min;
	State.counters["TreesUsMax"] = Trees200.Max;
	State.counters["PerAIUsMedian"] = Trees200.Median / NumAIs;
	State.counters["RestOfFrameUsMedian"] = RangeOf(FrameUs).Median;
	State.counters["NodesPerTree"] = Tree->GetNodesInExecutionOrder().Num();
	State.counters["ReplansPerFrame"] = double(Replans) / Frames;
	State.counters["DecoratorEvalsPerFrame"] = double(FBenchBTWork::DecoratorEvaluations) / Frames;
	State.counters["ServiceTicksPerFrame"] = double(FBenchBTWork::ServiceTicks) / Frames;
	State.counters["SearchesPerFrame"] = double(FBenchBTWork::TaskStarts) / Frames;
	State.counters["TasksFinishedPerFrame"] = double(FBenchBTWork::TasksFinished) / Frames;
	State.counters["TasksAbortedPerFrame"] = double(FBenchBTWork::TasksAborted) / Frames;
	if (FBenchBTWork::DecoratorEvaluations == 0 || FBenchBTWork::ServiceTicks == 0 || FBenchBTWork::TaskStarts == 0 || FBenchBTWork::TasksFinished == 0 ||
		FBenchBTWork::TasksAborted == 0)
	{
		State.SkipWithError("the trees did no real work: a decorator, service, search, finish or abort count is zero");
	}

	for (AAIController* Controller : Controllers)
	{
		Controller->Destroy();
	}
	Loop.Tick();
	Tree->RemoveFromRoot();
	Blackboard->RemoveFromRoot();
}
}

// Services at their own intervals (0.4-0.6 s).
static void BM_BehaviorTreeFrame_200AIs(benchmark::State& State)
{
	BehaviorTreeBenchmarksPrivate::RunTreeFrames(State, false);
}
BENCHMARK(BM_BehaviorTreeFrame_200AIs)->Iterations(600)->Unit(benchmark::kMicrosecond);

// Every service ticks every frame.
static void BM_BehaviorTreeFrame_200AIs_ServicesEveryFrame(benchmark::State& State)
{
	BehaviorTreeBenchmarksPrivate::RunTreeFrames(State, true);
}
BENCHMARK(BM_BehaviorTreeFrame_200AIs_ServicesEveryFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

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

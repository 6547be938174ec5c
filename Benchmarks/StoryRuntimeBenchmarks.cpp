// The story runtime's two hot calls, against a vocabulary and script tables of the game's size:
// running a condition by its 40-character text (key hash, table lookup, binding the globals for
// the call, two variable reads; goal: at most 200 ns) and a by-name integer read (goal: at most
// 300 ns), with the name made once and, for comparison, from its text at every call. Run with
// --benchmark_repetitions to get the median and range.

#include "BenchmarkEngine.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "GlobalVariables/ArticyGvName.h"
#include "StoryBenchmarkTypes.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace StoryRuntimeBenchmarkPrivate
{
UStoryBenchGlobalVariables* MakeGlobals()
{
	UStoryBenchGlobalVariables* Globals = NewObject<UStoryBenchGlobalVariables>();
	Globals->AddToRoot();
	Globals->Bench12->Var03->Set(4);
	Globals->Bench40->Var02->Set(true);
	Globals->Bench41->Var03->Set(17);
	return Globals;
}

double Min(const std::vector<double>& Values)
{
	return Values.empty() ? 0.0 : *std::min_element(Values.begin(), Values.end());
}

double Max(const std::vector<double>& Values)
{
	return Values.empty() ? 0.0 : *std::max_element(Values.begin(), Values.end());
}
}

static void BM_RunConditionByText(benchmark::State& State)
{
	using namespace StoryRuntimeBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UStoryBenchGlobalVariables* Globals = MakeGlobals();
	UStoryBenchExpressoScripts* Scripts = NewObject<UStoryBenchExpressoScripts>();
	Scripts->AddToRoot();
	const FString Text = UStoryBenchExpressoScripts::TwoReadCondition;
	int64 Passed = 0;
	for (auto _ : State)
	{
		Passed += Scripts->RunCondition(Text, Globals, nullptr) ? 1 : 0;
	}
	if (Passed != State.iterations())
	{
		State.SkipWithError("the condition did not hold");
	}
	Scripts->RemoveFromRoot();
	Globals->RemoveFromRoot();
}
BENCHMARK(BM_RunConditionByText)->ComputeStatistics("min", StoryRuntimeBenchmarkPrivate::Min)->ComputeStatistics("max", StoryRuntimeBenchmarkPrivate::Max);

// The key alone, to see how much of a run the hash takes.
static void BM_ScriptKeyOfConditionText(benchmark::State& State)
{
	const FString Text = UStoryBenchExpressoScripts::TwoReadCondition;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(UArticyExpressoScripts::GetScriptKey(Text));
	}
}
BENCHMARK(BM_ScriptKeyOfConditionText)->ComputeStatistics("min", StoryRuntimeBenchmarkPrivate::Min)->ComputeStatistics("max", StoryRuntimeBenchmarkPrivate::Max);

static void BM_GetIntVariableByName(benchmark::State& State)
{
	using namespace StoryRuntimeBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UStoryBenchGlobalVariables* Globals = MakeGlobals();
	// The last namespace of the vocabulary: the longest search.
	const FArticyGvName Name(FName(TEXT("Bench41.Var03")));
	int64 Sum = 0;
	for (auto _ : State)
	{
		bool bSucceeded = false;
		Sum += Globals->GetIntVariable(Name, bSucceeded);
		benchmark::DoNotOptimize(bSucceeded);
	}
	if (Sum != 17 * State.iterations())
	{
		State.SkipWithError("the read did not find the variable");
	}
	Globals->RemoveFromRoot();
}
BENCHMARK(BM_GetIntVariableByName)->ComputeStatistics("min", StoryRuntimeBenchmarkPrivate::Min)->ComputeStatistics("max", StoryRuntimeBenchmarkPrivate::Max);

static void BM_GetIntVariableByFullNameText(benchmark::State& State)
{
	using namespace StoryRuntimeBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UStoryBenchGlobalVariables* Globals = MakeGlobals();
	const FString FullName = TEXT("Bench41.Var03");
	int64 Sum = 0;
	for (auto _ : State)
	{
		bool bSucceeded = false;
		Sum += Globals->GetIntVariable(FArticyGvName(FName(*FullName)), bSucceeded);
		benchmark::DoNotOptimize(bSucceeded);
	}
	if (Sum != 17 * State.iterations())
	{
		State.SkipWithError("the read did not find the variable");
	}
	Globals->RemoveFromRoot();
}
BENCHMARK(BM_GetIntVariableByFullNameText)->ComputeStatistics("min", StoryRuntimeBenchmarkPrivate::Min)->ComputeStatistics("max", StoryRuntimeBenchmarkPrivate::Max);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

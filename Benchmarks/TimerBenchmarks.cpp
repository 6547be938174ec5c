// Timer manager hot paths: arming 100,000 timers, firing them all in one Tick, a frame of many
// looping timers, and clearing them, with lambdas and with object-bound methods; against a plain
// standard-library heap doing only the ordering.
#include "CoreMinimal.h"
#include "Engine/EngineLoop.h"
#include "Math/RandomStream.h"
#include "TimerManager.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace TimerBenchmarks
{
constexpr int32 NumTimers = 100000;

// Rates spread over a few seconds so the heap is really ordered, the same every run.
TArray<float> MakeRates()
{
	FRandomStream Random(20240611);
	TArray<float> Rates;
	Rates.Reserve(NumTimers);
	for (int32 Index = 0; Index < NumTimers; ++Index)
	{
		Rates.Add(Random.FRandRange(0.05f, 5.f));
	}
	return Rates;
}

// A new frame whose tick is done, so timers set now are armed at once.
void StartFrame(FTimerManager& Manager)
{
	++GFrameCounter;
	Manager.Tick(0.f);
}

// An object for method-bound timers; counts its calls.
class FCounter
{
public:
	void Hit() { ++Calls; }
	int64 Calls = 0;
};

// Times SetOne arming 100,000 one-shot timers in a fresh manager each iteration.
template <typename SetOneFuncType>
void ArmTimers(benchmark::State& State, SetOneFuncType&& SetOne)
{
	const TArray<float> Rates = MakeRates();
	TArray<FTimerHandle> Handles;
	Handles.SetNum(NumTimers);
	for (auto _ : State)
	{
		State.PauseTiming();
		auto Manager = std::make_unique<FTimerManager>();
		StartFrame(*Manager);
		for (FTimerHandle& Handle : Handles)
		{
			Handle.Invalidate();
		}
		State.ResumeTiming();
		for (int32 Index = 0; Index < NumTimers; ++Index)
		{
			SetOne(*Manager, Handles[Index], Rates[Index]);
		}
		benchmark::DoNotOptimize(Handles.GetData());
		State.PauseTiming();
		Manager.reset();
		State.ResumeTiming();
	}
	State.SetItemsProcessed(State.iterations() * NumTimers);
}
}

// Arming 100,000 one-shot lambda timers in a fresh manager.
static void BM_SetTimers(benchmark::State& State)
{
	int64 Calls = 0;
	TimerBenchmarks::ArmTimers(State, [&Calls](FTimerManager& Manager, FTimerHandle& Handle, float Rate)
	{
		Manager.SetTimer(Handle, [&Calls] { ++Calls; }, Rate, false);
	});
}
BENCHMARK(BM_SetTimers)->Unit(benchmark::kMillisecond);

// Arming 100,000 timers bound to an object's method (the weak-object binding of game code).
static void BM_SetObjectTimers(benchmark::State& State)
{
	InitCoreUObject();
	UObject* Target = NewObject<UObject>(GetTransientPackage());
	Target->AddToRoot();
	int32 Calls = 0;
	TimerBenchmarks::ArmTimers(State, [Target, &Calls](FTimerManager& Manager, FTimerHandle& Handle, float Rate)
	{
		Manager.SetTimer(Handle, FTimerDelegate::CreateWeakLambda(Target, [&Calls] { ++Calls; }), Rate, false);
	});
	Target->RemoveFromRoot();
}
BENCHMARK(BM_SetObjectTimers)->Unit(benchmark::kMillisecond);

// One Tick in which all 100,000 one-shot timers come due and fire, in expiry order.
static void BM_FireTimers(benchmark::State& State)
{
	const TArray<float> Rates = TimerBenchmarks::MakeRates();
	TArray<FTimerHandle> Handles;
	Handles.SetNum(TimerBenchmarks::NumTimers);
	int64 Calls = 0;
	for (auto _ : State)
	{
		State.PauseTiming();
		auto Manager = std::make_unique<FTimerManager>();
		TimerBenchmarks::StartFrame(*Manager);
		for (int32 Index = 0; Index < TimerBenchmarks::NumTimers; ++Index)
		{
			Handles[Index].Invalidate();
			Manager->SetTimer(Handles[Index], [&Calls] { ++Calls; }, Rates[Index], false);
		}
		++GFrameCounter;
		State.ResumeTiming();
		Manager->Tick(10.f);
		State.PauseTiming();
		Manager.reset();
		State.ResumeTiming();
	}
	if (Calls != State.iterations() * TimerBenchmarks::NumTimers)
	{
		State.SkipWithError("not every timer fired");
	}
	State.SetItemsProcessed(State.iterations() * TimerBenchmarks::NumTimers);
}
BENCHMARK(BM_FireTimers)->Unit(benchmark::kMillisecond);

// A 60 Hz frame with 100,000 looping timers armed (about 1 in 150 due each frame).
static void BM_LoopingTimersFrame(benchmark::State& State)
{
	const TArray<float> Rates = TimerBenchmarks::MakeRates();
	TimerBenchmarks::FCounter Counter;
	FTimerManager Manager;
	TimerBenchmarks::StartFrame(Manager);
	TArray<FTimerHandle> Handles;
	Handles.SetNum(TimerBenchmarks::NumTimers);
	for (int32 Index = 0; Index < TimerBenchmarks::NumTimers; ++Index)
	{
		Manager.SetTimer(Handles[Index], FTimerDelegate::CreateRaw(&Counter, &TimerBenchmarks::FCounter::Hit), Rates[Index], true);
	}
	for (auto _ : State)
	{
		++GFrameCounter;
		Manager.Tick(1.f / 60.f);
	}
	State.counters["calls_per_frame"] = benchmark::Counter(double(Counter.Calls) / double(State.iterations()));
	State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_LoopingTimersFrame)->Unit(benchmark::kMicrosecond);

// Clearing 100,000 armed timers in an order unrelated to their expiry.
static void BM_ClearTimers(benchmark::State& State)
{
	const TArray<float> Rates = TimerBenchmarks::MakeRates();
	TArray<FTimerHandle> Handles;
	Handles.SetNum(TimerBenchmarks::NumTimers);
	for (auto _ : State)
	{
		State.PauseTiming();
		auto Manager = std::make_unique<FTimerManager>();
		TimerBenchmarks::StartFrame(*Manager);
		for (int32 Index = 0; Index < TimerBenchmarks::NumTimers; ++Index)
		{
			Handles[Index].Invalidate();
			Manager->SetTimer(Handles[Index], [] {}, Rates[Index], false);
		}
		State.ResumeTiming();
		for (FTimerHandle& Handle : Handles)
		{
			Manager->ClearTimer(Handle);
		}
		State.PauseTiming();
		Manager.reset();
		State.ResumeTiming();
	}
	State.SetItemsProcessed(State.iterations() * TimerBenchmarks::NumTimers);
}
BENCHMARK(BM_ClearTimers)->Unit(benchmark::kMillisecond);

// The floor for arming and firing: a plain binary heap of (time, index) pairs, pushed then popped
// 100,000 times, with no handles, callbacks or removal support.
static void BM_StdHeapBaseline(benchmark::State& State)
{
	const TArray<float> Rates = TimerBenchmarks::MakeRates();
	using FEntry = std::pair<double, int32>;
	int64 Sum = 0;
	for (auto _ : State)
	{
		std::priority_queue<FEntry, std::vector<FEntry>, std::greater<FEntry>> Heap;
		for (int32 Index = 0; Index < TimerBenchmarks::NumTimers; ++Index)
		{
			Heap.push(FEntry(double(Rates[Index]), Index));
		}
		while (!Heap.empty())
		{
			Sum += Heap.top().second;
			Heap.pop();
		}
	}
	benchmark::DoNotOptimize(Sum);
	State.SetItemsProcessed(State.iterations() * TimerBenchmarks::NumTimers);
}
BENCHMARK(BM_StdHeapBaseline)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Frame cost of a game world: the whole engine frame (tick groups, timers, tickables, latent
// actions, end-of-frame work) with many ticking actors; and the cost of filling a world with
// actors and collecting them again as their number grows.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "WorldBenchmarkTypes.h"

#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "UObject/UObjectArray.h"

#include <benchmark/benchmark.h>

namespace WorldBenchmarksPrivate
{
// One engine for the program, on an empty map.
FEngineLoop& BootEngine()
{
	static FEngineLoop Loop;
	if (!Loop.IsPreInitialized())
	{
		Loop.PreInit(TEXT("-map=/Temp/WorldBenchmark"));
		Loop.Init();
	}
	return Loop;
}

void SpawnTickingActors(UWorld* World, int32 Count, TArray<AActor*>& OutActors)
{
	OutActors.Reserve(Count);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location(static_cast<double>(Index % 100) * 100.0, static_cast<double>(Index / 100) * 100.0, 0.0);
		OutActors.Add(World->SpawnActor(ABenchTickingActor::StaticClass(), &Location, nullptr));
	}
}
}

static void BM_WorldFrame_TickingActors(benchmark::State& State)
{
	FEngineLoop& Loop = WorldBenchmarksPrivate::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	TArray<AActor*> Actors;
	WorldBenchmarksPrivate::SpawnTickingActors(World, static_cast<int32>(State.range(0)), Actors);
	// The first frame registers the newly spawned tick functions.
	Loop.Tick();
	for (auto _ : State)
	{
		Loop.Tick();
	}
	State.counters["actors"] = static_cast<double>(World->GetActorCount());
	for (AActor* Actor : Actors)
	{
		if (IsValid(Actor))
		{
			Actor->Destroy();
		}
	}
	Loop.Tick();
}
BENCHMARK(BM_WorldFrame_TickingActors)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

namespace WorldBenchmarksPrivate
{
// Count actors, each with a registered collision box called "Box" (as every actor of a map has
// its same-named components), destroyed and collected again. False when objects were left over.
bool SpawnAndCollectBoxes(FEngineLoop& Loop, UWorld* World, int32 Count)
{
	const int32 ObjectsBefore = GUObjectArray.GetObjectArrayNumMinusAvailable();
	TArray<AActor*> Actors;
	Actors.Reserve(Count);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Center(static_cast<double>(Index % 100) * 300.0, static_cast<double>(Index / 100) * 300.0, 0.0);
		Actors.Add(BenchmarkEngine::SpawnBlock(World, Center, FVector(50.0)));
	}
	for (AActor* Actor : Actors)
	{
		if (IsValid(Actor))
		{
			Actor->Destroy();
		}
	}
	// The frame takes the destroyed actors out of their level.
	Loop.Tick();
	CollectGarbage(RF_NoFlags);
	return GUObjectArray.GetObjectArrayNumMinusAvailable() == ObjectsBefore;
}
}

// Spawning and collecting ten thousand boxed actors against one thousand, interleaved; linear
// bookkeeping keeps the ratio near ten.
static void BM_WorldSpawnAndCollectTenThousandOverThousand(benchmark::State& State)
{
	FEngineLoop& Loop = WorldBenchmarksPrivate::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	// The first spawn makes a few objects that stay for the program (collision defaults and the like).
	WorldBenchmarksPrivate::SpawnAndCollectBoxes(Loop, World, 1);
	bool bAllFreed = true;
	BenchmarkRatio::MeasureInterleaved(State,
		"Thousand", [&]() { bAllFreed &= WorldBenchmarksPrivate::SpawnAndCollectBoxes(Loop, World, 1000); },
		"TenThousand", [&]() { bAllFreed &= WorldBenchmarksPrivate::SpawnAndCollectBoxes(Loop, World, 10000); });
	if (!bAllFreed)
	{
		State.SkipWithError("collection left objects behind");
	}
}
BENCHMARK(BM_WorldSpawnAndCollectTenThousandOverThousand)->Iterations(6)->Unit(benchmark::kMillisecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV, &WorldBenchmarksPrivate::BootEngine);
}

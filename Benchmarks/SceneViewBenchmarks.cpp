// The view frustum: testing many boxes against a player's frustum, and the end-of-frame stamping
// of render times in a world full of primitives. Repeated runs report median, min and max.

#include "BenchmarkEngine.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Components/BoxComponent.h"
#include "ConvexVolume.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "Math/RandomStream.h"
#include "SceneView.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace SceneViewBenchmarksPrivate
{
// Boxes scattered around a view at the origin looking along +X, about half of them in view.
void MakeBoxes(int32 Count, TArray<FVector>& OutOrigins, TArray<FVector>& OutExtents)
{
	// The fixed seed gives repeated runs of a build the same boxes, and a set of 10000 begins with
	// the same boxes as a set of 1000.
	FRandomStream Random(1234);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		OutOrigins.Add(FVector(Random.FRandRange(-2000.0f, 8000.0f), Random.FRandRange(-5000.0f, 5000.0f), Random.FRandRange(-2000.0f, 2000.0f)));
		// Extents are half sizes, so a box measures 20 to 400 units along each axis.
		OutExtents.Add(FVector(Random.FRandRange(10.0f, 200.0f), Random.FRandRange(10.0f, 200.0f), Random.FRandRange(10.0f, 200.0f)));
	}
}

FConvexVolume MakeFrustum()
{
	FSceneViewProjectionData ProjectionData;
	ProjectionData.ViewRectMax = FIntPoint(1920, 1080);
	// The rotator's second value is yaw: the view is turned 10 degrees from +X, with a 90 degree
	// field of view.
	ProjectionData.SetPerspective(FVector::ZeroVector, FRotator(0.0, 10.0, 0.0), 90.0f);
	FConvexVolume Frustum;
	GetViewFrustumBounds(Frustum, ProjectionData.ComputeViewProjectionMatrix(), true);
	return Frustum;
}

// Each statistic receives one value per repetition, nine for the benchmarks here, so the vectors
// are not empty and the iterators can be dereferenced.
void AddMinMax(benchmark::internal::Benchmark* Bench)
{
	Bench->ComputeStatistics("min", [](const std::vector<double>& V) { return *std::min_element(V.begin(), V.end()); });
	Bench->ComputeStatistics("max", [](const std::vector<double>& V) { return *std::max_element(V.begin(), V.end()); });
}
}

static void BM_Frustum_IntersectBoxes(benchmark::State& State)
{
	using namespace SceneViewBenchmarksPrivate;
	const int32 Count = static_cast<int32>(State.range(0));
	TArray<FVector> Origins;
	TArray<FVector> Extents;
	MakeBoxes(Count, Origins, Extents);
	const FConvexVolume Frustum = MakeFrustum();
	// Declared outside the timed loop so the counter below can read the last pass, and zeroed in
	// each pass so that it stays a count of boxes, not of boxes times iterations.
	int32 Inside = 0;
	for (auto _ : State)
	{
		Inside = 0;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Inside += Frustum.IntersectBox(Origins[Index], Extents[Index]) ? 1 : 0;
		}
		benchmark::DoNotOptimize(Inside);
	}
	State.counters["Inside"] = double(Inside);
	State.SetItemsProcessed(State.iterations() * Count);
}
BENCHMARK(BM_Frustum_IntersectBoxes)->Arg(1000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->Apply(SceneViewBenchmarksPrivate::AddMinMax);

// The per-frame stamping alone, over a world of box primitives with its player's view.
static void BM_World_StampRenderTimes(benchmark::State& State)
{
	using namespace SceneViewBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const int32 Count = static_cast<int32>(State.range(0));
	TArray<FVector> Origins;
	TArray<FVector> Extents;
	MakeBoxes(Count, Origins, Extents);
	TArray<AActor*> Actors;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		AActor* Actor = BenchmarkEngine::SpawnShapeActor(World, Origins[Index], [&](AActor& Owner) {
			UBoxComponent* Box = NewObject<UBoxComponent>(&Owner);
			Box->SetBoxExtent(Extents[Index], false);
			// Unreal's shape components start hidden in game, so each box is shown to count as a
			// visible primitive.
			Box->SetHiddenInGame(false);
			return Box; }, FName(TEXT("NoCollision")));
		if (Actor)
		{
			Actors.Add(Actor);
		}
	}
	// One frame first, so the camera has a view.
	Loop.Tick();
	// Only the stamping is timed: the world does not tick inside the loop, so each pass handles
	// the same primitives and view.
	for (auto _ : State)
	{
		World->UpdatePrimitiveRenderTimes();
	}
	// Zero here means the world had no player controller, so the time can't be read as the cost
	// with a player's view.
	State.counters["HasPlayer"] = World->GetFirstPlayerController() ? 1.0 : 0.0;
	State.SetItemsProcessed(State.iterations() * Count);
	// The world outlives this run, so the boxes must be gone before the next repetition spawns its
	// own, or their stamping would be timed as well.
	for (AActor* Actor : Actors)
	{
		if (IsValid(Actor))
		{
			Actor->Destroy();
		}
	}
	Loop.Tick();
}
BENCHMARK(BM_World_StampRenderTimes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->Apply(SceneViewBenchmarksPrivate::AddMinMax);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

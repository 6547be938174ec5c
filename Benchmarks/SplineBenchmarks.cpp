// Spline queries at a distance: the location a follower asks for every frame on a 32-point curve,
// walking the whole length so no answer repeats; and building the distance table once.

#include "BenchmarkEngine.h"

#include "CoreMinimal.h"
#include "Components/SplineComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace SplineBenchmarksPrivate
{
constexpr int32 NumPoints = 32;
constexpr int32 NumQueries = 1024;
constexpr int32 Repetitions = 9;

// A winding path of automatic-tangent points, turned and moved so world queries do real work.
USplineComponent* MakeSpline()
{
	BenchmarkEngine::BootEngine();
	UWorld* World = GEngine->GetCurrentPlayWorld();
	const FVector Origin(1000.0, -500.0, 200.0);
	const FRotator Facing(0.0, 35.0, 0.0);
	AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Origin, &Facing);
	USplineComponent* Spline = NewObject<USplineComponent>(Actor, TEXT("Path"));
	Actor->SetRootComponent(Spline);
	Spline->RegisterComponent();
	TArray<FVector> Points;
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		const double Along = Index * 250.0;
		Points.Add(FVector(Along, 400.0 * std::sin(Index * 0.7), 60.0 * std::cos(Index * 1.3)));
	}
	Spline->SetSplinePoints(Points, ESplineCoordinateSpace::Local);
	return Spline;
}

// Distances spread over the whole length in a shuffled order (a fixed stride coprime to the count).
std::vector<float> MakeDistances(float Length)
{
	std::vector<float> Distances(NumQueries);
	for (int32 Index = 0; Index < NumQueries; ++Index)
	{
		Distances[Index] = Length * float((Index * 389) % NumQueries) / float(NumQueries - 1);
	}
	return Distances;
}

void AddRange(benchmark::internal::Benchmark* Bench)
{
	Bench->Repetitions(Repetitions)
		->ComputeStatistics("min", [](const std::vector<double>& V) { return *std::min_element(V.begin(), V.end()); })
		->ComputeStatistics("max", [](const std::vector<double>& V) { return *std::max_element(V.begin(), V.end()); })
		->ReportAggregatesOnly(true);
}
}

using namespace SplineBenchmarksPrivate;

// One call per iteration; the time reported is per location (goal: at most 200 ns).
void BM_SplineLocationAtDistance_32Points(benchmark::State& State)
{
	static USplineComponent* Spline = MakeSpline();
	const std::vector<float> Distances = MakeDistances(Spline->GetSplineLength());
	size_t Next = 0;
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Spline->GetLocationAtDistanceAlongSpline(Distances[Next], ESplineCoordinateSpace::World));
		Next = (Next + 1) % Distances.size();
	}
}
BENCHMARK(BM_SplineLocationAtDistance_32Points)->Apply(AddRange)->Unit(benchmark::kNanosecond);

void BM_SplineUpdate_32Points(benchmark::State& State)
{
	static USplineComponent* Spline = MakeSpline();
	for (auto _ : State)
	{
		Spline->UpdateSpline();
		benchmark::DoNotOptimize(Spline->GetSplineLength());
	}
}
BENCHMARK(BM_SplineUpdate_32Points)->Apply(AddRange)->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

// Path queries of 100 AIs through the game's navigation filter with 10 avoid locations against the
// engine's recast filter, both asked for every step by the same search on the same tiled navmesh
// (a floor with pillars). Every iteration times the 100 queries of each side back to back; the
// ratio is game filter over plain filter.

#include "AI/Navigation/CustomRecastQueryFilter.h"
#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CoreMinimal.h"
#include "NavMesh/NavMesh.h"
#include "NavMesh/RecastNavMesh.h"

#include <benchmark/benchmark.h>

namespace AINavigationFilterBenchmarkPrivate
{
constexpr double HalfSize = 3000.0;
constexpr int32 NumQueries = 100;
constexpr int32 NumAvoidLocations = 10;

const FNavMesh& GetMesh()
{
	static FNavMesh NavMesh;
	if (!NavMesh.IsValid())
	{
		FNavMeshBuildGeometry Geometry;
		Geometry.AddQuad(FVector2D(-HalfSize, -HalfSize), FVector2D(HalfSize, HalfSize), 0.0);
		for (double X = -2400.0; X <= 2400.0; X += 600.0)
		{
			for (double Y = -2400.0; Y <= 2400.0; Y += 600.0)
			{
				Geometry.AddBox(FBox(FVector(X - 120.0, Y - 120.0, 0.0), FVector(X + 120.0, Y + 120.0, 300.0)), false);
			}
		}
		NavMesh.Build(Geometry, FNavMeshBuildSettings());
	}
	return NavMesh;
}

struct FQuery
{
	FVector Start;
	FVector End;
};

TArray<FQuery> MakeQueries()
{
	TArray<FQuery> Queries;
	FRandomStream Stream(67);
	while (Queries.Num() < NumQueries)
	{
		const FVector Start(Stream.FRandRange(-2900.0f, 2900.0f), Stream.FRandRange(-2900.0f, 2900.0f), 0.0);
		const FVector End(Stream.FRandRange(-2900.0f, 2900.0f), Stream.FRandRange(-2900.0f, 2900.0f), 0.0);
		if (GetMesh().TestPath(Start, End, FNavMeshQueryFilter()) == ENavMeshQueryResult::Success)
		{
			Queries.Add({Start, End});
		}
	}
	return Queries;
}
}

static void BM_AIPathQueriesGameFilterVsPlain(benchmark::State& State)
{
	using namespace AINavigationFilterBenchmarkPrivate;
	const FNavMesh& NavMesh = GetMesh();
	const TArray<FQuery> Queries = MakeQueries();

	FRecastQueryFilter Plain(true);
	FCustomRecastQueryFilter Game(true);
	Game.SetAvoidRadiusAndFactor(300.0, 5.0);
	TArray<FVector> Avoid;
	FRandomStream Stream(7);
	for (int32 Index = 0; Index < NumAvoidLocations; ++Index)
	{
		Avoid.Add(FVector(Stream.FRandRange(-2700.0f, 2700.0f), Stream.FRandRange(-2700.0f, 2700.0f), 0.0));
	}
	Game.SetAvoidLocations(Avoid);
	Game.bAvoidLocationsEnabled = true;

	FNavMeshPathQueryParams PlainParams;
	PlainParams.SegmentCost = &Plain;
	FNavMeshPathQueryParams GameParams;
	GameParams.SegmentCost = &Game;
	FNavMeshPath Path;
	// Routes the step-cost search completes (an end on a pillar's top is another island, which
	// such a search refuses at once: no comparison). Refilled to the full count.
	TArray<FQuery> Usable = Queries;
	Usable.RemoveAll([&](const FQuery& Query)
	{
		NavMesh.FindPath(Query.Start, Query.End, Plain.GetNavMeshFilter(), PlainParams, Path);
		return !Path.IsValid() || Path.bPartial;
	});
	if (Usable.Num() == 0)
	{
		State.SkipWithError("no route");
		return;
	}
	while (Usable.Num() < NumQueries)
	{
		Usable.Add(Usable[Usable.Num() % FMath::Max(1, Usable.Num())]);
	}
	int64 PlainFailures = 0;
	int64 GameFailures = 0;
	auto RunPlain = [&]()
	{
		for (const FQuery& Query : Usable)
		{
			NavMesh.FindPath(Query.Start, Query.End, Plain.GetNavMeshFilter(), PlainParams, Path);
			PlainFailures += Path.IsValid() ? 0 : 1;
			benchmark::DoNotOptimize(Path.Length);
		}
	};
	auto RunGame = [&]()
	{
		for (const FQuery& Query : Usable)
		{
			NavMesh.FindPath(Query.Start, Query.End, Game.GetNavMeshFilter(), GameParams, Path);
			GameFailures += Path.IsValid() ? 0 : 1;
			benchmark::DoNotOptimize(Path.Length);
		}
	};
	BenchmarkRatio::MeasureInterleaved(State, "Plain", RunPlain, "Game", RunGame, int64(Usable.Num()));
	State.counters["Queries"] = double(Usable.Num());
	if (PlainFailures > 0 || GameFailures > 0)
	{
		State.SkipWithError("a query found no path");
	}
}
BENCHMARK(BM_AIPathQueriesGameFilterVsPlain)->Unit(benchmark::kMicrosecond)->Iterations(200);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

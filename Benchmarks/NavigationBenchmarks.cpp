// Path query cost on a tiled navmesh: our FNavMesh::FindPath against the raw Detour calls it
// wraps (nearest polygons, findPath, findStraightPath) on the same mesh and the same queries.

#include "CoreMinimal.h"
#include "NavMesh/NavMesh.h"
#include "NavMesh/NavMeshDetourAccess.h"
#include "NavMesh/RecastCoordinates.h"

#include <benchmark/benchmark.h>

namespace NavigationBenchmarksPrivate
{
constexpr double HalfSize = 3000.0;

// A floor of 6000 cm with a grid of pillars, built once for the program.
const FNavMesh& GetBenchMesh()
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

struct FQueryPair
{
	FVector Start;
	FVector End;
};

// Fixed pairs across the map, between pillars.
TArray<FQueryPair> MakeQueries()
{
	TArray<FQueryPair> Pairs;
	FRandomStream Stream(42);
	while (Pairs.Num() < 64)
	{
		const FVector Start(Stream.FRandRange(-2900.0f, 2900.0f), Stream.FRandRange(-2900.0f, 2900.0f), 0.0);
		const FVector End(Stream.FRandRange(-2900.0f, 2900.0f), Stream.FRandRange(-2900.0f, 2900.0f), 0.0);
		if (GetBenchMesh().TestPath(Start, End, FNavMeshQueryFilter()) == ENavMeshQueryResult::Success)
		{
			Pairs.Add({ Start, End });
		}
	}
	return Pairs;
}
}

static void BM_NavMesh_FindPath(benchmark::State& State)
{
	const FNavMesh& NavMesh = NavigationBenchmarksPrivate::GetBenchMesh();
	const TArray<NavigationBenchmarksPrivate::FQueryPair> Pairs = NavigationBenchmarksPrivate::MakeQueries();
	const FNavMeshQueryFilter Filter;
	int32 Index = 0;
	for (auto _ : State)
	{
		const NavigationBenchmarksPrivate::FQueryPair& Pair = Pairs[Index++ % Pairs.Num()];
		FNavMeshPath Path = NavMesh.FindPath(Pair.Start, Pair.End, Filter);
		benchmark::DoNotOptimize(Path.Length);
	}
}
BENCHMARK(BM_NavMesh_FindPath);

static void BM_NavMesh_FindPath_RawDetour(benchmark::State& State)
{
	const FNavMesh& NavMesh = NavigationBenchmarksPrivate::GetBenchMesh();
	const TArray<NavigationBenchmarksPrivate::FQueryPair> Pairs = NavigationBenchmarksPrivate::MakeQueries();
	dtNavMeshQuery* Query = FNavMeshDetourAccess::GetQuery(NavMesh);
	dtQueryFilter Filter;
	const float HalfExtents[3] = { 50.0f, 250.0f, 50.0f };
	constexpr int32 MaxPolys = 2048;
	constexpr int32 MaxPoints = 512;
	dtPolyRef Corridor[MaxPolys];
	float Points[MaxPoints * 3];
	unsigned char Flags[MaxPoints];
	dtPolyRef Refs[MaxPoints];
	int32 Index = 0;
	for (auto _ : State)
	{
		const NavigationBenchmarksPrivate::FQueryPair& Pair = Pairs[Index++ % Pairs.Num()];
		float Start[3];
		float End[3];
		float StartPos[3];
		float EndPos[3];
		NavMeshCoordinates::ToRecast(Pair.Start, Start);
		NavMeshCoordinates::ToRecast(Pair.End, End);
		dtPolyRef StartRef = 0;
		dtPolyRef EndRef = 0;
		Query->findNearestPoly(Start, HalfExtents, &Filter, &StartRef, StartPos);
		Query->findNearestPoly(End, HalfExtents, &Filter, &EndRef, EndPos);
		int32 NumPolys = 0;
		Query->findPath(StartRef, EndRef, StartPos, EndPos, &Filter, Corridor, &NumPolys, MaxPolys);
		int32 NumPoints = 0;
		Query->findStraightPath(StartPos, EndPos, Corridor, NumPolys, Points, Flags, Refs, &NumPoints, MaxPoints);
		benchmark::DoNotOptimize(NumPoints);
		benchmark::DoNotOptimize(Points[0]);
	}
}
BENCHMARK(BM_NavMesh_FindPath_RawDetour);

// The engine's own search, taken when a filter has entering costs.
static void BM_NavMesh_FindPath_EnteringCosts(benchmark::State& State)
{
	const FNavMesh& NavMesh = NavigationBenchmarksPrivate::GetBenchMesh();
	const TArray<NavigationBenchmarksPrivate::FQueryPair> Pairs = NavigationBenchmarksPrivate::MakeQueries();
	FNavMeshQueryFilter Filter;
	Filter.SetAreaEnteringCost(5, 100.0f);
	int32 Index = 0;
	for (auto _ : State)
	{
		const NavigationBenchmarksPrivate::FQueryPair& Pair = Pairs[Index++ % Pairs.Num()];
		FNavMeshPath Path = NavMesh.FindPath(Pair.Start, Pair.End, Filter);
		benchmark::DoNotOptimize(Path.Length);
	}
}
BENCHMARK(BM_NavMesh_FindPath_EnteringCosts);

BENCHMARK_MAIN();

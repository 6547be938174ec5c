// Path query cost on a tiled navmesh: our FNavMesh::FindPath against the raw Detour calls it
// wraps (nearest polygons, findPath, findStraightPath) on the same mesh and the same queries;
// then the world's path query (UNavigationSystemV1::FindPathSync) against the same Detour steps
// on the world's own navmesh, among pillars and on open ground.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavigationSystem.h"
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

// Detour's own steps for one path, as FNavMesh::FindPath takes them: the nearest polygon at each
// end, the corridor, the straight path. Holds the buffers so a benchmark loop allocates nothing.
struct FRawDetourPath
{
	static constexpr int32 MaxPolys = 2048;
	static constexpr int32 MaxPoints = 512;
	dtPolyRef Corridor[MaxPolys];
	float Points[MaxPoints * 3];
	unsigned char Flags[MaxPoints];
	dtPolyRef Refs[MaxPoints];

	// The number of straight-path points found.
	int32 Find(const dtNavMeshQuery& Query, const dtQueryFilter& Filter, const float* HalfExtents, const FQueryPair& Pair)
	{
		float Start[3];
		float End[3];
		float StartPos[3];
		float EndPos[3];
		NavMeshCoordinates::ToRecast(Pair.Start, Start);
		NavMeshCoordinates::ToRecast(Pair.End, End);
		dtPolyRef StartRef = 0;
		dtPolyRef EndRef = 0;
		Query.findNearestPoly(Start, HalfExtents, &Filter, &StartRef, StartPos);
		Query.findNearestPoly(End, HalfExtents, &Filter, &EndRef, EndPos);
		int32 NumPolys = 0;
		Query.findPath(StartRef, EndRef, StartPos, EndPos, &Filter, Corridor, &NumPolys, MaxPolys);
		int32 NumPoints = 0;
		Query.findStraightPath(StartPos, EndPos, Corridor, NumPolys, Points, Flags, Refs, &NumPoints, MaxPoints);
		return NumPoints;
	}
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
	NavigationBenchmarksPrivate::FRawDetourPath Raw;
	int32 Index = 0;
	for (auto _ : State)
	{
		const NavigationBenchmarksPrivate::FQueryPair& Pair = Pairs[Index++ % Pairs.Num()];
		const int32 NumPoints = Raw.Find(*Query, Filter, HalfExtents, Pair);
		benchmark::DoNotOptimize(NumPoints);
		benchmark::DoNotOptimize(Raw.Points[0]);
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

namespace NavigationBenchmarksPrivate
{
// A step cost hook that gives what Detour's own filter would: the step's length (one area, cost 1).
class FLengthCost : public INavMeshSegmentCost
{
public:
	float GetSegmentCost(const FNavMeshSegment& Segment) const override { return float(FVector::Dist(Segment.Start, Segment.End)); }
};
}

// The search that asks a cost hook for every step against Detour's findPath with its inline cost,
// interleaved over the same routes on the bench mesh (those of the 64 that reach their end); both sides also put the ends on the mesh
// and build the straight path. The ratio is hook search over Detour.
static void BM_NavMesh_CostHookSearchOverDetourFindPath(benchmark::State& State)
{
	using namespace NavigationBenchmarksPrivate;
	const FNavMesh& NavMesh = GetBenchMesh();
	// Routes that reach their end: an end on another island (a pillar's top) fails at once with a
	// hook, which would be no comparison.
	TArray<FQueryPair> Pairs = MakeQueries();
	Pairs.RemoveAll([&NavMesh](const FQueryPair& Pair) { return NavMesh.FindPath(Pair.Start, Pair.End, FNavMeshQueryFilter()).bPartial; });
	dtNavMeshQuery* Query = FNavMeshDetourAccess::GetQuery(NavMesh);
	const dtQueryFilter DetourFilter;
	const FNavMeshQueryFilter Filter;
	const float HalfExtents[3] = { 50.0f, 250.0f, 50.0f };
	FRawDetourPath Raw;
	const FLengthCost Cost;
	FNavMeshPathQueryParams Params;
	Params.SegmentCost = &Cost;
	FNavMeshPath Path;
	int64 RawPoints = 0;
	int64 HookPoints = 0;
	int64 HookFailures = 0;
	auto FindRaw = [&]()
	{
		for (const FQueryPair& Pair : Pairs)
		{
			RawPoints += Raw.Find(*Query, DetourFilter, HalfExtents, Pair);
			benchmark::DoNotOptimize(Raw.Points[0]);
		}
	};
	auto FindWithHook = [&]()
	{
		for (const FQueryPair& Pair : Pairs)
		{
			NavMesh.FindPath(Pair.Start, Pair.End, Filter, Params, Path);
			HookPoints += Path.Points.Num();
			HookFailures += Path.IsValid() && !Path.bPartial ? 0 : 1;
			benchmark::DoNotOptimize(Path.Length);
		}
	};
	BenchmarkRatio::MeasureInterleaved(State, "Detour", FindRaw, "Hook", FindWithHook, int64(Pairs.Num()));
	State.counters["DetourPointsPerPath"] = double(RawPoints) / double(State.iterations() * int64(Pairs.Num()));
	State.counters["HookPointsPerPath"] = double(HookPoints) / double(State.iterations() * int64(Pairs.Num()));
	State.counters["Routes"] = double(Pairs.Num());
	if (HookFailures > 0)
	{
		State.SkipWithError("the hook search failed on routes Detour found");
	}
}
BENCHMARK(BM_NavMesh_CostHookSearchOverDetourFindPath)->Unit(benchmark::kMicrosecond);

namespace NavigationBenchmarksPrivate
{
// Centre of the world's second floor, as large as the first but without pillars, far enough
// away that no path joins the two.
constexpr double OpenGroundX = 8000.0;

// The engine's world laid out like the bench mesh (a 6000 cm floor, a grid of pillars) beside an
// open floor of the same size, and its navigation built, once for the program.
struct FNavWorld
{
	UWorld* World = nullptr;
	UNavigationSystemV1* NavSys = nullptr;
	ARecastNavMesh* NavData = nullptr;

	FNavWorld()
	{
		BenchmarkEngine::BootEngine();
		World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
		NavSys = World ? UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World) : nullptr;
		if (NavSys == nullptr)
		{
			return;
		}
		BenchmarkEngine::SpawnBlock(World, FVector(0.0, 0.0, -10.0), FVector(HalfSize, HalfSize, 10.0));
		BenchmarkEngine::SpawnBlock(World, FVector(OpenGroundX, 0.0, -10.0), FVector(HalfSize, HalfSize, 10.0));
		for (double X = -2400.0; X <= 2400.0; X += 600.0)
		{
			for (double Y = -2400.0; Y <= 2400.0; Y += 600.0)
			{
				BenchmarkEngine::SpawnBlock(World, FVector(X, Y, 150.0), FVector(120.0, 120.0, 150.0));
			}
		}
		NavSys->Build();
		NavData = Cast<ARecastNavMesh>(NavSys->GetDefaultNavDataInstance());
		if (NavData == nullptr || !NavData->IsBuilt())
		{
			NavData = nullptr;
		}
	}
};

FNavWorld& GetNavWorld()
{
	static FNavWorld NavWorld;
	return NavWorld;
}

// Pairs the world answers with a full path: short ones 2 to 5 m apart, or long ones anywhere
// across the floor, among the pillars or on the open floor.
TArray<FQueryPair> MakeWorldQueries(bool bShort, bool bOpenGround)
{
	FNavWorld& Nav = GetNavWorld();
	TArray<FQueryPair> Pairs;
	FRandomStream Stream(bShort ? 4711 : 815);
	const FVector Offset(bOpenGround ? OpenGroundX : 0.0, 0.0, 0.0);
	while (Nav.NavData != nullptr && Pairs.Num() < 64)
	{
		const FVector Start = Offset + FVector(Stream.FRandRange(-2900.0f, 2900.0f), Stream.FRandRange(-2900.0f, 2900.0f), 0.0);
		FVector End = Offset + FVector(Stream.FRandRange(-2900.0f, 2900.0f), Stream.FRandRange(-2900.0f, 2900.0f), 0.0);
		if (bShort)
		{
			const double Angle = Stream.FRandRange(0.0f, 2.0f * UE_PI);
			const double Distance = Stream.FRandRange(200.0f, 500.0f);
			End = Start + FVector(FMath::Cos(Angle) * Distance, FMath::Sin(Angle) * Distance, 0.0);
		}
		const FPathFindingResult Result = Nav.NavSys->FindPathSync(FPathFindingQuery(nullptr, *Nav.NavData, Start, End));
		if (Result.IsSuccessful() && Result.Path.IsValid() && !Result.Path->IsPartial())
		{
			Pairs.Add({ Start, End });
		}
	}
	return Pairs;
}
}

// FindPathSync on the world against Detour's own steps on the world's navmesh (two nearest
// polygons with the navigation data's query extent, findPath, findStraightPath), interleaved over
// the same 64 pairs: short (Long:0, 2 to 5 m) or long (Long:1) paths, among the pillars (Open:0)
// or on open ground (Open:1). The ratio is world over raw.
static void BM_WorldFindPathSyncOverRawDetour(benchmark::State& State)
{
	using namespace NavigationBenchmarksPrivate;
	FNavWorld& Nav = GetNavWorld();
	if (Nav.NavData == nullptr)
	{
		State.SkipWithError("the world has no built navmesh");
		return;
	}
	const TArray<FQueryPair> Pairs = MakeWorldQueries(State.range(0) == 0, State.range(1) != 0);
	const FNavMesh& NavMesh = *Nav.NavData->GetRecastNavMeshImpl();
	dtNavMeshQuery* Query = FNavMeshDetourAccess::GetQuery(NavMesh);
	const dtQueryFilter Filter;
	float HalfExtents[3];
	NavMeshCoordinates::ExtentToRecast(Nav.NavData->GetDefaultQueryExtent(), HalfExtents);
	FRawDetourPath Raw;
	int64 RawPoints = 0;
	int64 WorldPoints = 0;
	auto FindRaw = [&]()
	{
		for (const FQueryPair& Pair : Pairs)
		{
			RawPoints += Raw.Find(*Query, Filter, HalfExtents, Pair);
			benchmark::DoNotOptimize(Raw.Points[0]);
		}
	};
	auto FindWorld = [&]()
	{
		for (const FQueryPair& Pair : Pairs)
		{
			const FPathFindingResult Result = Nav.NavSys->FindPathSync(FPathFindingQuery(nullptr, *Nav.NavData, Pair.Start, Pair.End));
			WorldPoints += Result.Path.IsValid() ? Result.Path->GetPathPoints().Num() : 0;
			benchmark::DoNotOptimize(Result.Path);
		}
	};
	BenchmarkRatio::MeasureInterleaved(State, "Raw", FindRaw, "World", FindWorld, int64(Pairs.Num()));
	if (RawPoints != WorldPoints)
	{
		State.SkipWithError("the world and the raw steps found paths of different corners");
		return;
	}
	State.counters["PointsPerPath"] = double(WorldPoints) / double(State.iterations() * int64(Pairs.Num()));
}
BENCHMARK(BM_WorldFindPathSyncOverRawDetour)->ArgsProduct({ { 0, 1 }, { 0, 1 } })->ArgNames({ "Long", "Open" })->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

// The world's single line trace (what game code calls) against the raw library ray test on the
// very same collision world: a floor and a 20x20 grid of boxes and spheres, rays across it.
// Then meshes whose simple box has separate complex triangles: what a trace costs with ten of
// them against a thousand (same rays, same ten meshes in their way), and how long a world takes
// to build with that many.

#include "BenchmarkEngine.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "PhysScene.h"
#include "PhysSceneNative.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/GarbageCollection.h"
#include "BenchmarkRatio.h"

#include <btBulletCollisionCommon.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace WorldCollisionBenchmarksPrivate
{
struct FRay
{
	FVector Start;
	FVector End;
};

// The world with its furniture, built once for the program.
struct FTraceWorld
{
	UWorld* World = nullptr;
	std::vector<FRay> Rays;

	FTraceWorld()
	{
		BenchmarkEngine::BootEngine();
		World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
		if (World == nullptr)
		{
			return;
		}
		BenchmarkEngine::SpawnBlock(World, FVector(0, 0, -10), FVector(5000, 5000, 10));
		for (int32 X = 0; X < 20; ++X)
		{
			for (int32 Y = 0; Y < 20; ++Y)
			{
				const FVector Center(-4000 + X * 400, -4000 + Y * 400, 100);
				if ((X + Y) % 2 == 0)
				{
					BenchmarkEngine::SpawnBlock(World, Center, FVector(40, 40, 100), FName(TEXT("BlockAllDynamic")));
				}
				else
				{
					BenchmarkEngine::SpawnBall(World, Center, 50.0f, FName(TEXT("BlockAllDynamic")));
				}
			}
		}
		FRandomStream Random(1234);
		for (int32 Index = 0; Index < 1024; ++Index)
		{
			const FVector Start(Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(20.0, 180.0));
			const FVector End(Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-50.0, 180.0));
			Rays.push_back(FRay{Start, End});
		}
	}
};

FTraceWorld& GetTraceWorld()
{
	static FTraceWorld TraceWorld;
	return TraceWorld;
}

// A 100 cm box for simple queries and physics, and the same cube as twelve triangles for complex
// queries, so every mesh has a separate complex body.
UStaticMesh* GetMeshWithComplexCollision()
{
	static UStaticMesh* Mesh = nullptr;
	if (Mesh == nullptr)
	{
		Mesh = NewObject<UStaticMesh>();
		Mesh->AddToRoot();
		UBodySetup* Setup = Mesh->GetOrCreateBodySetup();
		Setup->AggGeom.BoxElems.Add(FKBoxElem(100.0f));
		FTriMeshCollisionData Triangles;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			Triangles.Vertices.Add(FVector((Corner & 1) ? 50 : -50, (Corner & 2) ? 50 : -50, (Corner & 4) ? 50 : -50));
		}
		const int32 Faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
		for (const int32* Face : Faces)
		{
			Triangles.Indices.Add(FTriIndices(Face[0], Face[1], Face[2]));
			Triangles.Indices.Add(FTriIndices(Face[0], Face[2], Face[3]));
		}
		Setup->SetTriMeshData(Triangles);
	}
	return Mesh;
}

// A world of its own holding NumMeshes such meshes: ten in a row that the rays cross, the others
// in a grid far off where no ray goes. The engine's own world stays as it is.
struct FMeshWorld
{
	UWorld* World = nullptr;

	explicit FMeshWorld(int32 NumMeshes)
	{
		static int32 NextWorld = 0;
		World = UWorld::CreateWorld(EWorldType::Game, false, FName(*FString::Printf(TEXT("MeshTraceWorld%d"), NextWorld++)));
		if (World == nullptr)
		{
			return;
		}
		World->InitWorld(UWorld::InitializationValues().CreateNavigation(false).CreateAISystem(false));
		UStaticMesh* Mesh = GetMeshWithComplexCollision();
		for (int32 Index = 0; Index < NumMeshes; ++Index)
		{
			const FVector Location = Index < 10
				? FVector(-1000 + Index * 220, 0, 0)
				: FVector(-5000 + (Index % 40) * 250, 5000 + (Index / 40) * 250, 0);
			AStaticMeshActor* Actor = World->SpawnActorDeferred<AStaticMeshActor>(AStaticMeshActor::StaticClass(), FTransform(Location));
			Actor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
			Actor->FinishSpawning(FTransform(Location));
		}
	}

	~FMeshWorld()
	{
		if (World != nullptr)
		{
			World->DestroyWorld(false);
		}
	}
};

// Rays across the row of ten meshes, nowhere near the far grid.
const std::vector<FRay>& GetMeshRowRays()
{
	static std::vector<FRay> Rays;
	if (Rays.empty())
	{
		FRandomStream Random(4321);
		for (int32 Index = 0; Index < 1024; ++Index)
		{
			const FVector Start(Random.FRandRange(-1200.0, 1200.0), -400.0, Random.FRandRange(-60.0, 60.0));
			const FVector End(Random.FRandRange(-1200.0, 1200.0), 400.0, Random.FRandRange(-60.0, 60.0));
			Rays.push_back(FRay{Start, End});
		}
	}
	return Rays;
}
}

// UWorld::LineTraceSingleByChannel on visibility with simple collision: a filled-in FHitResult.
static void BM_WorldLineTraceSingleByChannel(benchmark::State& State)
{
	using namespace WorldCollisionBenchmarksPrivate;
	FTraceWorld& Trace = GetTraceWorld();
	if (Trace.World == nullptr)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const FCollisionQueryParams Params(SCENE_QUERY_STAT(Benchmark), false);
	size_t Index = 0;
	int64 Hits = 0;
	for (auto _ : State)
	{
		const FRay& Ray = Trace.Rays[Index++ & 1023];
		FHitResult Hit;
		Hits += Trace.World->LineTraceSingleByChannel(Hit, Ray.Start, Ray.End, ECC_Visibility, Params) ? 1 : 0;
		benchmark::DoNotOptimize(Hit);
	}
	State.counters["HitRate"] = double(Hits) / double(State.iterations());
}
BENCHMARK(BM_WorldLineTraceSingleByChannel);

// The library's closest-hit ray test on the world's own collision world, for scale.
static void BM_WorldBulletRayTestClosest(benchmark::State& State)
{
	using namespace WorldCollisionBenchmarksPrivate;
	FTraceWorld& Trace = GetTraceWorld();
	const FPhysScene* Scene = Trace.World ? Trace.World->GetPhysicsScene() : nullptr;
	if (Scene == nullptr)
	{
		State.SkipWithError("the world has no physics scene");
		return;
	}
	const btCollisionWorld& NativeWorld = FPhysSceneNative::GetCollisionWorld(*Scene);
	size_t Index = 0;
	int64 Hits = 0;
	for (auto _ : State)
	{
		const FRay& Ray = Trace.Rays[Index++ & 1023];
		const btVector3 From(Ray.Start.X, Ray.Start.Y, Ray.Start.Z);
		const btVector3 To(Ray.End.X, Ray.End.Y, Ray.End.Z);
		btCollisionWorld::ClosestRayResultCallback Callback(From, To);
		NativeWorld.rayTest(From, To, Callback);
		Hits += Callback.hasHit() ? 1 : 0;
		benchmark::DoNotOptimize(Callback.m_hitPointWorld);
	}
	State.counters["HitRate"] = double(Hits) / double(State.iterations());
}
BENCHMARK(BM_WorldBulletRayTestClosest);

namespace WorldCollisionBenchmarksPrivate
{
// Rays across the trace world's furniture: short ones of 0.5 to 3 m in any direction, or long
// ones from one side of the grid to the other.
const std::vector<FRay>& GetRaysOfLength(bool bShort)
{
	static std::vector<FRay> ShortRays;
	static std::vector<FRay> LongRays;
	std::vector<FRay>& Rays = bShort ? ShortRays : LongRays;
	if (Rays.empty())
	{
		FRandomStream Random(bShort ? 2468 : 1357);
		for (int32 Index = 0; Index < 1024; ++Index)
		{
			const FVector Start(Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(20.0, 180.0));
			const FVector End = bShort
				? Start + Random.GetUnitVector() * Random.FRandRange(50.0, 300.0)
				: FVector(Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-50.0, 180.0));
			Rays.push_back(FRay{Start, End});
		}
	}
	return Rays;
}
}

// UWorld::LineTraceSingleByChannel against the library's closest-hit ray test on the same world and
// the same 1024 rays, interleaved: short (0) or long (1) rays, the query parameters held by the
// caller (0) or built for every trace as game code does (1). The ratio is world over raw.
static void BM_WorldLineTraceOverRawRayTest(benchmark::State& State)
{
	using namespace WorldCollisionBenchmarksPrivate;
	FTraceWorld& Trace = GetTraceWorld();
	const FPhysScene* Scene = Trace.World ? Trace.World->GetPhysicsScene() : nullptr;
	if (Scene == nullptr)
	{
		State.SkipWithError("the world has no physics scene");
		return;
	}
	const std::vector<FRay>& Rays = GetRaysOfLength(State.range(0) == 0);
	const bool bParamsPerCall = State.range(1) != 0;
	const btCollisionWorld& NativeWorld = FPhysSceneNative::GetCollisionWorld(*Scene);
	const FCollisionQueryParams HeldParams(SCENE_QUERY_STAT(Benchmark), false);
	int64 RawHits = 0;
	int64 WorldHits = 0;
	auto TraceRaw = [&]()
	{
		for (const FRay& Ray : Rays)
		{
			const btVector3 From(Ray.Start.X, Ray.Start.Y, Ray.Start.Z);
			const btVector3 To(Ray.End.X, Ray.End.Y, Ray.End.Z);
			btCollisionWorld::ClosestRayResultCallback Callback(From, To);
			NativeWorld.rayTest(From, To, Callback);
			RawHits += Callback.hasHit() ? 1 : 0;
			benchmark::DoNotOptimize(Callback.m_hitPointWorld);
		}
	};
	auto TraceWorld = [&]()
	{
		for (const FRay& Ray : Rays)
		{
			FHitResult Hit;
			if (bParamsPerCall)
			{
				const FCollisionQueryParams Params(SCENE_QUERY_STAT(Benchmark), false);
				WorldHits += Trace.World->LineTraceSingleByChannel(Hit, Ray.Start, Ray.End, ECC_Visibility, Params) ? 1 : 0;
			}
			else
			{
				WorldHits += Trace.World->LineTraceSingleByChannel(Hit, Ray.Start, Ray.End, ECC_Visibility, HeldParams) ? 1 : 0;
			}
			benchmark::DoNotOptimize(Hit);
		}
	};
	BenchmarkRatio::MeasureInterleaved(State, "Raw", TraceRaw, "World", TraceWorld, int64(Rays.size()));
	if (RawHits != WorldHits)
	{
		State.SkipWithError("the world trace and the raw ray test answered the rays differently");
		return;
	}
	State.counters["HitRate"] = double(WorldHits) / double(State.iterations() * int64(Rays.size()));
}
BENCHMARK(BM_WorldLineTraceOverRawRayTest)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"Long", "ParamsPerCall"})->Unit(benchmark::kMicrosecond);

// Simple (0) or complex (1) line traces in a world of a thousand meshes against one of ten. Each
// iteration traces the same 1024 rays through both worlds, in turns, and keeps the ratio of the
// two times; the counters give its median and range and each side's median time per trace.
static void BM_WorldLineTraceThousandMeshesOverTen(benchmark::State& State)
{
	using namespace WorldCollisionBenchmarksPrivate;
	BenchmarkEngine::BootEngine();
	FMeshWorld Ten(10);
	FMeshWorld Thousand(1000);
	if (Ten.World == nullptr || Thousand.World == nullptr)
	{
		State.SkipWithError("the mesh worlds were not created");
		return;
	}
	const std::vector<FRay>& Rays = GetMeshRowRays();
	const FCollisionQueryParams Params(SCENE_QUERY_STAT(Benchmark), State.range(0) != 0);
	int64 TenHits = 0;
	int64 ThousandHits = 0;
	auto TraceAll = [&Rays, &Params](const UWorld* World, int64& OutHits)
	{
		for (const FRay& Ray : Rays)
		{
			FHitResult Hit;
			OutHits += World->LineTraceSingleByChannel(Hit, Ray.Start, Ray.End, ECC_Visibility, Params) ? 1 : 0;
			benchmark::DoNotOptimize(Hit);
		}
	};
	BenchmarkRatio::MeasureInterleaved(State,
		"Ten", [&]() { TraceAll(Ten.World, TenHits); },
		"Thousand", [&]() { TraceAll(Thousand.World, ThousandHits); },
		int64(Rays.size()));
	if (TenHits != ThousandHits)
	{
		State.SkipWithError("the two worlds answered the rays differently");
		return;
	}
	State.counters["HitRate"] = double(TenHits) / double(State.iterations() * int64(Rays.size()));
}
BENCHMARK(BM_WorldLineTraceThousandMeshesOverTen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Building a world of N such meshes (the map-load share of collision): each one spawned, its
// simple and complex bodies created. Tearing the world down is not timed.
static void BM_WorldBuildMeshesWithComplexCollision(benchmark::State& State)
{
	using namespace WorldCollisionBenchmarksPrivate;
	BenchmarkEngine::BootEngine();
	const int32 NumMeshes = int32(State.range(0));
	for (auto _ : State)
	{
		TUniquePtr<FMeshWorld> Built = MakeUnique<FMeshWorld>(NumMeshes);
		State.PauseTiming();
		const bool bBuilt = Built->World != nullptr;
		Built.Reset();
		CollectGarbage(RF_NoFlags);
		State.ResumeTiming();
		if (!bBuilt)
		{
			State.SkipWithError("the mesh world was not created");
			break;
		}
	}
}
BENCHMARK(BM_WorldBuildMeshesWithComplexCollision)->Arg(10)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

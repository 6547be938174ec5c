// The world's single line trace (what game code calls) against the raw library ray test on the
// very same collision world: a floor and a 20x20 grid of boxes and spheres, rays across it.

#include "BenchmarkEngine.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/HitResult.h"
#include "PhysScene.h"

#include <btBulletCollisionCommon.h>
#include <benchmark/benchmark.h>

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
	const btCollisionWorld* NativeWorld = static_cast<const btCollisionWorld*>(Scene->GetNativeWorld());
	size_t Index = 0;
	int64 Hits = 0;
	for (auto _ : State)
	{
		const FRay& Ray = Trace.Rays[Index++ & 1023];
		const btVector3 From(Ray.Start.X, Ray.Start.Y, Ray.Start.Z);
		const btVector3 To(Ray.End.X, Ray.End.Y, Ray.End.Z);
		btCollisionWorld::ClosestRayResultCallback Callback(From, To);
		NativeWorld->rayTest(From, To, Callback);
		Hits += Callback.hasHit() ? 1 : 0;
		benchmark::DoNotOptimize(Callback.m_hitPointWorld);
	}
	State.counters["HitRate"] = double(Hits) / double(State.iterations());
}
BENCHMARK(BM_WorldBulletRayTestClosest);

// The engine shuts down before static destruction begins.
int main(int ArgC, char** ArgV)
{
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	BenchmarkEngine::BootEngine().Exit();
	return 0;
}

// Collision queries: one line trace through the scene layer against the raw library call on the same world.
#include "CoreMinimal.h"
#include "PhysScene.h"
#include "PhysSceneNative.h"

#include <btBulletCollisionCommon.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace PhysicsBenchmarks
{
	struct FRay
	{
		FVector Start;
		FVector End;
	};

	// A floor and a 20x20 grid of boxes and spheres, like a furnished room; rays cross it at random.
	struct FTraceScene
	{
		FPhysScene Scene;
		std::vector<FRay> Rays;

		FTraceScene()
		{
			FPhysBodyDesc Floor;
			Floor.Shape = FPhysShape::MakeBox(FVector(5000, 5000, 10));
			Floor.Transform = FTransform(FVector(0, 0, -10));
			Scene.AddBody(Floor);
			for (int32 X = 0; X < 20; ++X)
			{
				for (int32 Y = 0; Y < 20; ++Y)
				{
					FPhysBodyDesc Desc;
					Desc.Shape = (X + Y) % 2 == 0 ? FPhysShape::MakeBox(FVector(40, 40, 100)) : FPhysShape::MakeSphere(50);
					Desc.Transform = FTransform(FVector(-4000 + X * 400, -4000 + Y * 400, 100));
					Desc.Filter.ObjectChannel = PhysChannel::WorldDynamic;
					Desc.UserId = uint32(X * 20 + Y + 1);
					Scene.AddBody(Desc);
				}
			}
			FRandomStream Random(1234);
			for (int32 i = 0; i < 1024; ++i)
			{
				const FVector Start(Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(20.0, 180.0));
				const FVector End(Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-4500.0, 4500.0), Random.FRandRange(-50.0, 180.0));
				Rays.push_back(FRay{ Start, End });
			}
		}
	};

	FTraceScene& GetScene()
	{
		static FTraceScene Scene;
		return Scene;
	}
}

// LineTraceSingleByChannel on the scene: the nearest blocking hit as a filled-in hit result.
static void BM_PhysSceneLineTraceSingle(benchmark::State& State)
{
	PhysicsBenchmarks::FTraceScene& Scene = PhysicsBenchmarks::GetScene();
	const FPhysQueryParams Params;
	size_t Index = 0;
	int64 Hits = 0;
	for (auto _ : State)
	{
		const PhysicsBenchmarks::FRay& Ray = Scene.Rays[Index++ & 1023];
		FPhysHit Hit;
		Hits += Scene.Scene.LineTraceSingleByChannel(Hit, Ray.Start, Ray.End, PhysChannel::Visibility, Params) ? 1 : 0;
		benchmark::DoNotOptimize(Hit);
	}
	State.counters["HitRate"] = double(Hits) / double(State.iterations());
}
BENCHMARK(BM_PhysSceneLineTraceSingle);

// The library's own closest-hit ray test on the same world, for scale.
static void BM_BulletRayTestClosest(benchmark::State& State)
{
	PhysicsBenchmarks::FTraceScene& Scene = PhysicsBenchmarks::GetScene();
	const btCollisionWorld& World = FPhysSceneNative::GetCollisionWorld(Scene.Scene);
	size_t Index = 0;
	int64 Hits = 0;
	for (auto _ : State)
	{
		const PhysicsBenchmarks::FRay& Ray = Scene.Rays[Index++ & 1023];
		const btVector3 From(Ray.Start.X, Ray.Start.Y, Ray.Start.Z);
		const btVector3 To(Ray.End.X, Ray.End.Y, Ray.End.Z);
		btCollisionWorld::ClosestRayResultCallback Callback(From, To);
		World.rayTest(From, To, Callback);
		Hits += Callback.hasHit() ? 1 : 0;
		benchmark::DoNotOptimize(Callback.m_hitPointWorld);
	}
	State.counters["HitRate"] = double(Hits) / double(State.iterations());
}
BENCHMARK(BM_BulletRayTestClosest);

BENCHMARK_MAIN();

// Frame cost of projectiles in flight: one frame of 500 projectile movements (each a swept move
// of its sphere through the world, under gravity) against a baseline doing the same sweeps from
// the same places over the same distances: raw sweeps through the world's query (Baseline 0), or
// bare swept moves of the same spheres (Baseline 1: what the movement adds to the move itself,
// which also refreshes overlaps and the body's place in the physics scene). Both sides run in
// turns in every iteration; the ratio (movement over baseline) is reported as its median and range.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Components/SphereComponent.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/ProjectileMovementComponent.h"

#include <benchmark/benchmark.h>

namespace ProjectileMovementBenchmarkPrivate
{
constexpr float ProjectileRadius = 5.f;
constexpr float FrameSeconds = 1.f / 60.f;

struct FProjectile
{
	AActor* Actor = nullptr;
	USphereComponent* Sphere = nullptr;
	UProjectileMovementComponent* Movement = nullptr;
};

// Pillars on a grid, and the projectiles flying in the lanes between them (no hits).
void BuildScene(UWorld* World, int32 NumProjectiles, TArray<AActor*>& OutBlocks, TArray<FProjectile>& OutProjectiles)
{
	for (int32 Row = 0; Row < 8; ++Row)
	{
		for (int32 Column = 0; Column < 8; ++Column)
		{
			const FVector Center(double(Column) * 400.0, double(Row) * 400.0, 500.0);
			OutBlocks.Add(BenchmarkEngine::SpawnBlock(World, Center, FVector(50.0, 50.0, 500.0)));
		}
	}
	OutProjectiles.Reserve(NumProjectiles);
	for (int32 Index = 0; Index < NumProjectiles; ++Index)
	{
		const int32 Lane = Index % 8;
		const FVector Location(200.0 + double(Lane) * 400.0, double(Index / 8) * 40.0, 100.0 + double(Index % 5) * 150.0);
		AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location, nullptr);
		if (Actor == nullptr)
		{
			continue;
		}
		FProjectile& Projectile = OutProjectiles.AddDefaulted_GetRef();
		Projectile.Actor = Actor;
		Projectile.Sphere = NewObject<USphereComponent>(Actor, TEXT("Sphere"));
		Projectile.Sphere->SetSphereRadius(ProjectileRadius);
		Projectile.Sphere->SetCollisionProfileName(FName(TEXT("Projectile")));
		Projectile.Sphere->SetGenerateOverlapEvents(true);
		Actor->SetRootComponent(Projectile.Sphere);
		Projectile.Sphere->SetWorldLocation(Location);
		Projectile.Sphere->RegisterComponent();
		Projectile.Movement = NewObject<UProjectileMovementComponent>(Actor, TEXT("ProjectileMovement"));
		Projectile.Movement->SetUpdatedComponent(Projectile.Sphere);
		Projectile.Movement->RegisterComponent();
		// Along the lane, a little up: about 50 cm a frame.
		Projectile.Movement->Velocity = FVector(0.0, 3000.0, 300.0);
	}
}
}

static void BM_ProjectileMovementFrameOverRawSweeps(benchmark::State& State)
{
	using namespace ProjectileMovementBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	TArray<AActor*> Blocks;
	TArray<FProjectile> Projectiles;
	BuildScene(World, static_cast<int32>(State.range(0)), Blocks, Projectiles);

	const FCollisionShape Shape = FCollisionShape::MakeSphere(ProjectileRadius);
	int64 RawHits = 0;
	int64 Stopped = 0;
	// The sweeps a frame of those projectiles makes: each sphere over its velocity times the frame.
	auto SweepRaw = [&]()
	{
		for (const FProjectile& Projectile : Projectiles)
		{
			const FVector Start = Projectile.Sphere->GetComponentLocation();
			const FVector End = Start + Projectile.Movement->Velocity * double(FrameSeconds);
			FCollisionQueryParams Params(SCENE_QUERY_STAT(ProjectileBenchmark), false, Projectile.Actor);
			FHitResult Hit;
			RawHits += World->SweepSingleByChannel(Hit, Start, End, FQuat::Identity, ECC_WorldDynamic, Shape, Params) ? 1 : 0;
			benchmark::DoNotOptimize(Hit);
		}
	};
	// One frame of flight. Turning every velocity round afterwards makes the flight periodic
	// (under constant gravity the next frame retraces this one), so the projectiles stay in place
	// however many iterations run.
	auto FlyFrame = [&]()
	{
		for (const FProjectile& Projectile : Projectiles)
		{
			Projectile.Movement->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
			Projectile.Movement->Velocity = -Projectile.Movement->Velocity;
		}
	};
	// The same moves made directly on the spheres, with the same integration and the same turn.
	auto MoveBare = [&]()
	{
		for (const FProjectile& Projectile : Projectiles)
		{
			UProjectileMovementComponent& Movement = *Projectile.Movement;
			FHitResult Hit;
			Projectile.Sphere->MoveComponent(Movement.ComputeMoveDelta(Movement.Velocity, FrameSeconds), Projectile.Sphere->GetComponentQuat(), true, &Hit);
			RawHits += Hit.bBlockingHit ? 1 : 0;
			Movement.Velocity = -Movement.ComputeVelocity(Movement.Velocity, FrameSeconds);
		}
	};
	if (State.range(1) == 0)
	{
		BenchmarkRatio::MeasureInterleaved(State, "RawSweep", SweepRaw, "ProjectileMove", FlyFrame, int64(Projectiles.Num()));
	}
	else
	{
		BenchmarkRatio::MeasureInterleaved(State, "BareMove", MoveBare, "ProjectileMove", FlyFrame, int64(Projectiles.Num()));
	}

	for (const FProjectile& Projectile : Projectiles)
	{
		Stopped += Projectile.Movement->HasStoppedSimulation() ? 1 : 0;
	}
	State.counters["projectiles"] = static_cast<double>(Projectiles.Num());
	if (RawHits != 0 || Stopped != 0)
	{
		State.SkipWithError("a projectile hit something: the two sides did not do the same work");
	}
	for (const FProjectile& Projectile : Projectiles)
	{
		if (IsValid(Projectile.Actor))
		{
			Projectile.Actor->Destroy();
		}
	}
	for (AActor* Block : Blocks)
	{
		if (IsValid(Block))
		{
			Block->Destroy();
		}
	}
}
BENCHMARK(BM_ProjectileMovementFrameOverRawSweeps)->Args({500, 0})->Args({500, 1})->ArgNames({"Projectiles", "Baseline"})->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

// Frame cost of the game's pooled projectiles. One frame of 500 pooled projectiles in flight (the
// projectile's own tick and its movement: speed curve check, inherited velocity, swept move)
// against 500 bare engine projectile movement components on plain actors flying the same paths with
// the same spheres (Projectiles). And one frame of 200 homing rockets with the spiral, homing on a
// far target, against 200 plain pooled projectiles on open ground (Homing). Every side turns its velocities round
// after its frame, so the flights stay in place however many iterations run. The ratio is the
// game's side over the baseline, as median and range.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "Components/SphereComponent.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Weapons/Projectiles/HomingProjectile.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Projectiles/ProjectilePool.h"

#include <benchmark/benchmark.h>

namespace ProjectileFlightBenchmarksPrivate
{
constexpr float FrameSeconds = 1.f / 60.f;
constexpr float Speed = 3000.f;

// A lane start for projectile Index: a grid of lanes between pillars, none of them hit.
FVector LaneStart(int32 Index)
{
	const int32 Lane = Index % 8;
	return FVector(200.0 + double(Lane) * 400.0, double(Index / 8) * 40.0, 100.0 + double(Index % 5) * 150.0);
}

const FRotator LaneRotation(0.0, 90.0, 0.0);

void BuildPillars(UWorld* World, TArray<AActor*>& OutBlocks)
{
	for (int32 Row = 0; Row < 8; ++Row)
	{
		for (int32 Column = 0; Column < 8; ++Column)
		{
			OutBlocks.Add(BenchmarkEngine::SpawnBlock(World, FVector(double(Column) * 400.0, double(Row) * 400.0, 500.0), FVector(50.0, 50.0, 500.0)));
		}
	}
}

// Pooled projectiles of Class launched along the lanes, owned by Owner, ticked by the benchmark.
TArray<AProjectile*> LaunchPooled(UWorld* World, UClass* Class, int32 Count, AActor* Owner)
{
	TArray<AProjectile*> Launched;
	FActorSpawnParameters Parameters;
	Parameters.Owner = Owner;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		AProjectile* Projectile = FProjectilePool::Get().SpawnProjectile(Class, LaneStart(Index), LaneRotation, Parameters, World, World->GetTimeSeconds());
		if (!Projectile)
		{
			continue;
		}
		Projectile->SetActorTickEnabled(false);
		Projectile->ProjectileMovementComponent->SetComponentTickEnabled(false);
		Projectile->ProjectileMovementComponent->InitialSpeed = Speed;
		Projectile->ProjectileMovementComponent->MaxSpeed = Speed;
		Projectile->ProjectileMovementComponent->Velocity = LaneRotation.Vector() * double(Speed);
		Launched.Add(Projectile);
	}
	return Launched;
}

// One frame of the pooled projectiles: the actor's tick, then its movement; then the turn.
void FlyPooled(const TArray<AProjectile*>& Projectiles)
{
	for (AProjectile* Projectile : Projectiles)
	{
		Projectile->Tick(FrameSeconds);
		UMyProjectileMovementComponent* Movement = Projectile->ProjectileMovementComponent;
		Movement->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
		Movement->Velocity = -Movement->Velocity;
	}
}

struct FBare
{
	AActor* Actor = nullptr;
	UProjectileMovementComponent* Movement = nullptr;
};

// Plain actors with the same sphere and an engine projectile movement flying the same lanes.
TArray<FBare> SpawnBare(UWorld* World, int32 Count)
{
	TArray<FBare> Made;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location = LaneStart(Index);
		AActor* Actor = World->SpawnActor(AActor::StaticClass(), &Location, &LaneRotation);
		if (!Actor)
		{
			continue;
		}
		USphereComponent* Sphere = NewObject<USphereComponent>(Actor, TEXT("Sphere"));
		Sphere->SetSphereRadius(0.5f);
		Sphere->SetCollisionProfileName(FName(TEXT("Projectile")));
		Sphere->SetGenerateOverlapEvents(true);
		Actor->SetRootComponent(Sphere);
		Sphere->SetWorldLocationAndRotation(Location, LaneRotation);
		Sphere->RegisterComponent();
		UProjectileMovementComponent* Movement = NewObject<UProjectileMovementComponent>(Actor, TEXT("ProjectileMovement"));
		Movement->SetUpdatedComponent(Sphere);
		Movement->ProjectileGravityScale = 0.f;
		Movement->bRotationFollowsVelocity = true;
		Movement->MaxSimulationIterations = 2;
		Movement->InitialSpeed = Speed;
		Movement->MaxSpeed = Speed;
		Movement->RegisterComponent();
		Movement->SetComponentTickEnabled(false);
		Movement->Velocity = LaneRotation.Vector() * double(Speed);
		Made.Add({Actor, Movement});
	}
	return Made;
}

void FlyBare(const TArray<FBare>& Bare)
{
	for (const FBare& Each : Bare)
	{
		Each.Movement->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
		Each.Movement->Velocity = -Each.Movement->Velocity;
	}
}

int64 CountInPool(const TArray<AProjectile*>& Projectiles)
{
	int64 Count = 0;
	for (const AProjectile* Projectile : Projectiles)
	{
		Count += Projectile->IsInPool() || Projectile->HasImpacted() ? 1 : 0;
	}
	return Count;
}
}

static void BM_PooledProjectilesVsBareMovement(benchmark::State& State)
{
	using namespace ProjectileFlightBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const int32 Count = static_cast<int32>(State.range(0));
	TArray<AActor*> Blocks;
	BuildPillars(World, Blocks);
	const FVector OwnerLocation(-5000.0, 0.0, 100.0);
	AActor* Owner = World->SpawnActor(AActor::StaticClass(), &OwnerLocation, nullptr);
	const TArray<AProjectile*> Pooled = LaunchPooled(World, AProjectile::StaticClass(), Count, Owner);
	const TArray<FBare> Bare = SpawnBare(World, Count);
	if (Pooled.Num() != Count || Bare.Num() != Count)
	{
		State.SkipWithError("the projectiles could not be spawned");
		return;
	}
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		FlyPooled(Pooled);
		FlyBare(Bare);
	}
	BenchmarkRatio::MeasureInterleaved(State, "BareMovement", [&]() { FlyBare(Bare); }, "PooledProjectiles", [&]() { FlyPooled(Pooled); }, int64(Count));
	State.counters["projectiles"] = double(Count);
	State.counters["pooledStopped"] = double(CountInPool(Pooled));

	FProjectilePool::Get().Clear();
	for (const FBare& Each : Bare)
	{
		Each.Actor->Destroy();
	}
	for (AActor* Block : Blocks)
	{
		Block->Destroy();
	}
	Owner->Destroy();
	Loop.Tick();
}
BENCHMARK(BM_PooledProjectilesVsBareMovement)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(400);

static void BM_SpiralHomingRocketsVsPlainProjectiles(benchmark::State& State)
{
	using namespace ProjectileFlightBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const int32 Count = static_cast<int32>(State.range(0));
	// Open ground: the rockets turn toward their target and would meet the pillars.
	TArray<AActor*> Blocks;
	const FVector OwnerLocation(-5000.0, 0.0, 100.0);
	AActor* Owner = World->SpawnActor(AActor::StaticClass(), &OwnerLocation, nullptr);
	// The target far down the lanes, so every rocket homes and spirals the whole time.
	const FVector TargetLocation(1600.0, 40000.0, 400.0);
	AActor* Target = BenchmarkEngine::SpawnBlock(World, TargetLocation, FVector(10.0, 10.0, 10.0), FName(TEXT("NoCollision")));

	AHomingProjectile* Defaults = GetMutableDefault<AHomingProjectile>();
	const bool bSpiral = Defaults->bUseSpiralVelocityVariation;
	const float Delay = Defaults->HomingDelay;
	Defaults->bUseSpiralVelocityVariation = true;
	Defaults->HomingDelay = 0.f;
	const TArray<AProjectile*> Rockets = LaunchPooled(World, AHomingProjectile::StaticClass(), Count, Owner);
	Defaults->bUseSpiralVelocityVariation = bSpiral;
	Defaults->HomingDelay = Delay;
	const TArray<AProjectile*> Plain = LaunchPooled(World, AProjectile::StaticClass(), Count, Owner);
	if (Rockets.Num() != Count || Plain.Num() != Count)
	{
		State.SkipWithError("the projectiles could not be spawned");
		return;
	}
	int64 Homing = 0;
	for (AProjectile* Projectile : Rockets)
	{
		AHomingProjectile* Rocket = CastChecked<AHomingProjectile>(Projectile);
		Rocket->UpdateTargetInfo(Target->GetRootComponent());
		Homing += Rocket->IsHoming() ? 1 : 0;
	}
	for (int32 Frame = 0; Frame < 10; ++Frame)
	{
		FlyPooled(Rockets);
		FlyPooled(Plain);
	}
	BenchmarkRatio::MeasureInterleaved(State, "PlainProjectiles", [&]() { FlyPooled(Plain); }, "SpiralHomingRockets", [&]() { FlyPooled(Rockets); },
		int64(Count));
	int64 StillHoming = 0;
	for (const AProjectile* Projectile : Rockets)
	{
		StillHoming += CastChecked<AHomingProjectile>(Projectile)->ProjectileMovementComponent->bIsHomingProjectile ? 1 : 0;
	}
	State.counters["rockets"] = double(Count);
	State.counters["homingAtStart"] = double(Homing);
	State.counters["movementHomingAtEnd"] = double(StillHoming);
	State.counters["stopped"] = double(CountInPool(Rockets) + CountInPool(Plain));

	FProjectilePool::Get().Clear();
	for (AActor* Block : Blocks)
	{
		Block->Destroy();
	}
	Target->Destroy();
	Owner->Destroy();
	Loop.Tick();
}
BENCHMARK(BM_SpiralHomingRocketsVsPlainProjectiles)->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(400);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

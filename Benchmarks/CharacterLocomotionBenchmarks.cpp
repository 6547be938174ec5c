// Frame cost of AI characters walking with the game's movement pieces against the engine's plain
// character movement: 100 characters of each kind walk the same requested velocities on one floor,
// and every iteration times one frame's movement ticks of each side back to back (the game side
// also ticks its locomotion and smooth movement). The ratio is game over plain.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CharacterLocomotionBenchmarkTypes.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace CharacterLocomotionBenchmarksPrivate
{
constexpr float FrameSeconds = 1.f / 60.f;

struct FWalker
{
	ACharacter* Character = nullptr;
	UCharacterMovementComponent* Movement = nullptr;
	USmoothMovementComponent* Smooth = nullptr;
	UALSComponent* Locomotion = nullptr;
};

// Characters on a grid of their own half of the floor (Y below 0 for the plain side).
TArray<FWalker> SpawnWalkers(UWorld* World, UClass* Class, int32 Count, double SideY)
{
	TArray<FWalker> Walkers;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location(double(Index / 10) * 300.0 - 1500.0, SideY + double(Index % 10) * 300.0, 90.15);
		ACharacter* Character = Cast<ACharacter>(World->SpawnActor(Class, &Location, nullptr));
		if (!Character)
		{
			continue;
		}
		FWalker& Walker = Walkers.AddDefaulted_GetRef();
		Walker.Character = Character;
		Walker.Movement = Character->GetCharacterMovement();
		Walker.Movement->bRunPhysicsWithNoController = true;
		Walker.Movement->SetDefaultMovementMode();
		Walker.Movement->bOrientRotationToMovement = true;
		Walker.Smooth = Character->FindComponentByClass<USmoothMovementComponent>();
		Walker.Locomotion = Character->FindComponentByClass<UALSComponent>();
		if (Walker.Smooth)
		{
			Walker.Smooth->EnableSmoothMovementToLocation(Location + FVector(5000.0, 0.0, 0.0), 400.f, 100.f, 50.f);
		}
	}
	return Walkers;
}

// One frame of path-following-like moves: a requested velocity that turns slowly, then the ticks.
void TickWalkers(TArray<FWalker>& Walkers, int64 Frame)
{
	const double Angle = double(Frame) * 0.02;
	const FVector Velocity(400.0 * std::cos(Angle), 400.0 * std::sin(Angle), 0.0);
	for (FWalker& Walker : Walkers)
	{
		Walker.Movement->RequestDirectMove(Velocity, false);
		Walker.Movement->TickComponent(FrameSeconds, LEVELTICK_All, &Walker.Movement->PrimaryComponentTick);
		if (Walker.Locomotion)
		{
			Walker.Locomotion->TickComponent(FrameSeconds, LEVELTICK_All, &Walker.Locomotion->PrimaryComponentTick);
		}
		if (Walker.Smooth)
		{
			Walker.Smooth->TickComponent(FrameSeconds, LEVELTICK_All, &Walker.Smooth->PrimaryComponentTick);
		}
	}
}

void DestroyWalkers(TArray<FWalker>& Walkers)
{
	for (FWalker& Walker : Walkers)
	{
		if (IsValid(Walker.Character))
		{
			Walker.Character->Destroy();
		}
	}
}
}

static void BM_AIWalkersGameMovementVsPlain(benchmark::State& State)
{
	using namespace CharacterLocomotionBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const int32 Count = static_cast<int32>(State.range(0));
	AActor* Floor = BenchmarkEngine::SpawnBlock(World, FVector(0.0, 0.0, -50.0), FVector(20000.0, 20000.0, 50.0));
	TArray<FWalker> Plain = SpawnWalkers(World, ACharacter::StaticClass(), Count, -3500.0);
	TArray<FWalker> Game = SpawnWalkers(World, ABenchGameWalker::StaticClass(), Count, 500.0);
	Loop.Tick();

	int64 FramePlain = 0;
	int64 FrameGame = 0;
	BenchmarkRatio::MeasureInterleaved(State,
		"Plain", [&]() { TickWalkers(Plain, FramePlain++); },
		"Game", [&]() { TickWalkers(Game, FrameGame++); },
		Count);

	int32 Walking = 0;
	for (const FWalker& Walker : Game)
	{
		Walking += Walker.Movement->IsMovingOnGround() ? 1 : 0;
	}
	State.counters["gameWalking"] = double(Walking);
	State.counters["characters"] = double(Game.Num());
	DestroyWalkers(Plain);
	DestroyWalkers(Game);
	Floor->Destroy();
	Loop.Tick();
}
BENCHMARK(BM_AIWalkersGameMovementVsPlain)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(600);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

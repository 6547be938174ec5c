// Frame cost of walking characters: one engine frame with many characters walking on a floor
// among a few obstacles (floor checks, swept moves, slides and step-ups).

#include "BenchmarkEngine.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Components/BoxComponent.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include <benchmark/benchmark.h>

namespace CharacterMovementBenchmarksPrivate
{
using BenchmarkEngine::BootEngine;
using BenchmarkEngine::SpawnBlock;

// A floor, low steps and walls in the characters' way, and the characters on a grid.
void BuildScene(UWorld* World, int32 NumCharacters, TArray<AActor*>& OutActors, TArray<ACharacter*>& OutCharacters)
{
	OutActors.Add(SpawnBlock(World, FVector(0.0, 0.0, -50.0), FVector(10000.0, 10000.0, 50.0)));
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const double Y = -1500.0 + Index * 1000.0;
		OutActors.Add(SpawnBlock(World, FVector(600.0, Y, 15.0), FVector(100.0, 200.0, 15.0)));
		OutActors.Add(SpawnBlock(World, FVector(1200.0, Y + 500.0, 150.0), FVector(20.0, 300.0, 150.0)));
	}
	OutCharacters.Reserve(NumCharacters);
	for (int32 Index = 0; Index < NumCharacters; ++Index)
	{
		const FVector Location(double(Index / 20) * 100.0 - 500.0, double(Index % 20) * 150.0 - 1500.0, 90.15);
		ACharacter* Character = Cast<ACharacter>(World->SpawnActor(ACharacter::StaticClass(), &Location, nullptr));
		if (Character == nullptr)
		{
			continue;
		}
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		Movement->bRunPhysicsWithNoController = true;
		Movement->SetDefaultMovementMode();
		OutCharacters.Add(Character);
	}
}
}

static void BM_CharacterMovement_WalkingFrame(benchmark::State& State)
{
	using namespace CharacterMovementBenchmarksPrivate;
	FEngineLoop& Loop = BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	TArray<AActor*> Actors;
	TArray<ACharacter*> Characters;
	BuildScene(World, static_cast<int32>(State.range(0)), Actors, Characters);
	Loop.Tick();

	int64 Frame = 0;
	for (auto _ : State)
	{
		// Back and forth every two seconds, a little sideways: the walks cross steps and walls.
		const double Sign = ((Frame / 120) % 2 == 0) ? 1.0 : -1.0;
		const FVector Input(Sign, 0.3 * Sign, 0.0);
		for (ACharacter* Character : Characters)
		{
			Character->AddMovementInput(Input);
		}
		Loop.Tick();
		++Frame;
	}

	int32 Walking = 0;
	for (const ACharacter* Character : Characters)
	{
		Walking += Character->GetCharacterMovement()->IsMovingOnGround() ? 1 : 0;
	}
	State.counters["characters"] = static_cast<double>(Characters.Num());
	State.counters["walking"] = static_cast<double>(Walking);
	for (AActor* Actor : Actors)
	{
		if (IsValid(Actor))
		{
			Actor->Destroy();
		}
	}
	for (ACharacter* Character : Characters)
	{
		if (IsValid(Character))
		{
			Character->Destroy();
		}
	}
	Loop.Tick();
}
BENCHMARK(BM_CharacterMovement_WalkingFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

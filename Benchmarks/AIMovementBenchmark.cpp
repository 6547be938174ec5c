// One frame of 100 walking AI characters with the game's AI movement against the same characters
// with the base movement component it builds on: both sides walk the same requested velocities
// on one floor, and every iteration times one frame's movement ticks of each side back to back.
// The ratio is AI movement over base movement.

#include "AIMovementBenchmarkTypes.h"
#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace AIMovementBenchmarkPrivate
{
constexpr float FrameSeconds = 1.f / 60.f;

// Lays the characters out ten to a row, with the integer division done before the cast: index 37
// lands at X = 3 * 300 - 1500 = -600 and Y = SideY + 7 * 300 = SideY + 2100. A failed spawn is
// skipped, so the result can hold fewer than Count entries.
TArray<UCharacterMovementComponent*> SpawnWalkers(UWorld* World, UClass* Class, int32 Count, double SideY)
{
	TArray<UCharacterMovementComponent*> Walkers;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location(double(Index / 10) * 300.0 - 1500.0, SideY + double(Index % 10) * 300.0, 90.15);
		ACharacter* Character = Cast<ACharacter>(World->SpawnActor(Class, &Location, nullptr));
		if (!Character)
		{
			continue;
		}
		UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
		// No controller is spawned here, and character movement does not simulate a pawn without
		// one unless this flag is set.
		Movement->bRunPhysicsWithNoController = true;
		Movement->SetMovementMode(MOVE_Walking);
		Movement->bOrientRotationToMovement = true;
		Walkers.Add(Movement);
	}
	return Walkers;
}

// Every walker gets the same velocity, so the grid keeps its spacing while it moves. The heading
// turns 0.02 radians a frame, a full circle in about 314 frames; at 300 units a second that is a
// circle of roughly 250 units radius.
void TickWalkers(TArray<UCharacterMovementComponent*>& Walkers, int64 Frame)
{
	const double Angle = double(Frame) * 0.02;
	const FVector Velocity(300.0 * std::cos(Angle), 300.0 * std::sin(Angle), 0.0);
	for (UCharacterMovementComponent* Movement : Walkers)
	{
		// The movement tick consumes the requested velocity, so it has to be requested again
		// before each tick.
		Movement->RequestDirectMove(Velocity, false);
		Movement->TickComponent(FrameSeconds, LEVELTICK_All, &Movement->PrimaryComponentTick);
	}
}
}

static void BM_AIMovementVsBaseMovement(benchmark::State& State)
{
	using namespace AIMovementBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const int32 Count = static_cast<int32>(State.range(0));
	AActor* Floor = BenchmarkEngine::SpawnBlock(World, FVector(0.0, 0.0, -50.0), FVector(20000.0, 20000.0, 50.0));
	TArray<UCharacterMovementComponent*> Base = SpawnWalkers(World, ABenchBaseMovementWalker::StaticClass(), Count, -3500.0);
	TArray<UCharacterMovementComponent*> AI = SpawnWalkers(World, ABenchAIMovementWalker::StaticClass(), Count, 500.0);
	Loop.Tick();
	// Each side advances its own counter, so the nth frame of both uses the same heading whichever
	// side runs first.
	int64 FrameBase = 0;
	int64 FrameAI = 0;
	BenchmarkRatio::MeasureInterleaved(State,
		"Base", [&]() { TickWalkers(Base, FrameBase++); },
		"AIMovement", [&]() { TickWalkers(AI, FrameAI++); },
		Count);
	// Counted after the measurement: a value below the character count means that some AI walkers
	// were no longer on the ground at the end.
	int32 Walking = 0;
	for (const UCharacterMovementComponent* Movement : AI)
	{
		Walking += Movement->IsMovingOnGround() ? 1 : 0;
	}
	State.counters["aiWalking"] = double(Walking);
	State.counters["characters"] = double(AI.Num());
	for (UCharacterMovementComponent* Movement : Base)
	{
		Movement->GetOwner()->Destroy();
	}
	for (UCharacterMovementComponent* Movement : AI)
	{
		Movement->GetOwner()->Destroy();
	}
	Floor->Destroy();
	Loop.Tick();
}
BENCHMARK(BM_AIMovementVsBaseMovement)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(600);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

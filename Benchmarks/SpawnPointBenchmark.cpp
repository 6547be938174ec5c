// One frame of 200 self-driven spawn points that are due and in the player's view (each tick runs
// the visibility test with its line trace and refuses the spawn) against 200 bare visibility
// traces from the same points to the player's camera with the same query. The ratio (spawn point
// ticks over bare traces) has a goal of at most 1.3.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/SpawnPoint.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"

#include <benchmark/benchmark.h>

namespace SpawnPointBenchmarkPrivate
{
constexpr int32 NumPoints = 200;
}

static void BM_DueSpawnPointsAgainstBareTraces(benchmark::State& State)
{
	using namespace SpawnPointBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	if (!World || !Controller)
	{
		State.SkipWithError("the engine did not start with a player");
		return;
	}
	const FVector PlayerLocation(0.0, 0.0, 100.0);
	AFPPCharacter* Player = Cast<AFPPCharacter>(World->SpawnActor(AFPPCharacter::StaticClass(), &PlayerLocation, nullptr));
	if (!Player)
	{
		State.SkipWithError("the player could not be spawned");
		return;
	}
	APawn* Previous = Controller->GetPawn();
	Controller->Possess(Player);
	Controller->SetControlRotation(FRotator::ZeroRotator);
	Player->SetActorRotation(FRotator::ZeroRotator);

	TArray<ASpawnPoint*> Points;
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		// A fan in front of the player, all in view.
		const FVector Location(2000.0 + double(Index / 20) * 200.0, double(Index % 20 - 10) * 150.0, 100.0);
		ASpawnPoint* Point = Cast<ASpawnPoint>(World->SpawnActor(ASpawnPoint::StaticClass(), &Location, nullptr));
		if (!Point)
		{
			State.SkipWithError("the spawn points could not be spawned");
			return;
		}
		Point->SetAICharacterClass(APawn::StaticClass());
		Point->bCanSpawnWhenVisible = false;
		Point->StartSpawning();
		Points.Add(Point);
	}
	const float Delta = 1.f / 60.f;
	// Due: the clock is past the interval, so every tick tests the visibility.
	for (ASpawnPoint* Point : Points)
	{
		Point->Tick(Delta);
		if (!Point->IsVisibleToPlayer())
		{
			State.SkipWithError("a spawn point is not in the player's view");
			return;
		}
	}

	const UCameraComponent* Camera = Player->Camera;
	const auto Bare = [&]()
	{
		int32 Hits = 0;
		const FVector Eye = Camera->GetComponentLocation();
		for (ASpawnPoint* Point : Points)
		{
			FCollisionQueryParams Params(FName(TEXT("SearchFPP")), true, Point);
			FHitResult Hit;
			Hits += World->LineTraceSingleByChannel(Hit, Point->GetActorLocation(), Eye, ECC_Visibility, Params) ? 1 : 0;
		}
		benchmark::DoNotOptimize(Hits);
	};
	const auto Ticks = [&]()
	{
		for (ASpawnPoint* Point : Points)
		{
			Point->Tick(Delta);
		}
	};
	BenchmarkRatio::MeasureInterleavedPerItem(State, "BareTrace", Bare, NumPoints, "SpawnPointTick", Ticks, NumPoints, "SpawnPoint");
	for (ASpawnPoint* Point : Points)
	{
		Point->Destroy();
	}
	Controller->UnPossess();
	Player->Destroy();
	if (Previous)
	{
		Controller->Possess(Previous);
	}
}
BENCHMARK(BM_DueSpawnPointsAgainstBareTraces)->Unit(benchmark::kMicrosecond)->Iterations(200);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

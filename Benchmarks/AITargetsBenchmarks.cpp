// One frame of the AI's target knowledge: the targets tick of every AI controller of a level, each
// with eight records of which four are seen (at full attention) and four are chased (their
// lost-target delay running), for 20 controllers against 200, each ticked once per frame. The
// ratio (200 over 20) is of the time per controller, near 1 while no cost of one AI grows with the
// number of AIs.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>

namespace AITargetsBenchmarksPrivate
{
constexpr int32 RecordsPerController = 8;
constexpr int32 SeenPerController = 4;
constexpr float FrameTime = 1.f / 60.f;

struct FLevel
{
	TArray<ABaseAIController*> Controllers;
	TArray<AActor*> Spawned;
};

// Count AIs in a grid, each knowing eight of the targets around the level.
FLevel MakeLevel(UWorld& World, int32 Count, const TArray<APawn*>& Targets, const FVector& Origin)
{
	FLevel Level;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location = Origin + FVector(double(Index % 20) * 300.0, double(Index / 20) * 300.0, 100.0);
		AAICharacter* Pawn = Cast<AAICharacter>(World.SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		Pawn->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		ABaseAIController* Controller = Cast<ABaseAIController>(World.SpawnActor(ABaseAIController::StaticClass(), &Location, nullptr));
		Controller->Possess(Pawn);
		UAITargetsComponent* Known = Controller->AITargetsComponent;
		for (int32 Record = 0; Record < RecordsPerController; ++Record)
		{
			APawn* Target = Targets[(Index + Record) % Targets.Num()];
			const bool bSeen = Record < SeenPerController;
			Known->SetNewTarget(Target, bSeen, false, false, false);
			FTargetInfo* Info = Known->GetTargetInfoForActor(Target);
			Info->bWasSeenAtLeastOnce = true;
			Info->VisualAttention = bSeen ? 100.f : 60.f;
			if (!bSeen)
			{
				// The world does not tick while measured: the delay keeps running.
				Known->StartLostTargetTimer(*Info);
			}
		}
		// Ticked by the benchmark only.
		Known->SetComponentTickEnabled(false);
		Level.Controllers.Add(Controller);
		Level.Spawned.Add(Pawn);
		Level.Spawned.Add(Controller);
	}
	return Level;
}

void TickLevel(const FLevel& Level)
{
	for (ABaseAIController* Controller : Level.Controllers)
	{
		Controller->AITargetsComponent->TickComponent(FrameTime, LEVELTICK_All, nullptr);
	}
}
}

static void BM_AITargetsTickPerController(benchmark::State& State)
{
	using namespace AITargetsBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	TArray<APawn*> Targets;
	for (int32 Index = 0; Index < 16; ++Index)
	{
		const FVector Location(-3000.0 + double(Index) * 400.0, -2000.0, 100.0);
		AAICharacter* Target = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		Target->AIComponent->AIParams.TeamType = EAITeamIdByType::FRIENDLY_AI;
		Targets.Add(Target);
	}
	const FLevel Small = MakeLevel(*World, 20, Targets, FVector(0.0, 0.0, 0.0));
	const FLevel Large = MakeLevel(*World, 200, Targets, FVector(0.0, 4000.0, 0.0));
	Loop.Tick();

	// A first frame spots an enemy for every AI; from then on each frame does the same work.
	TickLevel(Small);
	TickLevel(Large);
	BenchmarkRatio::MeasureInterleavedPerItem(
		State, "Controllers20", [&]() { TickLevel(Small); }, Small.Controllers.Num(), "Controllers200", [&]() { TickLevel(Large); },
		Large.Controllers.Num());
	State.counters["records"] = double(RecordsPerController);

	for (const FLevel* Level : {&Small, &Large})
	{
		for (AActor* Actor : Level->Spawned)
		{
			Actor->Destroy();
		}
	}
	for (APawn* Target : Targets)
	{
		Target->Destroy();
	}
	Loop.Tick();
}
BENCHMARK(BM_AITargetsTickPerController)->Unit(benchmark::kMicrosecond)->Iterations(300);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

// Team attitude through the level's AI manager against the game's fixed rules alone: 200 pawns of
// teams of every family, each under an AI controller that holds its team, and every ordered pair of
// them asked once per side (40,000 queries). The fixed-rules side asks the engine's attitude query
// with the game's rules installed; the manager side asks the AI manager, whose table has entries for
// several teams (so most queries look there first). The ratio is manager over fixed rules.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AI/AIManager.h"
#include "AI/GameTeamAttitudeSolver.h"
#include "AIController.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GenericTeamAgentInterface.h"

#include <benchmark/benchmark.h>

namespace TeamAttitudeBenchmarksPrivate
{
using T = EAITeamIdByType;

// Every family: the player's side, the enemies, rats and construction spiders, custom teams, none.
const T Teams[] = {T::PLAYER, T::FRIENDLY_AI, T::ENEMY_AI, T::OBLIVAX, T::SPIDER, T::DRONE, T::SKARN_AERIAL, T::SKARN_TANK, T::M_62, T::VORLIN,
	T::SUICIDE_DRONE, T::HOSTILE_TURRET, T::RAT, T::CONSTRUCTION_SPIDER, T::CUSTOM_TEAM_1, T::CUSTOM_TEAM_2, T::CUSTOM_TEAM_5, T::NOT_DEFINED};

void FillTable(AAIManager& Manager)
{
	const auto Entry = [](TArray<T> Hostiles, TArray<T> Friendlies)
	{
		FAITeamAttitudeConfig Config;
		Config.Hostiles = MoveTemp(Hostiles);
		Config.Friendlies = MoveTemp(Friendlies);
		return Config;
	};
	Manager.AITeamAttitudes.Add(T::ENEMY_AI, Entry({T::CUSTOM_TEAM_1, T::RAT}, {T::CUSTOM_TEAM_2}));
	Manager.AITeamAttitudes.Add(T::SPIDER, Entry({T::RAT, T::CONSTRUCTION_SPIDER, T::DRONE}, {}));
	Manager.AITeamAttitudes.Add(T::RAT, Entry({T::PLAYER, T::FRIENDLY_AI}, {T::RAT}));
	Manager.AITeamAttitudes.Add(T::CUSTOM_TEAM_1, Entry({T::PLAYER}, {T::CUSTOM_TEAM_2, T::CUSTOM_TEAM_5, T::ENEMY_AI}));
	Manager.AITeamAttitudes.Add(T::FRIENDLY_AI, Entry({T::CUSTOM_TEAM_5}, {T::RAT}));
	Manager.AITeamAttitudes.Add(T::HOSTILE_TURRET, Entry({T::FRIENDLY_AI, T::PLAYER, T::CUSTOM_TEAM_1, T::CUSTOM_TEAM_2}, {T::SPIDER, T::DRONE}));
}
}

static void BM_TeamAttitudeManagerVsFixedRules(benchmark::State& State)
{
	using namespace TeamAttitudeBenchmarksPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	const FGenericTeamId::FAttitudeSolverFunction PreviousSolver = FGenericTeamId::GetAttitudeSolver();
	FGenericTeamId::SetAttitudeSolver(&GameTeamAttitudeSolver);
	AAIManager* Manager = Cast<AAIManager>(World->SpawnActor(AAIManager::StaticClass()));
	FillTable(*Manager);

	const int32 Count = static_cast<int32>(State.range(0));
	TArray<APawn*> Pawns;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector Location(double(Index % 20) * 200.0, double(Index / 20) * 200.0, 100.0);
		APawn* Pawn = Cast<APawn>(World->SpawnActor(APawn::StaticClass(), &Location, nullptr));
		AAIController* Controller = Cast<AAIController>(World->SpawnActor(AAIController::StaticClass()));
		Controller->Possess(Pawn);
		Controller->SetGenericTeamId(FGenericTeamId(uint8(Teams[Index % UE_ARRAY_COUNT(Teams)])));
		Pawns.Add(Pawn);
	}
	Loop.Tick();

	int64 FixedSum = 0;
	int64 ManagerSum = 0;
	BenchmarkRatio::MeasureInterleaved(State,
		"FixedRules", [&]()
		{
			for (const APawn* A : Pawns)
			{
				for (const APawn* B : Pawns)
				{
					FixedSum += FGenericTeamId::GetAttitude(A, B);
				}
			}
		},
		"AIManager", [&]()
		{
			for (const APawn* A : Pawns)
			{
				for (const APawn* B : Pawns)
				{
					ManagerSum += Manager->GetPawnTeamAttitude(A, B);
				}
			}
		},
		int64(Count) * Count);
	benchmark::DoNotOptimize(FixedSum);
	benchmark::DoNotOptimize(ManagerSum);
	State.counters["queries"] = double(Count) * Count;

	for (APawn* Pawn : Pawns)
	{
		if (AController* Controller = Pawn->GetController())
		{
			Controller->Destroy();
		}
		Pawn->Destroy();
	}
	Manager->Destroy();
	FGenericTeamId::SetAttitudeSolver(PreviousSolver);
	Loop.Tick();
}
BENCHMARK(BM_TeamAttitudeManagerVsFixedRules)->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(200);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

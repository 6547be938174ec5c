// One sensing pass of 50 AI controllers' pawn sensing over a field of 100 pawns: their own 50
// (not hostile, so left alone after the attitude test) and 50 hostile ones in plain view, each
// looked at through one line of sight. Against it the same line traces made bare, from the same
// eye points to the same target points. The ratio (the pass over the bare traces) is of the time
// per hostile pair; what the pass adds is the pawn iteration, the visibility, attitude and life
// tests, the view cone, the closeness test and the lists of seen pawns.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "PawnSensingBenchmarkTypes.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/MySensingComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace PawnSensingBenchmarkPrivate
{
constexpr int32 SensorCount = 50;
constexpr int32 TargetCount = 50;

struct FTrace
{
	FVector From;
	FVector To;
	const AActor* Sensor = nullptr;
	const AActor* Target = nullptr;
};
}

static void BM_PawnSensingPass(benchmark::State& State)
{
	using namespace PawnSensingBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	UPawnSensingBenchmarkListener* Listener = NewObject<UPawnSensingBenchmarkListener>();
	Listener->AddToRoot();
	TArray<AActor*> Spawned;
	TArray<UMySensingComponent*> Sensors;
	TArray<ABaseAIController*> Controllers;
	for (int32 Index = 0; Index < SensorCount; ++Index)
	{
		// A row along X looking along +Y at the hostile row.
		const FVector Location(double(Index) * 200.0, 0.0, 100.0);
		const FRotator Facing(0.0, 90.0, 0.0);
		AAICharacter* Pawn = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, &Facing));
		Pawn->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		ABaseAIController* Controller = Cast<ABaseAIController>(World->SpawnActor(ABaseAIController::StaticClass(), &Location, &Facing));
		Controller->Possess(Pawn);
		UMySensingComponent* Sensing = NewObject<UMySensingComponent>(Controller, TEXT("BenchmarkSensing"));
		Sensing->bOnlySensePlayers = false;
		Sensing->bHearNoises = false;
		Sensing->SightRadius = 100000.f;
		Sensing->SetPeripheralVisionAngle(89.f);
		// The pass is driven by hand: its own timer never comes round.
		Sensing->SensingInterval = 1.0e6f;
		Sensing->RegisterComponent();
		Sensing->OnSeePawn.AddDynamic(Listener, &UPawnSensingBenchmarkListener::OnSeePawn);
		Sensors.Add(Sensing);
		Controllers.Add(Controller);
		Spawned.Add(Pawn);
		Spawned.Add(Controller);
	}
	TArray<AAICharacter*> Targets;
	for (int32 Index = 0; Index < TargetCount; ++Index)
	{
		const FVector Location(double(Index) * 200.0 + 100.0, 3000.0, 100.0);
		AAICharacter* Target = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		Target->AIComponent->AIParams.TeamType = EAITeamIdByType::FRIENDLY_AI;
		Targets.Add(Target);
		Spawned.Add(Target);
	}
	// The benchmark world has no AI manager and so no team table: each controller takes the
	// hostile row as hostile through its own attitude records, what its attitude test reads first.
	for (ABaseAIController* Controller : Controllers)
	{
		for (AAICharacter* Target : Targets)
		{
			Controller->AITargetsComponent->ChangeAIAttitudeTowardsTarget(Target, ETeamAttitude::Hostile);
		}
	}
	Loop.Tick();
	Loop.Tick();

	const auto Pass = [&]()
	{
		for (UMySensingComponent* Sensing : Sensors)
		{
			Sensing->OnTimer();
		}
	};
	Pass();
	const int32 SeenAfterFirst = Listener->Seen;
	if (SeenAfterFirst != SensorCount * TargetCount)
	{
		static std::string Error;
		Error = "not every sensor sees every hostile pawn: " + std::to_string(SeenAfterFirst) + " reports";
		State.SkipWithError(Error.c_str());
		return;
	}

	// The line of sight the controller takes: from its pawn's eyes to the target point, the two
	// pawns left out.
	std::vector<FTrace> Traces;
	for (const ABaseAIController* Controller : Controllers)
	{
		FVector Eyes;
		FRotator EyesRotation;
		Controller->GetActorEyesViewPoint(Eyes, EyesRotation);
		for (const AAICharacter* Target : Targets)
		{
			Traces.push_back({Eyes, Target->GetTargetLocation(Controller->GetPawn()), Controller->GetPawn(), Target});
		}
	}
	int32 Clear = 0;
	const auto Bare = [&]()
	{
		for (const FTrace& Trace : Traces)
		{
			FCollisionQueryParams Params(SCENE_QUERY_STAT(LineOfSight), true, Trace.Sensor);
			Params.AddIgnoredActor(Trace.Target);
			Clear += World->LineTraceTestByChannel(Trace.From, Trace.To, ECC_Visibility, Params) ? 0 : 1;
		}
	};

	const int64_t Pairs = int64_t(Traces.size());
	// "RatioMedian" and its range: the pass over the bare traces, per pair.
	BenchmarkRatio::MeasureInterleavedPerItem(State, "Bare", Bare, Pairs, "Pass", Pass, Pairs);
	benchmark::DoNotOptimize(Clear);
	if (Listener->Seen != SeenAfterFirst)
	{
		State.SkipWithError("a pawn in view was reported again");
	}
	State.counters["pairs"] = double(Pairs);

	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Listener->RemoveFromRoot();
	Loop.Tick();
}
BENCHMARK(BM_PawnSensingPass)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

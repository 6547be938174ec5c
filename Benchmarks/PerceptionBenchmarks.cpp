// One sight update of 50 listeners looking at 50 targets (every pair in range and in view, a few
// walls in the way, every pair traced) against the same pairs traced raw through the world, with
// the query parameters the sight sense uses, interleaved. The ratio is sight over raw traces: what
// perception costs beyond the traces it makes. AllNews 0 is a scene at rest (listeners already
// know what they see); AllNews 1 makes every listener forget first, so every pair in view is news
// handed to the listener and filed (the most an update can cost).

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AIController.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/HitResult.h"
#include "GameFramework/Character.h"
#include "Misc/ConfigCacheIni.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"
#include "Perception/AISenseConfig_Sight.h"
#include "Perception/AISense_Sight.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace PerceptionBenchmarksPrivate
{
constexpr int32 NumListeners = 50;
constexpr int32 NumTargets = 50;

struct FPair
{
	FVector Start;
	FVector End;
	const AActor* Ignore = nullptr;
};

// Listeners on a ring looking inwards at targets in the middle, pillars between them.
struct FSightWorld
{
	UWorld* World = nullptr;
	UAISense_Sight* Sight = nullptr;
	TArray<UAIPerceptionComponent*> Listeners;
	std::vector<FPair> Pairs;

	FSightWorld()
	{
		BenchmarkEngine::BootEngine();
		World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
		UAIPerceptionSystem* System = World ? UAIPerceptionSystem::GetCurrent(*World) : nullptr;
		if (System == nullptr)
		{
			return;
		}
		// Only the targets are sources: listeners' own pawns would add pairs the raw side lacks.
		const FString SightSection = GetDefault<UAISense_Sight>()->GetConfigSection();
		GConfig->SetBool(*SightSection, TEXT("bAutoRegisterAllPawnsAsSources"), false, GGameIni);
		GetMutableDefault<UAISense_Sight>()->LoadConfig();

		BenchmarkEngine::SpawnBlock(World, FVector(0, 0, -10), FVector(5000, 5000, 10));
		for (int32 Index = 0; Index < 12; ++Index)
		{
			const double Angle = 2.0 * UE_PI * Index / 12.0;
			BenchmarkEngine::SpawnBlock(World, FVector(1500.0 * FMath::Cos(Angle), 1500.0 * FMath::Sin(Angle), 100), FVector(60, 60, 100));
		}

		TArray<ACharacter*> Targets;
		for (int32 Index = 0; Index < NumTargets; ++Index)
		{
			const FVector Location(-600.0 + 170.0 * (Index % 8), -600.0 + 170.0 * (Index / 8), 100.0);
			ACharacter* Target = World->SpawnActor<ACharacter>(Location, FRotator::ZeroRotator);
			AAIController* Controller = World->SpawnActor<AAIController>();
			if (Target == nullptr || Controller == nullptr)
			{
				return;
			}
			Controller->SetGenericTeamId(FGenericTeamId(2));
			Controller->Possess(Target);
			Targets.Add(Target);
		}
		for (int32 Index = 0; Index < NumListeners; ++Index)
		{
			const double Angle = 2.0 * UE_PI * Index / NumListeners;
			const FVector Location(2500.0 * FMath::Cos(Angle), 2500.0 * FMath::Sin(Angle), 100.0);
			ACharacter* Body = World->SpawnActor<ACharacter>(Location, FRotator(0.0, FMath::RadiansToDegrees(Angle) + 180.0, 0.0));
			AAIController* Controller = World->SpawnActor<AAIController>();
			if (Body == nullptr || Controller == nullptr)
			{
				return;
			}
			Controller->SetGenericTeamId(FGenericTeamId(1));
			Controller->Possess(Body);
			Controller->SetControlRotation(Body->GetActorRotation());
			UAIPerceptionComponent* Perception = NewObject<UAIPerceptionComponent>(Controller, TEXT("PerceptionComponent"));
			Perception->RegisterComponent();
			Controller->SetPerceptionComponent(*Perception);
			UAISenseConfig_Sight* Config = NewObject<UAISenseConfig_Sight>(Perception);
			Config->SightRadius = 10000.f;
			Config->LoseSightRadius = 10000.f;
			Config->PeripheralVisionAngleDegrees = 180.f;
			Perception->ConfigureSense(*Config);
			Listeners.Add(Perception);
		}
		Sight = System->GetSenseInstance<UAISense_Sight>();
		if (Sight == nullptr)
		{
			return;
		}
		Sight->MaxTracesPerTick = NumListeners * NumTargets;
		for (ACharacter* Target : Targets)
		{
			System->RegisterSourceForSenseClass(UAISense_Sight::StaticClass(), *Target);
		}
		for (UAIPerceptionComponent* Listener : Listeners)
		{
			FVector Eyes;
			FVector Direction;
			Listener->GetLocationAndDirection(Eyes, Direction);
			for (const ACharacter* Target : Targets)
			{
				Pairs.push_back({Eyes, Target->GetActorLocation(), Listener->GetBodyActor()});
			}
		}
	}
};

FSightWorld& GetSightWorld()
{
	static FSightWorld World;
	return World;
}
}

static void BM_SightUpdateOverRawTraces(benchmark::State& State)
{
	using namespace PerceptionBenchmarksPrivate;
	FSightWorld& Scene = GetSightWorld();
	if (Scene.Sight == nullptr || Scene.Listeners.Num() != NumListeners || Scene.Sight->GetNumQueries() != NumListeners * NumTargets)
	{
		State.SkipWithError("the sight world was not built");
		return;
	}
	FCollisionQueryParams Params(SCENE_QUERY_STAT(Benchmark), true);
	int64 RawClear = 0;
	int32 SightTraces = 0;
	auto TraceRaw = [&]()
	{
		for (const FPair& Pair : Scene.Pairs)
		{
			Params.ClearIgnoredActors();
			Params.AddIgnoredActor(Pair.Ignore);
			FHitResult Hit;
			RawClear += Scene.World->LineTraceSingleByChannel(Hit, Pair.Start, Pair.End, ECC_Visibility, Params) ? 0 : 1;
			benchmark::DoNotOptimize(Hit);
		}
	};
	const bool bAllNews = State.range(0) != 0;
	auto UpdateSight = [&]()
	{
		if (bAllNews)
		{
			for (UAIPerceptionComponent* Listener : Scene.Listeners)
			{
				Listener->ForgetAll();
			}
		}
		Scene.Sight->Tick();
		for (UAIPerceptionComponent* Listener : Scene.Listeners)
		{
			Listener->ProcessStimuli();
		}
		SightTraces = Scene.Sight->GetLastUpdateTraceCount();
	};
	BenchmarkRatio::MeasureInterleaved(State, "RawTraces", TraceRaw, "SightUpdate", UpdateSight, int64(Scene.Pairs.size()));
	if (SightTraces != int32(Scene.Pairs.size()))
	{
		State.SkipWithError("the sight update did not trace every pair");
		return;
	}
	State.counters["ClearRate"] = double(RawClear) / double(State.iterations() * int64(Scene.Pairs.size()));
}
BENCHMARK(BM_SightUpdateOverRawTraces)->Arg(0)->Arg(1)->ArgName("AllNews")->Unit(benchmark::kMillisecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

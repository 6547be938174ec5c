// One update of the AI's close sense with 50 listeners and 100 hostile sources, every source
// within every listener's close distance, against the same work done bare: per pair one distance
// test and the same line trace. The ratio (the sense over the bare work) is of the time per pair;
// what the sense adds is the attitude test, its source and listener lists and the stimuli it hands
// over. The listeners take what they were told between iterations, outside the timing.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/AISense_Close.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AIPerceptionSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace CloseSenseBenchmarkPrivate
{
constexpr int32 ListenerCount = 50;
constexpr int32 SourceCount = 100;
// Far enough that every pair is close.
constexpr float CloseDistance = 100000.f;

// One listener and source, paired up before timing so that the bare loop does not pay for walking
// the listener map. The raw pointers hold because the actors are destroyed only after the last
// iteration.
struct FPair
{
	const AActor* Body = nullptr;
	// The location the perception system cached for the listener. Traces start here, while the
	// distance test reads the body's current location.
	FVector ListenerLocation;
	const AActor* Source = nullptr;
};
}

static void BM_CloseSenseUpdate(benchmark::State& State)
{
	using namespace CloseSenseBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	TArray<AActor*> Spawned;
	TArray<UAIPerceptionComponent*> Listeners;
	for (int32 Index = 0; Index < ListenerCount; ++Index)
	{
		// Rows of ten, 300 apart: index 23 stands at (900, 600, 100).
		const FVector Location(double(Index % 10) * 300.0, double(Index / 10) * 300.0, 100.0);
		AAICharacter* Pawn = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		Pawn->AIComponent->AIParams.TeamType = EAITeamIdByType::ENEMY_AI;
		Pawn->AIComponent->AIParams.PawnCloseTreshold = CloseDistance;
		ABaseAIController* Controller = Cast<ABaseAIController>(World->SpawnActor(ABaseAIController::StaticClass(), &Location, nullptr));
		Controller->Possess(Pawn);
		Listeners.Add(Controller->GetAIPerceptionComponent());
		Spawned.Add(Pawn);
		Spawned.Add(Controller);
	}
	TArray<AActor*> Sources;
	for (int32 Index = 0; Index < SourceCount; ++Index)
	{
		// Starts at Y 2000, beyond the last listener row at Y 1200. The widest pair is about 5,500
		// apart, far below CloseDistance.
		const FVector Location(double(Index % 10) * 300.0 + 150.0, double(Index / 10) * 300.0 + 2000.0, 100.0);
		AAICharacter* Source = Cast<AAICharacter>(World->SpawnActor(AAICharacter::StaticClass(), &Location, nullptr));
		Source->AIComponent->AIParams.TeamType = EAITeamIdByType::FRIENDLY_AI;
		Sources.Add(Source);
		Spawned.Add(Source);
	}
	// The senses take every pawn and listener.
	Loop.Tick();
	Loop.Tick();
	UAIPerceptionSystem* System = UAIPerceptionSystem::GetCurrent(*World);
	UAISense_Close* Sense = System ? System->GetSenseInstance<UAISense_Close>() : nullptr;
	// A missing listener would leave the sense with fewer pairs than the bare loop and skew the
	// ratio, so the run stops here instead.
	if (!Sense || Sense->GetListenerDistances().Num() != ListenerCount)
	{
		State.SkipWithError("the close sense has not got its listeners");
		return;
	}

	std::vector<FPair> Pairs;
	for (const TPair<FPerceptionListenerID, FPerceptionListener>& Listener : System->GetListenersMap())
	{
		for (const AActor* Source : Sources)
		{
			Pairs.push_back({Listener.Value.GetBodyActor(), Listener.Value.CachedLocation, Source});
		}
	}
	// 1e10 is exactly representable as a float, so widening it to double in the comparison loses
	// nothing.
	const float ThresholdSq = CloseDistance * CloseDistance;
	// Accumulates over every bare run and goes to DoNotOptimize at the end, so the results of the
	// traces count as used.
	int32 Passed = 0;
	const auto Bare = [&]()
	{
		for (const FPair& Pair : Pairs)
		{
			const FVector SourceLocation = Pair.Source->GetActorLocation();
			const double DistanceSq = FVector::DistSquared(SourceLocation, Pair.Body->GetActorLocation());
			if (DistanceSq < double(ThresholdSq))
			{
				const FCollisionQueryParams Params(UAISense_Close::CloseCheckTraceTag, false, Pair.Body);
				FHitResult Hit;
				const bool bBlocked = World->LineTraceSingleByChannel(Hit, Pair.ListenerLocation, SourceLocation, ECC_Visibility, Params);
				// The conditional covers the whole "or" chain. A pair passes when nothing blocks
				// the trace, when the hit is no nearer than the source, or when the hit is the
				// source itself. With a source at 500 and a wall hit at 300, 250000 <= 90000 fails
				// and the pair adds 0.
				Passed += !bBlocked || DistanceSq <= FMath::Square(double(Hit.Distance)) || Hit.GetActor() == Pair.Source ? 1 : 0;
			}
		}
	};
	const auto Update = [&]() { Sense->Update(); };
	const auto Drain = [&]()
	{
		for (UAIPerceptionComponent* Listener : Listeners)
		{
			Listener->ProcessStimuli();
		}
	};
	// One untimed update and drain, so the first timed iteration also starts from listeners that
	// have processed their stimuli.
	Update();
	Drain();

	std::vector<double> Ratios;
	std::vector<double> BareNs;
	std::vector<double> SenseNs;
	bool bSenseFirst = false;
	const double Items = double(Pairs.size());
	for (auto _ : State)
	{
		double TimeBare = 0.0;
		double TimeSense = 0.0;
		// Swapping the order each iteration spreads any advantage of running second over both
		// sides.
		if (bSenseFirst)
		{
			TimeSense = BenchmarkRatio::TimeNs(Update);
			TimeBare = BenchmarkRatio::TimeNs(Bare);
		}
		else
		{
			TimeBare = BenchmarkRatio::TimeNs(Bare);
			TimeSense = BenchmarkRatio::TimeNs(Update);
		}
		bSenseFirst = !bSenseFirst;
		// TimeNs reads its own clock, so the pause does not affect the ratios; it keeps the drain
		// out of the iteration time the library reports.
		State.PauseTiming();
		Drain();
		State.ResumeTiming();
		// Both sides cover the same pairs, so the count cancels out: 3 ms over 2 ms gives 1.5, and
		// with 5000 pairs that is 600 and 400 ns each.
		Ratios.push_back(TimeSense / TimeBare);
		BareNs.push_back(TimeBare / Items);
		SenseNs.push_back(TimeSense / Items);
	}
	benchmark::DoNotOptimize(Passed);
	State.counters["RatioMedian"] = BenchmarkRatio::Median(Ratios);
	// Dereferencing the minimum and maximum needs at least one sample, which the fixed iteration
	// count below supplies.
	State.counters["RatioMin"] = *std::min_element(Ratios.begin(), Ratios.end());
	State.counters["RatioMax"] = *std::max_element(Ratios.begin(), Ratios.end());
	State.counters["BareNsPerPair"] = BenchmarkRatio::Median(BareNs);
	State.counters["SenseNsPerPair"] = BenchmarkRatio::Median(SenseNs);
	State.counters["pairs"] = Items;

	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Loop.Tick();
}
BENCHMARK(BM_CloseSenseUpdate)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

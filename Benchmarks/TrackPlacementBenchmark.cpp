// One frame of 20 tracked machines' ground following (each: four body traces, one track trace,
// the tilt and the track smoothing) against the 100 bare line traces it makes, from the same
// points over the same uneven ground. The ratio (placement over bare traces) is per trace; the
// goal is at most 1.2.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "TrackPlacementBenchmarkTypes.h"
#include "CollisionQueryParams.h"
#include "Engine/Engine.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"

#include <benchmark/benchmark.h>

namespace TrackPlacementBenchmarkPrivate
{
constexpr int32 Tanks = 20;
constexpr int32 TracesPerTank = 5;
constexpr float FrameSeconds = 1.f / 60.f;
}

static void BM_TrackPlacementFrame(benchmark::State& State)
{
	using namespace TrackPlacementBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	// Uneven ground: a floor and a step under every other machine's front.
	BenchmarkEngine::SpawnBlock(World, FVector(2000.0, 2000.0, -50.0), FVector(4000.0, 4000.0, 50.0));
	TArray<ABenchTrackedBody*> Bodies;
	for (int32 Index = 0; Index < Tanks; ++Index)
	{
		const FVector Location(double(Index % 5) * 800.0, double(Index / 5) * 800.0, 150.0);
		if (Index % 2 == 0)
		{
			BenchmarkEngine::SpawnBlock(World, Location + FVector(200.0, 0.0, -130.0), FVector(60.0, 200.0, 20.0));
		}
		ABenchTrackedBody* Body = World->SpawnActor<ABenchTrackedBody>(Location, FRotator::ZeroRotator);
		if (!Body)
		{
			State.SkipWithError("a machine did not spawn");
			return;
		}
		// Both sides are driven by hand below.
		Body->TrackPlacement->SetComponentTickEnabled(false);
		Body->SetActorTickEnabled(false);
		Bodies.Add(Body);
	}
	Loop.Tick();

	FCollisionQueryParams Params(TEXT("TankTrackPlacement"), false);
	const double Down = double(GetDefault<UTankTrackPlacementComponent>()->DownTraceLength);
	int32 Track = 0;
	double Sink = 0.0;
	const auto Bare = [&]()
	{
		FHitResult Hit;
		USceneComponent* Tracks[] = {nullptr, nullptr, nullptr, nullptr};
		for (ABenchTrackedBody* Body : Bodies)
		{
			Params.ClearIgnoredSourceObjects();
			Params.AddIgnoredActor(Body);
			Tracks[0] = Body->FrontLeft;
			Tracks[1] = Body->FrontRight;
			Tracks[2] = Body->BackLeft;
			Tracks[3] = Body->BackRight;
			USceneComponent* const Pivots[] = {Body->Front.Get(), Body->Back.Get(), Body->Right.Get(), Body->Left.Get(), Tracks[Track]};
			for (const USceneComponent* Pivot : Pivots)
			{
				const FVector Start = Pivot->GetComponentLocation();
				if (World->LineTraceSingleByChannel(Hit, Start, Start - FVector(0.0, 0.0, Down), ECC_Visibility, Params))
				{
					Sink += Hit.Location.Z;
				}
			}
		}
	};
	const auto Placement = [&]()
	{
		for (ABenchTrackedBody* Body : Bodies)
		{
			Body->TrackPlacement->TickComponent(FrameSeconds, LEVELTICK_All, nullptr);
		}
	};
	const auto Between = [&]() { Track = (Track + 1) % 4; };
	BenchmarkRatio::MeasureInterleavedPerItemWithBetween(State, "BareTraces", Bare, Tanks * TracesPerTank, "TrackPlacement", Placement,
		Tanks * TracesPerTank, Between);
	benchmark::DoNotOptimize(Sink);
	for (ABenchTrackedBody* Body : Bodies)
	{
		Body->Destroy();
	}
}
BENCHMARK(BM_TrackPlacementFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

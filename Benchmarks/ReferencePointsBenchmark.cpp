// One frame of 100 AIs claiming covers from a registry of 500: each AI asks whether its cover's
// place is taken and claims the cover there, and at the frame's end every claim is given back.
// The other side runs the same scans over plain arrays of locations (free and occupied, a
// removal swapping the last element in). The ratio (registry over plain arrays) shows what the
// registry's weak points and their root locations cost.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "AI/Covers/Cover.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"

#include <benchmark/benchmark.h>

namespace ReferencePointsBenchmarkPrivate
{
// The cover count is a multiple of the AI count, so five frames walk the whole registry and the
// sixth starts again at cover 0. No two AIs of one frame ask for the same cover.
constexpr int32 CoverCount = 500;
constexpr int32 AICount = 100;

// The plain side: locations only, with the registry's matching rules.
struct FPlainRegistry
{
	TArray<FVector> Free;
	TArray<FVector> Occupied;
	TArray<FVector> Requested;
	// Kept squared so that distances compare without a square root: 200 units is 40000, while
	// covers 300 apart give 90000, so a claimed cover does not take its neighbour.
	double MatchRadiusSquared = 200.0 * 200.0;

	static bool Matches(const FVector& A, const FVector& B)
	{
		return FMath::Abs(A.X - B.X) <= 0.0001 && FMath::Abs(A.Y - B.Y) <= 0.0001 && FMath::Abs(A.Z - B.Z) <= 0.0001;
	}

	// Free points are not scanned, only claimed and requested ones, and the radius test ignores
	// height. On the benchmark's grid the queries find nothing, so the AI with index 99 goes
	// through all 99 claims made before it.
	bool IsLocationTaken(const FVector& Location) const
	{
		const auto IsAt = [this, &Location](const FVector& Other)
		{ return Matches(Other, Location) || FMath::Square(Other.X - Location.X) + FMath::Square(Other.Y - Location.Y) <= MatchRadiusSquared; };
		for (const FVector& Point : Occupied)
		{
			if (IsAt(Point))
			{
				return true;
			}
		}
		for (const FVector& Point : Requested)
		{
			if (IsAt(Point))
			{
				return true;
			}
		}
		return false;
	}

	// Returns the claim's index in Occupied, or INDEX_NONE when no free point matches; the
	// location then goes to Requested and counts as taken from there on.
	int32 OccupyPointAtLocation(const FVector& Location)
	{
		for (int32 Index = 0; Index < Free.Num(); ++Index)
		{
			if (Matches(Free[Index], Location))
			{
				// Copied before the removal, because the swap can put another point at Index.
				Occupied.Add(Free[Index]);
				Free.RemoveAtSwap(Index);
				return Occupied.Num() - 1;
			}
		}
		Requested.Add(Location);
		return INDEX_NONE;
	}

	// Requested is left as it is, so a claim that found no free point still shows in the check
	// after the measurement.
	void ReleaseAll()
	{
		Free.Append(Occupied);
		Occupied.Reset();
	}
};

void RegistryFrame(FReferencePointsManager& Registry, const TArray<FVector>& Locations, const TArray<APawn*>& Pawns, int32& Frame, TArray<AReferencePointOnMap*>& Claimed)
{
	Claimed.Reset();
	for (int32 AI = 0; AI < AICount; ++AI)
	{
		const FVector& Location = Locations[(Frame * AICount + AI) % CoverCount];
		benchmark::DoNotOptimize(Registry.IsLocationTaken(Location));
		if (AReferencePointOnMap* Point = Registry.OccupyPointAtLocation(Location, Pawns[AI]))
		{
			Claimed.Add(Point);
		}
	}
	// Points go back only after the last AI has claimed, so the scans meet a growing number of
	// claims.
	for (AReferencePointOnMap* Point : Claimed)
	{
		Registry.ReleaseReferencePoint(Point);
	}
	++Frame;
}

void PlainFrame(FPlainRegistry& Plain, const TArray<FVector>& Locations, int32& Frame)
{
	for (int32 AI = 0; AI < AICount; ++AI)
	{
		const FVector& Location = Locations[(Frame * AICount + AI) % CoverCount];
		benchmark::DoNotOptimize(Plain.IsLocationTaken(Location));
		benchmark::DoNotOptimize(Plain.OccupyPointAtLocation(Location));
	}
	Plain.ReleaseAll();
	++Frame;
}
}

static void BM_CoverClaimsFrame(benchmark::State& State)
{
	using namespace ReferencePointsBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	FCoversManager& Registry = FReferencePointsManager::GetCovers();
	Registry.Reset();
	TArray<AActor*> Spawned;
	TArray<FVector> Locations;
	FPlainRegistry Plain;
	for (int32 Index = 0; Index < CoverCount; ++Index)
	{
		// Twenty-five covers to a row, 300 units apart: index 26 lands at (300, 300, 0).
		const FVector Location(double(Index % 25) * 300.0, double(Index / 25) * 300.0, 0.0);
		ACover* Cover = Cast<ACover>(World->SpawnActor(ACover::StaticClass(), &Location, nullptr));
		Spawned.Add(Cover);
		Locations.Add(Cover->GetActorLocation());
		Plain.Free.Add(Cover->GetActorLocation());
	}
	TArray<APawn*> Pawns;
	for (int32 AI = 0; AI < AICount; ++AI)
	{
		const FVector Location(-1000.0, double(AI) * 100.0, 0.0);
		APawn* Pawn = Cast<APawn>(World->SpawnActor(APawn::StaticClass(), &Location, nullptr));
		Pawns.Add(Pawn);
		Spawned.Add(Pawn);
	}
	// Nothing here registers the covers explicitly, so spawning them must do it. With another
	// count the two sides would scan lists of different lengths.
	if (Registry.FreePoints.Num() != CoverCount)
	{
		State.SkipWithError("the covers did not register");
		return;
	}
	// Each side counts its own frames, so both walk the same sequence of covers however their
	// turns fall.
	int32 RegistryFrameIndex = 0;
	int32 PlainFrameIndex = 0;
	TArray<AReferencePointOnMap*> Claimed;
	BenchmarkRatio::MeasureInterleavedPerItem(
		State, "PlainArrays", [&]() { PlainFrame(Plain, Locations, PlainFrameIndex); }, AICount, "Registry",
		[&]() { RegistryFrame(Registry, Locations, Pawns, RegistryFrameIndex, Claimed); }, AICount);
	// Each frame has to return its claims and leave none unmatched; otherwise the two sides did
	// different work and the ratio means nothing.
	if (!Registry.OccupiedPoints.IsEmpty() || !Registry.RequestedLocations.IsEmpty() || !Plain.Requested.IsEmpty())
	{
		State.SkipWithError("a claim went astray");
	}

	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Registry.Reset();
	Loop.Tick();
}
BENCHMARK(BM_CoverClaimsFrame)->Unit(benchmark::kMicrosecond)->Iterations(400);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

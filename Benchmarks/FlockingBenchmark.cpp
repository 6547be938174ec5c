// One frame of the swarm: each of 100 active drones computes its flocking offset (separation,
// alignment and cohesion under the calm set) over its world's list of active drones. The other side
// runs the same sums over plain arrays of locations and velocities. The ratio (hive over plain
// arrays) shows what the weak list, the drones' roots and their movement's velocity cost; each
// timed frame includes the one pass that resolves the list for the frame.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "Enemies/Drones/Drone.h"
#include "Enemies/Drones/DroneHiveComponent.h"

#include <benchmark/benchmark.h>

namespace FlockingBenchmarkPrivate
{
constexpr int32 DroneCount = 100;
constexpr float MaxSpeed = 600.f;

FVector NormalisedIfLong(const FVector& Vector)
{
	const double SquaredLength = Vector.SizeSquared();
	return SquaredLength > 1e-8 ? Vector / FMath::Sqrt(SquaredLength) : Vector;
}

// The hive's sums, over plain arrays.
FVector PlainOffset(const FDroneHiveParameters& Set, const TArray<FVector>& Locations, const TArray<FVector>& Velocities, int32 Self)
{
	const FVector Here = Locations[Self];
	const bool bAlign = Set.AlignmentWeight > 0.001f;
	const bool bCohere = Set.CohesionWeight > 0.001f;
	FVector VelocitySum = FVector::ZeroVector;
	FVector LocationSum = FVector::ZeroVector;
	FVector AwaySum = FVector::ZeroVector;
	int32 Neighbours = 0;
	int32 TooClose = 0;
	for (int32 Index = 0; Index < Locations.Num(); ++Index)
	{
		const FVector& There = Locations[Index];
		if (There.IsNearlyZero(0.0001))
		{
			continue;
		}
		const float Distance = float(FVector::Dist(Here, There));
		if (!(Distance > 0.f))
		{
			continue;
		}
		if ((bAlign || bCohere) && Distance < Set.NeighbourRadius)
		{
			if (bAlign)
			{
				VelocitySum += Velocities[Index];
			}
			LocationSum += There;
			++Neighbours;
		}
		if (Distance < Set.SeparationDistance)
		{
			AwaySum += NormalisedIfLong(Here - There);
			++TooClose;
		}
	}
	FVector Alignment = FVector::ZeroVector;
	FVector Cohesion = FVector::ZeroVector;
	FVector Separation = FVector::ZeroVector;
	if (Neighbours > 0)
	{
		if (bAlign)
		{
			Alignment = NormalisedIfLong(VelocitySum / double(Neighbours));
		}
		const FVector Centre = LocationSum / double(Neighbours);
		if (bCohere && MaxSpeed != 0.f && Centre != Here)
		{
			Cohesion = NormalisedIfLong(Centre - Here);
		}
	}
	if (TooClose > 0)
	{
		Separation = NormalisedIfLong(AwaySum / double(TooClose));
	}
	return Separation * double(Set.SeparationWeight) + Alignment * double(Set.AlignmentWeight) + Cohesion * double(Set.CohesionWeight);
}
}

static void BM_FlockingFrame(benchmark::State& State)
{
	using namespace FlockingBenchmarkPrivate;
	FEngineLoop& Loop = BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	TArray<ADrone*> Drones;
	TArray<FVector> Locations;
	TArray<FVector> Velocities;
	for (int32 Index = 0; Index < DroneCount; ++Index)
	{
		// A 10 x 10 block 250 apart: each drone has a few within separation and most within reach.
		const FVector Location(double(Index % 10) * 250.0, double(Index / 10) * 250.0, 800.0 + double(Index % 3) * 40.0);
		ADrone* Drone = Cast<ADrone>(World->SpawnActor(ADrone::StaticClass(), &Location, nullptr));
		if (!Drone)
		{
			State.SkipWithError("a drone did not spawn");
			return;
		}
		Drone->MovementComponent->Velocity = FVector(100.0 + double(Index), double(Index % 7) * 20.0, 0.0);
		Drones.Add(Drone);
	}
	if (ADrone::GetActiveDrones(World).Num() != DroneCount)
	{
		State.SkipWithError("the drones did not join the list");
		return;
	}
	for (const TWeakObjectPtr<ADrone>& Listed : ADrone::GetActiveDrones(World))
	{
		Locations.Add(Listed->GetActorLocation());
		Velocities.Add(Listed->GetVelocity());
	}
	const FDroneHiveParameters Set = Drones[0]->DroneHiveComponent->GetCurrentParameters();
	if (!(Set == Drones[0]->DroneHiveComponent->DefaultParameters))
	{
		State.SkipWithError("the hive has no set");
		return;
	}
	// The two sides must agree before they are timed.
	for (int32 Index = 0; Index < DroneCount; ++Index)
	{
		const FVector Hive = Drones[Index]->DroneHiveComponent->CalculateFlockingOffset(MaxSpeed);
		if (!Hive.Equals(PlainOffset(Set, Locations, Velocities, Index), 1e-6) || Hive.IsZero())
		{
			State.SkipWithError("the sides give different offsets");
			return;
		}
	}
	FVector PlainSum = FVector::ZeroVector;
	FVector HiveSum = FVector::ZeroVector;
	// Between timed frames the engine runs a frame (the hive's view of the list is made again in
	// each), and the plain arrays take the drones' places and velocities anew.
	const auto NextFrame = [&]() {
		Loop.Tick();
		Locations.Reset();
		Velocities.Reset();
		for (const TWeakObjectPtr<ADrone>& Listed : ADrone::GetActiveDrones(World))
		{
			Locations.Add(Listed->GetActorLocation());
			Velocities.Add(Listed->GetVelocity());
		}
	};
	BenchmarkRatio::MeasureInterleavedPerItemWithBetween(
		State, "PlainArrays",
		[&]() {
			for (int32 Index = 0; Index < DroneCount; ++Index)
			{
				PlainSum += PlainOffset(Set, Locations, Velocities, Index);
			}
			benchmark::DoNotOptimize(PlainSum);
		},
		DroneCount, "Hive",
		[&]() {
			for (ADrone* Drone : Drones)
			{
				HiveSum += Drone->DroneHiveComponent->CalculateFlockingOffset(MaxSpeed);
			}
			benchmark::DoNotOptimize(HiveSum);
		},
		DroneCount, NextFrame);
	for (ADrone* Drone : Drones)
	{
		Drone->Destroy();
	}
	Loop.Tick();
}
BENCHMARK(BM_FlockingFrame)->Unit(benchmark::kMicrosecond)->Iterations(400);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

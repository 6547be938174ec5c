// Telling the looks of a 200-agent crowd apart (the three clash passes at 100, 200 and 300 units
// over every agent) against spawning those 200 agents, each dressed by the crowd spawner. Each
// iteration times both, in alternating order, on crowds of the same layout; the ratio (clash
// passes over spawning) has a goal of at most 0.1.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CrowdAppearanceBenchmarkTypes.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "Characters/Components/Appearance/CharacterDataAsset.h"
#include "Characters/Components/Appearance/CharacterSetDataAsset.h"
#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "UObject/Package.h"
#include "UObject/PropertyPathHelpers.h"

#include <benchmark/benchmark.h>

// Sets up two groups that share one character set and differ in how long their agents live. The
// Resolved crowd is spawned once and stays for the whole run, so the clash passes work on the same
// agents in each iteration. The Spawned crowd is made and destroyed again in every iteration. Both
// go through SpawnAt and DestroyAgents, which keep the inherited agent list and its count in step.
int32 UCrowdBenchmarkGroup::SpawnAt(const TArray<FVector>& Spots)
{
	for (const FVector& Spot : Spots)
	{
		if (AActor* Agent = SpawnActorAtTransform(Spot, FRotator::ZeroRotator))
		{
			SpawnedGroupActors.Add(Agent);
			++SpawnedActorsCount;
		}
	}
	// The size of the whole list, not of this call: a second call with 200 spots and no
	// DestroyAgents between would return 400. Failed spawns are left out, so a first call can
	// return less than the number of spots.
	return SpawnedGroupActors.Num();
}

void UCrowdBenchmarkGroup::DestroyAgents()
{
	for (const TWeakObjectPtr<AActor>& Agent : SpawnedGroupActors)
	{
		// The list holds weak pointers, so an agent that is already gone gives null here and is
		// skipped.
		if (AActor* Each = Agent.Get())
		{
			Each->Destroy();
		}
	}
	SpawnedGroupActors.Reset();
	SpawnedActorsCount = 0;
}

namespace CrowdAppearanceBenchmarkPrivate
{
constexpr int32 NumAgents = 200;

// A market of 20 by 10 agents, 90 units apart: every agent has neighbours in each range.
TArray<FVector> Spots(double OffsetY)
{
	TArray<FVector> Made;
	for (int32 Index = 0; Index < NumAgents; ++Index)
	{
		// Index 37 is column 17 of row 1: X = 1530, Y = OffsetY + 90.
		Made.Add(FVector(double(Index % 20) * 90.0, OffsetY + double(Index / 20) * 90.0, 100.0));
	}
	return Made;
}

UCrowdBenchmarkGroup* MakeGroup(UWorld* World, UCharacterSetDataAsset* Set, const TCHAR* Prefix)
{
	AActor* Holder = World->SpawnActor(AActor::StaticClass());
	if (!Holder)
	{
		return nullptr;
	}
	UCrowdBenchmarkGroup* Group = NewObject<UCrowdBenchmarkGroup>(Holder);
	Group->SpawnActorClass = ACrowdBenchmarkAgent::StaticClass();
	Group->CharacterDataSet = Set;
	Group->GroupTagPrefix = Prefix;
	Group->bAreAllAgentsInOneGroup = false;
	Group->SingleGroupdAgentsAmount = 5;
	// Registered last, so that registration already sees the settings above.
	Group->RegisterComponent();
	return Group;
}
}

static void BM_CrowdClashPassesAgainstSpawning(benchmark::State& State)
{
	using namespace CrowdAppearanceBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	if (!World || !World->IsGameWorld())
	{
		State.SkipWithError("the engine did not start a game world");
		return;
	}
	UCharacterSetDataAsset* Set = NewObject<UCharacterSetDataAsset>(GetTransientPackage());
	// Rooted because a local pointer does not keep the set from garbage collection.
	Set->AddToRoot();
	for (const TCHAR* Field : {TEXT("RandomBodyData"), TEXT("RandomHeadData"), TEXT("RandomHairData")})
	{
		PropertyPathHelpers::FResolvedPropertyPath Resolved;
		if (!PropertyPathHelpers::ResolvePropertyPath(Set->GetClass(), Set, Field, Resolved))
		{
			State.SkipWithError("the character set has no option lists");
			return;
		}
		// ValuePtr is an untyped address and the cast is unchecked: the named fields must be
		// arrays of UCharacterDataAsset pointers.
		TArray<UCharacterDataAsset*>& Slot = *static_cast<TArray<UCharacterDataAsset*>*>(Resolved.ValuePtr);
		for (int32 Option = 0; Option < 3; ++Option)
		{
			Slot.Add(NewObject<UCharacterDataAsset>(Set));
		}
	}
	UCrowdBenchmarkGroup* Resolved = MakeGroup(World, Set, TEXT("Resolved"));
	UCrowdBenchmarkGroup* Spawned = MakeGroup(World, Set, TEXT("Spawned"));
	// The null tests come first, so SpawnAt only runs on a group that exists. Anything short of
	// 200 agents ends the run, since the per-agent figures divide by NumAgents.
	if (!Resolved || !Spawned || Resolved->SpawnAt(Spots(0.0)) != NumAgents)
	{
		State.SkipWithError("the crowd could not be spawned");
		return;
	}
	// The first crowd ends at Y = 810, which leaves a gap of 4190 units between the crowds.
	const TArray<FVector> SpawnSpots = Spots(5000.0);

	std::vector<double> Ratios;
	std::vector<double> SpawnNs;
	std::vector<double> ClashNs;
	bool bClashFirst = false;
	const auto Spawn = [&]() { Spawned->SpawnAt(SpawnSpots); };
	const auto Clash = [&]()
	{
		Resolved->ResolveAppearanceClashes(Resolved->BlockApperanceInRangeClose);
		Resolved->ResolveAppearanceClashes(Resolved->BlockApperanceInRangeMid);
		Resolved->ResolveAppearanceClashes(Resolved->BlockApperanceInRangeHigh);
	};
	for (auto _ : State)
	{
		double SpawnTime = 0.0;
		double ClashTime = 0.0;
		if (bClashFirst)
		{
			ClashTime = BenchmarkRatio::TimeNs(Clash);
			SpawnTime = BenchmarkRatio::TimeNs(Spawn);
		}
		else
		{
			SpawnTime = BenchmarkRatio::TimeNs(Spawn);
			ClashTime = BenchmarkRatio::TimeNs(Clash);
		}
		bClashFirst = !bClashFirst;
		// The spawned crowd goes outside the timing, so each spawn starts from the same world.
		State.PauseTiming();
		Spawned->DestroyAgents();
		State.ResumeTiming();
		// Each ratio pairs two times from the same iteration: 5 ms of clash passes over 100 ms of
		// spawning gives 0.05. A spawn time of zero gives 0 instead of a division by zero.
		Ratios.push_back(SpawnTime > 0.0 ? ClashTime / SpawnTime : 0.0);
		SpawnNs.push_back(SpawnTime / NumAgents);
		ClashNs.push_back(ClashTime / NumAgents);
	}
	// With no samples, min_element and max_element would return end(), which must not be
	// dereferenced.
	if (!Ratios.empty())
	{
		State.counters["ClashRatioMedian"] = BenchmarkRatio::Median(Ratios);
		State.counters["ClashRatioMin"] = *std::min_element(Ratios.begin(), Ratios.end());
		State.counters["ClashRatioMax"] = *std::max_element(Ratios.begin(), Ratios.end());
		State.counters["SpawnNsPerAgent"] = BenchmarkRatio::Median(SpawnNs);
		State.counters["ClashNsPerAgent"] = BenchmarkRatio::Median(ClashNs);
	}
	// Only this crowd is left, as each iteration already emptied the other.
	Resolved->DestroyAgents();
	Set->RemoveFromRoot();
}
BENCHMARK(BM_CrowdClashPassesAgainstSpawning)->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

// The AI's cover query: 200 candidate points around a querier, among 100 covers of which half are
// held, with a few places reserved, in cover bounds volumes (one linked to the other), and four
// hostiles. The query keeps the free points inside the querier's volumes and far enough from the
// hostiles (its availability, bounds-volume and hostile-distance tests, all filters). The other
// side makes the same checks on the same points in plain loops, with the same registry and volume
// calls. The ratio (query over loops) is what the query framework adds to its tests' work.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CoverQueryBenchmarkTypes.h"

#include "AI/BehaviorTree/EQTest_AvailablePosition.h"
#include "AI/BehaviorTree/EQTest_ReferencePointInBoundsVolume.h"
#include "AI/BehaviorTree/EQTest_ReferencePointMinDistanceToHostile.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverBoundsVolume.h"
#include "AI/LinkableBoundsVolume.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "Components/BoxComponent.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryManager.h"
#include "EnvironmentQuery/EnvQueryRequest.h"
#include "GameFramework/Pawn.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace CoverQueryBenchmarkPrivate
{
constexpr int32 NumPoints = 200;
constexpr int32 NumCovers = 100;
constexpr float KeptFromHostiles = 600.f;

// The query's three checks on the points, written out.
int32 PlainLoops(UWorld* World, const TArray<FVector>& Points, const FVector& QuerierLocation, const TArray<AActor*>& Hostiles, TArray<FVector>& Kept)
{
	Kept.Reset();
	const FCoversManager& Covers = FReferencePointsManager::GetCovers();
	TArray<ALinkableBoundsVolume*> Volumes;
	const bool bVolumesInWorld = Covers.GetBoundsVolumesContaining(World, QuerierLocation, Volumes);
	const bool bAllInVolume = !bVolumesInWorld || Volumes.IsEmpty();
	TArray<FVector> HostileLocations;
	for (const AActor* Hostile : Hostiles)
	{
		HostileLocations.Add(Hostile->GetActorLocation());
	}
	const double KeptSquared = FMath::Square(double(KeptFromHostiles));
	for (const FVector& Point : Points)
	{
		if (Covers.IsLocationTaken(Point))
		{
			continue;
		}
		if (!bAllInVolume && !Volumes.ContainsByPredicate([&Point](const ALinkableBoundsVolume* Volume) { return Volume->EncompassesPoint(Point, 0.f); }))
		{
			continue;
		}
		if (HostileLocations.ContainsByPredicate([&Point, KeptSquared](const FVector& Hostile) { return FVector::DistSquared(Point, Hostile) <= KeptSquared; }))
		{
			continue;
		}
		Kept.Add(Point);
	}
	return Kept.Num();
}
}

static void BM_CoverQuery(benchmark::State& State)
{
	using namespace CoverQueryBenchmarkPrivate;
	BenchmarkEngine::BootEngine();
	UWorld* World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
	UEnvQueryManager* Manager = World ? UEnvQueryManager::GetCurrent(World) : nullptr;
	if (!Manager)
	{
		State.SkipWithError("the engine did not start");
		return;
	}
	FCoversManager& Covers = FReferencePointsManager::GetCovers();
	Covers.Reset();
	TArray<AActor*> Spawned;
	// Covers on a 10 x 10 grid, 300 apart; every other one held, every seventh place also reserved.
	for (int32 Index = 0; Index < NumCovers; ++Index)
	{
		const FVector Location(double(Index % 10) * 300.0 - 1350.0, double(Index / 10) * 300.0 - 1350.0, 0.0);
		ACover* Cover = Cast<ACover>(World->SpawnActor(ACover::StaticClass(), &Location, nullptr));
		Spawned.Add(Cover);
		if (Index % 2 == 0)
		{
			APawn* Holder = Cast<APawn>(World->SpawnActor(APawn::StaticClass(), &Location, nullptr));
			Spawned.Add(Holder);
			Covers.TryOccupyPoint(Cover, Holder);
		}
		if (Index % 7 == 0)
		{
			Covers.RequestedLocations.Add(Location + FVector(150.0, 150.0, 0.0));
		}
	}
	// The querier's volume covers the west half of the grid and is linked to one over the north-east quarter.
	const FVector QuerierLocation(-700.0, 0.0, 50.0);
	ACoverBoundsVolume* West = Cast<ACoverBoundsVolume>(World->SpawnActor(ACoverBoundsVolume::StaticClass(), &QuerierLocation, nullptr));
	const FVector NorthEastCenter(750.0, 750.0, 50.0);
	ACoverBoundsVolume* NorthEast = Cast<ACoverBoundsVolume>(World->SpawnActor(ACoverBoundsVolume::StaticClass(), &NorthEastCenter, nullptr));
	West->GetBrushComponent()->SetBoxExtent(FVector(750.0, 1600.0, 500.0));
	NorthEast->GetBrushComponent()->SetBoxExtent(FVector(750.0, 750.0, 500.0));
	West->LinkedVolumes.Add(NorthEast);
	Spawned.Append({West, NorthEast});
	AActor* Querier = World->SpawnActor(AActor::StaticClass(), &QuerierLocation, nullptr);
	Spawned.Add(Querier);
	UCoverQueryBenchmarkHostiles::Hostiles.Reset();
	for (const FVector& Location : {FVector(1500.0, 0.0, 50.0), FVector(0.0, 1500.0, 50.0), FVector(-1500.0, -1500.0, 50.0), FVector(500.0, -500.0, 50.0)})
	{
		APawn* Hostile = Cast<APawn>(World->SpawnActor(APawn::StaticClass(), &Location, nullptr));
		UCoverQueryBenchmarkHostiles::Hostiles.Add(Hostile);
		Spawned.Add(Hostile);
	}

	// 200 points on two rings round the grid's centre.
	UCoverQueryBenchmarkGenerator* Generator = NewObject<UCoverQueryBenchmarkGenerator>(GetTransientPackage());
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		const double Radius = Index % 2 == 0 ? 600.0 : 1200.0;
		const double Angle = 2.0 * PI * double(Index) / double(NumPoints);
		Generator->Points.Add(FVector(Radius * FMath::Cos(Angle), Radius * FMath::Sin(Angle), 0.0));
	}
	UEQTest_AvailablePosition* Available = NewObject<UEQTest_AvailablePosition>(GetTransientPackage());
	UEQTest_ReferencePointInBoundsVolume* InVolume = NewObject<UEQTest_ReferencePointInBoundsVolume>(GetTransientPackage());
	InVolume->Manager = EReferencePointsManager::COVER;
	InVolume->PostLoad();
	UEQTest_ReferencePointMinDistanceToHostile* FarFromHostiles = NewObject<UEQTest_ReferencePointMinDistanceToHostile>(GetTransientPackage());
	FarFromHostiles->TargetContext = UCoverQueryBenchmarkHostiles::StaticClass();
	FarFromHostiles->FloatValueMin.DefaultValue = KeptFromHostiles;
	for (UEnvQueryTest* Test : TArray<UEnvQueryTest*>{Available, InVolume, FarFromHostiles})
	{
		Test->TestPurpose = EEnvTestPurpose::Filter;
	}
	UEnvQuery* Query = NewObject<UEnvQuery>(GetTransientPackage());
	Query->AddOption(Generator, {Available, InVolume, FarFromHostiles});
	Query->AddToRoot();
	const FEnvQueryRequest Request(Query, Querier);

	// Both sides keep the same points.
	TArray<FVector> PlainKept;
	const int32 PlainCount = PlainLoops(World, Generator->Points, QuerierLocation, UCoverQueryBenchmarkHostiles::Hostiles, PlainKept);
	TArray<FVector> QueryKept;
	if (TSharedPtr<FEnvQueryResult> Result = Manager->RunInstantQuery(Request, EEnvQueryRunMode::AllMatching))
	{
		Result->GetAllAsLocations(QueryKept);
	}
	PlainKept.Sort([](const FVector& A, const FVector& B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
	QueryKept.Sort([](const FVector& A, const FVector& B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
	if (PlainCount == 0 || PlainCount == NumPoints || QueryKept != PlainKept)
	{
		State.SkipWithError("the query and the loops keep different points");
	}
	else
	{
		BenchmarkRatio::MeasureInterleavedPerItem(
			State, "PlainLoops", [&]() { benchmark::DoNotOptimize(PlainLoops(World, Generator->Points, QuerierLocation, UCoverQueryBenchmarkHostiles::Hostiles, PlainKept)); },
			NumPoints, "Query",
			[&]()
			{
				TSharedPtr<FEnvQueryResult> Result = Manager->RunInstantQuery(Request, EEnvQueryRunMode::AllMatching);
				benchmark::DoNotOptimize(Result.Get());
			},
			NumPoints);
		State.counters["PointsKept"] = double(PlainCount);
	}

	Query->RemoveFromRoot();
	UCoverQueryBenchmarkHostiles::Hostiles.Reset();
	for (AActor* Actor : Spawned)
	{
		Actor->Destroy();
	}
	Covers.Reset();
}
BENCHMARK(BM_CoverQuery)->Unit(benchmark::kMicrosecond)->Iterations(2000);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

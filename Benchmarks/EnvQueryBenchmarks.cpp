// An environment query as the AI runs it: 100 points on a circle around the querier, each traced
// from the centre on the navigation mesh and projected onto it, then a trace test keeping the
// points in the querier's sight (pillars hide some). Timed against the world line traces that
// its trace test makes, the same traces with the same parameters, interleaved: what the query
// costs beside its traces is the difference.

#include "BenchmarkEngine.h"
#include "BenchmarkRatio.h"
#include "CollisionQueryParams.h"
#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryManager.h"
#include "EnvironmentQuery/EnvQueryOption.h"
#include "EnvironmentQuery/EnvQueryRequest.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_OnCircle.h"
#include "EnvironmentQuery/Tests/EnvQueryTest_Trace.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavigationData.h"
#include "NavigationSystem.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace EnvQueryBenchmarksPrivate
{
constexpr int32 NumPoints = 100;
constexpr double Radius = 1000.0;
constexpr float ItemHeightOffset = 50.f;

struct FQueryWorld
{
	UWorld* World = nullptr;
	UEnvQueryManager* Manager = nullptr;
	AActor* Querier = nullptr;

	FQueryWorld()
	{
		BenchmarkEngine::BootEngine();
		World = GEngine ? GEngine->GetCurrentPlayWorld() : nullptr;
		UNavigationSystemV1* NavSys = World ? UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World) : nullptr;
		Manager = UEnvQueryManager::GetCurrent(World);
		if (NavSys == nullptr || Manager == nullptr)
		{
			World = nullptr;
			return;
		}
		BenchmarkEngine::SpawnBlock(World, FVector(0.0, 0.0, -10.0), FVector(3000.0, 3000.0, 10.0));
		// Pillars on a ring between the querier and its circle hide some of the points.
		for (int32 Index = 0; Index < 12; ++Index)
		{
			const FVector Center = FVector(600.0, 0.0, 100.0).RotateAngleAxis(30.0 * Index, FVector::UpVector);
			BenchmarkEngine::SpawnBlock(World, Center, FVector(60.0, 60.0, 100.0));
		}
		NavSys->Build();
		const FVector QuerierLocation(0.0, 0.0, 50.0);
		Querier = World->SpawnActor(AActor::StaticClass(), &QuerierLocation, nullptr);
		if (Querier)
		{
			Querier->SetRootComponent(NewObject<USceneComponent>(Querier, TEXT("Root")));
			Querier->GetRootComponent()->SetWorldLocation(QuerierLocation);
			Querier->GetRootComponent()->RegisterComponent();
		}
	}

	UEnvQuery* MakeQuery(bool bTraceCircleOnNavMesh, bool bWithTraceTest = true) const
	{
		UEnvQueryGenerator_OnCircle* Circle = NewObject<UEnvQueryGenerator_OnCircle>(GetTransientPackage());
		Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
		Circle->NumberOfPoints.DefaultValue = NumPoints;
		Circle->CircleRadius.DefaultValue = float(Radius);
		Circle->TraceData.TraceMode = bTraceCircleOnNavMesh ? EEnvQueryTrace::Navigation : EEnvQueryTrace::None;
		UEnvQueryTest_Trace* InSight = NewObject<UEnvQueryTest_Trace>(GetTransientPackage());
		InSight->TestPurpose = EEnvTestPurpose::Filter;
		InSight->BoolValue.DefaultValue = false;
		InSight->ItemHeightOffset.DefaultValue = ItemHeightOffset;
		UEnvQuery* Query = NewObject<UEnvQuery>(GetTransientPackage());
		Query->AddToRoot();
		Query->AddOption(Circle, bWithTraceTest ? TArray<UEnvQueryTest*>{InSight} : TArray<UEnvQueryTest*>{});
		return Query;
	}
};

FQueryWorld& GetQueryWorld()
{
	static FQueryWorld QueryWorld;
	return QueryWorld;
}
}

// Arg: the circle's own navigation traces from the centre (the engine's default) or none.
static void BM_CircleQueryBesideItsTraces(benchmark::State& State)
{
	using namespace EnvQueryBenchmarksPrivate;
	FQueryWorld& QueryWorld = GetQueryWorld();
	if (QueryWorld.World == nullptr || QueryWorld.Querier == nullptr)
	{
		State.SkipWithError("the query world was not created");
		return;
	}
	UEnvQuery* Query = QueryWorld.MakeQuery(State.range(0) != 0);
	const FEnvQueryRequest Request(Query, QueryWorld.Querier);

	// The points the generator makes (projected), from one run without the trace test's filter.
	TSharedPtr<FEnvQueryResult> First = QueryWorld.Manager->RunInstantQuery(Request, EEnvQueryRunMode::AllMatching);
	UEnvQuery* GeneratorOnly = QueryWorld.MakeQuery(State.range(0) != 0, false);
	TSharedPtr<FEnvQueryResult> Generated = QueryWorld.Manager->RunInstantQuery(FEnvQueryRequest(GeneratorOnly, QueryWorld.Querier), EEnvQueryRunMode::AllMatching);
	if (!First || !First->IsSuccessful() || !Generated || !Generated->IsSuccessful())
	{
		State.SkipWithError("the query found nothing");
		return;
	}
	std::vector<FVector> Points;
	for (int32 Index = 0; Index < Generated->Items.Num(); ++Index)
	{
		Points.push_back(Generated->GetItemAsLocation(Index) + FVector(0.0, 0.0, ItemHeightOffset));
	}

	// The trace test's own traces: item to querier, on its channel, ignoring the querier.
	const FVector QuerierLocation = QueryWorld.Querier->GetActorLocation();
	const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery1);
	int32 TracesInSight = 0;
	auto Traces = [&]()
	{
		FCollisionQueryParams Params(SCENE_QUERY_STAT(EnvQueryTrace), false);
		Params.AddIgnoredActor(QueryWorld.Querier);
		int32 InSight = 0;
		for (const FVector& Point : Points)
		{
			InSight += QueryWorld.World->LineTraceTestByChannel(Point, QuerierLocation, Channel, Params) ? 0 : 1;
		}
		TracesInSight = InSight;
		benchmark::DoNotOptimize(InSight);
	};
	int32 QueryInSight = 0;
	auto RunQuery = [&]()
	{
		TSharedPtr<FEnvQueryResult> Result = QueryWorld.Manager->RunInstantQuery(Request, EEnvQueryRunMode::AllMatching);
		QueryInSight = Result ? Result->Items.Num() : -1;
		benchmark::DoNotOptimize(Result);
	};
	BenchmarkRatio::MeasureInterleaved(State, "Traces", Traces, "Query", RunQuery);
	if (TracesInSight != QueryInSight || QueryInSight != First->Items.Num())
	{
		State.SkipWithError("the query and its traces disagree on the points in sight");
		return;
	}
	State.counters["BesideTracesUs"] = (State.counters["QueryNsPerItem"] - State.counters["TracesNsPerItem"]) / 1000.0;
	State.counters["Points"] = double(Points.size());
	State.counters["InSight"] = double(QueryInSight);
}
BENCHMARK(BM_CircleQueryBesideItsTraces)->Arg(1)->Arg(0)->ArgName("CircleNavTrace")->Unit(benchmark::kMicrosecond);

// The same query against every trace and projection it makes: the circle's navigation traces
// from the centre, the projections onto the navigation mesh and the trace test's line traces,
// done one after the other by hand. What is left is the query's own bookkeeping.
static void BM_CircleQueryBesideAllItsNavigationAndTraces(benchmark::State& State)
{
	using namespace EnvQueryBenchmarksPrivate;
	FQueryWorld& QueryWorld = GetQueryWorld();
	UNavigationSystemV1* NavSys = QueryWorld.World ? UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(QueryWorld.World) : nullptr;
	const ANavigationData* NavData = NavSys ? NavSys->GetDefaultNavDataInstance() : nullptr;
	if (QueryWorld.Querier == nullptr || NavData == nullptr)
	{
		State.SkipWithError("the query world was not created");
		return;
	}
	UEnvQuery* Query = QueryWorld.MakeQuery(true);
	const FEnvQueryRequest Request(Query, QueryWorld.Querier);
	const UEnvQueryGenerator_OnCircle* Circle = CastChecked<UEnvQueryGenerator_OnCircle>(Query->Options[0]->Generator);
	const FEnvTraceData& Projection = Circle->ProjectionData;
	const FVector Extent(Projection.ExtentX, Projection.ExtentX, (Projection.ProjectDown + Projection.ProjectUp) * 0.5f);
	const FVector ProjectionOffset(0.0, 0.0, (Projection.ProjectUp - Projection.ProjectDown) * 0.5f);
	const FVector Center = QueryWorld.Querier->GetActorLocation();
	std::vector<FVector> CirclePoints;
	for (int32 Index = 0; Index < NumPoints; ++Index)
	{
		CirclePoints.push_back(Center + FVector(Radius, 0.0, 0.0).RotateAngleAxis(360.0 / NumPoints * Index, FVector::UpVector));
	}
	const ECollisionChannel Channel = UEngineTypes::ConvertToCollisionChannel(TraceTypeQuery1);
	int32 ByHandInSight = 0;
	auto ByHand = [&]()
	{
		const FSharedConstNavQueryFilter Filter = UNavigationQueryFilter::GetQueryFilter(*NavData, QueryWorld.Querier, nullptr);
		FCollisionQueryParams Params(SCENE_QUERY_STAT(EnvQueryTrace), false);
		Params.AddIgnoredActor(QueryWorld.Querier);
		int32 InSight = 0;
		for (const FVector& Point : CirclePoints)
		{
			FVector Reached = Point;
			FVector Hit;
			if (NavData->Raycast(Center, Point, Hit, Filter, QueryWorld.Querier))
			{
				Reached = Hit;
			}
			FNavLocation Projected;
			if (NavSys->ProjectPointToNavigation(Reached + ProjectionOffset, Projected, Extent, NavData, Filter))
			{
				const FVector ItemLocation = Projected.Location + FVector(0.0, 0.0, ItemHeightOffset);
				InSight += QueryWorld.World->LineTraceTestByChannel(ItemLocation, Center, Channel, Params) ? 0 : 1;
			}
		}
		ByHandInSight = InSight;
		benchmark::DoNotOptimize(InSight);
	};
	int32 QueryInSight = 0;
	auto RunQuery = [&]()
	{
		TSharedPtr<FEnvQueryResult> Result = QueryWorld.Manager->RunInstantQuery(Request, EEnvQueryRunMode::AllMatching);
		QueryInSight = Result ? Result->Items.Num() : -1;
		benchmark::DoNotOptimize(Result);
	};
	BenchmarkRatio::MeasureInterleaved(State, "ByHand", ByHand, "Query", RunQuery);
	if (ByHandInSight != QueryInSight)
	{
		State.SkipWithError("the query and the hand-made steps disagree on the points in sight");
		return;
	}
	State.counters["BesideAllUs"] = (State.counters["QueryNsPerItem"] - State.counters["ByHandNsPerItem"]) / 1000.0;
}
BENCHMARK(BM_CircleQueryBesideAllItsNavigationAndTraces)->Unit(benchmark::kMicrosecond);

int main(int ArgC, char** ArgV)
{
	return BenchmarkEngine::RunBenchmarks(ArgC, ArgV);
}

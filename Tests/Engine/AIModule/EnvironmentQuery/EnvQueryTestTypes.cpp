/*
 * Supplies the actors and query nodes that environment query tests are assembled from. Items come
 * from a fixed point list or from the marker actors found in the query's world, and the same
 * marker search also serves as a context. The two tests walk the items through the instance's
 * iterator and hand raw numbers to SetScore. The data provider copies a value off the querier so
 * that a query can bind to it.
 */
#include "EnvQueryTestTypes.h"

#include "Components/BoxComponent.h"
#include "EngineUtils.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"
#include "Components/SceneComponent.h"

AEQSTestBlock::AEQSTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(50.0));
	Box->SetCollisionProfileName(TEXT("BlockAll"));
	SetRootComponent(Box);
}

AEQSTestMarker::AEQSTestMarker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(20.0, 20.0, 100.0));
	Box->SetCollisionProfileName(TEXT("BlockAll"));
	SetRootComponent(Box);
}

AEQSTestQuerier::AEQSTestQuerier(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

void UEQSTestGenerator_Points::GenerateItems(FEnvQueryInstance& QueryInstance) const
{
	TArray<FNavLocation> NavPoints;
	for (const FVector& Point : Points)
	{
		NavPoints.Add(FNavLocation(Point));
	}
	// Projection comes before storing because it may move points or drop those that miss the
	// navigation.
	ProjectAndFilterNavPoints(NavPoints, QueryInstance);
	StoreNavPoints(NavPoints, QueryInstance);
}

UEQSTestGenerator_Markers::UEQSTestGenerator_Markers()
{
	// Must match the type GenerateItems passes to AddItemData, since the instance lays out its
	// item memory by this class.
	ItemType = UEnvQueryItemType_Actor::StaticClass();
}

void UEQSTestGenerator_Markers::GenerateItems(FEnvQueryInstance& QueryInstance) const
{
	for (TActorIterator<AEQSTestMarker> It(QueryInstance.GetWorld()); It; ++It)
	{
		QueryInstance.AddItemData<UEnvQueryItemType_Actor>(*It);
	}
}

void UEQSTestContext_Markers::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	TArray<AActor*> Markers;
	for (TActorIterator<AEQSTestMarker> It(QueryInstance.GetWorld()); It; ++It)
	{
		Markers.Add(*It);
	}
	UEnvQueryItemType_Actor::SetContextHelper(ContextData, Markers);
}

void UEQSTest_Coordinate::RunTest(FEnvQueryInstance& QueryInstance) const
{
	UObject* QueryOwner = QueryInstance.Owner.Get();
	// The limits may come from a data provider, so both are bound to this query's owner before the
	// loop reads them.
	FloatValueMin.BindData(QueryOwner, QueryInstance.QueryID);
	FloatValueMax.BindData(QueryOwner, QueryInstance.QueryID);
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const FVector Location = GetItemLocation(QueryInstance, It.GetIndex());
		// The skip looks at X even when bUseY scores Y. Such an item gets no SetScore call, which
		// is not the same as a score of zero.
		if (Location.X < SkipBelowX)
		{
			continue;
		}
		It.SetScore(TestPurpose, FilterType, float(bUseY ? Location.Y : Location.X), FloatValueMin.GetValue(), FloatValueMax.GetValue());
	}
}

void UEQSTest_Coordinate::PostLoad()
{
	Super::PostLoad();
	bWasPostLoaded = true;
}

UEQSTest_Distance::UEQSTest_Distance()
{
	Context = UEnvQueryContext_Querier::StaticClass();
}

void UEQSTest_Distance::RunTest(FEnvQueryInstance& QueryInstance) const
{
	TArray<FVector> ContextLocations;
	if (!QueryInstance.PrepareContext(Context, ContextLocations))
	{
		return;
	}
	for (FEnvQueryInstance::ItemIterator It(this, QueryInstance); It; ++It)
	{
		const FVector Location = GetItemLocation(QueryInstance, It.GetIndex());
		// One score per context location. Height is ignored: an item 300 away in X and 400 in Y
		// scores 500 at any Z.
		for (const FVector& ContextLocation : ContextLocations)
		{
			It.SetScore(TestPurpose, FilterType, float(FVector::Dist2D(Location, ContextLocation)), FloatValueMin.GetValue(), FloatValueMax.GetValue());
		}
	}
}

void UEQSTestDataProvider_QuerierRadius::BindData(const UObject& Owner, int32 /*RequestId*/)
{
	// An owner of another class gives 0 rather than leaving the value of an earlier bind.
	const AEQSTestQuerier* Querier = Cast<AEQSTestQuerier>(&Owner);
	FloatValue = Querier ? Querier->SearchRadius : 0.f;
}

#pragma once

// Pieces the query tests build their queries and maps from: solid blocks, marker actors, a
// querier with a tunable radius, a generator of fixed points, a generator of the markers, a float
// test on an item's coordinate, a distance test against a context, a context of the markers and
// a data provider that reads the querier.

#include "CoreMinimal.h"
#include "DataProviders/AIDataProvider.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryTest.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"
#include "GameFramework/Actor.h"

#include "EnvQueryTestTypes.generated.h"

class UBoxComponent;

// A solid box: floors and walls of the test maps.
UCLASS()
class AEQSTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AEQSTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A small solid post the marker context and generator find.
UCLASS()
class AEQSTestMarker : public AActor
{
	GENERATED_BODY()

public:
	AEQSTestMarker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A querier whose radius a data provider reads.
UCLASS()
class AEQSTestQuerier : public AActor
{
	GENERATED_BODY()

public:
	AEQSTestQuerier(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	float SearchRadius = 0.f;
};

// The points it is given, projected as its settings say.
UCLASS()
class UEQSTestGenerator_Points : public UEnvQueryGenerator_ProjectedPoints
{
	GENERATED_BODY()

public:
	void GenerateItems(FEnvQueryInstance& QueryInstance) const override;

	UPROPERTY(EditAnywhere, Category = Generator)
	TArray<FVector> Points;
};

// Every marker actor of the world, as actor items.
UCLASS()
class UEQSTestGenerator_Markers : public UEnvQueryGenerator
{
	GENERATED_BODY()

public:
	UEQSTestGenerator_Markers();
	void GenerateItems(FEnvQueryInstance& QueryInstance) const override;
};

// Every marker actor of the world.
UCLASS()
class UEQSTestContext_Markers : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;
};

// Raw value: the item's X (or Y) coordinate; items whose X is below SkipBelowX get no answer.
UCLASS()
class UEQSTest_Coordinate : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	void RunTest(FEnvQueryInstance& QueryInstance) const override;
	void PostLoad() override;

	UPROPERTY(EditAnywhere, Category = Test)
	bool bUseY = false;

	// Set by PostLoad (a test loaded from a file).
	bool bWasPostLoaded = false;

	UPROPERTY(EditAnywhere, Category = Test)
	float SkipBelowX = -1.0e9f;
};

// Raw value per location of Context: its distance to the item.
UCLASS()
class UEQSTest_Distance : public UEnvQueryTest
{
	GENERATED_BODY()

public:
	UEQSTest_Distance();
	void RunTest(FEnvQueryInstance& QueryInstance) const override;

	UPROPERTY(EditAnywhere, Category = Test)
	TSubclassOf<UEnvQueryContext> Context;
};

// Reads the querier's SearchRadius.
UCLASS(EditInlineNew)
class UEQSTestDataProvider_QuerierRadius : public UAIDataProvider
{
	GENERATED_BODY()

public:
	void BindData(const UObject& Owner, int32 RequestId) override;

	UPROPERTY()
	float FloatValue = 0.f;
};

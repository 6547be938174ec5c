#pragma once

// Pieces the point queries of the reference-point suites are made of: generators of the actors
// or points a test hands them, and contexts of the actors or points a test names.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "GameFramework/Actor.h"

#include "QueryTestTypes.generated.h"

// The given actors, in order, as actor items.
UCLASS()
class UQueryTestGenerator_Actors : public UEnvQueryGenerator
{
	GENERATED_BODY()

public:
	UQueryTestGenerator_Actors();
	void GenerateItems(FEnvQueryInstance& QueryInstance) const override;

	UPROPERTY()
	TArray<TObjectPtr<AActor>> Actors;
};

// The given points, in order, as point items.
UCLASS()
class UQueryTestGenerator_Points : public UEnvQueryGenerator
{
	GENERATED_BODY()

public:
	UQueryTestGenerator_Points();
	void GenerateItems(FEnvQueryInstance& QueryInstance) const override;

	UPROPERTY()
	TArray<FVector> Points;
};

// The actors a test named (null entries kept); none when it named none.
UCLASS()
class UQueryTestContext_Actors : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;

	// Read by every query; the test that fills it empties it again.
	static TArray<AActor*> Given;
};

// The points a test named; none when it named none.
UCLASS()
class UQueryTestContext_Points : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const override;

	static TArray<FVector> Given;
};

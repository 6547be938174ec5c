#pragma once

// The cover query benchmark's generator and context: the candidate points it is given, and the
// hostiles it is given, so both sides of the benchmark look at exactly the same places.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryContext.h"
#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"
#include "GameFramework/Actor.h"

#include "CoverQueryBenchmarkTypes.generated.h"

UCLASS()
class UCoverQueryBenchmarkGenerator : public UEnvQueryGenerator
{
	GENERATED_BODY()

public:
	UCoverQueryBenchmarkGenerator() { ItemType = UEnvQueryItemType_Point::StaticClass(); }

	void GenerateItems(FEnvQueryInstance& QueryInstance) const override
	{
		QueryInstance.ReserveItemData(Points.Num());
		for (const FVector& Point : Points)
		{
			QueryInstance.AddItemData<UEnvQueryItemType_Point>(FNavLocation(Point));
		}
	}

	UPROPERTY()
	TArray<FVector> Points;
};

UCLASS()
class UCoverQueryBenchmarkHostiles : public UEnvQueryContext
{
	GENERATED_BODY()

public:
	void ProvideContext(FEnvQueryInstance& /*QueryInstance*/, FEnvQueryContextData& ContextData) const override
	{
		UEnvQueryItemType_Actor::SetContextHelper(ContextData, Hostiles);
	}

	static inline TArray<AActor*> Hostiles;
};

#pragma once

// Generators of points that are projected before they become items: onto the navigation mesh
// (the default) or down onto the world's geometry. A point that cannot be projected is dropped.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryGenerator.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "NavMesh/NavLocation.h"

#include "EnvQueryGenerator_ProjectedPoints.generated.h"

UCLASS(Abstract)
class UEnvQueryGenerator_ProjectedPoints : public UEnvQueryGenerator
{
	GENERATED_BODY()

public:
	UEnvQueryGenerator_ProjectedPoints();

	// Moves every point onto what ProjectionData says and removes those that land nowhere.
	virtual void ProjectAndFilterNavPoints(TArray<FNavLocation>& Points, FEnvQueryInstance& QueryInstance) const;
	// Adds the points as the query's items.
	virtual void StoreNavPoints(const TArray<FNavLocation>& Points, FEnvQueryInstance& QueryInstance) const;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FEnvTraceData ProjectionData;
};

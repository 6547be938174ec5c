#pragma once

// Points along rays that fan out in a cone in front of each actor of a context: the rays are
// AngleStep degrees apart within ConeDegrees, each holding a point every AlignedPointsDistance up
// to Range.

#include "CoreMinimal.h"
#include "DataProviders/AIDataProvider.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"

#include "EnvQueryGenerator_Cone.generated.h"

class UEnvQueryContext;

UCLASS()
class UEnvQueryGenerator_Cone : public UEnvQueryGenerator_ProjectedPoints
{
	GENERATED_BODY()

public:
	UEnvQueryGenerator_Cone();

	void GenerateItems(FEnvQueryInstance& QueryInstance) const override;
	FText GetDescriptionTitle() const override;
	FText GetDescriptionDetails() const override;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderFloatValue AlignedPointsDistance;

	// The whole opening of the cone, in degrees.
	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderFloatValue ConeDegrees;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderFloatValue AngleStep;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderFloatValue Range;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	TSubclassOf<UEnvQueryContext> CenterActor;

	// The actor's own location joins the points.
	UPROPERTY(EditDefaultsOnly, Category = Generator)
	bool bIncludeContextLocation = false;

protected:
	// The points of one cone around Axis (horizontal rays about the up axis), appended to OutPoints.
	static void AddConePoints(const FVector& Origin, const FVector& Axis, float ConeAngle, float Step, int32 PointsPerRay, float PointDistance,
		TArray<FNavLocation>& OutPoints);
};

#pragma once

// Points on a circle (or an arc) around each location of a context. Each point is traced from
// the centre (on the navigation mesh by default), so a wall or a mesh edge pulls it in, and then
// projected as every projected-points generator does.

#include "CoreMinimal.h"
#include "DataProviders/AIDataProvider.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_ProjectedPoints.h"

#include "EnvQueryGenerator_OnCircle.generated.h"

class AActor;
class UEnvQueryContext;

UENUM()
enum class EPointOnCircleSpacingMethod : uint8
{
	// As many points as SpaceBetween (along the arc) allows.
	BySpaceBetween,
	// NumberOfPoints points.
	ByNumberOfPoints,
};

UCLASS()
class UEnvQueryGenerator_OnCircle : public UEnvQueryGenerator_ProjectedPoints
{
	GENERATED_BODY()

public:
	UEnvQueryGenerator_OnCircle();

	void GenerateItems(FEnvQueryInstance& QueryInstance) const override;
	FText GetDescriptionTitle() const override;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderFloatValue CircleRadius;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	EPointOnCircleSpacingMethod PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::BySpaceBetween;

	// Distance between points along the arc.
	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderFloatValue SpaceBetween;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderIntValue NumberOfPoints;

	// With bDefineArc, the arc is centred on this direction.
	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FEnvDirection ArcDirection;

	// Degrees of the arc; only with bDefineArc (otherwise the whole circle).
	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderFloatValue ArcAngle;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	bool bDefineArc = false;

	// The points follow each other clockwise (by falling angle) instead of anticlockwise.
	UPROPERTY(EditDefaultsOnly, Category = Generator)
	bool bClockwise = false;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	TSubclassOf<UEnvQueryContext> CircleCenter;

	// The centre's actors do not stop the traces towards the points.
	UPROPERTY(EditDefaultsOnly, Category = Generator)
	bool bIgnoreAnyContextActorsWhenGeneratingCircle = false;

	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FAIDataProviderFloatValue CircleCenterZOffset;

	// How each point is traced from the centre.
	UPROPERTY(EditDefaultsOnly, Category = Generator)
	FEnvTraceData TraceData;

protected:
	// The arc's middle direction (world X without one).
	FVector CalcDirection(FEnvQueryInstance& QueryInstance) const;

	// The points of one circle: CenterLocation plus StartVector (its length is the radius) turned
	// about the up axis by i * AngleStep for i below NumPoints, traced from the centre ignoring
	// IgnoredActors, projected and stored.
	void GenerateItemsForCircle(const FVector& CenterLocation, const FVector& StartVector, const TArray<AActor*>& IgnoredActors, int32 NumPoints,
		float AngleStep, FEnvQueryInstance& QueryInstance) const;
};

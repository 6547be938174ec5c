#pragma once

// FRandomPointsWaypointParameters: the random patrol a route's last waypoint hands its pawn. A
// value of -1 keeps the controller's own.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"

#include "RandomPointsWaypointParameters.generated.h"

USTRUCT(BlueprintType)
struct FRandomPointsWaypointParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float LocationTimeMin = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float LocationTimeMax = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float Radius = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EBooleanWithDefault ShouldMoveSmoothly = EBooleanWithDefault::VE_default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float AcceptanceRadius = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float MinimalRadiusInRandomCircle = -1.f;
};

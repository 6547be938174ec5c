#pragma once

// UMagnetismCameraModifier: pulls the view towards a target under the crosshair and slows it down over one.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "MagnetismCameraModifier.generated.h"

UCLASS(Blueprintable)
class UMagnetismCameraModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	UMagnetismCameraModifier();

	UPROPERTY(BlueprintReadWrite, Category = "Magnetism")
	float SnapStartTreshold = 0.0f;

	UPROPERTY(BlueprintReadWrite, Category = "Magnetism")
	float SnapSpeed = 0.0f;

	UPROPERTY(BlueprintReadWrite, Category = "Magnetism")
	float MaxMagnetismSlowdown = 0.0f;

	UPROPERTY(BlueprintReadWrite, Category = "Magnetism")
	float MaxMagnetismAcceleration = 0.0f;
};

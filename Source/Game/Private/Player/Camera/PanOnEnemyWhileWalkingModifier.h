#pragma once

// UPanOnEnemyWhileWalkingModifier: while walking with a gamepad, pans the view gently towards an enemy near the crosshair.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "PanOnEnemyWhileWalkingModifier.generated.h"

UCLASS(Blueprintable)
class UPanOnEnemyWhileWalkingModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	UPanOnEnemyWhileWalkingModifier();

	UPROPERTY(BlueprintReadWrite, Category = "AimAssist")
	float PanWalkingAimAssistScale = 0.0f;

	UPROPERTY(BlueprintReadWrite, Category = "AimAssist")
	float PanActivationTreshold = 0.0f;
};

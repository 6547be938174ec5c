#pragma once

// FAimAssistSettings: how the camera snaps towards a target under the crosshair.

#include "CoreMinimal.h"

#include "AimAssistSettings.generated.h"

USTRUCT(BlueprintType)
struct FAimAssistSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float SnapSpeed = 5.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float SnapTime = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float SnapStartTreshold = 0.003f;
};

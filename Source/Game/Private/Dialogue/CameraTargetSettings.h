#pragma once

// FCameraTargetSettings: how a dialogue camera keeps its speaker in frame.

#include "CoreMinimal.h"

#include "CameraTargetSettings.generated.h"

USTRUCT(BlueprintType)
struct FCameraTargetSettings
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Camera")
	bool bEnableLookAtTracking = false;

	// The camera turns to its target at once when it is given one.
	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Camera")
	bool bShouldStartWithCorrectRotation = true;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Camera")
	float LookAtTrackingInterpSpeed = 0.f;

	// Degrees the target may drift off the camera's axis before it turns.
	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Camera")
	float InterpolationTriggerThreshold = 5.0f;

	// Added to the target's aim point, in the target's frame.
	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Camera")
	FVector RelativeOffset = FVector::ZeroVector;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Camera")
	bool bAllowRoll = false;

	UPROPERTY(EditDefaultsOnly, Category = "Dialogue|Camera")
	bool bDrawDebugLookAtTrackingPosition = false;
};

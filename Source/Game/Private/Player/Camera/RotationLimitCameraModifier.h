#pragma once

// URotationLimitCameraModifier: holds the view within a yaw and pitch range, around a fixed rotation or relative to a moving component.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "RotationLimitCameraModifier.generated.h"

class USceneComponent;

UCLASS(Blueprintable)
class URotationLimitCameraModifier : public UCameraModifier
{
	GENERATED_BODY()

public:
	URotationLimitCameraModifier();

	// Limits the view to CenterRotation +- the limits, blending in over BlendTime seconds.
	UFUNCTION(BlueprintCallable, Category = "RotationLimit")
	void LimitRotation(FRotator CenterRotation, float YawLimit, float PitchLimit, float BlendTime);

	// The same around the rotation of Component, following it as it turns.
	UFUNCTION(BlueprintCallable, Category = "RotationLimit")
	void LimitRotationWithComponent(USceneComponent* Component, float YawLimit, float PitchLimit, float BlendTime);

	UFUNCTION(BlueprintCallable, Category = "RotationLimit")
	void Stop();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "RotationLimit")
	bool IsLimiting() const { return bLimiting; }

	FRotator GetCenterRotation() const { return CenterRotation; }
	USceneComponent* GetLimitComponent() const { return LimitComponent.Get(); }
	float GetYawLimit() const { return YawLimit; }
	float GetPitchLimit() const { return PitchLimit; }
	float GetBlendTime() const { return BlendTime; }

private:
	bool bLimiting = false;
	FRotator CenterRotation = FRotator::ZeroRotator;
	TWeakObjectPtr<USceneComponent> LimitComponent;
	float YawLimit = 0.0f;
	float PitchLimit = 0.0f;
	float BlendTime = 0.0f;
};

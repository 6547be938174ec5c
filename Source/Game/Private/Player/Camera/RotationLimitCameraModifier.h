#pragma once

// URotationLimitCameraModifier: for scripted moments, keeps the view within yaw and pitch limits
// around a rotation or around a followed component; the limits close in from free look over the
// blend time. While it limits, the modifiers after it leave the view alone.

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

	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;

	// Limits the view around LookingRotation; a blend time that is not positive limits at once.
	UFUNCTION(BlueprintCallable, Category = "RotationLimit")
	void LimitRotation(const FRotator& LookingRotation, float YawLimit, float PitchLimit, float BlendTime);

	// The same around ComponentToFollow, the view's base swinging over to it in the blend time.
	UFUNCTION(BlueprintCallable, Category = "RotationLimit")
	void LimitRotationWithComponent(USceneComponent* ComponentToFollow, float YawLimit, float PitchLimit, float BlendTime);

	UFUNCTION(BlueprintCallable, Category = "RotationLimit")
	void Stop();

	bool bIsLimiting = false;
	float YawLimit = 0.0f;
	float PitchLimit = 0.0f;
	float BlendTime = 0.0f;
	float BlendElapsed = 0.0f;
	// The player's look within the limits, added to the base.
	FRotator ViewOffset = FRotator::ZeroRotator;

	UPROPERTY(Transient)
	TObjectPtr<USceneComponent> Component;

	FRotator BaseRotation = FRotator::ZeroRotator;
};

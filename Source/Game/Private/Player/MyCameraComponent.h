#pragma once

// UMyCameraComponent: the player's camera. Its field of view is the user's base plus a widening
// the movement adds while sprinting; aiming zooms from the base and ignores the widening.

#include "CoreMinimal.h"
#include "Camera/CameraComponent.h"

#include "MyCameraComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Camera", meta = (BlueprintSpawnableComponent))
class UMyCameraComponent : public UCameraComponent
{
	GENERATED_BODY()

public:
	UMyCameraComponent();

	// Sets the base as well, so a later widening adds to the value set here.
	void SetFieldOfView(float InFieldOfView) override;

	// Stores the widening; applied on top of the base unless aiming ignores it.
	UFUNCTION(BlueprintCallable, Category = "Camera")
	void SetAdditionalMovementFOV(float Value);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	float AdditionalMovementFOV = 0.0f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Camera")
	float BaseFov = 0.0f;

	UPROPERTY(VisibleAnywhere, BlueprintReadWrite, Category = "Camera")
	bool bIsAdditionalFOVIgnored = false;
};

#pragma once

// UFramerateIndependentRotation: a gamepad's look input is gathered per frame, so it is scaled
// by the frame time (against 60 frames per second) to turn the same at any frame rate; the
// mouse already is.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "FramerateIndependentRotation.generated.h"

UCLASS(Blueprintable)
class UFramerateIndependentRotation : public UCameraModifier
{
	GENERATED_BODY()

public:
	UFramerateIndependentRotation();

	bool ProcessViewRotation(AActor* ViewTarget, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot) override;
};

#pragma once

// UFramerateIndependentRotation: keeps the look rotation the same whatever the frame rate.

#include "CoreMinimal.h"
#include "Camera/CameraModifier.h"

#include "FramerateIndependentRotation.generated.h"

UCLASS(Blueprintable)
class UFramerateIndependentRotation : public UCameraModifier
{
	GENERATED_BODY()

public:
	UFramerateIndependentRotation();
};

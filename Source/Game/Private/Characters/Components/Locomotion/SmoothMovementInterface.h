#pragma once

// ISmoothMovementInterface: a movement component that an AI's smooth movement can slow down. The
// smooth movement sends a speed multiplier every frame it runs (1 means no slowing); how it
// reaches the speed is the movement component's own business.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "SmoothMovementInterface.generated.h"

UINTERFACE(MinimalAPI, meta = (CannotImplementInterfaceInBlueprint))
class USmoothMovementInterface : public UInterface
{
	GENERATED_BODY()
};

class ISmoothMovementInterface
{
	GENERATED_BODY()

public:
	virtual void SetSmoothMovementSpeedMultiplier(float Multiplier) = 0;
	virtual float GetSmoothMovementSpeedMultiplier() const = 0;
};

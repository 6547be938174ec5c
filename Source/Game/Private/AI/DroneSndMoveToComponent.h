#pragma once

// UDroneSndMoveToComponent: the drones' secondary move-to: a drone orients to its movement only
// while it is calm, never once it fights.

#include "CoreMinimal.h"
#include "AI/AISndMoveToComponent.h"

#include "DroneSndMoveToComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UDroneSndMoveToComponent : public UAISndMoveToComponent
{
	GENERATED_BODY()

public:
	bool AdjustOrientRotationToMovement(bool bValue) const override;
};

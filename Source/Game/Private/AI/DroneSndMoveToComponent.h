#pragma once

// UDroneSndMoveToComponent: the drones' secondary move-to; the drone controllers put it in place
// of the base one. Its own moves come with the drones.

#include "CoreMinimal.h"
#include "AI/AISndMoveToComponent.h"

#include "DroneSndMoveToComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UDroneSndMoveToComponent : public UAISndMoveToComponent
{
	GENERATED_BODY()
};

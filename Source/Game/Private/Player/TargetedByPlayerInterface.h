#pragma once

// ITargetedByPlayerInterface: actors that react to being under the player's crosshair. The player
// controller tells them once when they become the look-at target and once when they stop being it.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "TargetedByPlayerInterface.generated.h"

UINTERFACE(BlueprintType)
class UTargetedByPlayerInterface : public UInterface
{
	GENERATED_BODY()
};

class ITargetedByPlayerInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Targeting")
	void StartBeingTargetedByPlayer();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Targeting")
	void StopBeingTargetedByPlayer();
};

#pragma once

// IFlashlightActorInterface: the light actor of the player's flashlight; it switches its own light
// when the flashlight tells it to.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "FlashlightActorInterface.generated.h"

UINTERFACE(BlueprintType)
class UFlashlightActorInterface : public UInterface
{
	GENERATED_BODY()
};

class IFlashlightActorInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Flashlight")
	void OnFlashlightActivate(bool bOn);
};

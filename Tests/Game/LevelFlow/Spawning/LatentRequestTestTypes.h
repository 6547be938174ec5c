#pragma once

// Types of the latent request suite: a listener that counts how often a request's output pin
// fired.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "LatentRequestTestTypes.generated.h"

UCLASS()
class ULatentRequestPin : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void Fired() { ++Count; }

	int32 Count = 0;
};

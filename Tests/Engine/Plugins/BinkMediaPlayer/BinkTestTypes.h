#pragma once

// Counts the video ends a player raises.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "BinkTestTypes.generated.h"

UCLASS()
class UBinkTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleReachedEnd() { ++Ends; }

	int32 Ends = 0;
};

#pragma once

// What every effect template has: how long one run lasts and whether it loops.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "FXSystemAsset.generated.h"

UCLASS(Abstract)
class UFXSystemAsset : public UObject
{
	GENERATED_BODY()

public:
	// Seconds from activation until the last particle is gone (ignored while looping).
	UPROPERTY(EditAnywhere, Category = "Effect")
	float Duration = 1.0f;

	// Plays until deactivated.
	UPROPERTY(EditAnywhere, Category = "Effect")
	bool bLooping = false;

	float GetDuration() const { return Duration; }
	bool IsLooping() const { return bLooping; }
};

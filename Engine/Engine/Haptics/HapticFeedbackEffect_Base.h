#pragma once

// UHapticFeedbackEffect_Base: a vibration asset for a motion controller. Nothing vibrates on this
// machine; what the game relies on is how long one play lasts.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "HapticFeedbackEffect_Base.generated.h"

UCLASS(BlueprintType)
class UHapticFeedbackEffect_Base : public UObject
{
	GENERATED_BODY()

public:
	// Length of one play, in seconds.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "HapticFeedbackEffect")
	float Duration = 0.f;

	virtual float GetDuration() const { return Duration; }
};

#pragma once

// UForceFeedbackEffect: a rumble asset. There is no pad to drive here, so the effect only carries
// its duration; controllers record what they were asked to play.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ForceFeedbackEffect.generated.h"

UCLASS(BlueprintType)
class UForceFeedbackEffect : public UObject
{
	GENERATED_BODY()

public:
	// Length of one play of the effect, in seconds.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ForceFeedbackEffect")
	float Duration = 0.f;

	float GetDuration() const { return Duration; }
};

/*
 * Plain options passed along with an effect. The defaults describe an untagged effect that plays
 * once, follows time dilation and does not play while the game is paused.
 */
#pragma once

// FForceFeedbackParameters: how a force-feedback effect is played.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "ForceFeedbackParameters.generated.h"

USTRUCT(BlueprintType)
struct FForceFeedbackParameters
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "Force Feedback")
	FName Tag = NAME_None;

	UPROPERTY(BlueprintReadWrite, Category = "Force Feedback")
	bool bLooping = false;

	UPROPERTY(BlueprintReadWrite, Category = "Force Feedback")
	bool bIgnoreTimeDilation = false;

	UPROPERTY(BlueprintReadWrite, Category = "Force Feedback")
	bool bPlayWhilePaused = false;
};

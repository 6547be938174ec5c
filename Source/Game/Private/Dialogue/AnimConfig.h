/*
 * Plain settings for one slot animation, edited on class defaults or assets rather than on placed
 * instances.
 */
#pragma once

// FAnimConfig: an animation a staged dialogue plays on a slot, with its blends.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"

#include "AnimConfig.generated.h"

class UAnimSequence;

USTRUCT(BlueprintType)
struct FAnimConfig
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = "Animation")
	FName AnimSlotName;

	// As a reflected property, the pointer is visible to garbage collection.
	UPROPERTY(EditDefaultsOnly, Category = "Animation")
	TObjectPtr<UAnimSequence> AnimToPlay;

	UPROPERTY(EditDefaultsOnly, Category = "Animation")
	float BlendInTime = 0.25f;

	UPROPERTY(EditDefaultsOnly, Category = "Animation")
	float BlendOutTime = 0.25f;

	UPROPERTY(EditDefaultsOnly, Category = "Animation")
	float PlayRate = 1.0f;

	UPROPERTY(EditDefaultsOnly, Category = "Animation")
	int32 LoopCount = 1;

	// For an Unreal montage, a negative trigger time makes the blend-out finish as the animation
	// ends.
	UPROPERTY(EditDefaultsOnly, Category = "Animation")
	float BlendOutTriggerTime = -1.0f;

	UPROPERTY(EditDefaultsOnly, Category = "Animation")
	float TimeToStartMontageAt = 0.f;
};

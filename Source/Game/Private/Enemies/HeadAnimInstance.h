#pragma once

// UHeadAnimInstance: the anim instance of a character's head mesh: blinking and the face's
// montages. A dialogue's face animation stops the blinking while it plays.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"

#include "HeadAnimInstance.generated.h"

UCLASS(Blueprintable)
class UHeadAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Animation")
	void DisableBlinking();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Animation")
	void EnableBlinking();

	UPROPERTY(BlueprintReadWrite, Category = "Animation")
	bool bBlinkingEnabled = true;
};

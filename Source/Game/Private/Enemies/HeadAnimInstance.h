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

	// Where the eyes look: the owner's dialogue look-at target, each update.
	UPROPERTY(BlueprintReadOnly, Category = "Animation|LookAt")
	FVector LookAtTargetPoint = FVector::ZeroVector;

	UPROPERTY(BlueprintReadOnly, Category = "Animation|LookAt")
	bool bUseEyesLookAt = false;

	void NativeUpdateAnimation(float DeltaSeconds) override;
};

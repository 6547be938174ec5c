#pragma once

// An anim instance that counts its updates, for the tick-option cases of the skeletal mesh suite.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"

#include "SkeletalMeshTestTypes.generated.h"

UCLASS()
class USkeletalMeshTestAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	void NativeUpdateAnimation(float DeltaSeconds) override;

	int32 Updates = 0;
	float UpdatedTime = 0.0f;
};

#pragma once

// FRotAnimDescription: one turn montage and the turn it makes (degrees; 0 or less turns left,
// above 0 right). Look-at and AI movement choose among lists of them by angle.

#include "CoreMinimal.h"

#include "RotAnimDescription.generated.h"

class UAnimMontage;

USTRUCT(BlueprintType)
struct FRotAnimDescription
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> Animation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	int32 Angle = 0;
};

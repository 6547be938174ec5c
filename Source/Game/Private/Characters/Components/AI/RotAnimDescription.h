#pragma once

// FRotAnimDescription: one turn montage by angle, shared by the look-at components and the AI
// movement (Angle in degrees: at or below 0 turns left, above 0 right).

#include "CoreMinimal.h"

#include "RotAnimDescription.generated.h"

class UAnimMontage;

USTRUCT(BlueprintType)
struct FRotAnimDescription
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> Animation = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	int32 Angle = 0;
};

#pragma once

// FRotAnimDescription: one turn montage and the angle it turns the body by; the look-at's
// rotate-in-place tables and the AI movement's turn step both pick from lists of them.

#include "CoreMinimal.h"

#include "RotAnimDescription.generated.h"

class UAnimMontage;

USTRUCT(BlueprintType)
struct FRotAnimDescription
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	TObjectPtr<UAnimMontage> Animation = nullptr;

	// Degrees: 0 and below turn left, above 0 right.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rotation")
	int32 Angle = 0;
};

#pragma once

// Records of the locomotion anim instance's scripted plays: how strongly a layered animation
// holds its layers, and the montages one play started.

#include "CoreMinimal.h"

#include "FriendlyAiAnimTypes.generated.h"

class UAnimMontage;

UENUM(BlueprintType)
enum class ELayeredAnimationPriority : uint8
{
	None = 0,
	Low = 1,
	High = 2
};

// What one scripted play started; the first member is always the played montage, the others are
// the further layers of the same play (null when the play had none).
USTRUCT(BlueprintType)
struct FPlayAnimOnCharacterReturnValues
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Animation")
	TObjectPtr<UAnimMontage> OverlayMontage = nullptr;

	UPROPERTY(BlueprintReadOnly, Category = "Animation")
	TObjectPtr<UAnimMontage> PostOverlayMontage = nullptr;

	UPROPERTY(BlueprintReadOnly, Category = "Animation")
	TObjectPtr<UAnimMontage> BaseMontage = nullptr;

	UPROPERTY(BlueprintReadOnly, Category = "Animation")
	TObjectPtr<UAnimMontage> ExtraMontage = nullptr;
};

// The turn of a mounted weapon's gunner: the look-at asks for Left or Right, the animation sets
// it back to Idle when the turn has played.
UENUM(BlueprintType)
enum class ETurretTurningState : uint8
{
	Idle = 0,
	Left = 1,
	Right = 2
};

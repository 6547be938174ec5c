/*
 * Editable data only: one entry type describes a turn animation and how to play it, and the config
 * holds one such entry for each combination of stance, side and angle. Nothing here plays an entry
 * or checks that its angle suits the field it sits in.
 */
#pragma once

// FTurnInPlaceAnimationConfig: the eight turn-in-place animations of a character, standing (N)
// and crouched (CLF), left and right, by 90 and 180 degrees; each says how far it turns.

#include "CoreMinimal.h"

#include "TurnInPlaceAnimationConfig.generated.h"

class UAnimSequenceBase;

USTRUCT(BlueprintType)
struct FTurnInPlaceAsset
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	TObjectPtr<UAnimSequenceBase> Animation = nullptr;

	// Degrees the animation turns.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	float AnimatedAngle = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FName SlotName;

	// Starts at 0 rather than the usual 1, so a freshly added entry carries no playing speed until
	// one is set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	float PlayRate = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	bool bScaleTurnAngle = false;
};

USTRUCT(BlueprintType)
struct FTurnInPlaceAnimationConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAsset NTurnLeftNinetyDegrees;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAsset NTurnRightNinetyDegrees;

	// Saved assets store values by property name, so renaming this field, odd spelling included,
	// loses what was set in them unless a redirect maps the old name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAsset NTurnLeftNHundredEightyDegrees;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAsset NTurnRightNHundredEightyDegrees;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAsset CLFTurnLeftNinetyDegrees;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAsset CLFTurnRightNinetyDegrees;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAsset CLFTurnLeftNHundredEightyDegrees;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TurnInPlace")
	FTurnInPlaceAsset CLFTurnRightNHundredEightyDegrees;
};

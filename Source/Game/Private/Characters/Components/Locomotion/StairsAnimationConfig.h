#pragma once

// FStairsAnimationConfig: how a character walks stairs: the walking speed while a stairs
// animation plays (up and down), the blend back to the ground, and the up and down animations
// with the times at which each foot leads.

#include "CoreMinimal.h"

#include "StairsAnimationConfig.generated.h"

class UAnimSequence;

USTRUCT(BlueprintType)
struct FStairsAnimationConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float UpMovementSpeedDuringPlayingAnimation = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float DownMovementSpeedDuringPlayingAnimation = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float StairsToGroundBlendOutTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	TObjectPtr<UAnimSequence> WalkUpAnimation = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float WalkUpLeftFeetForwardStartTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float WalkUpRightFeetForwardStartTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	TObjectPtr<UAnimSequence> WalkDownAnimation = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float WalkDownLeftFeetForwardStartTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stairs")
	float WalkDownRightFeetForwardStartTime = 0.f;
};

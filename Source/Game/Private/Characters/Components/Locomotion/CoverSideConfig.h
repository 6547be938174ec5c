#pragma once

// FCoverSideConfig: the animations of one side of a cover: entering, the idle loop, leaving, and
// entering and leaving the shooting pose.

#include "CoreMinimal.h"

#include "CoverSideConfig.generated.h"

class UAnimSequence;

USTRUCT(BlueprintType)
struct FCoverSideConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> EnterAnimation = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> IdleLoop = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> LeaveAnimation = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> EnterShootingAnimation = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<UAnimSequence> LeaveShootingAnimation = nullptr;
};

#pragma once

// FRicochetTraceResult: what one ricochet search found for the hits of one frame.

#include "CoreMinimal.h"
#include "Player/Abilities/RicochetShot.h"

#include "RicochetTraceResult.generated.h"

USTRUCT(BlueprintType)
struct FRicochetTraceResult
{
	GENERATED_BODY()

	uint64 FrameNumber = 0;
	TArray<FRicochetShot> Shots;
};

#pragma once

#include "CoreMinimal.h"

#include "AIThreatType.generated.h"

// A DYNAMIC threat is followed by AIs even while they stand outside it.
UENUM(BlueprintType)
enum class EAIThreatType : uint8
{
	STATIC = 0,
	DYNAMIC = 1,
};

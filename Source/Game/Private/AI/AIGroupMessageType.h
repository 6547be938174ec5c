#pragma once

// EAIGroupMessageType: what a group member asks its leader for.

#include "CoreMinimal.h"

#include "AIGroupMessageType.generated.h"

UENUM(BlueprintType)
enum class EAIGroupMessageType : uint8
{
	Invalid = 0,
	AnyTarget = 1,
	FreeSector = 2,
};

#pragma once

#include "CoreMinimal.h"

#include "SnapOutAfter.generated.h"

// When a snap helper lets its character go by itself.
UENUM(BlueprintType)
enum class ESnapOutAfter : uint8
{
	// Only an explicit SnapOut.
	OnlyEvent = 0,
	// As soon as the move has arrived.
	SnapIn = 1,
	// When the start montage has ended.
	StartMontageFinished = 2,
};

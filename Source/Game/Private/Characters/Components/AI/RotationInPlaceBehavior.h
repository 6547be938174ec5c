#pragma once

// ERotationInPlaceBehavior: how a look-at component turns the body when its target leaves the
// head's range: the default turn, only the aim offset, or the body kept facing the target.

#include "CoreMinimal.h"

#include "RotationInPlaceBehavior.generated.h"

UENUM(BlueprintType)
enum class ERotationInPlaceBehavior : uint8
{
	Default = 0,
	OffsetOnly = 1,
	FocusOnTarget = 2,
};

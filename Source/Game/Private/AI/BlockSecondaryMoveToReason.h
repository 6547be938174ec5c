#pragma once

#include "CoreMinimal.h"

#include "BlockSecondaryMoveToReason.generated.h"

// Why the AI's secondary move-to is held back; any one set blocks it.
UENUM(BlueprintType)
enum class EBlockSecondaryMoveToReason : uint8
{
	NotDefined = 0,
	Immobile = 1,
	InReferencePoint = 2,
	DuringDialogue = 3,
	DuringThrow = 4,
	DuringStaticAnimation = 5,
	DuringShot = 6,
	Max = 7 UMETA(Hidden),
};

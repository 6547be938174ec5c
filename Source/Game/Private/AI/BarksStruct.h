#pragma once

// FBarksStruct: a group's own lines, one per kind; a line that is not loaded yet counts as absent
// (it is never loaded here, so a bark never waits on the disk).

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"

#include "BarksStruct.generated.h"

class USoundBase;

USTRUCT(BlueprintType)
struct FBarksStruct
{
	GENERATED_BODY()

	TSoftObjectPtr<USoundBase> TargetSpottedCue;
	TSoftObjectPtr<USoundBase> TargetUnseenCue;
	TSoftObjectPtr<USoundBase> TargetCombatCue;
	TSoftObjectPtr<USoundBase> ManDownCue;
	TSoftObjectPtr<USoundBase> TakingCoverCue;
	TSoftObjectPtr<USoundBase> TargetLostCue;
	TSoftObjectPtr<USoundBase> ThrowingGrenadeCue;
};

#pragma once

// ECrowdAIStates: what a crowd group's leader tells its tree the crowd is doing.

#include "CoreMinimal.h"

#include "CrowdAIStates.generated.h"

UENUM(BlueprintType)
enum class ECrowdAIStates : uint8
{
	Idle = 0,
	Flee = 1,
	Panic = 2,
	Cringe = 3,
};

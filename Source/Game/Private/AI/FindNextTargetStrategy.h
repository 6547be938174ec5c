#pragma once

// UFindNextTargetStrategy: an AI's patrol plan object, made by its controller from the tuning
// record's strategy class; scripts derive from it. Its plan and how the controller runs it come
// with the patrol logic.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "FindNextTargetStrategy.generated.h"

UCLASS(Blueprintable, BlueprintType)
class UFindNextTargetStrategy : public UObject
{
	GENERATED_BODY()
};

#pragma once

// IAggressorsInterface: pawns and controllers that can be aggressors towards the AI.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "AggressorsInterface.generated.h"

UINTERFACE(BlueprintType)
class UAggressorsInterface : public UInterface
{
	GENERATED_BODY()
};

class IAggressorsInterface
{
	GENERATED_BODY()
};

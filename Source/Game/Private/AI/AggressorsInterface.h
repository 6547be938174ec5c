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

class APawn;

class IAggressorsInterface
{
	GENERATED_BODY()

public:
	// The pawn started or stopped aiming at this controller's pawn.
	virtual void AddAggressor(APawn* /*Pawn*/) {}
	virtual void RemoveAggressor(APawn* /*Pawn*/) {}
};

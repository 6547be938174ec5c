#pragma once

// IAggressorsInterface: controllers whose pawn others fight. An AI that takes the pawn as its
// spotted enemy registers as its aggressor and leaves when it lets go; target choice reads the set.

#include "CoreMinimal.h"
#include "Containers/Set.h"
#include "UObject/Interface.h"
#include "UObject/WeakObjectPtrTemplates.h"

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
	// Pawn started or stopped fighting this controller's pawn.
	virtual void AddAggressor(APawn* /*Pawn*/) {}
	virtual void RemoveAggressor(APawn* /*Pawn*/) {}

	// The pawns fighting this controller's pawn now; empty by default.
	virtual const TSet<TWeakObjectPtr<APawn>>& GetAggressors() const;
};

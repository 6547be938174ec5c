#pragma once

// INonPlayerPawnInterface: pawns that are no character yet are driven by the game's AI (the
// flying machines); code that treats AI pawns alike recognises them by it.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "NonPlayerPawnInterface.generated.h"

UINTERFACE(BlueprintType)
class UNonPlayerPawnInterface : public UInterface
{
	GENERATED_BODY()
};

class INonPlayerPawnInterface
{
	GENERATED_BODY()
};

#pragma once

// USaveGame: the base of objects saved to and loaded from save-game slots. Subclasses mark the
// properties to keep with UPROPERTY(SaveGame); only those are written.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SaveGame.generated.h"

UCLASS(Abstract, Blueprintable, BlueprintType)
class USaveGame : public UObject
{
	GENERATED_BODY()

public:
	USaveGame() = default;
};

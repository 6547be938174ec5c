#pragma once

// UPawnFunctionLibrary: helpers on pawns shared by the AI and the level flow.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "PawnFunctionLibrary.generated.h"

class APawn;

UCLASS()
class UPawnFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Removes a dead pawn's body at once, without waiting for the dead-body clean-up.
	UFUNCTION(BlueprintCallable, Category = "Pawn")
	static void InstantCleanBody(APawn* Pawn);
};

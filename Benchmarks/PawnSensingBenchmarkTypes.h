#pragma once

// The pawn sensing benchmark's listener: it counts the pawns it is told come into view, so the
// sensing pass has someone to report to.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "PawnSensingBenchmarkTypes.generated.h"

class APawn;

UCLASS()
class UPawnSensingBenchmarkListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSeePawn(APawn* /*Pawn*/) { ++Seen; }

	int32 Seen = 0;
};

#pragma once

// FRicochetCandidate: a pawn a ricochet may go for, with its share of the draw.

#include "CoreMinimal.h"

#include "RicochetCandidate.generated.h"

class AActor;

USTRUCT()
struct FRicochetCandidate
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<AActor> Target = nullptr;

	UPROPERTY()
	float Score = 0.f;
};

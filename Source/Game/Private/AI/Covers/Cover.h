#pragma once

// ACover: a reference point that shelters the pawn holding it; kept in the covers registry.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"

#include "Cover.generated.h"

UCLASS(Blueprintable)
class ACover : public AReferencePointOnMap
{
	GENERATED_BODY()

public:
	ACover(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

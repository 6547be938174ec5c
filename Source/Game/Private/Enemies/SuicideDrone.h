#pragma once

// ASuicideDrone: the enemy that flies at its target and blows up; what it causes is explosive.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "SuicideDrone.generated.h"

UCLASS(Blueprintable)
class ASuicideDrone : public APawn
{
	GENERATED_BODY()

public:
	ASuicideDrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

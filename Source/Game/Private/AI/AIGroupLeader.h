#pragma once

// AAIGroupLeader: the invisible pawn that stands for one AI group; the game mode names the default
// leader class. Still partial: it leads nothing yet, as there is no group logic.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "AIGroupLeader.generated.h"

UCLASS(config = Game, Blueprintable)
class AAIGroupLeader : public APawn
{
	GENERATED_BODY()

public:
	AAIGroupLeader(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

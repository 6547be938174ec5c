#pragma once

// AAIGroupLeader: the invisible pawn that stands for one AI group. The game mode names the
// default leader class; the group logic itself lives with the AI groups.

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

#pragma once

// ABaseEnemyTurret: a stationary enemy with a gun head. Still partial: it neither turns, aims nor
// fires by itself yet, and nothing makes it change sides; so far only the kill count knows it (a
// turret kill whose causer is friendly to the player counts as the player's).

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"

#include "BaseEnemyTurret.generated.h"

UCLASS(Blueprintable)
class ABaseEnemyTurret : public AAICharacter
{
	GENERATED_BODY()

public:
	ABaseEnemyTurret(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

#pragma once

// ABaseEnemyTurret: a stationary enemy with a turning gun head. A turret that changed sides fights
// for the player, and its kills count as the player's.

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

#pragma once

// Enemies of the enemy-base tests: one with an AI health component and named widget sockets, and
// one whose health component is gone.

#include "CoreMinimal.h"
#include "Enemies/EnemyAICharacter.h"

#include "EnemyCharacterTestTypes.generated.h"

UCLASS()
class AEnemyTestCharacter : public AEnemyAICharacter
{
	GENERATED_BODY()

public:
	AEnemyTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;
};

UCLASS()
class AEnemyTestNoHealthCharacter : public AEnemyAICharacter
{
	GENERATED_BODY()
};

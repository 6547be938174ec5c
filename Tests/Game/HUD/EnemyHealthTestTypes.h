#pragma once

// What the enemy bar tests aim at: a box on a team that stops the weapon trace, with health and a
// display name (the player test game mode logs the player in).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GenericTeamAgentInterface.h"
#include "PlayerTestGameMode.h"

#include "EnemyHealthTestTypes.generated.h"

class UBoxComponent;
class UGameplayComponent;
class UHealthComponent;

UCLASS()
class AEnemyHealthTestTarget : public AActor, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	AEnemyHealthTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FGenericTeamId GetGenericTeamId() const override { return TeamId; }

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;

	FGenericTeamId TeamId = FGenericTeamId(2);
};

#pragma once

// What the avatar tests stand the player on: a game mode that logs in the game's player controller
// with the player character, and a floor block.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"

#include "AvatarAnimTestTypes.generated.h"

class UBoxComponent;

UCLASS()
class AAvatarAnimTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AAvatarAnimTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AAvatarAnimTestFloor : public AActor
{
	GENERATED_BODY()

public:
	AAvatarAnimTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

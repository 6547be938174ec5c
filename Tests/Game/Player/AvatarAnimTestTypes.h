#pragma once

// What the avatar tests stand the player on (the player test game mode logs it in): a floor block.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "PlayerTestGameMode.h"

#include "AvatarAnimTestTypes.generated.h"

class UBoxComponent;

UCLASS()
class AAvatarAnimTestFloor : public AActor
{
	GENERATED_BODY()

public:
	AAvatarAnimTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

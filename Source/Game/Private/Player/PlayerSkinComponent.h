#pragma once

// UPlayerSkinComponent: the skin the player chose for the hands and the weapons.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerSkinComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerSkinComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerSkinComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

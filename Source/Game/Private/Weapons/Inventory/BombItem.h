#pragma once

// ABombItem: an exploding item placed in the world (planted or thrown bombs). It may tick and is
// switched on and off by the activations manager like other level actors.

#include "CoreMinimal.h"
#include "Weapons/Inventory/ExplodingItem.h"

#include "BombItem.generated.h"

class UGameplayActivationComponent;

UCLASS(Blueprintable)
class ABombItem : public AExplodingItem
{
	GENERATED_BODY()

public:
	ABombItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Bomb")
	TObjectPtr<UGameplayActivationComponent> GameplayActivationComponent;
};

#pragma once

// ALootItem: anything the player can pick up into the backpack.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "LootItem.generated.h"

UCLASS(Blueprintable)
class ALootItem : public AActor
{
	GENERATED_BODY()

public:
	ALootItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

#pragma once

// ULootItemsManager: keeps track of the loot items of a map; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "LootItemsManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class ULootItemsManager : public UActorComponent
{
	GENERATED_BODY()

public:
	ULootItemsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

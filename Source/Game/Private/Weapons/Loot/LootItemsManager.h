#pragma once

// ULootItemsManager: keeps track of the loot items of a map; one per map, on the game state.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Loot/InteractionMethod.h"

#include "LootItemsManager.generated.h"

class ALootItemActor;

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class ULootItemsManager : public UActorComponent
{
	GENERATED_BODY()

public:
	ULootItemsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Files the actor under its item class (moving it from the one it was under).
	void RegisterLootItemActor(ALootItemActor* Actor);

	// The living loot actors of a class.
	TArray<ALootItemActor*> GetLootItemActors(const UClass* ItemClass) const;

private:
	TMap<const UClass*, TArray<TWeakObjectPtr<ALootItemActor>>> LootItemActors;

public:
	// How a loot weapon of the held kind, and any other one, is picked up; the player's holder
	// hands these over at begin play.
	UPROPERTY(BlueprintReadOnly, Category = "Loot")
	EInteractionMethod SameWeaponInteraction = EInteractionMethod::IM_PressKey;

	UPROPERTY(BlueprintReadOnly, Category = "Loot")
	EInteractionMethod DifferentWeaponInteraction = EInteractionMethod::IM_HoldKey;
};

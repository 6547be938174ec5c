#pragma once

// ALootItemActor: a pickup in the level for an item class (a dropped weapon carries its rounds).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "LootItemActor.generated.h"

class ALootItem;
class UStaticMeshComponent;
class ALootItemActor;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLootItemTaken, ALootItemActor*, Item);

UCLASS(Blueprintable)
class ALootItemActor : public AActor
{
	GENERATED_BODY()

public:
	ALootItemActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TSubclassOf<ALootItem> ItemClass;

	// False: a weapon comes with WeaponAmmoAmount rounds rather than its fixed amount.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	bool bUseFixedAmmoAmount = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	int32 WeaponAmmoAmount = 0;

	UPROPERTY(BlueprintAssignable, Category = "Loot")
	FOnLootItemTaken OnLootItemTakenDelegate;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Loot")
	TObjectPtr<UStaticMeshComponent> LootMesh;

	// An emptied loot actor is hidden rather than destroyed (weapons the backpack drops are not).
	bool bHideWhenTaken = true;

	// A new item class, registered again with the map's loot items manager.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void SetItemClass(TSubclassOf<ALootItem> NewItemClass);

	// Refreshes the look from the item (the blueprint dresses the mesh).
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Loot")
	void UpdateAppearance();

	// The mesh falls as a physics body; with bApplyImpulseOnDrop it is thrown along the player's
	// facing, a little upwards.
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void ItemDrop(bool bApplyImpulseOnDrop, float ImpulseStrength);
};

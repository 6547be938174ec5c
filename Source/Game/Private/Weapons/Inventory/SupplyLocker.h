#pragma once

// ASupplyLocker: a storage locker that can also be a shop. It keeps a list of backpack slots into
// which items are put, counted and taken out; the shop screen reads its prices. Its asset fills a
// fresh locker from ShopInitialtems.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Inventory/Backpack.h"

#include "SupplyLocker.generated.h"

class ALootItem;

UCLASS(Blueprintable)
class ASupplyLocker : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ASupplyLocker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The stock the asset puts into a fresh locker.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Locker")
	TArray<FBackpackSlot> ShopInitialtems;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Locker")
	bool bIsShop = false;

	// What the locker holds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Locker")
	TArray<FBackpackSlot> ShopItems;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Locker")
	float PriceMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Locker")
	bool PriceBuyEqualToSell = false;

	// Item is a class default object (Amount of that class) or an instance (kept, hidden with
	// bHide). A weapon or chip class is stored as one spawned instance.
	UFUNCTION(BlueprintCallable, Category = "Locker")
	void AddItems(ALootItem* Item, int32 Amount, bool bHide);

	UFUNCTION(BlueprintCallable, Category = "Locker")
	void AddItemsOfClass(TSubclassOf<ALootItem> Class, int32 Amount);

	// Of a class default object: the first slot of its class; of an instance: its slot; else 0.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Locker")
	int32 GetItemsAmount(ALootItem* Item) const;

	// False, changing nothing, when the slot holds fewer; an emptied slot goes.
	UFUNCTION(BlueprintCallable, Category = "Locker")
	bool RemoveItems(ALootItem* Item, int32 Amount);

	// Whether the locker was loaded from a save (else its asset fills it fresh).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Locker")
	bool WasSerialized() const { return bWasSerialized; }

	// After a load: the instances held are hidden and the locker counts as loaded.
	void OnLoaded();
	void OnAfterLoad() override { OnLoaded(); }

private:
	int32 FindSlot(const ALootItem* Item) const;
	bool bWasSerialized = false;
};

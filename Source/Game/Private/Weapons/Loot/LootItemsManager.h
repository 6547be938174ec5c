#pragma once

// ULootItemsManager: keeps the weapon pickups of a map in step with the player's inventory; one
// per map, on the game state. A rifle lying in the level is a new weapon (held key, its own icon)
// or a duplicate of one carried (pressed key, the ammunition icon; the backpack turns it into
// rounds). Duplicates are refused while the player's ammunition of that type is full.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Loot/InteractionMethod.h"

#include "LootItemsManager.generated.h"

class AAmmoItem;
class ABackpackItem;
class ALootItemActor;
class ARifle;
class UBackpack;

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class ULootItemsManager : public UActorComponent
{
	GENERATED_BODY()

public:
	ULootItemsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Listens to the backpack's changes.
	void BeginPlay() override;

	// Restyles every tracked pickup after the weapons carried changed.
	UFUNCTION()
	void EquippedWeaponsUpdate();

	// Blocks or frees the pickups of owned weapons that use Item's ammunition.
	UFUNCTION()
	void UpdateSameAmmoLootItems(ABackpackItem* Item);

	// A pickup of a player rifle with an ammunition item is tracked; others are ignored.
	void RegisterLootItem(ALootItemActor* Pickup);
	void UnregisterLootItem(ALootItemActor* Pickup);

	// The living tracked pickups of a class.
	TArray<ALootItemActor*> GetLootItemActors(const UClass* ItemClass) const;
	bool IsTracked(const UClass* ItemClass) const { return FindEntry(ItemClass) != nullptr; }

private:
	struct FTrackedWeapon
	{
		const UClass* ItemClass = nullptr;
		const ARifle* WeaponDefault = nullptr;
		const AAmmoItem* AmmoDefault = nullptr;
		TArray<TWeakObjectPtr<ALootItemActor>> Pickups;
	};

	// The weapon and ammunition defaults of a tracked kind of pickup, else false.
	static bool GetTrackedKind(const UClass* ItemClass, const ARifle*& OutWeapon, const AAmmoItem*& OutAmmo);
	FTrackedWeapon* FindEntry(const UClass* ItemClass);
	const FTrackedWeapon* FindEntry(const UClass* ItemClass) const;

	// Keyed by a hash of the item class and its ammunition object.
	TMap<uint32, TArray<FTrackedWeapon>> Entries;
	TWeakObjectPtr<UBackpack> Backpack;
	FDelegateHandle EquippedWeaponsHandle;

public:
	// How a pickup of an owned weapon, and of any other one, is taken; the player's holder may
	// hand other methods over at begin play.
	UPROPERTY(BlueprintReadOnly, Category = "Loot")
	EInteractionMethod SameWeaponInteraction = EInteractionMethod::IM_PressKey;

	UPROPERTY(BlueprintReadOnly, Category = "Loot")
	EInteractionMethod DifferentWeaponInteraction = EInteractionMethod::IM_HoldKey;
};

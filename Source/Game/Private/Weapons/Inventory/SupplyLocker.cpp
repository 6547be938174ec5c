/*
 * Keeps the locker's contents in ShopItems, where a slot is either a counted stack of a class or
 * one actor instance with Amount 1. AddItems tells the two apart by whether it was given a class
 * default object, and FindSlot applies the same test for counting and removing. After a load,
 * OnLoaded hides the held instances again and marks the locker as loaded.
 */
#include "Weapons/Inventory/SupplyLocker.h"

#include "Engine/World.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Weapon.h"

ASupplyLocker::ASupplyLocker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ASupplyLocker::AddItems(ALootItem* Item, int32 Amount, bool bHide)
{
	if (!Item || Amount < 1)
	{
		return;
	}
	ALootItem* Instance = Item;
	if (Item->HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Class = Item->GetClass();
		for (FBackpackSlot& Slot : ShopItems)
		{
			// Only a counted stack can grow: a stack of 3 given 2 more becomes 5. Instance slots
			// are passed over because they stand for one actor each.
			if (!Slot.bHasItemInstance && Slot.ItemClass.Get() == Class)
			{
				Slot.Amount += Amount;
				return;
			}
		}
		if (Class->IsChildOf(AWeapon::StaticClass()) || Class->IsChildOf(AChipItem::StaticClass()))
		{
			// One weapon or chip whatever Amount says: each is an item of its own.
			UWorld* World = GetWorld();
			const FTransform Transform(GetActorLocation());
			Instance = World ? Cast<ALootItem>(World->SpawnActor(Class, &Transform)) : nullptr;
			if (!Instance)
			{
				return;
			}
		}
		else
		{
			FBackpackSlot Slot;
			Slot.ItemClass = Class;
			Slot.Amount = Amount;
			const UBackpack* Backpack = UBackpack::GetFromWorldContext(this);
			// The backpack picks the position so the list keeps its ordering; without a backpack
			// the slot goes to the end.
			ShopItems.Insert(Slot, Backpack ? Backpack->FindSlotInsertIndex(ShopItems, Item) : ShopItems.Num());
			return;
		}
	}
	// Reached only with an actor, either handed in or just spawned; counted stacks have returned
	// by now.
	if (bHide)
	{
		Instance->SetActorHiddenInGame(true);
	}
	FBackpackSlot Slot;
	Slot.ItemClass = Instance->GetClass();
	Slot.Amount = 1;
	Slot.bHasItemInstance = true;
	Slot.Item = Instance;
	const UBackpack* Backpack = UBackpack::GetFromWorldContext(this);
	ShopItems.Insert(Slot, Backpack ? Backpack->FindSlotInsertIndex(ShopItems, Instance) : ShopItems.Num());
}

void ASupplyLocker::AddItemsOfClass(TSubclassOf<ALootItem> Class, int32 Amount)
{
	UClass* ItemClass = Class.Get();
	if (ItemClass && ItemClass->IsChildOf(ABackpackItem::StaticClass()))
	{
		// The default object stands for the class, so AddItems takes its stack or spawn path.
		AddItems(ItemClass->GetDefaultObject<ALootItem>(), Amount, true);
	}
}

int32 ASupplyLocker::FindSlot(const ALootItem* Item) const
{
	if (!Item)
	{
		return INDEX_NONE;
	}
	const bool bClass = Item->HasAnyFlags(RF_ClassDefaultObject);
	for (int32 Index = 0; Index < ShopItems.Num(); ++Index)
	{
		const FBackpackSlot& Slot = ShopItems[Index];
		// Instance slots carry their ItemClass too, so a class lookup can match one; an instance
		// lookup needs that very actor.
		if (bClass ? Slot.ItemClass.Get() == Item->GetClass() : Slot.Item.Get() == Item)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 ASupplyLocker::GetItemsAmount(ALootItem* Item) const
{
	const int32 Index = FindSlot(Item);
	return Index == INDEX_NONE ? 0 : ShopItems[Index].Amount;
}

bool ASupplyLocker::RemoveItems(ALootItem* Item, int32 Amount)
{
	const int32 Index = FindSlot(Item);
	if (Index == INDEX_NONE || ShopItems[Index].Amount < Amount)
	{
		return false;
	}
	ShopItems[Index].Amount -= Amount;
	if (ShopItems[Index].Amount == 0)
	{
		// Only the slot is dropped; an instance it held is not destroyed here.
		ShopItems.RemoveAt(Index);
	}
	return true;
}

void ASupplyLocker::OnLoaded()
{
	for (const FBackpackSlot& Slot : ShopItems)
	{
		if (Slot.bHasItemInstance && Slot.Item)
		{
			Slot.Item->SetActorHiddenInGame(true);
		}
	}
	bWasSerialized = true;
}

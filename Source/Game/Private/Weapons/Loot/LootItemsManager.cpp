/*
 * Records rifle pickups by item class and sets their icon, interaction method and greyed state
 * from what the backpack holds. Pickups enter through RegisterLootItem and leave through
 * UnregisterLootItem; Entries keeps one record per item class, listing its pickups. The backpack's
 * events, bound in BeginPlay, drive two passes over these records: EquippedWeaponsUpdate sets icon
 * and method, UpdateSameAmmoLootItems greys out duplicates. Without a backpack both passes return
 * at once, while registration still records pickups.
 */
#include "Weapons/Loot/LootItemsManager.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Interaction/InteractiveComponent.h"
#include "Templates/TypeHash.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/LootItemActor.h"

namespace LootItemsManagerPrivate
{
// Built from pointers, so a key means nothing outside this run. Two kinds may share a value, which
// is why a key leads to a bucket searched by class.
uint32 EntryHash(const UClass* ItemClass, const AAmmoItem* Ammo)
{
	return HashCombine(GetTypeHash(ItemClass), GetTypeHash(Ammo));
}
}

ULootItemsManager::ULootItemsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULootItemsManager::BeginPlay()
{
	Super::BeginPlay();
	const AMyGameState* GameState = Cast<AMyGameState>(GetOwner());
	// The world lookup serves only an owner that is not the game state; a game state with no
	// backpack leaves this component without one.
	UBackpack* Owned = GameState ? GameState->Backpack.Get() : UBackpack::GetFromWorldContext(this);
	Backpack = Owned;
	if (!Owned)
	{
		return;
	}
	EquippedWeaponsHandle = Owned->OnEquippedWeaponsChanged.AddUObject(this, &ULootItemsManager::EquippedWeaponsUpdate);
	Owned->ItemAddedToBackpackDelegate.AddUniqueDynamic(this, &ULootItemsManager::UpdateSameAmmoLootItems);
	Owned->OnItemRemovedFromBackpack.AddUniqueDynamic(this, &ULootItemsManager::UpdateSameAmmoLootItems);
}

// Reads class default objects, so nothing is spawned, and rifle classes naming the same ammunition
// class yield the same OutAmmo pointer. UpdateSameAmmoLootItems relies on that when it compares
// pointers.
bool ULootItemsManager::GetTrackedKind(const UClass* ItemClass, const ARifle*& OutWeapon, const AAmmoItem*& OutAmmo)
{
	if (!ItemClass || !ItemClass->IsChildOf(AFPPRifle::StaticClass()))
	{
		return false;
	}
	const ARifle* Weapon = Cast<ARifle>(ItemClass->GetDefaultObject());
	UClass* AmmoClass = Weapon ? Weapon->AmmoItem.Get() : nullptr;
	if (!AmmoClass || !AmmoClass->IsChildOf(AAmmoItem::StaticClass()))
	{
		return false;
	}
	OutWeapon = Weapon;
	OutAmmo = Cast<AAmmoItem>(AmmoClass->GetDefaultObject());
	return OutAmmo != nullptr;
}

// The result points into a bucket's array, so don't keep it across a registration or a removal.
ULootItemsManager::FTrackedWeapon* ULootItemsManager::FindEntry(const UClass* ItemClass)
{
	const ARifle* Weapon = nullptr;
	const AAmmoItem* Ammo = nullptr;
	if (!GetTrackedKind(ItemClass, Weapon, Ammo))
	{
		return nullptr;
	}
	TArray<FTrackedWeapon>* Bucket = Entries.Find(LootItemsManagerPrivate::EntryHash(ItemClass, Ammo));
	if (!Bucket)
	{
		return nullptr;
	}
	for (FTrackedWeapon& Entry : *Bucket)
	{
		if (Entry.ItemClass == ItemClass)
		{
			return &Entry;
		}
	}
	return nullptr;
}

const ULootItemsManager::FTrackedWeapon* ULootItemsManager::FindEntry(const UClass* ItemClass) const
{
	return const_cast<ULootItemsManager*>(this)->FindEntry(ItemClass);
}

void ULootItemsManager::RegisterLootItem(ALootItemActor* Pickup)
{
	const UClass* ItemClass = Pickup ? Pickup->ItemClass.Get() : nullptr;
	const ARifle* Weapon = nullptr;
	const AAmmoItem* Ammo = nullptr;
	if (!GetTrackedKind(ItemClass, Weapon, Ammo))
	{
		return;
	}
	// Searching first keeps one record per class, which the early break in UnregisterLootItem
	// depends on.
	FTrackedWeapon* Entry = FindEntry(ItemClass);
	if (!Entry)
	{
		TArray<FTrackedWeapon>& Bucket = Entries.FindOrAdd(LootItemsManagerPrivate::EntryHash(ItemClass, Ammo));
		FTrackedWeapon& Added = Bucket.AddDefaulted_GetRef();
		Added.ItemClass = ItemClass;
		Added.WeaponDefault = Weapon;
		Added.AmmoDefault = Ammo;
		Entry = &Added;
	}
	Entry->Pickups.Add(Pickup);
	EquippedWeaponsUpdate();
	// The weapon's default object is passed as the item, which leads the pass to its ammunition,
	// so a new duplicate is greyed at once when that ammunition is full.
	UpdateSameAmmoLootItems(const_cast<ARifle*>(Weapon));
}

void ULootItemsManager::UnregisterLootItem(ALootItemActor* Pickup)
{
	const UClass* ItemClass = Pickup ? Pickup->ItemClass.Get() : nullptr;
	const ARifle* Weapon = nullptr;
	const AAmmoItem* Ammo = nullptr;
	if (!GetTrackedKind(ItemClass, Weapon, Ammo))
	{
		return;
	}
	// The key is rebuilt from the pickup's present ItemClass, so this must still be the class it
	// was registered with.
	const uint32 Hash = LootItemsManagerPrivate::EntryHash(ItemClass, Ammo);
	TArray<FTrackedWeapon>* Bucket = Entries.Find(Hash);
	if (!Bucket)
	{
		return;
	}
	for (int32 Index = 0; Index < Bucket->Num(); ++Index)
	{
		FTrackedWeapon& Entry = (*Bucket)[Index];
		if (Entry.ItemClass != ItemClass)
		{
			continue;
		}
		Entry.Pickups.RemoveAll([Pickup](const TWeakObjectPtr<ALootItemActor>& Each) { return Each.Get() == Pickup; });
		if (Entry.Pickups.IsEmpty())
		{
			Bucket->RemoveAt(Index);
		}
		// RemoveAt may have shifted the array, so neither Entry nor Index may be used past this
		// point.
		break;
	}
	if (Bucket->IsEmpty())
	{
		Entries.Remove(Hash);
	}
}

TArray<ALootItemActor*> ULootItemsManager::GetLootItemActors(const UClass* ItemClass) const
{
	TArray<ALootItemActor*> Found;
	if (const FTrackedWeapon* Entry = FindEntry(ItemClass))
	{
		for (const TWeakObjectPtr<ALootItemActor>& Pickup : Entry->Pickups)
		{
			if (ALootItemActor* Live = Pickup.Get())
			{
				Found.Add(Live);
			}
		}
	}
	return Found;
}

void ULootItemsManager::EquippedWeaponsUpdate()
{
	UBackpack* Owned = Backpack.Get();
	if (!Owned)
	{
		return;
	}
	for (auto& Pair : Entries)
	{
		for (FTrackedWeapon& Entry : Pair.Value)
		{
			const bool bOwned = Owned->IsWeaponClassInSlots(Entry.WeaponDefault);
			// Dead pickups go first because the loop below dereferences Each.Get() without a null
			// check.
			Entry.Pickups.RemoveAll([](const TWeakObjectPtr<ALootItemActor>& Each) { return !Each.IsValid(); });
			for (const TWeakObjectPtr<ALootItemActor>& Each : Entry.Pickups)
			{
				ALootItemActor* Pickup = Each.Get();
				const UClass* Class = Pickup->ItemClass.Get();
				UInteractiveComponent* Interaction = Pickup->InteractionComponent.Get();
				if (!Class || !Class->IsChildOf(ALootItem::StaticClass()) || !Interaction)
				{
					continue;
				}
				if (bOwned)
				{
					Pickup->IconOverride = Owned->GetAmmoIconOfAmmoType(Entry.AmmoDefault->AmmoType);
					Interaction->InteractionMethod = SameWeaponInteraction;
				}
				else
				{
					Pickup->IconOverride = nullptr;
					Interaction->InteractionMethod = DifferentWeaponInteraction;
					// UpdateSameAmmoLootItems skips weapons that are not carried, so a grey state
					// left from when this one was has to be cleared here.
					Interaction->bGreyedOut = false;
				}
				// This call must not register or unregister pickups, as the arrays are being
				// walked.
				Pickup->UpdateAppearance();
			}
		}
	}
}

void ULootItemsManager::UpdateSameAmmoLootItems(ABackpackItem* Item)
{
	UBackpack* Owned = Backpack.Get();
	if (!Owned || !Item)
	{
		return;
	}
	const AAmmoItem* Ammo = Cast<AAmmoItem>(Item);
	if (!Ammo)
	{
		const ARifle* Rifle = Cast<ARifle>(Item);
		UClass* AmmoClass = Rifle ? Rifle->AmmoItem.Get() : nullptr;
		Ammo = AmmoClass ? Cast<AAmmoItem>(AmmoClass->GetDefaultObject()) : nullptr;
		if (!Ammo)
		{
			return;
		}
	}
	for (auto& Pair : Entries)
	{
		for (FTrackedWeapon& Entry : Pair.Value)
		{
			if (Entry.AmmoDefault != Ammo || !Owned->IsWeaponClassInSlots(Entry.WeaponDefault))
			{
				continue;
			}
			const int32 Carried = Owned->GetItemsAmount(const_cast<AAmmoItem*>(Ammo), true);
			const int32 Cap = Owned->GetFixedAmmoTypeAmount(Ammo->AmmoType);
			Entry.Pickups.RemoveAll([](const TWeakObjectPtr<ALootItemActor>& Each) { return !Each.IsValid(); });
			for (const TWeakObjectPtr<ALootItemActor>& Each : Entry.Pickups)
			{
				if (UInteractiveComponent* Interaction = Each->InteractionComponent.Get())
				{
					// With 90 rounds carried and a cap of 90 the pickup is greyed; at 60 carried,
					// the next call frees it.
					Interaction->bGreyedOut = Carried == Cap;
				}
			}
		}
	}
}

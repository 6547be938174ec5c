/*
 * Keeps the player's items in Slots and the switchable weapons in SlotAliases. Pickups by class
 * and by actor both end in AddItemsToBackpack, which stacks the former and gives the latter a slot
 * each. AddWeaponToBackpack adds ammunition and places a new rifle in both arrays, as the same
 * actor. SwitchWeapon finds an occupied alias slot and leaves the choice to ChooseItemFromAlias,
 * which changes CurrentWeapon and tells listeners.
 */
#include "Weapons/Backpack.h"

#include "Core/GlobalFunctionLibrary.h"

#include "Weapons/BackpackItem.h"
#include "Weapons/AmmoItem.h"
#include "Weapons/FPPRifle.h"
#include "Weapons/Rifle.h"
#include "Weapons/Weapon.h"

UBackpack::UBackpack(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// One entry per ammunition type, so that an EAmmoType value can serve directly as the index.
	AmmoTypeTable.SetNum(static_cast<int32>(EAmmoType::MAX));
}

UBackpack* UBackpack::GetFromWorldContext(const UObject* WorldContextObject)
{
	return UGlobalFunctionLibrary::GetBackpack(WorldContextObject);
}

int32 UBackpack::AddItemsToBackpack(ABackpackItem* Item, int32 Amount, bool /*bShowHUDInfo*/)
{
	if (!Item || Amount <= 0)
	{
		return 0;
	}
	// A class default object stands for any item of its class and can stack; anything else is a
	// spawned actor.
	const bool bInstance = !Item->HasAnyFlags(RF_ClassDefaultObject);
	UClass* ItemClass = Item->GetClass();
	for (FBackpackSlot& Slot : Slots)
	{
		// A spawned item keeps a slot of its own so the instance is not lost in a stack.
		if (Slot.ItemClass.Get() == ItemClass && !Slot.bHasItemInstance && !bInstance)
		{
			Slot.Amount += Amount;
			return Amount;
		}
	}
	FBackpackSlot& Slot = Slots.AddDefaulted_GetRef();
	Slot.ItemClass = ItemClass;
	Slot.Amount = Amount;
	Slot.bHasItemInstance = bInstance;
	Slot.Item = bInstance ? Item : nullptr;
	return Amount;
}

int32 UBackpack::AddItemsOfClassToBackpack(TSubclassOf<ABackpackItem> Class, int32 Amount, bool bShowHUDInfo)
{
	UClass* ItemClass = Class.Get();
	if (!ItemClass || !ItemClass->IsChildOf(ABackpackItem::StaticClass()))
	{
		return 0;
	}
	// Passing the class default object makes the items stack instead of taking a slot as an
	// instance.
	return AddItemsToBackpack(Cast<ABackpackItem>(ItemClass->GetDefaultObject()), Amount, bShowHUDInfo);
}

int32 UBackpack::GetItemAmount(TSubclassOf<ALootItem> Class) const
{
	int32 Total = 0;
	for (const FBackpackSlot& Slot : Slots)
	{
		// Matches the exact class, not its subclasses. Spawned items have slots of their own, so
		// one class can fill several and the amounts must be summed; a null class gives 0.
		if (Class.Get() && Slot.ItemClass.Get() == Class.Get())
		{
			Total += Slot.Amount;
		}
	}
	return Total;
}

void UBackpack::SetExtraSlotsNum(int32 Num)
{
	MaxSlotsNum += Num;
	ExtraSlots = Num;
}

void UBackpack::InitAmmoLimits(const TMap<EAmmoType, FAmmoTypeSetting>& Settings)
{
	for (const auto& Pair : Settings)
	{
		const int32 Index = static_cast<int32>(Pair.Key);
		// Types missing from Settings keep their present entry, and keys outside the table are
		// skipped.
		if (AmmoTypeTable.IsValidIndex(Index))
		{
			AmmoTypeTable[Index] = Pair.Value;
		}
	}
}

void UBackpack::SetMeleeWeapon(TSubclassOf<AWeapon> WeaponClass)
{
	MeleeWeaponClass = WeaponClass;
}

void UBackpack::TryToAddDlcWeaponToBackpack(bool bShowHUDInfo)
{
	// Without a bonus weapon class this adds nothing.
	AddItemsOfClassToBackpack(DeluxeEditionPlayerWeapon.Get(), 1, bShowHUDInfo);
}

void UBackpack::EmptyBackpack()
{
	Slots.Empty();
}

AWeapon* UBackpack::GetWeaponInAliasSlot(int32 Index) const
{
	return SlotAliases.IsValidIndex(Index) ? Cast<AWeapon>(SlotAliases[Index].Item.Get()) : nullptr;
}

void UBackpack::AddWeaponToBackpack(ABackpackItem* Weapon, bool bAddDefaultAmmo, int32 AmmoAdded)
{
	ARifle* Rifle = Cast<ARifle>(Weapon);
	if (!Rifle)
	{
		return;
	}
	// A rifle without an ammunition class gets 0 for both Held and Limit, and the add calls below
	// then add no ammunition.
	UClass* AmmoClass = Rifle->AmmoItem.Get();
	const int32 Held = AmmoClass ? GetItemAmount(AmmoClass) : 0;
	int32 Limit = Held;
	if (const AAmmoItem* Ammo = AmmoClass ? Cast<AAmmoItem>(AmmoClass->GetDefaultObject()) : nullptr)
	{
		const int32 TypeIndex = static_cast<int32>(Ammo->AmmoType);
		Limit = AmmoTypeTable.IsValidIndex(TypeIndex) ? AmmoTypeTable[TypeIndex].FixedAmmoLimit : Held;
	}
	if (GetItemAmount(Rifle->GetClass()) > 0)
	{
		// Fills up to the limit at most. With a limit of 500, 480 held and 50 offered, 530 is too
		// many and only 20 are added. At the limit the amount is 0, which AddItemsToBackpack turns
		// down.
		const int32 Amount = (bAddDefaultAmmo || AmmoAdded + Held > Limit) ? Limit - Held : AmmoAdded;
		AddItemsOfClassToBackpack(AmmoClass, Amount, true);
		// The class is already held, so only the ammunition was wanted from this actor.
		Rifle->Destroy();
		return;
	}
	const int32 Amount = (bAddDefaultAmmo || AmmoAdded > Limit) ? Limit : AmmoAdded;
	AddItemsOfClassToBackpack(AmmoClass, Amount, true);
	AddItemsToBackpack(Rifle, 1, true);
	// The first free alias slot takes it; with every slot taken it stays in the slots only.
	SlotAliases.SetNum(FMath::Max(SlotAliases.Num(), NumberOfWeaponSlots));
	for (FBackpackSlot& Alias : SlotAliases)
	{
		if (!Alias.ItemClass.Get())
		{
			Alias.ItemClass = Rifle->GetClass();
			Alias.bHasItemInstance = true;
			Alias.Item = Rifle;
			break;
		}
	}
}

bool UBackpack::CanChooseItemFromAlias(int32 Index) const
{
	return SlotAliases.IsValidIndex(Index) && SlotAliases[Index].ItemClass != nullptr;
}

void UBackpack::ChooseItemFromAlias(int32 SlotID)
{
	if (!CanChooseItemFromAlias(SlotID))
	{
		return;
	}
	AWeapon* Weapon = GetWeaponInAliasSlot(SlotID);
	// An alias slot counts as occupied by its class alone, so its weapon may still be null here.
	if (!Weapon || Weapon->bIsDisarmed || Weapon == CurrentWeapon)
	{
		return;
	}
	// Set before the broadcast so that listeners read the new weapon.
	CurrentWeapon = Weapon;
	WeaponChangedDelegate.Broadcast();
}

void UBackpack::SwitchWeapon(int32 StartIndex, bool bForward)
{
	const int32 Num = SlotAliases.Num();
	if (Num == 0)
	{
		return;
	}
	const int32 Step = bForward ? 1 : -1;
	// Brings any start index into range, negative ones included: with 2 slots, -1 % 2 is -1, and
	// adding 2 gives slot 1.
	int32 Index = ((StartIndex % Num) + Num) % Num;
	for (int32 Tried = 0; Tried < Num; ++Tried)
	{
		if (SlotAliases[Index].ItemClass)
		{
			ChooseItemFromAlias(Index);
			return;
		}
		// Adding Num keeps a backward step from going below zero: from slot 0 of 2, (0 - 1 + 2) %
		// 2 is 1. The loop visits each slot at most once, so it ends even when all are empty.
		Index = (Index + Step + Num) % Num;
	}
}

// The weapon side of UBackpack: alias slots, the current, locked, melee and additional weapons,
// picking up and dropping weapons, and the save steps.

#include "Weapons/Inventory/Backpack.h"

#include "Characters/Components/WeaponComponent.h"
#include "Components/SceneComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/PivotComponent.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "Serialization/Archive.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Inventory/HealingItem.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Loot/LootItemActor.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

namespace BackpackWeaponSlots
{
// A null class gives false, so an unset class reference can be passed straight in; the kind itself
// counts as a match.
bool IsKindOf(const UClass* Class, const UClass* Kind)
{
	return Class && Class->IsChildOf(Kind);
}

// An item pointer may be a class default object standing in for its class; the flag tells that
// apart from an actor in the world.
bool IsSpawned(const UObject* Item)
{
	return Item && !Item->HasAnyFlags(RF_ClassDefaultObject);
}

// The weapon class an item's class is used through; null when it names none.
UClass* AssociatedWeaponClassOf(const UClass* ItemClass)
{
	// The setting is read from the class default object, so no actor has to be spawned to learn
	// the weapon class.
	const ABackpackItem* Default = IsKindOf(ItemClass, ABackpackItem::StaticClass()) ? Cast<ABackpackItem>(ItemClass->GetDefaultObject()) : nullptr;
	UClass* WeaponClass = Default ? Default->AssociatedWeaponClass.Get() : nullptr;
	return IsKindOf(WeaponClass, AWeapon::StaticClass()) ? WeaponClass : nullptr;
}

void ClearAlias(FBackpackSlot& Slot)
{
	Slot.ItemClass = nullptr;
	Slot.bHasItemInstance = false;
	Slot.Item = nullptr;
	// For an alias with its own item instance, Amount carries an index into Slots across a save;
	// -1 fails the IsValidIndex test in OnLoaded and so means no stack.
	Slot.Amount = -1;
}

AWeapon* SpawnWeapon(UWorld* World, UClass* WeaponClass)
{
	return World && IsKindOf(WeaponClass, AWeapon::StaticClass()) ? Cast<AWeapon>(World->SpawnActor(WeaponClass)) : nullptr;
}
} // namespace BackpackWeaponSlots

// ---- Helpers ----

AWeapon* UBackpack::GetOrSpawnAdditionalWeapon(TSubclassOf<AWeapon> WeaponClass)
{
	UClass* Class = WeaponClass.Get();
	if (!BackpackWeaponSlots::IsKindOf(Class, AWeapon::StaticClass()))
	{
		return nullptr;
	}
	// The class must match exactly, so a subclass gets an actor of its own. IsValid passes over
	// weapons that were destroyed but are still listed.
	for (AWeapon* Weapon : AdditionalWeapons)
	{
		if (IsValid(Weapon) && Weapon->GetClass() == Class)
		{
			return Weapon;
		}
	}
	AWeapon* Spawned = BackpackWeaponSlots::SpawnWeapon(GetWorld(), Class);
	if (Spawned)
	{
		// Listing the actor is what makes the next request for this class return it instead of
		// spawning a second one.
		AdditionalWeapons.Add(Spawned);
	}
	return Spawned;
}

// A spawned weapon is its own answer; other items are resolved through their associated class.
// With bSpawn false this is a pure lookup and gives null when that weapon has not been spawned
// yet.
AWeapon* UBackpack::GetWeaponOfItem(ABackpackItem* Item, bool bSpawn)
{
	if (AWeapon* Weapon = BackpackWeaponSlots::IsSpawned(Item) ? Cast<AWeapon>(Item) : nullptr)
	{
		return Weapon;
	}
	// A weapon class's default object stands for the class only: it is never handed out.
	UClass* WeaponClass = Item ? BackpackWeaponSlots::AssociatedWeaponClassOf(Item->GetClass()) : nullptr;
	if (!WeaponClass)
	{
		return nullptr;
	}
	if (bSpawn)
	{
		return GetOrSpawnAdditionalWeapon(WeaponClass);
	}
	for (AWeapon* Weapon : AdditionalWeapons)
	{
		if (IsValid(Weapon) && Weapon->GetClass() == WeaponClass)
		{
			return Weapon;
		}
	}
	return nullptr;
}

// Resolves an alias to a weapon actor on demand: the actor it already holds comes first, then the
// additional weapon of its item class.
AWeapon* UBackpack::GetAliasWeapon(int32 Index, bool bSpawn)
{
	if (!SlotAliases.IsValidIndex(Index) || !SlotAliases[Index].ItemClass.Get())
	{
		return nullptr;
	}
	FBackpackSlot& Alias = SlotAliases[Index];
	if (AWeapon* Weapon = Cast<AWeapon>(Alias.Item.Get()))
	{
		return Weapon;
	}
	UClass* WeaponClass = BackpackWeaponSlots::AssociatedWeaponClassOf(Alias.ItemClass.Get());
	AWeapon* Weapon = WeaponClass && bSpawn ? GetOrSpawnAdditionalWeapon(WeaponClass) : nullptr;
	if (Weapon)
	{
		// The weapon is remembered, but bHasItemInstance stays as it was. For an alias made from a
		// class default object it stays false, which is how OnLoaded knows to drop this reference
		// rather than look for a stack.
		Alias.Item = Weapon;
	}
	return Weapon;
}

void UBackpack::HandWeaponToPlayer(AWeapon* Weapon) const
{
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	UWeaponComponent* Holder = Player ? Player->FindComponentByClass<UWeaponComponent>() : nullptr;
	// Either one may be null: OnLoaded passes the result for every stacked item, and most kinds of
	// item need not have a weapon.
	if (Weapon && Holder)
	{
		Weapon->AssignWeaponComponent(Holder);
	}
}

void UBackpack::RefreshOverheatClip(AWeapon* Weapon)
{
	AFPPRifle* Rifle = Cast<AFPPRifle>(Weapon);
	const FRifleParameters* Config = Rifle ? &Rifle->GetWeaponConfig() : nullptr;
	if (Config && Config->bCanOverheat)
	{
		Rifle->NoReloadClipSizeChange();
	}
}

// Rifles name their ammunition by class and are compared through its default object, so pass the
// default object: a spawned ammo actor would match nothing. Slots is searched, not the aliases, so
// a rifle counts as long as its stack exists.
int32 UBackpack::CountWeaponsUsingAmmo(const ABackpackItem* AmmoItem) const
{
	int32 Count = 0;
	for (const FBackpackSlot& Slot : Slots)
	{
		const ARifle* Rifle = Cast<ARifle>(Slot.Item.Get());
		if (AmmoItem && Rifle && Rifle->AmmoItem && Rifle->AmmoItem->GetDefaultObject() == AmmoItem)
		{
			++Count;
		}
	}
	return Count;
}

bool UBackpack::AnyAliasWeaponCanOverheat() const
{
	for (const FBackpackSlot& Alias : SlotAliases)
	{
		// An alias that holds no rifle actor is passed over, whatever its item class is.
		const ARifle* Rifle = Cast<ARifle>(Alias.Item.Get());
		const FRifleParameters* Config = Rifle ? &Rifle->GetWeaponConfig() : nullptr;
		if (Config && Config->bCanOverheat)
		{
			return true;
		}
	}
	return false;
}

bool UBackpack::IsInAliases(const ALootItem* Item) const
{
	// The flag matters: an additional weapon that GetAliasWeapon cached for a class-only alias is
	// not counted as the aliased item.
	return Item && SlotAliases.ContainsByPredicate([Item](const FBackpackSlot& Alias) { return Alias.bHasItemInstance && Alias.Item.Get() == Item; });
}

// Compares classes, so a weapon's default object works as well as a spawned one; an item that is
// not a weapon gives false.
bool UBackpack::IsWeaponClassInSlots(const ABackpackItem* Weapon) const
{
	const UClass* Class = Weapon && Weapon->IsA<AWeapon>() ? Weapon->GetClass() : nullptr;
	return Class && Slots.ContainsByPredicate([Class](const FBackpackSlot& Slot) { return Slot.ItemClass.Get() == Class; });
}

// Unlike GetAliasWeapon this neither spawns nor caches, so an alias whose associated weapon has
// not been resolved yet gives null.
AWeapon* UBackpack::GetWeaponInAliasSlot(int32 Index) const
{
	return SlotAliases.IsValidIndex(Index) ? Cast<AWeapon>(SlotAliases[Index].Item.Get()) : nullptr;
}

// ---- Choosing ----

bool UBackpack::CanChooseItemFromAlias(int32 Index) const
{
	// ChooseItemFromAlias does not test LockedWeapon itself, so a caller that must respect the
	// lock asks here first.
	return !LockedWeapon && SlotAliases.IsValidIndex(Index) && SlotAliases[Index].ItemClass != nullptr;
}

void UBackpack::ChooseItemFromAlias(int32 SlotID)
{
	AWeapon* Weapon = GetAliasWeapon(SlotID, true);
	// An empty alias, a disarmed weapon or the weapon already in use leaves everything as it is,
	// and listeners are not told.
	if (!Weapon || Weapon->bIsDisarmed || Weapon == CurrentWeapon)
	{
		return;
	}
	// Set before the broadcast, so that listeners reading CurrentWeapon see the new one.
	CurrentWeapon = Weapon;
	WeaponChangedDelegate.Broadcast();
	RefreshOverheatClip(Weapon);
}

void UBackpack::SetCurrentWeaponFromSlotID(int32 SlotID)
{
	if (SlotAliases.IsValidIndex(SlotID))
	{
		ChooseItemFromAlias(SlotID);
	}
}

void UBackpack::SwitchWeapon(int32 StartIndex, bool bForward)
{
	const int32 Num = SlotAliases.Num();
	if (Num == 0)
	{
		return;
	}
	const int32 Step = bForward ? 1 : -1;
	// The remainder of a negative number is negative in C++, so Num is added before the second
	// remainder. With 4 slots, -1 becomes (-1 + 4) % 4 = 3, and 5 becomes 1.
	int32 Index = ((StartIndex % Num) + Num) % Num;
	for (int32 Tried = 0; Tried < Num; ++Tried)
	{
		if (SlotAliases[Index].ItemClass)
		{
			// The search ends at the first filled slot, even if the choice is then declined
			// because that weapon is disarmed.
			ChooseItemFromAlias(Index);
			return;
		}
		Index = (Index + Step + Num) % Num;
	}
}

// Picks the last alias outright, or walks the aliases from the old weapon's slot to the next
// usable weapon. Callers that are removing a weapon must compare CurrentWeapon afterwards, since a
// full circle can end on the old one again.
void UBackpack::SelectWeaponFromAliases(bool bForward, bool bStay, bool bUseLastSlot)
{
	AWeapon* Old = CurrentWeapon;
	const int32 Num = SlotAliases.Num();
	if (bUseLastSlot)
	{
		// With no aliases the index is -1, which GetAliasWeapon rejects, so the current weapon
		// becomes null.
		CurrentWeapon = GetAliasWeapon(Num - 1, true);
	}
	else
	{
		int32 Start = 0;
		if (Old)
		{
			for (int32 Index = 0; Index < Num; ++Index)
			{
				const FBackpackSlot& Alias = SlotAliases[Index];
				// The class test finds an alias whose weapon is an additional one not cached in it
				// yet. If no alias matches, the walk starts from slot 0.
				if (Alias.Item.Get() == Old || BackpackWeaponSlots::AssociatedWeaponClassOf(Alias.ItemClass.Get()) == Old->GetClass())
				{
					Start = Index;
					break;
				}
			}
		}
		CurrentWeapon = nullptr;
		int32 Index = Start;
		// With 4 slots and Start 1, forward tries 2, 3, 0, 1 and backward tries 0, 3, 2, 1.
		// Forward with bStay does not move, so it tests Start alone and stops. Num > 0 keeps the
		// remainders below from dividing by zero.
		for (int32 Tried = 0; Tried <= Num && Num > 0; ++Tried)
		{
			if (!bForward)
			{
				Index = (Index - 1 + Num) % Num;
			}
			else if (!bStay)
			{
				Index = (Index + 1) % Num;
			}
			// Passing true means the walk may spawn the additional weapons of the aliases it
			// visits.
			AWeapon* Weapon = GetAliasWeapon(Index, true);
			if (Weapon && Weapon->bIsDisarmed)
			{
				Weapon = nullptr;
			}
			// Back where it began: that slot's weapon, the old one perhaps, or none.
			if (Index == Start)
			{
				CurrentWeapon = Weapon;
				break;
			}
			// Two aliases can lead to the same additional weapon, so reaching the old one through
			// another slot does not count as a change.
			if (Weapon && Weapon != Old)
			{
				CurrentWeapon = Weapon;
				break;
			}
		}
	}
	if (CurrentWeapon != Old)
	{
		WeaponChangedDelegate.Broadcast();
	}
	APawn* Pawn = UGameplayStatics::GetPlayerPawn(this, 0);
	const UFPPWeaponComponent* Holder = Pawn ? Pawn->FindComponentByClass<UFPPWeaponComponent>() : nullptr;
	UFPPHudWidget* PlayerHUD = GetPlayerHUD();
	if (Holder && !Holder->IsNoWeaponModeEnabled() && PlayerHUD)
	{
		PlayerHUD->ShowCombatHUD(true);
	}
}

// ---- Alias slots ----

void UBackpack::SetSlotAlias(int32 SlotID, ABackpackItem* Item, bool bReplaceCurrentSlot)
{
	UFPPHudWidget* PlayerHUD = GetPlayerHUD();
	// Slots 4 and 5 also feed the healing item and the grenade. This comes before the index check,
	// so both are updated even when SlotAliases is shorter. An item of another type, or null,
	// clears the field through the failed cast.
	if (SlotID == 4)
	{
		CurrentHealingItem = Cast<AHealingItem>(Item);
		if (PlayerHUD)
		{
			PlayerHUD->OnHealingItemChanged();
		}
	}
	else if (SlotID == 5)
	{
		CurrentGrenade = Cast<AGrenade>(Item);
		if (PlayerHUD)
		{
			PlayerHUD->OnGrenadeChanged();
		}
	}
	if (!SlotAliases.IsValidIndex(SlotID))
	{
		return;
	}

	// The weapon in this slot is put aside before the alias is cleared, because
	// SelectWeaponFromAliases finds its starting slot by matching the old weapon against the alias
	// contents.
	if (!bReplaceCurrentSlot && SlotAliases[SlotID].ItemClass.Get())
	{
		const FBackpackSlot& Alias = SlotAliases[SlotID];
		const UObject* Held = Alias.Item ? static_cast<const UObject*>(Alias.Item.Get()) : Alias.ItemClass->GetDefaultObject();
		const UClass* Associated = BackpackWeaponSlots::AssociatedWeaponClassOf(Alias.ItemClass.Get());
		AWeapon* Current = CurrentWeapon;
		if (Current && (Held == Current || Current->GetClass() == Associated))
		{
			SelectWeaponFromAliases(false, false, false);
			// The walk came back to the same weapon, so there is no other to take its place and
			// the current weapon is emptied.
			if (CurrentWeapon == Current)
			{
				CurrentWeapon = nullptr;
				WeaponChangedDelegate.Broadcast();
			}
		}
	}
	FBackpackSlot& Alias = SlotAliases[SlotID];
	BackpackWeaponSlots::ClearAlias(Alias);
	if (!Item)
	{
		return;
	}
	Alias.ItemClass = Item->GetClass();
	// A default object leaves just the class in the alias; GetAliasWeapon finds the actor later.
	if (BackpackWeaponSlots::IsSpawned(Item))
	{
		Alias.bHasItemInstance = true;
		Alias.Item = Item;
	}
	// Items with no weapon behind them stop here, so aliasing them does not select a new weapon.
	// For the rest, the associated weapon is spawned now if it was missing.
	if (!Item->IsA<AWeapon>() && !GetOrSpawnAdditionalWeapon(Item->AssociatedWeaponClass.Get()))
	{
		return;
	}
	if (!CurrentWeapon || bReplaceCurrentSlot)
	{
		// When replacing, the third argument selects the last alias, the one
		// AssignWeaponToAliasSlot has just refilled. Otherwise the walk goes forward from the
		// start.
		SelectWeaponFromAliases(true, false, bReplaceCurrentSlot);
	}
}

void UBackpack::AssignWeaponToAliasSlot(ABackpackItem* Item)
{
	if (!Item)
	{
		return;
	}
	const UClass* Class = Item->GetClass();
	// One alias per item class: an item of a class already present changes nothing.
	if (SlotAliases.ContainsByPredicate([Class](const FBackpackSlot& Alias) { return Alias.ItemClass.Get() == Class; }))
	{
		return;
	}
	const int32 Last = SlotAliases.Num() - 1;
	if (bReplaceLastWeaponSlotWithPickedUpWeapon && Last >= 0 && SlotAliases[Last].ItemClass.Get())
	{
		UClass* PreviousClass = SlotAliases[Last].ItemClass.Get();
		ABackpackItem* Previous = Cast<ABackpackItem>(SlotAliases[Last].Item.Get());
		// An alias may hold just a class. Its default object then serves for reading the
		// ammunition type and for consuming the stack.
		if (!Previous)
		{
			Previous = Cast<ABackpackItem>(PreviousClass->GetDefaultObject());
		}

		// The replaced weapon is dropped; without a drop actor nothing is replaced, so neither
		// the weapon nor its ammunition is lost.
		AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
		UClass* LootClass = Player ? Player->BlueprintLootBaseClass.Get() : nullptr;
		UWorld* World = GetWorld();
		ALootItemActor* Drop = nullptr;
		if (LootClass && World && Previous)
		{
			const FVector Location = Player->ItemDropLocation ? Player->ItemDropLocation->GetComponentLocation() : Player->GetActorLocation();
			const FTransform Transform(FRotator::ZeroRotator, Location, FVector::OneVector);
			FActorSpawnParameters Params;
			Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
			Drop = Cast<ALootItemActor>(World->SpawnActor(LootClass, &Transform, Params));
		}
		if (!Drop)
		{
			return;
		}
		Drop->SetItemClass(PreviousClass);
		if (const ARifle* Rifle = Cast<ARifle>(Previous))
		{
			UClass* AmmoClass = Rifle->AmmoItem.Get();
			// The replaced rifle is still in Slots here, so a count above 1 means another rifle
			// shares the ammunition. Holding 120 rounds with a limit of 90, 30 are dropped if it
			// is shared and all 120 if not.
			const int32 Held = GetAmmoHeld(AmmoClass);
			const ABackpackItem* AmmoDefault = AmmoClass ? Cast<ABackpackItem>(AmmoClass->GetDefaultObject()) : nullptr;
			// Rounds another rifle still fires stay, up to the limit.
			const int32 Dropped = CountWeaponsUsingAmmo(AmmoDefault) > 1 ? FMath::Max(0, Held - GetAmmoLimit(AmmoClass, Held)) : Held;
			Drop->bUseFixedAmmoAmount = false;
			Drop->WeaponAmmoAmount = Dropped;
			// The backpack gives up exactly the number written to the drop, so rounds are neither
			// doubled nor lost.
			ConsumeItemsOfClass(AmmoClass, Dropped);
		}
		Drop->UpdateAppearance();
		Drop->ItemDrop(true, 400.f);
		Drop->bHideWhenTaken = false;

		SetSlotAlias(Last, Item, true);
		ChooseItemFromAlias(Last);

		APawn* Pawn = UGameplayStatics::GetPlayerPawn(this, 0);
		UFPPWeaponComponent* Holder = Pawn ? Pawn->FindComponentByClass<UFPPWeaponComponent>() : nullptr;
		if (!Holder)
		{
			return;
		}
		ConsumeItems(Previous, 1);
		Holder->InstantReequipWeapon();
		// Previous may be a class default object, which must not be destroyed. A real actor goes
		// last, after the holder has re-equipped.
		if (BackpackWeaponSlots::IsSpawned(Previous))
		{
			Previous->Destroy();
		}
		return;
	}
	// The item takes the first empty alias; when all are filled it gets none.
	for (int32 Index = 0; Index < SlotAliases.Num(); ++Index)
	{
		if (!SlotAliases[Index].ItemClass.Get())
		{
			SetSlotAlias(Index, Item, false);
			ChooseItemFromAlias(Index);
			return;
		}
	}
}

// ---- Picking up and removing weapons ----

void UBackpack::AddWeaponToBackpack(ABackpackItem* Weapon, bool bAddDefaultAmmo, int32 AmmoAdded)
{
	ARifle* Rifle = Cast<ARifle>(Weapon);
	if (!Rifle)
	{
		return;
	}
	UClass* AmmoClass = Rifle->AmmoItem.Get();
	const int32 Held = GetAmmoHeld(AmmoClass);
	const int32 Limit = GetAmmoLimit(AmmoClass, Held);
	// A rifle of a class already owned, or one found while a weapon is locked, is turned into
	// ammunition and its actor is destroyed, so the caller must not use it afterwards.
	if (GetItemsOfClassAmount(Rifle->GetClass()) > 0 || LockedWeapon)
	{
		// Tops up to the limit: with 50 held, a limit of 90 and 60 added, 110 is too many and 40
		// go in. With 20 added, all 20 do.
		const int32 Amount = (bAddDefaultAmmo || AmmoAdded + Held > Limit) ? Limit - Held : AmmoAdded;
		AddItemsOfClassToBackpack(AmmoClass, Amount, true);
		Rifle->Destroy();
	}
	else
	{
		const int32 Amount = (bAddDefaultAmmo || AmmoAdded > Limit) ? Limit : AmmoAdded;
		const ABackpackItem* AmmoDefault = AmmoClass ? Cast<ABackpackItem>(AmmoClass->GetDefaultObject()) : nullptr;
		// Counted before this rifle joins Slots, so anything above 0 is another rifle. This is why
		// the test differs from the one in AssignWeaponToAliasSlot.
		const bool bSharesAmmo = CountWeaponsUsingAmmo(AmmoDefault) > 0;
		AddItemsOfClassToBackpack(AmmoClass, Amount, true);
		AddItemsToBackpack(Rifle, 1, true);
		if (bSharesAmmo)
		{
			Rifle->OnMagazineInsert();
		}
	}
	if (UFPPHudWidget* PlayerHUD = GetPlayerHUD())
	{
		PlayerHUD->OverheatIconUpdate(AnyAliasWeaponCanOverheat());
	}
	OnEquippedWeaponsChanged.Broadcast();
}

void UBackpack::AddAdditionalWeaponToBackpack()
{
	UClass* WeaponClass = AdditionalPlayerWeapon.Get();
	if (!BackpackWeaponSlots::IsKindOf(WeaponClass, AFPPRifle::StaticClass()))
	{
		return;
	}
	if (AWeapon* Weapon = BackpackWeaponSlots::SpawnWeapon(GetWorld(), WeaponClass))
	{
		// The 0 has no effect, because the default ammunition flag takes precedence over the given
		// amount.
		AddWeaponToBackpack(Weapon, true, 0);
		// Starts at slot 0 and goes downwards: with 4 slots the order is 0, 3, 2, 1.
		SwitchWeapon(0, false);
	}
}

// Takes the item's weapon out of use and, for an additional weapon, arranges its destruction; the
// item's stack is not touched here.
void UBackpack::RemoveWeapon(ABackpackItem* Item)
{
	AWeapon* Weapon = GetWeaponOfItem(Item, true);
	if (!Weapon)
	{
		return;
	}
	if (Weapon == CurrentWeapon)
	{
		SelectWeaponFromAliases(false, false, false);
		// The selection can end on the same weapon when no other is usable, and a weapon being
		// removed must not stay current.
		if (CurrentWeapon == Weapon)
		{
			CurrentWeapon = nullptr;
		}
	}
	// An additional weapon goes once its holder has put it away.
	UWeaponComponent* Holder = Weapon->GetOwnerWeaponComponent();
	if (Weapon != Item && !Weapon->IsA<ARifle>() && AdditionalWeapons.Contains(Weapon) && Holder)
	{
		Holder->OnWeaponUnequipped.AddUniqueDynamic(this, &UBackpack::OnWeaponUnequipped);
		// Unlisted at once, so that a new request for this class spawns a fresh weapon instead of
		// getting the one about to be destroyed.
		AdditionalWeapons.Remove(Weapon);
		PendingDestroyWeapon = Weapon;
	}
	OnEquippedWeaponsChanged.Broadcast();
}

void UBackpack::OnWeaponUnequipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon)
{
	// The holder reports other weapons too; those are ignored and the binding stays until the
	// awaited one is put away.
	if (!Weapon || Weapon != PendingDestroyWeapon)
	{
		return;
	}
	Weapon->Destroy();
	PendingDestroyWeapon = nullptr;
	if (WeaponComponent)
	{
		WeaponComponent->OnWeaponUnequipped.RemoveDynamic(this, &UBackpack::OnWeaponUnequipped);
	}
}

void UBackpack::OnSwitchWeapon(AWeapon* Weapon)
{
	// The lock and the current weapon change together, without consulting the aliases. Passing
	// null releases the lock and leaves no current weapon.
	LockedWeapon = Weapon;
	CurrentWeapon = Weapon;
	WeaponChangedDelegate.Broadcast();
	RefreshOverheatClip(Weapon);
}

void UBackpack::ReloadAllWeapons()
{
	for (const FBackpackSlot& Alias : SlotAliases)
	{
		if (ARifle* Rifle = Cast<ARifle>(Alias.Item.Get()))
		{
			Rifle->OnMagazineInsert();
		}
	}
}

// ---- Melee weapon ----

void UBackpack::SetMeleeWeapon(TSubclassOf<AWeapon> WeaponClass)
{
	// The old actor goes first, so a null class simply removes the melee weapon.
	if (MeleeWeapon)
	{
		MeleeWeapon->Destroy();
		MeleeWeapon = nullptr;
	}
	if (AWeapon* Weapon = BackpackWeaponSlots::SpawnWeapon(GetWorld(), WeaponClass.Get()))
	{
		Weapon->SetActorHiddenInGame(true);
		HandWeaponToPlayer(Weapon);
		MeleeWeapon = Weapon;
		MeleeWeaponChangedDelegate.Broadcast();
	}
	MeleeWeaponClass = WeaponClass;
}

void UBackpack::ClearMeleeWeapon()
{
	MeleeWeaponClass = nullptr;
	MeleeWeapon = nullptr;
}

void UBackpack::RestoreOriginalMeleeWeapon()
{
	using namespace BackpackWeaponSlots;
	// Unset and non-weapon classes both become null, so two of them compare equal and no weapon is
	// respawned for nothing.
	const UClass* Current = IsKindOf(MeleeWeaponClass.Get(), AWeapon::StaticClass()) ? MeleeWeaponClass.Get() : nullptr;
	const UClass* Original = IsKindOf(OriginalMeleeWeaponClass.Get(), AWeapon::StaticClass()) ? OriginalMeleeWeaponClass.Get() : nullptr;
	if (Current != Original)
	{
		SetMeleeWeapon(OriginalMeleeWeaponClass);
	}
}

void UBackpack::ClearAdditionalWeapons()
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (!GameState)
	{
		return;
	}
	// A humanoid player keeps all aliased weapons; the rifle in slot 0, if there is one, gets a
	// full clip.
	if (GameState->bIsHumanoidPlayer)
	{
		MeleeWeaponClass = OriginalMeleeWeaponClass;
		if (AFPPRifle* Rifle = SlotAliases.IsValidIndex(0) ? Cast<AFPPRifle>(SlotAliases[0].Item.Get()) : nullptr)
		{
			Rifle->CurrentAmmoInClip = Rifle->GetAmmoPerClip();
		}
		return;
	}
	for (int32 Index = 0; Index < SlotAliases.Num(); ++Index)
	{
		const UClass* Class = SlotAliases[Index].ItemClass.Get();
		AFPPRifle* Rifle = Cast<AFPPRifle>(SlotAliases[Index].Item.Get());
		const bool bInitial = GameState->GameInitialConfig.InitialBackpackItems.ContainsByPredicate(
			[Class](const FBackpackItemTypeAndAmount& Entry) { return Entry.ItemType.Get() == Class; });
		// Weapons from the initial loadout stay, matched by class, as do aliases that hold no
		// rifle.
		if (!Class || bInitial || !Rifle)
		{
			continue;
		}
		// ClearAlias leaves Amount at -1, so the lower bound ensures that at least one is
		// consumed.
		const int32 Amount = FMath::Max(SlotAliases[Index].Amount, 1);
		UClass* AmmoClass = Rifle->AmmoItem.Get();
		// The ammunition goes first, while the rifle that names its class is still in the
		// backpack.
		ConsumeItemsOfClass(AmmoClass, GetAmmoHeld(AmmoClass));
		ConsumeItems(Rifle, Amount);
	}
}

// ---- Saving and loading ----

void UBackpack::DestroyItemInstances()
{
	for (TArray<FBackpackSlot>* List : {&Slots, &ChipsSlots, &QuestItems})
	{
		for (FBackpackSlot& Slot : *List)
		{
			if (Slot.Item)
			{
				Slot.Item->Destroy();
				Slot.Item = nullptr;
			}
		}
	}
	// The alias slots named the same actors; their references must not outlive them.
	for (FBackpackSlot& Alias : SlotAliases)
	{
		// Destroyed actors leave a pointer that is set but no longer valid. Additional weapons
		// were not destroyed above, so aliases to them survive.
		if (Alias.Item && !IsValid(Alias.Item))
		{
			Alias.Item = nullptr;
		}
	}
	if (MeleeWeapon)
	{
		MeleeWeapon->Destroy();
		MeleeWeapon = nullptr;
	}
	// Class default objects, not spawned actors: they are only let go.
	CurrentHealingItem = nullptr;
	CurrentGrenade = nullptr;
}

void UBackpack::Serialize(FArchive& Ar)
{
	if (Ar.IsSaveGame())
	{
		// Loading over a running backpack: the present actors must go before the base call
		// overwrites the slots that refer to them.
		if (Ar.IsLoading() && bItemInstancesLoaded)
		{
			DestroyItemInstances();
		}
		// -1 stands for no slot and sends OnLoaded to its fallback selection.
		CurrentWeaponAliasSlot = -1;
		if (Ar.IsSaving())
		{
			GiveMissingUniqueItemIds();
			for (int32 Index = 0; Index < SlotAliases.Num(); ++Index)
			{
				FBackpackSlot& Alias = SlotAliases[Index];
				if (Alias.bHasItemInstance)
				{
					const ALootItem* Item = Alias.Item.Get();
					// Amount is reused as the index of the stack holding the same actor: an alias
					// to the weapon in Slots[2] stores 2, and OnLoaded reads Slots[2] back.
					// Without a matching stack it is INDEX_NONE.
					Alias.Amount = Item ? Slots.IndexOfByPredicate([Item](const FBackpackSlot& Slot) { return Slot.bHasItemInstance && Slot.Item.Get() == Item; })
										: INDEX_NONE;
				}
				if (CurrentWeapon && Alias.Item.Get() == CurrentWeapon)
				{
					CurrentWeaponAliasSlot = Index;
				}
			}
		}
	}
	// Must come after the preparation above, so that the ids, alias indices and current slot are
	// up to date when the properties are written.
	Super::Serialize(Ar);
}

void UBackpack::GiveMissingUniqueItemIds()
{
	for (TArray<FBackpackSlot>* List : {&Slots, &ChipsSlots, &QuestItems})
	{
		for (FBackpackSlot& Slot : *List)
		{
			// Existing ids are kept, so an item has the same id from one save to the next.
			if (Slot.UniqueItemId.IsEmpty())
			{
				Slot.UniqueItemId = GenerateUniqueItemId(Slot.ItemClass);
			}
		}
	}
}

void UBackpack::OnAfterLoad()
{
	OnLoaded();
}

void UBackpack::OnLoaded()
{
	// The melee actor is spawned anew from its class.
	SetMeleeWeapon(MeleeWeaponClass);

	for (FBackpackSlot& Slot : Slots)
	{
		if (Slot.bHasItemInstance && Slot.Item)
		{
			// An item used through an associated weapon has that weapon spawned here, so it is
			// handed over too.
			HandWeaponToPlayer(GetWeaponOfItem(Cast<ABackpackItem>(Slot.Item.Get()), true));
			Slot.Item->SetActorHiddenInGame(true);
		}
		if (Slot.UniqueItemId.IsEmpty())
		{
			Slot.UniqueItemId = GenerateUniqueItemId(Slot.ItemClass);
		}
	}

	UWorld* World = GetWorld();
	for (FBackpackSlot& Alias : SlotAliases)
	{
		// Worked out before Alias.Item is reassigned below; it protects an actor that a stack owns
		// from being destroyed through its alias.
		const bool bItemInSlots = Alias.Item && Slots.ContainsByPredicate([&Alias](const FBackpackSlot& Slot) { return Slot.Item == Alias.Item; });
		if (Alias.bHasItemInstance)
		{
			// The alias slot's own copy of the saved actor goes; the stack's actor takes its place.
			if (Alias.Item && !bItemInSlots)
			{
				Alias.Item->Destroy();
			}
			// Serialize stored a stack index in Amount. If it is out of range, or that stack has
			// no actor, a new one is spawned from the alias class.
			Alias.Item = Slots.IsValidIndex(Alias.Amount) ? Slots[Alias.Amount].Item.Get() : nullptr;
			if (!Alias.Item && World && Alias.ItemClass)
			{
				Alias.Item = Cast<ALootItem>(World->SpawnActor(Alias.ItemClass.Get()));
				if (Alias.Item)
				{
					Alias.Item->SetActorHiddenInGame(true);
				}
			}
		}
		else if (Alias.Item)
		{
			if (!bItemInSlots)
			{
				Alias.Item->Destroy();
			}
			// A class-only alias is left without an actor; GetAliasWeapon finds or spawns the
			// weapon when it is next needed.
			Alias.Item = nullptr;
		}
	}

	// Selection waits until the aliases are relinked, since it resolves weapons through them. A
	// saved slot that is now empty makes SwitchWeapon move on to the next filled one.
	if (CurrentWeaponAliasSlot < 0 || CurrentWeaponAliasSlot >= SlotAliases.Num())
	{
		SelectWeaponFromAliases(true, true, false);
	}
	else
	{
		SwitchWeapon(CurrentWeaponAliasSlot, true);
	}

	for (TArray<FBackpackSlot>* List : {&ChipsSlots, &QuestItems})
	{
		for (FBackpackSlot& Slot : *List)
		{
			// Both lists get missing ids, but the actors are hidden just for chips.
			if (List == &ChipsSlots && Slot.Item)
			{
				Slot.Item->SetActorHiddenInGame(true);
			}
			if (Slot.UniqueItemId.IsEmpty())
			{
				Slot.UniqueItemId = GenerateUniqueItemId(Slot.ItemClass);
			}
		}
	}
	// From here on, loading a save through Serialize first destroys the present item actors.
	bItemInstancesLoaded = true;
}

/*
 * Keeps the player's items in three lists: chips, quest items, and Slots for the rest, while
 * SlotAliases refer to the weapons at hand. AddItemsToBackpack picks the list and checks the room,
 * then AddItemsToSlots fills stacks, inserts new slots in sorted order and updates the HUD and the
 * current items. ConsumeItems goes the other way and clears whatever referred to an item once its
 * last piece is gone. A class default object stands for any item of its class, while a spawned
 * actor stands for itself. GetItemsAmount is the count that adding, capacity and consuming rely
 * on.
 */
#include "Weapons/Inventory/Backpack.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/World.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Weapons/Inventory/AccessoryItem.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/BombDetonatorMockItem.h"
#include "Weapons/Inventory/BombItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Inventory/HealingItem.h"
#include "Weapons/Inventory/IntelData.h"
#include "Weapons/Inventory/QuestItem.h"
#include "Weapons/Inventory/ResourceItem.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Projectiles/StickyBombWeapon.h"
#include "Weapons/Weapon.h"

namespace BackpackStorage
{
bool IsKind(const UClass* Class, const UClass* Kind)
{
	return Class && Class->IsChildOf(Kind);
}

bool IsInstance(const UObject* Item)
{
	// Tells a spawned actor from a class default object; for the latter, slots store the class and
	// no item pointer.
	return Item && !Item->HasAnyFlags(RF_ClassDefaultObject);
}

const ALootItem* DefaultItemOf(const UClass* Class)
{
	return IsKind(Class, ALootItem::StaticClass()) ? Cast<ALootItem>(Class->GetDefaultObject()) : nullptr;
}

int32 StackSizeOf(const UClass* Class)
{
	const ALootItem* Default = DefaultItemOf(Class);
	// At least 1, because AddItemsToSlots cuts an amount into stacks of this size and with 0 its
	// loop would never end.
	return Default ? FMath::Max(1, Default->MaxItemsInSlot) : 1;
}

bool IsDoubleSpan(const UClass* Class)
{
	const ALootItem* Default = DefaultItemOf(Class);
	return Default && Default->bDoubleSpan;
}

int32 TypeOrderOfClass(const UClass* Class)
{
	// The position in this array is the sort order, so weapons (0) come first and resources (6)
	// last. A null class or an unlisted kind gets 7 and goes behind them. The first match wins, so
	// a class derived from a listed kind sorts with it.
	const UClass* Kinds[] = {AWeapon::StaticClass(), ABombItem::StaticClass(), AAccessoryItem::StaticClass(), AAmmoItem::StaticClass(),
		AGrenade::StaticClass(), AHealingItem::StaticClass(), AResourceItem::StaticClass()};
	for (int32 Order = 0; Order < int32(UE_ARRAY_COUNT(Kinds)); ++Order)
	{
		if (IsKind(Class, Kinds[Order]))
		{
			return Order;
		}
	}
	return int32(UE_ARRAY_COUNT(Kinds));
}

bool IsChangingHealth(const UClass* Class)
{
	const AHealingItem* Healing = IsKind(Class, AHealingItem::StaticClass()) ? Cast<AHealingItem>(Class->GetDefaultObject()) : nullptr;
	return Healing && Healing->bIsChangingHealth;
}

// The detonator class of a bomb thrown through a sticky-bomb weapon; null for any other item.
UClass* StickyDetonatorClassOf(const UClass* BombClass)
{
	// Follows the bomb's defaults to its weapon class and that class's defaults to the detonator;
	// a break anywhere in the chain gives null.
	const ABackpackItem* Bomb = IsKind(BombClass, ABombItem::StaticClass()) ? Cast<ABackpackItem>(BombClass->GetDefaultObject()) : nullptr;
	const UClass* WeaponClass = Bomb ? Bomb->AssociatedWeaponClass.Get() : nullptr;
	const AStickyBombWeapon* Sticky = IsKind(WeaponClass, AStickyBombWeapon::StaticClass()) ? Cast<AStickyBombWeapon>(WeaponClass->GetDefaultObject()) : nullptr;
	return Sticky ? Sticky->DetonatorClass.Get() : nullptr;
}

void ClearSlot(FBackpackSlot& Slot)
{
	Slot.ItemClass = nullptr;
	Slot.bHasItemInstance = false;
	Slot.Item = nullptr;
	// An emptied slot has -1, unlike a slot that keeps its class with nothing in it, which has 0.
	Slot.Amount = -1;
}

// The number after the last "_" of an id; anything else counts 0. Capped so one more still fits.
int32 IdNumberOf(const FString& Id)
{
	int32 Underscore = INDEX_NONE;
	// "Chip_C_12" gives 12, while "Chip_C" leaves "C", which is no number and gives 0.
	const FString Last = Id.FindLastChar(TEXT('_'), Underscore) ? Id.Mid(Underscore + 1) : Id;
	if (Last.IsEmpty())
	{
		return 0;
	}
	int64 Number = 0;
	for (int32 Index = 0; Index < Last.Len(); ++Index)
	{
		const TCHAR Char = Last[Index];
		if (Char < TEXT('0') || Char > TEXT('9'))
		{
			return 0;
		}
		// Summed in 64 bits because ten times the cap is past the range of int32.
		Number = FMath::Min<int64>(Number * 10 + (Char - TEXT('0')), MAX_int32 - 1);
	}
	return static_cast<int32>(Number);
}
} // namespace BackpackStorage

UBackpack::UBackpack(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// One entry per ammunition type, looked up by the enum's value; until InitAmmoLimits runs the
	// entries hold the struct's defaults.
	AmmoTypeTable.SetNum(static_cast<int32>(EAmmoType::MAX));
}

void UBackpack::PostInitProperties()
{
	Super::PostInitProperties();
	// Done here and not in the constructor, since property values from the defaults are copied in
	// only after the constructor has run. A negative count gives no aliases.
	SlotAliases.SetNum(FMath::Max(0, NumberOfWeaponSlots));
}

UBackpack* UBackpack::GetFromWorldContext(const UObject* WorldContextObject)
{
	return UGlobalFunctionLibrary::GetBackpack(WorldContextObject);
}

UFPPHudWidget* UBackpack::GetPlayerHUD() const
{
	return UGlobalFunctionLibrary::GetFPPHUDWidget(this);
}

UHUDWidget* UBackpack::GetMainHUD() const
{
	return UGlobalFunctionLibrary::GetMyHUDObject(this);
}

// ---- Sorting ----

int32 UBackpack::GetTypeOrder(const ALootItem* Item) const
{
	return BackpackStorage::TypeOrderOfClass(Item ? Item->GetClass() : nullptr);
}

int32 UBackpack::FindSlotInsertIndex(const TArray<FBackpackSlot>& SlotArray, const ALootItem* Item) const
{
	using namespace BackpackStorage;
	// Finds where an item belongs by scanning from the back, first for its own class and then by
	// type order. With a weapon (0), ammunition (3) and a grenade (4) held, a bomb (1) passes the
	// last two, stops at the weapon and gets index 1.
	const UClass* Class = Item ? Item->GetClass() : nullptr;
	AChipItem* NewChip = const_cast<AChipItem*>(Cast<AChipItem>(Item));
	for (int32 Index = SlotArray.Num() - 1; Index >= 0; --Index)
	{
		if (!Class || SlotArray[Index].ItemClass.Get() != Class)
		{
			continue;
		}
		// Finding one chip of the class is enough to begin; the walk then compares against every
		// chip below it, whatever its class.
		if (NewChip)
		{
			// Chips stay in ascending order: after the last one that does not sort after the new one.
			for (int32 Chip = Index; Chip >= 0; --Chip)
			{
				AChipItem* Held = Cast<AChipItem>(SlotArray[Chip].Item.Get());
				if (!Held)
				{
					return Chip + 1;
				}
				if (!Held->CompareIsGreaterThan(NewChip))
				{
					return Chip + 1;
				}
			}
			return 0;
		}
		// A plain stack goes right behind the last stack of its class, which keeps stacks of one
		// class together.
		if (!IsInstance(Item))
		{
			return Index + 1;
		}
		// Instances of a class already held are placed by type order.
	}

	const int32 Order = TypeOrderOfClass(Class);
	const bool bDoubleSpan = IsDoubleSpan(Class);
	for (int32 Index = SlotArray.Num() - 1; Index >= 0; --Index)
	{
		const int32 EntryOrder = TypeOrderOfClass(SlotArray[Index].ItemClass.Get());
		if (EntryOrder < Order)
		{
			return Index + 1;
		}
		if (EntryOrder == Order)
		{
			if (!bDoubleSpan)
			{
				return Index + 1;
			}
			// Double-span items come first within their group, after the double-span ones held.
			for (int32 Group = Index; Group >= 0; --Group)
			{
				const UClass* GroupClass = SlotArray[Group].ItemClass.Get();
				// For a group of one double-span and two single items, the walk passes the singles
				// and returns the place right behind the double-span one.
				if (TypeOrderOfClass(GroupClass) != Order || IsDoubleSpan(GroupClass))
				{
					return Group + 1;
				}
			}
			return 0;
		}
	}
	// Nothing held sorts before the item or level with it, so it goes to the front; an empty list
	// ends here too.
	return 0;
}

void UBackpack::ReorderHackedChips()
{
	// Insertion sort from the back: the chips after Index are already in order, and the chip at
	// Index moves up until its neighbour is no smaller. For 3, 1, 2 the first pass changes nothing
	// and the second gives 1, 3, 2 and then 1, 2, 3. Fewer than two chips never enter the loop.
	for (int32 Index = ChipsSlots.Num() - 2; Index >= 0; --Index)
	{
		for (int32 Moving = Index; Moving + 1 < ChipsSlots.Num(); ++Moving)
		{
			AChipItem* Chip = Cast<AChipItem>(ChipsSlots[Moving].Item.Get());
			AChipItem* Next = Cast<AChipItem>(ChipsSlots[Moving + 1].Item.Get());
			if (!Chip || !Next || !Chip->CompareIsGreaterThan(Next))
			{
				break;
			}
			ChipsSlots.Swap(Moving, Moving + 1);
		}
	}
}

FString UBackpack::GenerateUniqueItemId(TSubclassOf<ALootItem> Class) const
{
	using namespace BackpackStorage;
	const UClass* ItemClass = Class.Get();
	if (!ItemClass)
	{
		return FString();
	}
	const TArray<FBackpackSlot>& List = IsKind(ItemClass, AChipItem::StaticClass()) ? ChipsSlots
		: IsKind(ItemClass, AQuestItem::StaticClass())                               ? QuestItems
																					  : Slots;
	// The number is one above the highest in the whole list, not per class: if any entry ends in
	// 7, the new id ends in 8. An id is therefore unique among the entries held, but a number can
	// return after its entry has gone.
	int32 Highest = 0;
	for (const FBackpackSlot& Slot : List)
	{
		Highest = FMath::Max(Highest, IdNumberOf(Slot.UniqueItemId));
	}
	return FString::Printf(TEXT("%s_%d"), *ItemClass->GetName(), Highest + 1);
}

// ---- Adding ----

int32 UBackpack::AddItemsOfClassToBackpack(TSubclassOf<ABackpackItem> Class, int32 Amount, bool bShowHUDInfo)
{
	UClass* ItemClass = Class.Get();
	if (!BackpackStorage::IsKind(ItemClass, ABackpackItem::StaticClass()))
	{
		return 0;
	}
	// The default object stands in for the item, so the resulting slots carry no item pointer.
	return AddItemsToBackpack(Cast<ABackpackItem>(ItemClass->GetDefaultObject()), Amount, bShowHUDInfo);
}

int32 UBackpack::AddItemsToBackpack(ABackpackItem* Item, int32 Amount, bool bShowHUDInfo)
{
	using namespace BackpackStorage;
	// The return value is the number of items taken, which callers can compare with Amount; 0
	// means that nothing was stored.
	if (!Item || Amount < 1)
	{
		return 0;
	}
	UClass* Class = Item->GetClass();
	const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this);
	// A second weapon of a held class is refused before any slot or HUD is touched, unless the
	// game mode allows several.
	if (IsKind(Class, AWeapon::StaticClass()) && !(GameMode && GameMode->bShouldCollectMultipleWeapons) && IsWeaponClassInSlots(Item))
	{
		return 0;
	}

	if (IsKind(Class, AQuestItem::StaticClass()))
	{
		const AIntelData* Intel = Cast<AIntelData>(Item);
		if (Intel && Class != IntelDataClass.Get())
		{
			// Without an intel class nothing would be stored: nothing is taken or shown.
			if (!IntelDataClass.Get())
			{
				return 0;
			}
			// Two items worth 5 are stored as 10 of the intel class, yet 2 is returned, because
			// the caller counts items and not points. The nested call has the intel class itself,
			// so it skips this branch and does not recurse again.
			const int32 Points = Amount * Intel->IntelValue;
			AddItemsOfClassToBackpack(IntelDataClass.Get(), Points, true);
			if (UHUDWidget* HUD = GetMainHUD())
			{
				HUD->AddIntel(Points);
			}
			return Amount;
		}
		if (bShowHUDInfo)
		{
			if (UHUDWidget* HUD = GetMainHUD())
			{
				HUD->AddLootInfo(Item, Amount, false);
			}
		}
		// Quest items have no stack limit: a held class just grows its one entry, and the
		// broadcast below is for a new entry.
		if (FBackpackSlot* Entry = QuestItems.FindByPredicate([Class](const FBackpackSlot& Slot) { return Slot.ItemClass.Get() == Class; }))
		{
			Entry->Amount += Amount;
			return Amount;
		}
		FBackpackSlot& Entry = QuestItems.AddDefaulted_GetRef();
		Entry.ItemClass = Class;
		Entry.Amount = Amount;
		ItemAddedToBackpackDelegate.Broadcast(Item);
		return Amount;
	}

	if (IsKind(Class, AChipItem::StaticClass()))
	{
		// Chips are not merged into stacks. Each entry keeps its own actor, because chips of one
		// class can differ and are later found by pointer.
		FBackpackSlot Entry;
		Entry.ItemClass = Class;
		Entry.Amount = Amount;
		Entry.bHasItemInstance = true;
		Entry.Item = Item;
		Entry.UniqueItemId = GenerateUniqueItemId(Class);
		ChipsSlots.Insert(Entry, FindSlotInsertIndex(ChipsSlots, Item));
		ItemAddedToBackpackDelegate.Broadcast(Item);
		if (bShowHUDInfo)
		{
			if (UHUDWidget* HUD = GetMainHUD())
			{
				HUD->AddLootInfo(Item, Amount, false);
			}
		}
		return Amount;
	}

	// Bombs picked up turn the detonator shown in the sticky-bomb weapon's slots back into bombs.
	if (IsKind(Class, ABombItem::StaticClass()) && IsKind(Item->AssociatedWeaponClass.Get(), AStickyBombWeapon::StaticClass()))
	{
		// Runs before the slots are filled: once a detonator slot is a bomb slot with amount 0,
		// AddItemsToSlots treats it as an empty stack and fills it instead of opening a new one.
		const AStickyBombWeapon* Sticky = Cast<AStickyBombWeapon>(GetOrSpawnAdditionalWeapon(Item->AssociatedWeaponClass.Get()));
		if (const UClass* Detonator = Sticky ? Sticky->DetonatorClass.Get() : nullptr)
		{
			for (FBackpackSlot& Slot : Slots)
			{
				if (Slot.ItemClass.Get() == Detonator)
				{
					Slot.ItemClass = Class;
					Slot.Amount = 0;
				}
			}
			for (FBackpackSlot& Alias : SlotAliases)
			{
				// Aliases that hold an actor are left alone; only those that refer to the
				// detonator by class follow the change.
				if (!Alias.bHasItemInstance && Alias.ItemClass.Get() == Detonator)
				{
					Alias.ItemClass = Class;
				}
			}
		}
	}

	const int32 Capacity = HowManyItemsOfClassCanFitToBackpack(Class);
	if (Capacity < Amount)
	{
		if (UHUDWidget* HUD = GetMainHUD())
		{
			HUD->ShowNoSpaceInBackpackInfo();
		}
		// Takes what fits and reports that number, so the rest stays with the caller. With no room
		// AddItemsToSlots returns at once, and the clamp keeps a negative capacity out of the
		// result.
		AddItemsToSlots(Item, Capacity, true);
		return FMath::Max(0, Capacity);
	}

	if (AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
		GameState && !GameState->IsItemKnown(Class) && GameState->IsItemTriggeringTutorials(Class))
	{
		if (UHUDWidget* HUD = GetMainHUD())
		{
			HUD->ShowTutorial(GameState->ItemsTriggeringTutorials.FindRef(Class));
		}
		// Marking the class as known makes its tutorial show once.
		GameState->KnownItems.Add(Class, 0);
	}
	AddItemsToSlots(Item, Amount, bShowHUDInfo);
	return Amount;
}

void UBackpack::AddPredefinedChip(EChipConnectionType NewConnectionType, int32 BoostValue, int32 NewRotationOffset, int32 NewChipTier)
{
	UWorld* World = GetWorld();
	AChipItem* Chip = World ? World->SpawnActor<AChipItem>(AChipItem::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator) : nullptr;
	if (!Chip)
	{
		return;
	}
	// The fields are filled in before the chip is added, since adding compares it with the held
	// chips to find its place and announces it to listeners.
	Chip->ConnectionType = NewConnectionType;
	Chip->Boost = BoostValue;
	Chip->RotationOffset = NewRotationOffset;
	Chip->ChipTier = NewChipTier;
	AddItemsToBackpack(Chip, 1, true);
}

void UBackpack::AddItemsToSlots(ABackpackItem* Item, int32 Amount, bool bShowHUDInfo)
{
	using namespace BackpackStorage;
	if (!Item || Amount < 1)
	{
		return;
	}
	if (bShowHUDInfo)
	{
		if (UHUDWidget* HUD = GetMainHUD())
		{
			HUD->AddLootInfo(Item, Amount, false);
		}
	}
	UClass* Class = Item->GetClass();
	ABackpackItem* Default = Cast<ABackpackItem>(Class->GetDefaultObject());
	const int32 StackSize = StackSizeOf(Class);
	// Tops up stacks already held before opening new slots. With a stack size of 10, one stack of
	// 7 and 15 to add, 3 go into that stack and the loop below opens slots of 10 and 2.
	for (FBackpackSlot& Slot : Slots)
	{
		if (Amount <= 0)
		{
			break;
		}
		if (Slot.ItemClass.Get() == Class)
		{
			// The lower bound of 0 keeps a slot holding more than a stack from losing items.
			const int32 Moved = FMath::Clamp(StackSize - Slot.Amount, 0, Amount);
			Slot.Amount += Moved;
			Amount -= Moved;
		}
	}
	const bool bInstance = IsInstance(Item);
	while (Amount > 0)
	{
		FBackpackSlot Entry;
		Entry.ItemClass = Class;
		Entry.Amount = FMath::Min(Amount, StackSize);
		Entry.bHasItemInstance = bInstance;
		Entry.Item = bInstance ? Item : nullptr;
		// Placed by the default object even for a spawned item, so that the new slot joins the
		// others of its class.
		Slots.Insert(Entry, FindSlotInsertIndex(Slots, Default));
		Amount -= Entry.Amount;
	}

	UFPPHudWidget* PlayerHUD = GetPlayerHUD();
	if (IsKind(Class, AHealingItem::StaticClass()))
	{
		// The first healing item taken becomes the current one; later ones only refresh the count.
		// Grenades below work the same way.
		if (CurrentHealingItem)
		{
			if (PlayerHUD)
			{
				PlayerHUD->OnHealingItemAmountChanged();
			}
		}
		else
		{
			CurrentHealingItem = Cast<AHealingItem>(Default);
			if (PlayerHUD)
			{
				PlayerHUD->OnHealingItemChanged();
			}
		}
	}
	else if (IsKind(Class, AGrenade::StaticClass()))
	{
		if (CurrentGrenade)
		{
			if (PlayerHUD)
			{
				PlayerHUD->OnGrenadeAmountChanged();
			}
		}
		else
		{
			CurrentGrenade = Cast<AGrenade>(Default);
			if (PlayerHUD)
			{
				PlayerHUD->OnGrenadeChanged();
			}
		}
	}
	else if (IsKind(Class, AAmmoItem::StaticClass()))
	{
		RefreshOverheatClip(LockedWeapon ? LockedWeapon.Get() : CurrentWeapon.Get());
		if (PlayerHUD)
		{
			PlayerHUD->OnAmmoAmountChanged();
		}
	}
	else if (IsKind(Class, ABombItem::StaticClass()) || IsKind(Class, AAccessoryItem::StaticClass()))
	{
		if (PlayerHUD)
		{
			PlayerHUD->OnAmmoAmountChanged();
		}
		AWeapon* Weapon = GetOrSpawnAdditionalWeapon(Item->AssociatedWeaponClass.Get());
		// A bomb or accessory is used through its associated weapon, so that weapon is handed over
		// as well, unless it is already the current one.
		if (Weapon && Weapon != CurrentWeapon)
		{
			HandWeaponToPlayer(Weapon);
			AssignWeaponToAliasSlot(Item);
		}
	}
	else if (IsKind(Class, AWeapon::StaticClass()))
	{
		if (AWeapon* Weapon = GetWeaponOfItem(Item, true))
		{
			if (ARifle* Rifle = Cast<ARifle>(Weapon))
			{
				// The clip is filled from the ammunition held without consuming any, because
				// loaded rounds stay part of the held count. With a clip of 30, holding 50 loads
				// 30 and holding 12 loads 12.
				Rifle->CurrentAmmoInClip = FMath::Max(0, FMath::Min(GetAmmoHeld(Rifle->AmmoItem.Get()), Rifle->GetAmmoPerClip()));
			}
			Weapon->SetOwnerCharacter(UGlobalFunctionLibrary::GetFPPCharacter(this));
			if (AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this))
			{
				GameState->InitItemProperties(Weapon);
			}
			if (PlayerHUD)
			{
				PlayerHUD->OnAmmoAmountChanged();
				PlayerHUD->OverheatIconUpdate(AnyAliasWeaponCanOverheat());
			}
			if (Weapon != CurrentWeapon)
			{
				HandWeaponToPlayer(Weapon);
				AssignWeaponToAliasSlot(Item);
			}
		}
	}
	// Sent last, so listeners find the slots, current items and aliases already up to date.
	ItemAddedToBackpackDelegate.Broadcast(Item);
}

// ---- Counting and capacity ----

int32 UBackpack::GetItemsAmount(ABackpackItem* Item, bool bExactComparition) const
{
	using namespace BackpackStorage;
	if (!Item)
	{
		return 0;
	}
	// What counts as a match depends on the kind: quest items go by class, chips by the very
	// actor, and the rest by actor, class or default object, summed over their stacks.
	const UClass* Class = Item->GetClass();
	if (IsKind(Class, AQuestItem::StaticClass()))
	{
		const FBackpackSlot* Entry = QuestItems.FindByPredicate([Class](const FBackpackSlot& Slot) { return Slot.ItemClass.Get() == Class; });
		return Entry ? Entry->Amount : 0;
	}
	if (IsKind(Class, AChipItem::StaticClass()))
	{
		return ChipsSlots.ContainsByPredicate([Item](const FBackpackSlot& Slot) { return Slot.Item.Get() == Item; }) ? 1 : 0;
	}
	const bool bWeapon = IsKind(Class, AWeapon::StaticClass());
	// In an exact count a weapon found in the aliases is just itself, so the answer is 1 however
	// many of its class are held.
	if (bWeapon && bExactComparition && IsInAliases(Item))
	{
		return 1;
	}
	int32 Total = 0;
	for (const FBackpackSlot& Slot : Slots)
	{
		const UClass* SlotClass = Slot.ItemClass.Get();
		const bool bMatches = Slot.Item.Get() == Item || SlotClass == Class || (SlotClass && SlotClass->GetDefaultObject() == Item);
		if (!bMatches)
		{
			continue;
		}
		// For a weapon outside the aliases, the slots whose actors are in them are left out, so
		// weapons at hand do not add to its count.
		if (bWeapon && bExactComparition && Slot.Item && IsInAliases(Slot.Item))
		{
			continue;
		}
		Total += Slot.Amount;
	}
	return Total;
}

int32 UBackpack::GetItemsOfClassAmount(TSubclassOf<ABackpackItem> Class) const
{
	UClass* ItemClass = Class.Get();
	if (!BackpackStorage::IsKind(ItemClass, ABackpackItem::StaticClass()))
	{
		return 0;
	}
	return GetItemsAmount(Cast<ABackpackItem>(ItemClass->GetDefaultObject()), false);
}

int32 UBackpack::GetItemAmount(TSubclassOf<ALootItem> Class) const
{
	int32 Total = 0;
	for (const TArray<FBackpackSlot>* List : {&Slots, &ChipsSlots, &QuestItems})
	{
		for (const FBackpackSlot& Slot : *List)
		{
			// Compares classes for equality, so items of a derived class are not counted.
			if (Class.Get() && Slot.ItemClass.Get() == Class.Get())
			{
				Total += Slot.Amount;
			}
		}
	}
	return Total;
}

int32 UBackpack::HowManyItemsCanFitToBackpack(ABackpackItem* Item) const
{
	return Item ? HowManyItemsOfClassCanFitToBackpack(Item->GetClass()) : 0;
}

int32 UBackpack::HowManyItemsOfClassCanFitToBackpack(TSubclassOf<ABackpackItem> Class) const
{
	using namespace BackpackStorage;
	const UClass* ItemClass = Class.Get();
	if (!IsKind(ItemClass, ABackpackItem::StaticClass()))
	{
		return 0;
	}
	if (IsKind(ItemClass, AQuestItem::StaticClass()) || IsKind(ItemClass, AChipItem::StaticClass()))
	{
		// These kinds live in their own lists and use up no slots, so no amount is too large for
		// them.
		return MAX_int32;
	}
	if (IsKind(ItemClass, AHealingItem::StaticClass()))
	{
		int32 Held = 0;
		for (const FBackpackSlot& Slot : Slots)
		{
			if (IsChangingHealth(Slot.ItemClass.Get()))
			{
				Held += GetItemsAmount(Cast<ABackpackItem>(Slot.ItemClass->GetDefaultObject()), true);
			}
		}
		return FMath::Max(0, GetMaxHealingItems() - Held);
	}
	if (IsKind(ItemClass, AFPPRifle::StaticClass()) && GetItemsOfClassAmount(Class) > 0)
	{
		// An owned rifle picked up again brings only its ammunition.
		const UClass* AmmoClass = Cast<ARifle>(ItemClass->GetDefaultObject())->AmmoItem.Get();
		// Below zero when more is held than the limit allows; AddItemsToBackpack turns that into
		// nothing taken.
		return AmmoClass ? GetAmmoLimit(AmmoClass, 0) - GetAmmoHeld(AmmoClass) : 0;
	}

	const int32 StackSize = StackSizeOf(ItemClass);
	const UClass* Detonator = StickyDetonatorClassOf(ItemClass);
	int32 Free = 0;
	int32 Used = 0;
	for (const FBackpackSlot& Slot : Slots)
	{
		const UClass* SlotClass = Slot.ItemClass.Get();
		if (SlotClass == ItemClass)
		{
			Free += StackSize - Slot.Amount;
		}
		if (Detonator && SlotClass == Detonator)
		{
			// A detonator slot counts as a whole free stack, since it becomes a bomb slot when
			// bombs are picked up.
			Free += StackSize;
		}
		if (SlotClass)
		{
			Used += IsDoubleSpan(SlotClass) ? 2 : 1;
		}
	}
	// The division rounds down, so a double-span item needs two free places for a stack. With 10
	// slots, a boost of 2 and 9 used, 3 are left: three stacks of a normal item but one of a
	// double-span item.
	return Free + ((MaxSlotsNum + MaxSlotsBoost - Used) / (IsDoubleSpan(ItemClass) ? 2 : 1)) * StackSize;
}

int32 UBackpack::GetMaxHealingItems() const
{
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	const UAttributeSetBase* Attributes = Player ? UGlobalFunctionLibrary::GetAttributeSetBase(Player) : nullptr;
	// Rounded down, so a cap of 3.9 allows 3 items; without a player or attributes the cap is 0.
	return Attributes ? FMath::FloorToInt(Attributes->GetTotalHealingItemCap()) : 0;
}

void UBackpack::FillMaxHealthItems()
{
	UClass* Class = CurrentHealingItem ? CurrentHealingItem->GetClass() : DefaultHealingItem.Get();
	// Tops up the current kind, or the default one when none is selected. A full backpack asks for
	// 0 items and a missing class is refused, so both leave the slots unchanged.
	AddItemsOfClassToBackpack(Class, HowManyItemsOfClassCanFitToBackpack(Class), false);
}

int32 UBackpack::GetCurrentHealingItemsNum() const
{
	return GetItemsAmount(CurrentHealingItem, true);
}

int32 UBackpack::GetCurrentGrenadesNum() const
{
	return GetItemsAmount(CurrentGrenade, true);
}

int32 UBackpack::GetFixedAmmoTypeAmount(EAmmoType AmmoTypeToCheck) const
{
	const int32 Index = static_cast<int32>(AmmoTypeToCheck);
	return AmmoTypeTable.IsValidIndex(Index) ? AmmoTypeTable[Index].FixedAmmoLimit : 0;
}

UTexture2D* UBackpack::GetAmmoIconOfAmmoType(EAmmoType AmmoTypeToCheck) const
{
	const int32 Index = static_cast<int32>(AmmoTypeToCheck);
	return AmmoTypeTable.IsValidIndex(Index) ? AmmoTypeTable[Index].AmmoIcon.Get() : nullptr;
}

int32 UBackpack::GetAmmoHeld(const UClass* AmmoClass) const
{
	return BackpackStorage::IsKind(AmmoClass, ABackpackItem::StaticClass())
		? GetItemsAmount(Cast<ABackpackItem>(AmmoClass->GetDefaultObject()), true)
		: 0;
}

int32 UBackpack::GetAmmoLimit(const UClass* AmmoClass, int32 Fallback) const
{
	const AAmmoItem* Ammo = BackpackStorage::IsKind(AmmoClass, AAmmoItem::StaticClass()) ? Cast<AAmmoItem>(AmmoClass->GetDefaultObject()) : nullptr;
	const int32 Index = Ammo ? static_cast<int32>(Ammo->AmmoType) : INDEX_NONE;
	// The fallback is returned for a class that is not ammunition and for a type outside the
	// table.
	return AmmoTypeTable.IsValidIndex(Index) ? AmmoTypeTable[Index].FixedAmmoLimit : Fallback;
}

// ---- Consuming ----

void UBackpack::ConsumeItemsOfClass(TSubclassOf<ABackpackItem> Class, int32 Amount)
{
	UClass* ItemClass = Class.Get();
	if (BackpackStorage::IsKind(ItemClass, ABackpackItem::StaticClass()))
	{
		ConsumeItems(Cast<ABackpackItem>(ItemClass->GetDefaultObject()), Amount);
	}
}

void UBackpack::ConsumeItems(ABackpackItem* Item, int32 Amount)
{
	using namespace BackpackStorage;
	if (!Item)
	{
		return;
	}
	UClass* Class = Item->GetClass();
	if (IsKind(Class, AQuestItem::StaticClass()))
	{
		const int32 Index = QuestItems.IndexOfByPredicate([Class](const FBackpackSlot& Slot) { return Slot.ItemClass.Get() == Class; });
		if (Index == INDEX_NONE)
		{
			return;
		}
		// Taking more than is held removes the entry; the surplus is ignored.
		QuestItems[Index].Amount -= Amount;
		if (QuestItems[Index].Amount <= 0)
		{
			QuestItems.RemoveAt(Index);
		}
		OnItemRemovedFromBackpack.Broadcast(Item);
		return;
	}
	if (IsKind(Class, AChipItem::StaticClass()))
	{
		const int32 Index = ChipsSlots.IndexOfByPredicate([Item](const FBackpackSlot& Slot) { return Slot.Item.Get() == Item; });
		if (Index == INDEX_NONE)
		{
			return;
		}
		// Announced while the chip is still in its slot, so listeners can still find it there.
		// Amount plays no part: a chip goes as a whole.
		OnItemRemovedFromBackpack.Broadcast(Item);
		ChipsSlots.RemoveAt(Index);
		return;
	}

	// A default object takes from any stack of its class that holds no actor, while a spawned item
	// takes only from the slot holding that very actor.
	const bool bDefault = !IsInstance(Item);
	const UClass* AssociatedClass = Item->AssociatedWeaponClass.Get();
	const bool bWeaponKind = IsKind(Class, AWeapon::StaticClass()) || IsKind(AssociatedClass, AWeapon::StaticClass());
	UFPPHudWidget* PlayerHUD = GetPlayerHUD();
	int32 Remaining = Amount;
	bool bTaken = false;
	// Going from the back lets RemoveAt drop a slot without shifting those still to be visited,
	// and uses up the last stacks first: taking 5 from 10, 10 and 2 leaves 10 and 7.
	for (int32 Index = Slots.Num() - 1; Index >= 0 && Remaining > 0; --Index)
	{
		const FBackpackSlot& Entry = Slots[Index];
		const bool bMatches = bDefault ? (Entry.ItemClass.Get() == Class && !Entry.bHasItemInstance) : Entry.Item.Get() == Item;
		if (!bMatches)
		{
			continue;
		}
		const int32 Take = FMath::Min(Entry.Amount, Remaining);
		// True when this slot holds all that is left, so it has to be tested before the amount
		// changes. Taking 12 from slots of 10 and 2, the first step compares 2 with 12 and fails,
		// the second compares 10 with 10 and clears the references.
		if (Take > 0 && Take == GetItemsAmount(Item, true))
		{
			// The last of the item goes.
			if (IsKind(Class, AHealingItem::StaticClass()) && CurrentHealingItem && CurrentHealingItem->GetClass() == Class)
			{
				CurrentHealingItem = nullptr;
				if (bAutoSelectNextHealingItem)
				{
					for (int32 Step = 1; Step < Slots.Num(); ++Step)
					{
						// Looks at the slots before this one and then wraps round to the end,
						// never reaching the slot itself: from index 1 of 4 the order is 0, 3, 2.
						// Adding the slot count keeps the remainder from going negative.
						const int32 Candidate = (Index - Step + Slots.Num()) % Slots.Num();
						const UClass* CandidateClass = Slots[Candidate].ItemClass.Get();
						if (CandidateClass != Class && IsChangingHealth(CandidateClass))
						{
							CurrentHealingItem = Cast<AHealingItem>(CandidateClass->GetDefaultObject());
							if (PlayerHUD)
							{
								PlayerHUD->OnHealingItemChanged();
								PlayerHUD->ShowCombatHUD(true);
							}
							break;
						}
					}
				}
				else if (PlayerHUD)
				{
					PlayerHUD->OnHealingItemChanged();
				}
			}
			if (IsKind(Class, AGrenade::StaticClass()) && CurrentGrenade && CurrentGrenade->GetClass() == Class)
			{
				CurrentGrenade = nullptr;
				if (PlayerHUD)
				{
					PlayerHUD->OnGrenadeChanged();
				}
			}
			if (bWeaponKind)
			{
				RemoveWeapon(Item);
			}
			for (FBackpackSlot& Alias : SlotAliases)
			{
				// Uses the same distinction as the slot match: a class-based item clears aliases
				// without an actor, a spawned one just those holding it.
				const bool bRefers = bDefault ? (Alias.ItemClass.Get() == Class && !Alias.bHasItemInstance) : (Alias.bHasItemInstance && Alias.Item.Get() == Item);
				if (bRefers)
				{
					ClearSlot(Alias);
				}
			}
		}
		FBackpackSlot& Live = Slots[Index];
		Live.Amount -= Take;
		Remaining -= Take;
		bTaken |= Take > 0;
		if (Live.Amount <= 0)
		{
			Slots.RemoveAt(Index);
			if (bWeaponKind)
			{
				WeaponChangedDelegate.Broadcast();
			}
		}
	}
	// An item that is not held, or an amount of 0, ends here with no broadcast and no HUD update.
	if (!bTaken)
	{
		return;
	}

	OnItemRemovedFromBackpack.Broadcast(Item);
	if (IsKind(Class, AGrenade::StaticClass()))
	{
		if (PlayerHUD)
		{
			PlayerHUD->OnGrenadeAmountChanged();
		}
	}
	else if (IsKind(Class, AHealingItem::StaticClass()))
	{
		if (PlayerHUD)
		{
			PlayerHUD->OnHealingItemAmountChanged();
		}
	}
	else if (IsKind(Class, ABombItem::StaticClass()) || IsKind(Class, AAccessoryItem::StaticClass()))
	{
		if (PlayerHUD)
		{
			PlayerHUD->OnAmmoAmountChanged();
		}
	}
	else if (IsKind(Class, AAmmoItem::StaticClass()))
	{
		const int32 Left = GetAmmoHeld(Class);
		for (const FBackpackSlot& Slot : Slots)
		{
			// Relies on the sort order: weapons stand at the front of Slots, so the first slot
			// without a rifle ends the search.
			ARifle* Rifle = Cast<ARifle>(Slot.Item.Get());
			if (!Rifle)
			{
				break;
			}
			if (Rifle->AmmoItem.Get() == Class)
			{
				// Loaded rounds are part of the held count, so a clip cannot hold more than is
				// left: with 8 loaded and 5 left it drops to 5.
				Rifle->CurrentAmmoInClip = FMath::Min(Rifle->CurrentAmmoInClip, Left);
			}
		}
		const ARifle* Current = Cast<ARifle>(CurrentWeapon.Get());
		const AAmmoItem* CurrentAmmo = Current && Current->AmmoItem ? Current->AmmoItem->GetDefaultObject<AAmmoItem>() : nullptr;
		// Compares ammunition types rather than classes, so running out of one class switches
		// weapons when the current weapon uses the same type.
		if (Left == 0 && bEquipNextWeaponIfNoAmmo && CurrentAmmo && CurrentAmmo->AmmoType == CastChecked<AAmmoItem>(Class->GetDefaultObject())->AmmoType)
		{
			SelectWeaponFromAliases(true, false, false);
		}
		if (PlayerHUD)
		{
			PlayerHUD->OnAmmoAmountChanged();
		}
	}
}

// ---- Set-up ----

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
		// Types that the map does not name keep the entry they had, and a key outside the table is
		// ignored.
		if (AmmoTypeTable.IsValidIndex(Index))
		{
			AmmoTypeTable[Index] = Pair.Value;
		}
	}
}

void UBackpack::EmptyBackpack()
{
	// Drops the lists directly, without the broadcasts and HUD calls that ConsumeItems makes for
	// an item.
	Slots.Empty();
	ChipsSlots.Empty();
	QuestItems.Empty();
}

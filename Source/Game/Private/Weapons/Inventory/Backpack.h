#pragma once

// UBackpack: the player's inventory, one per map, held by the game state. Items stack by class in
// Slots (kept in type order); chips and quest items have lists of their own. The weapon side (the
// alias slots the number keys choose from, the current, locked, melee and additional weapons) and
// the save steps are in BackpackWeaponSlots.cpp.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Firearms/AmmoType.h"
#include "Weapons/Inventory/AmmoTypeSetting.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Save/SaveLoadObjectInterface.h"

#include "Backpack.generated.h"

class ABackpackItem;
class AFPPRifle;
class AGrenade;
class AHealingItem;
class AIntelData;
class ALootItem;
class ARifle;
class AWeapon;
class UFPPHudWidget;
class UHUDWidget;
class UTexture2D;
class UWeaponComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBackpackWeaponChanged);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBackpackItemEvent, ABackpackItem*, Item);

// One stack of the inventory (also an alias slot, a loot container's slot, a board's chip).
USTRUCT(BlueprintType)
struct FBackpackSlot
{
	GENERATED_BODY()

	// Null for an empty slot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	TSubclassOf<ALootItem> ItemClass;

	// In an alias slot, while saved, the index of the matching entry of Slots.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	int32 Amount = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	bool bHasItemInstance = false;

	// Class name, "_" and a number; empty for ordinary stacks.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	FString UniqueItemId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	TObjectPtr<ALootItem> Item;
};

UCLASS(BlueprintType)
class UBackpack : public UObject, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UBackpack(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sizes the alias slots to NumberOfWeaponSlots.
	void PostInitProperties() override;

	// While a save loads into a backpack that loaded one before, the item actors of that load go
	// first; the current alias slot is stored (saving) or reset to be read (loading), and a save
	// gives the items their ids first.
	void Serialize(FArchive& Ar) override;

	// After the save system restored the properties and item actors.
	void OnAfterLoad() override;

	// The weapon, chip and quest item actors come back: weapons handed to the player, the current
	// weapon chosen again.
	void OnLoaded();

	// The backpack of WorldContextObject's world (its game state's); null without one.
	UFUNCTION(BlueprintPure, Category = "Backpack", meta = (WorldContext = "WorldContextObject"))
	static UBackpack* GetFromWorldContext(const UObject* WorldContextObject);

	// Saved under its path name.
	bool UsesCustomSaveId() const override { return false; }

	// ---- Fields ----

	// The weapon (quick) slots; references into Slots.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TArray<FBackpackSlot> SlotAliases;

	// Main inventory, in type order.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TArray<FBackpackSlot> Slots;

	// One chip instance per entry, in ascending order of their comparison.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TArray<FBackpackSlot> ChipsSlots;

	// Quest items and intel, one entry per class.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TArray<FBackpackSlot> QuestItems;

	// Slot spans of Slots.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	int32 MaxSlotsNum = 99;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	int32 MaxSlotsBoost = 0;

	// Every kind of intel is stored as this class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	TSubclassOf<AIntelData> IntelDataClass;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	int32 ExtraSlots = 0;

	UPROPERTY(BlueprintAssignable, Category = "Backpack")
	FOnBackpackItemEvent ItemAddedToBackpackDelegate;

	UPROPERTY(BlueprintAssignable, Category = "Backpack")
	FOnBackpackItemEvent OnItemRemovedFromBackpack;

	// After every change of the weapons carried (added, removed, loaded): pickups of weapons
	// follow what the player owns.
	FSimpleMulticastDelegate OnEquippedWeaponsChanged;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TSubclassOf<AWeapon> MeleeWeaponClass;

	// Read and written by the lock-picking blueprint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	float LockpickCondition = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	int32 NumberOfWeaponSlots = 2;

	// With every alias slot taken, a picked-up weapon replaces the last one, which is dropped.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	bool bReplaceLastWeaponSlotWithPickedUpWeapon = true;

	// The current rifle's ammunition ran out: switch weapon.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	bool bEquipNextWeaponIfNoAmmo = true;

	// Filled up by FillMaxHealthItems when no healing item is current.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	TSubclassOf<ABackpackItem> DefaultHealingItem;

	// The bonus rifle AddAdditionalWeaponToBackpack gives.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	TSubclassOf<AFPPRifle> AdditionalPlayerWeapon;

	// The current weapon or the weapon set changed.
	UPROPERTY(BlueprintAssignable, Category = "Backpack")
	FOnBackpackWeaponChanged WeaponChangedDelegate;

	// The melee weapon was spawned again.
	UPROPERTY(BlueprintAssignable, Category = "Backpack")
	FOnBackpackWeaponChanged MeleeWeaponChangedDelegate;

	// A weapon a script put into the player's hands outside the alias slots.
	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	TObjectPtr<AWeapon> LockedWeapon;

	// Class default objects, never spawned actors.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TObjectPtr<AHealingItem> CurrentHealingItem;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TObjectPtr<AGrenade> CurrentGrenade;

	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	TObjectPtr<AWeapon> CurrentWeapon;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	int32 CurrentWeaponAliasSlot = 0;

	// An additional weapon taken out of the hand, destroyed once its holder has unequipped it.
	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	TObjectPtr<AWeapon> PendingDestroyWeapon;

	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	TSubclassOf<AWeapon> OriginalMeleeWeaponClass;

	// One spawned weapon per weapon class that bombs, accessories and weapon items are used through.
	UPROPERTY(Transient, BlueprintReadOnly, Category = "Backpack")
	TArray<TObjectPtr<AWeapon>> AdditionalWeapons;

	// The spawned melee weapon of MeleeWeaponClass; the melee-hit notify strikes with it.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TObjectPtr<AWeapon> MeleeWeapon;

	// Indexed by EAmmoType, one entry per value below MAX.
	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	TArray<FAmmoTypeSetting> AmmoTypeTable;

	// The last item of the current healing class used: another healing class becomes current.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	bool bAutoSelectNextHealingItem = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	TSubclassOf<ALootItem> EmptyLootClass;

	// Set once a save has been loaded into this backpack.
	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	bool bItemInstancesLoaded = false;

	// ---- Storage ----

	// Nothing and 0 unless Class is a backpack item class; else AddItemsToBackpack with its default object.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	int32 AddItemsOfClassToBackpack(TSubclassOf<ABackpackItem> Class, int32 Amount, bool bShowHUDInfo);

	// Adds what fits of Amount; returns the amount taken.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	int32 AddItemsToBackpack(ABackpackItem* Item, int32 Amount, bool bShowHUDInfo);

	// A chip of the native chip class with the given data.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void AddPredefinedChip(EChipConnectionType NewConnectionType, int32 BoostValue, int32 NewRotationOffset, int32 NewChipTier);

	// Removes up to Amount (a default object: stacks of its class; an instance: its own entry).
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void ConsumeItems(ABackpackItem* Item, int32 Amount);

	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void ConsumeItemsOfClass(TSubclassOf<ABackpackItem> Class, int32 Amount);

	// With bExactComparition a weapon in an alias slot counts once and weapon stacks behind the
	// alias slots are left out.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetItemsAmount(ABackpackItem* Item, bool bExactComparition) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetItemsOfClassAmount(TSubclassOf<ABackpackItem> Class) const;

	// Total amount of Class held in any list (stacks, chips, quest items).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetItemAmount(TSubclassOf<ALootItem> Class) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 HowManyItemsCanFitToBackpack(ABackpackItem* Item) const;

	// May be negative while the slots are over-full: no room.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 HowManyItemsOfClassCanFitToBackpack(TSubclassOf<ABackpackItem> Class) const;

	// Weapon 0, bomb 1, accessory 2, ammunition 3, grenade 4, healing item 5, resource 6, else 7.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetTypeOrder(const ALootItem* Item) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetMaxSlotsNum() const { return MaxSlotsNum + MaxSlotsBoost; }

	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SetExtraSlotsNum(int32 Num);

	// The player's healing item cap; 0 without a player character or attribute set.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetMaxHealingItems() const;

	// Tops the current (else the default) healing class up to what fits.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void FillMaxHealthItems();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	AHealingItem* GetCurrentHealingItem() const { return CurrentHealingItem; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	AGrenade* GetCurrentGrenade() const { return CurrentGrenade; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetCurrentHealingItemsNum() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetCurrentGrenadesNum() const;

	// AmmoTypeToCheck below MAX.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetFixedAmmoTypeAmount(EAmmoType AmmoTypeToCheck) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	UTexture2D* GetAmmoIconOfAmmoType(EAmmoType AmmoTypeToCheck) const;

	// Sorts the chips again (after their data changed).
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void ReorderHackedChips();

	// Entries not in Settings keep their values.
	void InitAmmoLimits(const TMap<EAmmoType, FAmmoTypeSetting>& Settings);

	// Empties the stacks, chips and quest items; their actors are left alone.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void EmptyBackpack();

	// Puts Amount into Slots: existing stacks topped up first, then new stacks at the class's place.
	void AddItemsToSlots(ABackpackItem* Item, int32 Amount, bool bShowHUDInfo);

	// Where an item (default object or instance) goes in SlotArray.
	int32 FindSlotInsertIndex(const TArray<FBackpackSlot>& SlotArray, const ALootItem* Item) const;

	// Class name, "_" and one more than the highest number among the ids of its kind's list.
	FString GenerateUniqueItemId(TSubclassOf<ALootItem> Class) const;

	// ---- Weapon slots ----

	// Picks up a rifle: an owned one (or any while a weapon is locked) brings only ammunition,
	// up to its type's limit; a new one comes with its ammunition.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void AddWeaponToBackpack(ABackpackItem* Weapon, bool bAddDefaultAmmo, int32 AmmoAdded);

	// Makes the alias slot's weapon current; nothing for a disarmed weapon or the current one.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void ChooseItemFromAlias(int32 SlotID);

	// False while a weapon is locked, for an index outside the alias slots and for an empty one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	bool CanChooseItemFromAlias(int32 Index) const;

	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SetCurrentWeaponFromSlotID(int32 SlotID);

	// Slot 4 and 5 also set the current healing item and grenade.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SetSlotAlias(int32 SlotID, ABackpackItem* Item, bool bReplaceCurrentSlot);

	// An alias slot with instance holds exactly this actor.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	bool IsInAliases(const ALootItem* Item) const;

	// The alias slot's item when it is a weapon; null for another item, an empty slot or an invalid index.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	AWeapon* GetWeaponInAliasSlot(int32 Index) const;

	// Chooses the nearest occupied alias slot from StartIndex (included) in the given direction,
	// wrapping around.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SwitchWeapon(int32 StartIndex, bool bForward);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	AWeapon* GetCurrentWeapon() const { return CurrentWeapon; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	AWeapon* GetLockedWeapon() const { return LockedWeapon; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	AWeapon* GetMeleeWeapon() const { return MeleeWeapon; }

	// A scripted weapon is locked in the hands (null unlocks).
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void OnSwitchWeapon(AWeapon* Weapon);

	// A new magazine for every rifle of the alias slots.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void ReloadAllWeapons();

	// The present melee weapon goes; one of WeaponClass is spawned for the player.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SetMeleeWeapon(TSubclassOf<AWeapon> WeaponClass);

	// Forgets the melee weapon; its actor stays.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void ClearMeleeWeapon();

	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SetOriginalMeleeWeaponClass(TSubclassOf<AWeapon> OriginalMeleeClass) { OriginalMeleeWeaponClass = OriginalMeleeClass; }

	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void RestoreOriginalMeleeWeapon();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	bool IsWeaponClassInSlots(const ABackpackItem* Weapon) const;

	// At the end of a map: the rifles picked up on it go, with their ammunition.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void ClearAdditionalWeapons();

	// Spawns the bonus rifle with full ammunition and chooses the first alias slot.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void AddAdditionalWeaponToBackpack();

	// Bound to a holder's unequip event while PendingDestroyWeapon waits for it.
	UFUNCTION()
	void OnWeaponUnequipped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);

	// The weapon spawned for WeaponClass (exactly that class), made once.
	AWeapon* GetOrSpawnAdditionalWeapon(TSubclassOf<AWeapon> WeaponClass);

	// Stacks of Slots with a rifle instance that fires AmmoItem.
	int32 CountWeaponsUsingAmmo(const ABackpackItem* AmmoItem) const;

	bool AnyAliasWeaponCanOverheat() const;

	// A weapon, bomb or accessory just added takes an alias slot (the last one when all are taken).
	void AssignWeaponToAliasSlot(ABackpackItem* Item);

	void SelectWeaponFromAliases(bool bForward, bool bStay, bool bUseLastSlot);

	// Every item actor of the lists goes, with the melee weapon.
	void DestroyItemInstances();

private:
	// The weapon an item stands for: itself, or the additional weapon of its associated weapon class.
	AWeapon* GetWeaponOfItem(ABackpackItem* Item, bool bSpawn);
	// The weapon an alias slot gives (disarmed ones included).
	AWeapon* GetAliasWeapon(int32 Index, bool bSpawn);
	// The weapon is taken out of the hand as its last item goes.
	void RemoveWeapon(ABackpackItem* Item);
	// The player's holder takes the weapon.
	void HandWeaponToPlayer(AWeapon* Weapon) const;
	// Rounds of the ammunition class held (exact count) and the limit of its type.
	int32 GetAmmoHeld(const UClass* AmmoClass) const;
	int32 GetAmmoLimit(const UClass* AmmoClass, int32 Fallback) const;
	// A player rifle whose row can overheat recomputes its clip without reloading.
	static void RefreshOverheatClip(AWeapon* Weapon);

	UFPPHudWidget* GetPlayerHUD() const;
	UHUDWidget* GetMainHUD() const;
	// Gives every stack, chip and quest item without an id the one a load would give it, so a save
	// holds the ids and its load changes none.
	void GiveMissingUniqueItemIds();
};

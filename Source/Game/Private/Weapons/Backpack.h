#pragma once

// UBackpack: the player's inventory, one per map, held by the game state. Items stack by class
// in Slots; the melee weapon and the ammunition limits are kept beside them.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "Templates/SubclassOf.h"
#include "Weapons/AmmoType.h"
#include "Save/SaveLoadObjectInterface.h"

#include "Backpack.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnBackpackWeaponChanged);

class ABackpackItem;
class ALootItem;
class AWeapon;
class AFPPRifle;
class UTexture2D;

// Per-type ammunition limit and icon.
USTRUCT(BlueprintType)
struct FAmmoTypeSetting
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	int32 FixedAmmoLimit = 500;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Ammo")
	TObjectPtr<UTexture2D> AmmoIcon;
};

// One stack of the inventory.
USTRUCT(BlueprintType)
struct FBackpackSlot
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	TSubclassOf<ALootItem> ItemClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	int32 Amount = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Backpack")
	bool bHasItemInstance = false;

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

	// The backpack of WorldContextObject's world (its game state's); null without one.
	UFUNCTION(BlueprintPure, Category = "Backpack", meta = (WorldContext = "WorldContextObject"))
	static UBackpack* GetFromWorldContext(const UObject* WorldContextObject);

	// Saved under its path name.
	bool UsesCustomSaveId() const override { return false; }

	// Stacks Amount of Item's class; a spawned item is kept as the slot's instance. Returns the amount added.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	int32 AddItemsToBackpack(ABackpackItem* Item, int32 Amount, bool bShowHUDInfo);

	// As AddItemsToBackpack with the class default object; 0 unless Class is a backpack item class.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	int32 AddItemsOfClassToBackpack(TSubclassOf<ABackpackItem> Class, int32 Amount, bool bShowHUDInfo);

	// Total amount of Class held.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	int32 GetItemAmount(TSubclassOf<ALootItem> Class) const;

	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SetExtraSlotsNum(int32 Num);

	void InitAmmoLimits(const TMap<EAmmoType, FAmmoTypeSetting>& Settings);

	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SetMeleeWeapon(TSubclassOf<AWeapon> WeaponClass);

	// Adds the bonus weapon class DeluxeEditionPlayerWeapon.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void TryToAddDlcWeaponToBackpack(bool bShowHUDInfo);

	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void EmptyBackpack();

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TArray<FBackpackSlot> Slots;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	int32 MaxSlotsNum = 99;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	int32 ExtraSlots = 0;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TSubclassOf<AWeapon> MeleeWeaponClass;

	// The spawned melee weapon of MeleeWeaponClass; the melee-hit notify strikes with it.
	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	TObjectPtr<AWeapon> MeleeWeapon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	bool bEquipNextWeaponIfNoAmmo = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	TSubclassOf<ABackpackItem> DefaultHealingItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	TSubclassOf<AFPPRifle> DeluxeEditionPlayerWeapon;

	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	TObjectPtr<AWeapon> CurrentWeapon;

	// Indexed by EAmmoType, one entry per value below MAX.
	UPROPERTY(BlueprintReadOnly, Category = "Backpack")
	TArray<FAmmoTypeSetting> AmmoTypeTable;

	// ---- Weapon alias slots ----

	// The weapon of an alias slot's item; null for another item, an empty slot or an invalid index.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	AWeapon* GetWeaponInAliasSlot(int32 Index) const;

	// Picks up a rifle: its ammunition (the type's limit with bAddDefaultAmmo, else AmmoAdded,
	// capped) and, when no rifle of its class is held yet, the rifle itself into the first free
	// alias slot. An owned rifle's actor is destroyed once its ammunition is taken.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void AddWeaponToBackpack(ABackpackItem* Weapon, bool bAddDefaultAmmo, int32 AmmoAdded);

	// The weapons the player switches between, NumberOfWeaponSlots of them; a slot without a class is free.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Backpack")
	TArray<FBackpackSlot> SlotAliases;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Backpack")
	int32 NumberOfWeaponSlots = 2;

	// The current weapon changed.
	UPROPERTY(BlueprintAssignable, Category = "Backpack")
	FOnBackpackWeaponChanged WeaponChangedDelegate;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	AWeapon* GetCurrentWeapon() const { return CurrentWeapon; }

	// False for an index outside the alias slots and for an empty alias slot.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Backpack")
	bool CanChooseItemFromAlias(int32 Index) const;

	// Makes the alias slot's weapon current; nothing for a disarmed weapon or the current one.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void ChooseItemFromAlias(int32 SlotID);

	// Chooses the nearest occupied alias slot from StartIndex (included) in the given direction,
	// wrapping around.
	UFUNCTION(BlueprintCallable, Category = "Backpack")
	void SwitchWeapon(int32 StartIndex, bool bForward);
};

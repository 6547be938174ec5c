// The game's own content on a new game: the starting map's game state fills the backpack with the
// player rifle, its rounds and the repair kits the player has room for, and takes the rifle rounds'
// limit; the weapon assets load without a problem and the rifle's equip animations have their
// lengths.

#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Core/Framework/MyGameState.h"
#include "TestWorld.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Inventory/HealingItem.h"

#include <gtest/gtest.h>

TEST(NewGameContent, TheStartingBackpackHoldsTheRifleAndItsRounds)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/MAP_StartingMap");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const AMyGameState* State = Cast<AMyGameState>(World.GetWorld()->GetGameState());
	ASSERT_NE(State, nullptr);
	const UBackpack* Backpack = State->Backpack;
	ASSERT_NE(Backpack, nullptr);

	UClass* RifleClass = StaticLoadClass(AFPPRifle::StaticClass(), nullptr, TEXT("/Game/Weapons/BP_PlayerRifle.BP_PlayerRifle_C"));
	UClass* AmmoClass = StaticLoadClass(AAmmoItem::StaticClass(), nullptr, TEXT("/Game/Weapons/BP_RifleAmmo.BP_RifleAmmo_C"));
	UClass* KitClass = StaticLoadClass(AHealingItem::StaticClass(), nullptr, TEXT("/Game/Weapons/BP_RepairKit.BP_RepairKit_C"));
	ASSERT_NE(RifleClass, nullptr);
	ASSERT_NE(AmmoClass, nullptr);
	ASSERT_NE(KitClass, nullptr);

	// The rifle is a spawned instance of its own, firing the rounds the backpack holds.
	const AFPPRifle* Rifle = nullptr;
	for (const FBackpackSlot& Slot : Backpack->Slots)
	{
		if (Slot.ItemClass.Get() == RifleClass)
		{
			EXPECT_TRUE(Slot.bHasItemInstance);
			Rifle = Cast<AFPPRifle>(Slot.Item.Get());
		}
	}
	ASSERT_NE(Rifle, nullptr) << "the rifle is in the backpack";
	EXPECT_EQ(Rifle->AmmoItem.Get(), AmmoClass);
	EXPECT_EQ(Rifle->GetAmmoPerClip(), 30);
	ASSERT_NE(Rifle->WeaponMesh, nullptr);
	EXPECT_NE(Rifle->WeaponMesh->GetSkeletalMeshAsset(), nullptr) << "with its mesh and muzzle";
	EXPECT_EQ(Backpack->GetItemAmount(AmmoClass), 90);
	// Healing items are capped by the player's healing-item attribute: its default attributes
	// leave room for three, so both starting kits fit.
	EXPECT_EQ(Backpack->GetMaxHealingItems(), 3);
	EXPECT_EQ(Backpack->GetItemAmount(KitClass), 2);
	EXPECT_EQ(Backpack->DefaultHealingItem.Get(), KitClass);

	// The grenades stack by class and become the current grenade.
	UClass* GrenadeClass = StaticLoadClass(AGrenade::StaticClass(), nullptr, TEXT("/Game/Weapons/BP_FragGrenade.BP_FragGrenade_C"));
	ASSERT_NE(GrenadeClass, nullptr);
	EXPECT_EQ(Backpack->GetItemAmount(GrenadeClass), 3);
	ASSERT_NE(Backpack->GetCurrentGrenade(), nullptr);
	EXPECT_EQ(Backpack->GetCurrentGrenade()->GetClass(), GrenadeClass);
	EXPECT_FLOAT_EQ(Backpack->GetCurrentGrenade()->GetTimeToExplode(), 3.f);
	EXPECT_EQ(GetDefault<AAmmoItem>(AmmoClass)->AmmoType, EAmmoType::Rifle);
	ASSERT_GT(Backpack->AmmoTypeTable.Num(), int32(EAmmoType::Rifle));
	EXPECT_EQ(Backpack->AmmoTypeTable[int32(EAmmoType::Rifle)].FixedAmmoLimit, 300);
}

TEST(NewGameContent, TheWeaponAssetsLoadCleanly)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const TCHAR* const Classes[] = {
		TEXT("/Game/Weapons/BP_PlayerRifle.BP_PlayerRifle_C"),
		TEXT("/Game/Weapons/BP_RifleAmmo.BP_RifleAmmo_C"),
		TEXT("/Game/Weapons/BP_RepairKit.BP_RepairKit_C"),
		TEXT("/Game/Core/BP_MyGameState.BP_MyGameState_C"),
	};
	for (const TCHAR* Path : Classes)
	{
		EXPECT_NE(StaticLoadClass(AActor::StaticClass(), nullptr, Path), nullptr) << Path;
	}
	struct FMontage
	{
		const TCHAR* Path;
		float Length;
	};
	for (const FMontage& Montage : {FMontage{TEXT("/Game/Weapons/AM_PlayerRifleEquip"), 0.5f}, FMontage{TEXT("/Game/Weapons/AM_PlayerRifleUnequip"), 0.4f}})
	{
		const UAnimMontage* Loaded = FContentLoader::Get().LoadAsset<UAnimMontage>(Montage.Path);
		ASSERT_NE(Loaded, nullptr) << Montage.Path;
		EXPECT_FLOAT_EQ(Loaded->GetPlayLength(), Montage.Length) << Montage.Path;
	}
	for (const TCHAR* Package : {TEXT("/Game/Weapons/BP_PlayerRifle"), TEXT("/Game/Weapons/BP_RifleAmmo"), TEXT("/Game/Weapons/BP_RepairKit"),
			 TEXT("/Game/Weapons/SK_PlayerRifle"), TEXT("/Game/Weapons/AM_PlayerRifleEquip"), TEXT("/Game/Weapons/AM_PlayerRifleUnequip"),
			 TEXT("/Game/Core/BP_MyGameState")})
	{
		const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(Package);
		EXPECT_TRUE(Errors.IsEmpty()) << Package << ": " << *(Errors.IsEmpty() ? FString() : Errors[0].Property + TEXT(": ") + Errors[0].Problem);
	}
}

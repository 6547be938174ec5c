// The loot fixture map and the item table as the game loads them, and the map's collector run.

#include "Components/SphereComponent.h"
#include "Core/DataTableStore.h"
#include "Core/ItemData.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/DataTable.h"
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "EngineUtils.h"
#include "TestWorld.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/SupplyLocker.h"
#include "Weapons/Loot/LootContainerActor.h"
#include "Weapons/Loot/LootInteractiveComponent.h"
#include "Weapons/Loot/LootItem.h"
#include "Weapons/Loot/LootItemActor.h"

#include <gtest/gtest.h>

// Loads the development loot map and checks its placed actors and the item data against what the
// loot code needs. The first test looks at the map as it stands after loading, without stepping a
// frame: the two crates, their carcass class and the item rows. The second steps two frames and
// then reads the end state from the pickups, cabinet, locker, progression manager and backpack.
// Both depend on the names, sizes and counts stored in the map, so an edit to that asset can
// require a change here.
TEST(LootContent, TheFixtureMapsCratesAreContainersWithTheirSizesAndTheItemTableHasTheirRows)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevLoot");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();

	TMap<FString, ULootInteractiveComponent*> Crates;
	for (TActorIterator<AActor> It(World.GetWorld()); It; ++It)
	{
		// The crate is a Blueprint class without a C++ type to iterate over, so it is matched by
		// the name of its generated class, which ends in _C.
		if (It->GetClass()->GetName() != TEXT("BP_LootCrate_C"))
		{
			continue;
		}
		if (ULootInteractiveComponent* Loot = It->FindComponentByClass<ULootInteractiveComponent>())
		{
			Crates.Add(It->GetName(), Loot);
		}
	}
	// A crate without the loot component is not collected above, so it fails this count and is not
	// passed over in silence.
	ASSERT_EQ(Crates.Num(), 2);
	for (const auto& [Name, Loot] : Crates)
	{
		ASSERT_NE(Loot->GetLootOverlapShape(), nullptr) << *Name;
		EXPECT_EQ(Loot->GetLootOverlapShape()->GetFName(), FName(TEXT("LootOverlap"))) << *Name;
		EXPECT_EQ(Loot->StandardLootItems.Num(), 3) << *Name;
		EXPECT_NE(Loot->CarcassActorClass.Get(), nullptr) << *Name;
		// A carcass is really spawned because components added in a Blueprint can only be looked
		// up on an instance. It is destroyed again after the check.
		AActor* Carcass = World.GetWorld()->SpawnActor(Loot->CarcassActorClass, &FTransform::Identity);
		ASSERT_NE(Carcass, nullptr);
		EXPECT_NE(Carcass->FindComponentByClass<ULootInteractiveComponent>(), nullptr) << "the carcass can hold the loot";
		Carcass->Destroy();
		// No frame has been stepped, so the contents have to be rolled by the time the map has
		// loaded.
		EXPECT_TRUE(Loot->IsLootGenerated()) << *Name;
	}
	// The subscript operator of TMap stops the program on a missing key, so the name is asserted
	// before it is used.
	ASSERT_TRUE(Crates.Contains(TEXT("SmallCrate")));
	EXPECT_EQ(Crates[TEXT("SmallCrate")]->LootSettings.LootSize, ELootSize::VE_Small);
	EXPECT_EQ(Crates[TEXT("LargeCrate")]->LootSettings.LootSize, ELootSize::VE_Large);

	const AMyGameState* State = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(State, nullptr);
	ASSERT_NE(State->DataTableStore, nullptr);
	ASSERT_NE(State->DataTableStore->ItemsData.Get(), nullptr);
	for (const TCHAR* Row : {TEXT("BP_RifleAmmo"), TEXT("BP_PlayerRifle"), TEXT("BP_FragGrenade"), TEXT("BP_RepairKit")})
	{
		// The last argument turns off the engine's own warning for a missing row; the assertion
		// below reports it with the row's name.
		const FItemData* Data = State->DataTableStore->ItemsData->FindRow<FItemData>(Row, TEXT("LootContent"), false);
		ASSERT_NE(Data, nullptr) << Row;
		EXPECT_FALSE(Data->DisplayedName.IsEmpty()) << Row;
		// Icon and mesh are soft references, so they are loaded here: a path to a missing asset
		// gives null.
		EXPECT_NE(Data->HUDIcon.LoadSynchronous(), nullptr) << Row;
		EXPECT_NE(Data->LootMesh.LoadSynchronous(), nullptr) << Row;
		EXPECT_LE(Data->SmallLootMin, Data->SmallLootMax) << Row;
		EXPECT_LE(Data->MediumLootMin, Data->MediumLootMax) << Row;
		EXPECT_LE(Data->LargeLootMin, Data->LargeLootMax) << Row;
	}
}

// The loot map's collector takes everything on its first frame: the pickups end hidden and empty,
// the cabinet's slots are rolled and its marker goes, the locker holds its stock and the board is
// unlocked.
TEST(LootContent, TheLootMapsCollectorTakesThePickupsCabinetLockerAndBoard)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevLoot");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	World.Step(2);

	int32 Pickups = 0;
	for (TActorIterator<ALootItemActor> It(World.GetWorld()); It; ++It)
	{
		// Pickups that stay visible when taken are left out, since the checks below would not hold
		// for them.
		if (It->bHideWhenTaken)
		{
			++Pickups;
			EXPECT_EQ(It->Amount, 0) << *It->GetName();
			EXPECT_TRUE(It->IsHidden()) << *It->GetName();
		}
	}
	// The loop would also pass if it found nothing, so the number of pickups is checked
	// separately.
	EXPECT_EQ(Pickups, 3);

	TActorIterator<ALootContainerActor> Cabinet(World.GetWorld());
	// The iterator stands on the first cabinet found and is false if the map has none, which has
	// to be ruled out before it is dereferenced.
	ASSERT_TRUE(Cabinet);
	EXPECT_EQ(Cabinet->Slots.Num(), 3);
	EXPECT_NE(Cabinet->Slots[0].ItemClass.Get(), nullptr) << "the first shelf is forced";
	EXPECT_EQ(Cabinet->ObjectOnMapComponent, nullptr);

	TActorIterator<ASupplyLocker> Locker(World.GetWorld());
	ASSERT_TRUE(Locker);
	EXPECT_EQ(Locker->ShopItems.Num(), 2);

	const AMyGameState* State = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(State && State->PlayerProgressionManager);
	EXPECT_TRUE(State->PlayerProgressionManager->WeaponBoards.Contains(TEXT("Board_ServiceRifle")));
	const UBackpack* Backpack = State->Backpack;
	ASSERT_NE(Backpack, nullptr);
	// Exactly one chip has to end up in the backpack, so both a missed pickup and one counted
	// twice would fail.
	EXPECT_EQ(Backpack->GetItemAmount(LoadClass<ALootItem>(nullptr, TEXT("/Game/Weapons/BP_UpgradeChip.BP_UpgradeChip_C"))), 1);
}

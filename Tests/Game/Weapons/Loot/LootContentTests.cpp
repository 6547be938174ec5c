// The loot fixture map and the item table as the game loads them.

#include "Components/SphereComponent.h"
#include "Core/DataTableStore.h"
#include "Core/ItemData.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/DataTable.h"
#include "EngineUtils.h"
#include "TestWorld.h"
#include "Weapons/Loot/LootInteractiveComponent.h"

#include <gtest/gtest.h>

TEST(LootContent, TheFixtureMapsCratesAreContainersWithTheirSizesAndTheItemTableHasTheirRows)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevLoot");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();

	TMap<FString, ULootInteractiveComponent*> Crates;
	for (TActorIterator<AActor> It(World.GetWorld()); It; ++It)
	{
		if (It->GetClass()->GetName() != TEXT("BP_LootCrate_C"))
		{
			continue;
		}
		if (ULootInteractiveComponent* Loot = It->FindComponentByClass<ULootInteractiveComponent>())
		{
			Crates.Add(It->GetName(), Loot);
		}
	}
	ASSERT_EQ(Crates.Num(), 2);
	for (const auto& [Name, Loot] : Crates)
	{
		ASSERT_NE(Loot->GetLootOverlapShape(), nullptr) << *Name;
		EXPECT_EQ(Loot->GetLootOverlapShape()->GetFName(), FName(TEXT("LootOverlap"))) << *Name;
		EXPECT_EQ(Loot->StandardLootItems.Num(), 3) << *Name;
		EXPECT_NE(Loot->CarcassActorClass.Get(), nullptr) << *Name;
		AActor* Carcass = World.GetWorld()->SpawnActor(Loot->CarcassActorClass, &FTransform::Identity);
		ASSERT_NE(Carcass, nullptr);
		EXPECT_NE(Carcass->FindComponentByClass<ULootInteractiveComponent>(), nullptr) << "the carcass can hold the loot";
		Carcass->Destroy();
		EXPECT_TRUE(Loot->IsLootGenerated()) << *Name;
	}
	ASSERT_TRUE(Crates.Contains(TEXT("SmallCrate")));
	EXPECT_EQ(Crates[TEXT("SmallCrate")]->LootSettings.LootSize, ELootSize::VE_Small);
	EXPECT_EQ(Crates[TEXT("LargeCrate")]->LootSettings.LootSize, ELootSize::VE_Large);

	const AMyGameState* State = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(State, nullptr);
	ASSERT_NE(State->DataTableStore, nullptr);
	ASSERT_NE(State->DataTableStore->ItemsData.Get(), nullptr);
	for (const TCHAR* Row : {TEXT("BP_RifleAmmo"), TEXT("BP_PlayerRifle"), TEXT("BP_FragGrenade"), TEXT("BP_RepairKit")})
	{
		const FItemData* Data = State->DataTableStore->ItemsData->FindRow<FItemData>(Row, TEXT("LootContent"), false);
		ASSERT_NE(Data, nullptr) << Row;
		EXPECT_LE(Data->SmallLootMin, Data->SmallLootMax) << Row;
		EXPECT_LE(Data->MediumLootMin, Data->MediumLootMax) << Row;
		EXPECT_LE(Data->LargeLootMin, Data->LargeLootMax) << Row;
	}
}

#pragma once

// The loot tests' world: the game's game state answering loot amounts from Amounts(), a player
// with recording HUDs, and the calls those record.

#include "CoreMinimal.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

class AFPPCharacter;
class AMyGameState;
class AMyPlayerController;
class UFPPHudWidget;
class UHUDWidget;

namespace LootTestSupport
{
// Loot amount per class blueprint name; a name not listed rolls 0.
TMap<FName, int32>& Amounts();
// "GetLootRandomAmount(Name,true)", "RandomizeChip(3,1)", "ShowLootWindow(Loot)",
// "RemoveFromMinimap(4,Marker)" in call order.
TArray<FString>& Calls();

UClass* LootTableGameStateClass();
// A chip whose blueprint roll is recorded.
UClass* RecordingChipClass();

class FLootTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Every multiplier table of the game state set to Loot, Crafting and Trade for all levels.
	void SetMultipliers(float Loot, float Crafting, float Trade) const;

	int32 CountCalls(const FString& Call) const;

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	AMyGameState* State = nullptr;
	UHUDWidget* HUD = nullptr;
	UFPPHudWidget* PlayerHUD = nullptr;
};
} // namespace LootTestSupport

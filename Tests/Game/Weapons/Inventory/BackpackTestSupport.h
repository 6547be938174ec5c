#pragma once

// The backpack tests' world: the game's game state, an FPP player with recording HUDs and an
// attribute set holding the healing item cap.

#include "CoreMinimal.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

class AFPPCharacter;
class AMyGameState;
class AMyPlayerController;
class UAttributeSetBase;
class UBackpack;
class UFPPHudWidget;
class UHUDWidget;

namespace BackpackTestSupport
{
// The HUD events raised since the fixture began, as "Event(arguments)".
TArray<FString>& Calls();

// AMyGameState whose tutorial question is answered by its ItemsTriggeringTutorials.
UClass* TutorialGameStateClass();

// A chip class that sorts by Boost.
UClass* BoostOrderedChipClass();

class FBackpackTest : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// "Class:Amount" for each entry of the stacks.
	TArray<FString> Layout() const;
	int32 CountCalls(const FString& Call) const;

	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Player = nullptr;
	AMyGameState* State = nullptr;
	UBackpack* Backpack = nullptr;
	UHUDWidget* HUD = nullptr;
	UFPPHudWidget* PlayerHUD = nullptr;
	UAttributeSetBase* Attributes = nullptr;
};
} // namespace BackpackTestSupport

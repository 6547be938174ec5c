/*
 * Builds a fresh world for each test, looks up the objects the tests drive, and hooks a listener
 * to the progression manager's events. SetUp points the story subsystem's default object at the
 * test variables before the world exists, then checks each object it finds, so a test body starts
 * with usable pointers. Tests change attributes through the ability system and read results from
 * the manager, the story variables, the recorded notices and the listener. TearDown undoes the one
 * change that outlives the world, the story class setting.
 */
#pragma once

// A running game for the progression tests: the test game mode's world, with the story runtime
// pointed at the test vocabulary for the test's length and the game state given a data-table
// store to fill.

#include "ArticyDatabaseSubsystem.h"
#include "AttributeSet.h"
#include "Core/DataTableStore.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "CoreMinimal.h"
#include "Curves/RichCurve.h"
#include "Engine/CurveTable.h"
#include "Engine/DataTable.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "ProgressionTestTypes.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

class FProgressionTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// This is the class default object, shared by the whole process, so the old value is saved
		// here and put back in TearDown.
		UArticyDatabaseSubsystem* Story = GetMutableDefault<UArticyDatabaseSubsystem>();
		SavedGlobalsClass = Story->GlobalVariablesClass;
		Story->GlobalVariablesClass = FSoftClassPath(UProgressionTestGlobalVariables::StaticClass());

		FTestWorldOptions Options;
		Options.GameModeClass = AProgressionTestGameMode::StaticClass();
		// The story class and the game mode must both be chosen before this line, because the
		// world starts with them.
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(State, nullptr);
		Progression = State->PlayerProgressionManager;
		Player = Cast<AProgressionTestCharacter>(UGlobalFunctionLibrary::GetFPPCharacter(World->GetWorld()));
		ASSERT_TRUE(Progression && Player && Player->AbilitySystemComponent);
		Abilities = Player->AbilitySystemComponent;
		ASSERT_NE(Abilities->GetAttributeSetBase(), nullptr);
		// The cast succeeds only if the world's story store was made from the test class set
		// above.
		Globals = Cast<UProgressionTestGlobalVariables>(UArticyGlobalVariables::GetDefault(World->GetWorld()));
		ASSERT_NE(Globals, nullptr);
		if (!State->DataTableStore)
		{
			State->DataTableStore = NewObject<UDataTableStore>(State);
		}
		const AMyGameMode* GameMode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
		UIManager = GameMode ? Cast<AProgressionTestUIManager>(GameMode->UIManager) : nullptr;
		ASSERT_NE(UIManager, nullptr);

		Listener = NewObject<UProgressionTestListener>();
		// Only a plain pointer holds the listener, and dynamic delegates refer to it weakly, so
		// without the root garbage collection could take it in mid-test.
		Listener->AddToRoot();
		Progression->OnExpPointsAdded.AddDynamic(Listener, &UProgressionTestListener::OnExpPointsAdded);
		Progression->OnLevelUp.AddDynamic(Listener, &UProgressionTestListener::OnLevelUp);
		Progression->OnAttributeChange.AddDynamic(Listener, &UProgressionTestListener::OnAttributeChange);
		Progression->OnPlayerProgressionLoaded.AddDynamic(Listener, &UProgressionTestListener::OnLoaded);
		Progression->OnPlayerSkinProgressionChanged.AddDynamic(Listener, &UProgressionTestListener::OnSkinChanged);
	}

	// Runs even when an assertion stopped SetUp halfway, which is why the listener may still be
	// null here.
	void TearDown() override
	{
		World.Reset();
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		GetMutableDefault<UArticyDatabaseSubsystem>()->GlobalVariablesClass = SavedGlobalsClass;
	}

	// Goes through the ability system rather than writing the attribute set directly, so that
	// listeners for attribute changes are told.
	void SetBase(const FGameplayAttribute& Attribute, float Value)
	{
		Abilities->SetNumericAttributeBase(Attribute, Value);
	}

	UDataTable* MakeTable(UScriptStruct* RowStruct)
	{
		UDataTable* Table = NewObject<UDataTable>(State);
		// The row struct must be in place before a row is added, since the table allocates its
		// rows by it.
		Table->RowStruct = RowStruct;
		return Table;
	}

	// Takes the full name, set and variable together, as in Skills.Weapons.
	int32 StoryInt(const TCHAR* FullName) const
	{
		bool bSucceeded = false;
		return UArticyGlobalVariables::GetDefault(World->GetWorld())->GetIntVariable(FArticyGvName(FName(FullName)), bSucceeded);
	}

	TUniquePtr<FTestWorld> World;
	// The plain pointers to the world's objects are good only until TearDown resets the world.
	AMyGameState* State = nullptr;
	UPlayerProgressionManager* Progression = nullptr;
	AProgressionTestCharacter* Player = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	UProgressionTestGlobalVariables* Globals = nullptr;
	AProgressionTestUIManager* UIManager = nullptr;
	UProgressionTestListener* Listener = nullptr;

private:
	FSoftClassPath SavedGlobalsClass;
};

#pragma once

// A running game for the story tests: the story test game mode's world, whose story database and
// global variables are the game's own (Config), a prompts table in the game state's data-table
// store, a HUD whose notices widget records what it is given, and listeners on every variable
// set. The UI manager, the listeners and the HUD's notices write into one log per test.

#include "ArticyDatabaseSubsystem.h"
#include "Blueprint/UserWidget.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "EventCallText.h"
#include "GlobalVariables/ArticyBaseVariableSet.h"
#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyInt.h"
#include "GlobalVariables/ArticyString.h"
#include "HUD/ApprovalInfo.h"
#include "HUD/HUDWidget.h"
#include "HUD/UIPrompts.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Story/Database/CorvaneDatabase.h"
#include "Story/Scripts/CorvaneExpressoScripts.h"
#include "Story/Variables/CorvaneGlobalVariables.h"
#include "StoryTestTypes.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

#include <ostream>

// Logs print as their lines in a failure message.
inline void PrintTo(const TArray<FString>& Lines, std::ostream* Stream)
{
	*Stream << "[" << TCHAR_TO_UTF8(*FString::Join(Lines, TEXT(" | "))) << "]";
}

namespace StoryTestScene
{
// The notices widget's calls ("AddInfo(text)"), for the whole program; each test empties it.
inline TArray<FString>& NoticeCalls()
{
	static TArray<FString> Calls;
	return Calls;
}

inline UClass* RecordingNoticesClass()
{
	static UClass* Class = MakeRecordingClass(UApprovalInfo::StaticClass(), TEXT("StoryTestApprovalInfo_C"), {TEXT("AddInfo")}, NoticeCalls());
	return Class;
}

// Every variable of Globals by full name, its value as text.
inline TMap<FString, FString> Snapshot(const UArticyGlobalVariables* Globals)
{
	TMap<FString, FString> Values;
	for (const UArticyBaseVariableSet* Set : Globals->GetVariableSets())
	{
		for (const UArticyVariable* Variable : Set->GetVariables())
		{
			FString Value;
			if (const UArticyBool* Flag = Cast<UArticyBool>(Variable))
			{
				Value = Flag->Get() ? TEXT("true") : TEXT("false");
			}
			else if (const UArticyInt* Number = Cast<UArticyInt>(Variable))
			{
				Value = FString::FromInt(Number->Get());
			}
			else if (const UArticyString* Text = Cast<UArticyString>(Variable))
			{
				Value = TEXT("\"") + Text->Get() + TEXT("\"");
			}
			Values.Add(Variable->GVName.ToString(), Value);
		}
	}
	return Values;
}

inline int32 Number(const UArticyGlobalVariables* Globals, const FString& FullName)
{
	bool bSucceeded = false;
	return Globals->GetIntVariable(FArticyGvName(FName(*FullName)), bSucceeded);
}

inline bool Flag(const UArticyGlobalVariables* Globals, const FString& FullName)
{
	bool bSucceeded = false;
	return Globals->GetBoolVariable(FArticyGvName(FName(*FullName)), bSucceeded);
}
}

// The story runtime's story data for one scope (the database of a world made inside it loads
// these assets), put back after it.
class FScopedStoryData
{
public:
	explicit FScopedStoryData(const TArray<FString>& Paths)
		: Settings(GetMutableDefault<UArticyDatabaseSubsystem>())
		, Saved(Settings->StoryData)
	{
		Settings->StoryData.Reset();
		for (const FString& Path : Paths)
		{
			Settings->StoryData.Add(FSoftObjectPath(Path));
		}
	}
	~FScopedStoryData() { Settings->StoryData = Saved; }
	FScopedStoryData(const FScopedStoryData&) = delete;
	FScopedStoryData& operator=(const FScopedStoryData&) = delete;

private:
	UArticyDatabaseSubsystem* Settings;
	TArray<FSoftObjectPath> Saved;
};

class FStoryTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		StoryTestScene::NoticeCalls().Reset();
		FTestWorldOptions Options;
		Options.GameModeClass = AStoryTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		State = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(State, nullptr);
		Database = UCorvaneDatabase::Get(World->GetWorld());
		ASSERT_NE(Database, nullptr);
		Globals = UCorvaneGlobalVariables::GetDefault(World->GetWorld());
		ASSERT_NE(Globals, nullptr);
		Scripts = Cast<UCorvaneExpressoScripts>(Database->GetExpressoInstance());
		ASSERT_NE(Scripts, nullptr);
		const AMyGameMode* GameMode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
		UIManager = GameMode ? Cast<AStoryTestUIManager>(GameMode->UIManager) : nullptr;
		ASSERT_NE(UIManager, nullptr);
		UIManager->Log = &Log;

		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<AStoryTestCharacter>(Controller->GetPawn());
		ASSERT_TRUE(Player && Player->AbilitySystemComponent && Player->AbilitySystemComponent->GetAttributeSetBase());
		SetApprovalMultiplier(1.f);
		Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, UHUDWidget::StaticClass());
		ASSERT_NE(Controller->HUDObject, nullptr);
		Controller->HUDObject->WB_ApprovalInfo = CreateWidget<UApprovalInfo>(Controller, StoryTestScene::RecordingNoticesClass());

		if (!State->DataTableStore)
		{
			State->DataTableStore = NewObject<UDataTableStore>(State);
		}
		Prompts = NewObject<UDataTable>(State);
		Prompts->RowStruct = FUIPrompts::StaticStruct();
		AddPrompt(TEXT("GroceryDone"), TEXT("Prompt.GroceryDone"), TEXT("The grocery will remember this."));
		AddPrompt(TEXT("OrielComfort"), TEXT("Prompt.OrielComfort"), TEXT("Oriel will remember your kindness."));
		State->DataTableStore->UIPromptsDataTable = Prompts;
	}

	void TearDown() override
	{
		if (UIManager)
		{
			UIManager->Log = nullptr;
		}
		for (UStoryTestListener* Listener : Listeners)
		{
			Listener->Log = nullptr;
			Listener->RemoveFromRoot();
		}
		Listeners.Reset();
		World.Reset();
	}

	void AddPrompt(const TCHAR* Row, const TCHAR* Command, const TCHAR* Text)
	{
		FUIPrompts Prompt;
		Prompt.InstructionCommandText = Command;
		Prompt.UIPromptText = FText::FromString(Text);
		Prompts->AddRow(FName(Row), Prompt);
	}

	void SetApprovalMultiplier(float Multiplier)
	{
		Player->AbilitySystemComponent->SetNumericAttributeBase(UAttributeSetBase::GetApprovalMultiplierAttribute(), Multiplier);
	}

	// One listener per set of Target, each logging under its set's name.
	void ListenToEverySet(UArticyGlobalVariables* Target)
	{
		for (UArticyBaseVariableSet* Set : Target->GetVariableSets())
		{
			UStoryTestListener* Listener = NewObject<UStoryTestListener>();
			Listener->AddToRoot();
			Listener->Log = &Log;
			Listener->SetName = Set->GetName();
			Set->OnVariableChanged.AddDynamic(Listener, &UStoryTestListener::OnVariableChanged);
			Listeners.Add(Listener);
		}
	}

	// A second, separate story state of the game's class.
	UCorvaneGlobalVariables* MakeGlobals() const
	{
		return NewObject<UCorvaneGlobalVariables>(World->GetWorld()->GetGameState());
	}

	TUniquePtr<FTestWorld> World;
	AMyGameState* State = nullptr;
	AMyPlayerController* Controller = nullptr;
	AStoryTestCharacter* Player = nullptr;
	UCorvaneDatabase* Database = nullptr;
	UCorvaneGlobalVariables* Globals = nullptr;
	UCorvaneExpressoScripts* Scripts = nullptr;
	AStoryTestUIManager* UIManager = nullptr;
	UDataTable* Prompts = nullptr;
	TArray<FString> Log;
	TArray<UStoryTestListener*> Listeners;
};

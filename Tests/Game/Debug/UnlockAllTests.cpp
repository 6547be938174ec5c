// The unlock-everything console command: its steps in their order (the backpack emptied before
// the items are added back), a second run that lists every tutorial again, the steps skipped for a
// missing backpack or table store, and nothing at all without the game's own game state.

#include "CheatsTestTypes.h"
#include "Core/DataTableStore.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/DataTable.h"
#include "GameFramework/GameStateBase.h"
#include "Logging/ScopedLogCapture.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "TestWorld.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"

#include <gtest/gtest.h>

namespace UnlockAllTestsPrivate
{
// What the game state looked like when its AddAllItems event was raised.
struct FAddAllItemsSeen
{
	// Only this suite's tests answer the event; elsewhere it stays the blueprint's no-op.
	bool bAnswering = false;
	int32 Calls = 0;
	// Minus one means that no event was recorded or that the state had no such object, so a zero
	// is a real reading.
	int32 SlotsBefore = -1;
	int32 ExtraSlots = -1;
	int32 Tutorials = -1;
	int32 FreeSkillPoints = -1;
};

// One record shared by the handler and the tests: the handler captures nothing and sits on the
// class, so it has no fixture to write to. SetUp clears it before each test of the suite.
FAddAllItemsSeen& Seen()
{
	static FAddAllItemsSeen Value;
	return Value;
}

// The blueprint's AddAllItems: records the state, then puts ammunition in the backpack. Gives back
// the function that answers and the handler it had, to be put back.
TPair<UFunction*, FFunctionHandler> AnswerAddAllItems(UClass* StateClass)
{
	UFunction* Existing = StateClass->FindFunctionByName(TEXT("AddAllItems"));
	// The lookup can also find a function inherited from a parent class. Only a handler belonging
	// to this class is kept; otherwise an empty one is handed back for the restore.
	FFunctionHandler Before = Existing && Existing->GetOuter() == StateClass ? Existing->Handler : FFunctionHandler();
	UFunction* Answering = StateClass->SetFunctionHandler(TEXT("AddAllItems"), [](UObject* Object, void*)
	{
		AMyGameState* State = CastChecked<AMyGameState>(Object);
		FAddAllItemsSeen& Now = Seen();
		if (!Now.bAnswering)
		{
			return;
		}
		++Now.Calls;
		// All readings are taken before the ammunition goes in, so they show what the earlier
		// steps left behind.
		Now.SlotsBefore = State->Backpack ? State->Backpack->Slots.Num() : -1;
		Now.ExtraSlots = State->Backpack ? State->Backpack->ExtraSlots : -1;
		Now.Tutorials = State->UnlockedTutorials.Num();
		Now.FreeSkillPoints = State->PlayerProgressionManager ? State->PlayerProgressionManager->FreeSkillPoints : -1;
		if (State->Backpack)
		{
			// Thirty differs from the five rounds SetUp adds, so the final amount tells whether
			// the emptying came first: 30 if it did, 35 if nothing was emptied, 0 if it came
			// afterwards.
			State->Backpack->AddItemsOfClassToBackpack(AAmmoItem::StaticClass(), 30, false);
		}
	});
	return TPair<UFunction*, FFunctionHandler>(Answering, MoveTemp(Before));
}

TArray<FString> UnlockAllSteps(const FScopedLogCapture& Capture)
{
	TArray<FString> Steps;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		if (Line.Message.StartsWith(TEXT("UnlockAll: ")))
		{
			// The prefix is 11 characters long, counting the colon and the space.
			Steps.Add(Line.Message.RightChop(11));
		}
	}
	return Steps;
}
}

using namespace UnlockAllTestsPrivate;

class FUnlockAllTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Scene = MakeUnique<FCheatsScene>();
		State = Scene->GetState();
		ASSERT_TRUE(State && State->Backpack && State->PlayerProgressionManager);
		Answered = AnswerAddAllItems(State->GetClass());
		// The reset also turns bAnswering off, so the flag has to be set after it.
		Seen() = {};
		Seen().bAnswering = true;
		if (!State->DataTableStore)
		{
			State->DataTableStore = NewObject<UDataTableStore>(State);
		}
		UDataTable* Tutorials = NewObject<UDataTable>(State);
		Tutorials->RowStruct = FTableRowBase::StaticStruct();
		Tutorials->AddRow(TEXT("Movement"), FTableRowBase());
		Tutorials->AddRow(TEXT("Hacking"), FTableRowBase());
		State->DataTableStore->Tutorials = Tutorials;
		State->UnlockedTutorials.Reset();
		// Gives the backpack something to lose; the three skill points below likewise make a later
		// zero a visible change.
		State->Backpack->AddItemsOfClassToBackpack(AAmmoItem::StaticClass(), 5, false);
		Progression = State->PlayerProgressionManager;
		Progression->FreeSkillPoints = 3;
	}

	void TearDown() override
	{
		Seen().bAnswering = false;
		// TearDown also runs when an assertion in SetUp fails, and the key is still null if that
		// happened before the handler was installed.
		if (Answered.Key)
		{
			Answered.Key->Handler = MoveTemp(Answered.Value);
		}
		Scene.Reset();
	}

	TUniquePtr<FCheatsScene> Scene;
	TPair<UFunction*, FFunctionHandler> Answered;
	AMyGameState* State = nullptr;
	UPlayerProgressionManager* Progression = nullptr;
};

TEST_F(FUnlockAllTest, OneRunTakesItsStepsInOrder)
{
	ASSERT_GT(State->Backpack->Slots.Num(), 0);
	FScopedLogCapture Capture;
	Scene->Run(TEXT("UnlockAll"));

	// Built after the run, so the slot count and the level are those the command left, and the
	// logged text has to agree with them.
	const TArray<FString> Expected = {
		TEXT("hacking device possessed"),
		FString::Printf(TEXT("backpack of %d slots emptied"), State->Backpack->MaxSlotsNum),
		TEXT("2 tutorials unlocked (2 listed)"),
		FString::Printf(TEXT("experience level %d, 0 free skill points"), Progression->ExpLevel),
		TEXT("every item added"),
		TEXT("hacking device possessed"),
		TEXT("100 approval points asked for Marisol"),
		TEXT("100 approval points asked for Thaddeus"),
		TEXT("100 approval points asked for Caspian"),
		TEXT("100 approval points asked for Delphine"),
	};
	EXPECT_EQ(UnlockAllSteps(Capture), Expected);
	EXPECT_TRUE(State->bUnlockAll);
	EXPECT_TRUE(State->bHackingDevicePossessed);
	EXPECT_TRUE(Progression->IsAtMaxLevel());

	// The items came after the backpack was emptied and grown, the tutorials and the experience.
	EXPECT_EQ(Seen().Calls, 1);
	EXPECT_EQ(Seen().SlotsBefore, 0);
	EXPECT_EQ(Seen().ExtraSlots, 100);
	EXPECT_EQ(Seen().Tutorials, 2);
	EXPECT_EQ(Seen().FreeSkillPoints, 0);
	EXPECT_EQ(State->Backpack->GetItemAmount(AAmmoItem::StaticClass()), 30) << "what AddAllItems put in stays";
}

TEST_F(FUnlockAllTest, ASecondRunListsEveryTutorialAgain)
{
	for (int32 Run = 1; Run <= 2; ++Run)
	{
		// Refilled on each pass, so the zero checked after the second run can't be left over from
		// the first.
		Progression->FreeSkillPoints = 5;
		Scene->Run(TEXT("UnlockAll"));
		// Names are appended without dropping duplicates: 2 entries after the first run, 4 after
		// the second.
		EXPECT_EQ(State->UnlockedTutorials.Num(), 2 * Run);
		EXPECT_EQ(Progression->FreeSkillPoints, 0) << Run;
	}
	EXPECT_EQ(State->UnlockedTutorials, (TArray<FName>{TEXT("Movement"), TEXT("Hacking"), TEXT("Movement"), TEXT("Hacking")}));
	EXPECT_EQ(Seen().Calls, 2);
}

TEST_F(FUnlockAllTest, AMissingBackpackOrTableStoreSkipsItsStep)
{
	// Held here so that it can be put back after the call and checked for having stayed untouched.
	TObjectPtr<UBackpack> Backpack = State->Backpack;
	State->Backpack = nullptr;
	State->DataTableStore = nullptr;
	FScopedLogCapture Capture;
	AMyGameState::UnlockEverything(State);
	State->Backpack = Backpack;

	const TArray<FString> Steps = UnlockAllSteps(Capture);
	// Ten steps in a full run, less the backpack and the tutorial ones. The experience line
	// therefore moves up to index 1.
	ASSERT_EQ(Steps.Num(), 8);
	EXPECT_EQ(Steps[0], TEXT("hacking device possessed"));
	EXPECT_TRUE(Steps[1].StartsWith(TEXT("experience level")));
	EXPECT_EQ(Steps[2], TEXT("every item added"));
	EXPECT_TRUE(State->UnlockedTutorials.IsEmpty());
	EXPECT_EQ(Backpack->ExtraSlots, 0);
	// The handler writes -1 when the state it is given has no backpack.
	EXPECT_EQ(Seen().SlotsBefore, -1);
}

TEST(UnlockAll, DoesNothingWithoutTheGamesGameState)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// The cast gives null both for no game state and for one of another class; either suits this
	// test.
	ASSERT_EQ(Cast<AMyGameState>(World.GetWorld()->GetGameState()), nullptr);
	FScopedLogCapture Capture;
	AMyGameState::UnlockEverything(World.GetWorld());
	// A null context must return quietly too.
	AMyGameState::UnlockEverything(nullptr);
	EXPECT_TRUE(UnlockAllSteps(Capture).IsEmpty());
}

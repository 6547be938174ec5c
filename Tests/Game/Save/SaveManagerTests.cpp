// The save manager's requests, refusals and events, and the save creator's registry.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveTestTypes.h"

#include "Player/FPPHealthComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/LevelScriptActor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveManagerComponent.h"
#include "HAL/PlatformTime.h"
#include "Save/SaveManagerState.h"
#include "Save/ThumbnailData.h"
#include "SaveFolderTestSupport.h"
#include "Templates/UnrealTemplate.h"
#include "TestWorld.h"
#include "UObject/UObjectGlobals.h"

namespace SaveManagerTestsPrivate
{
using FEvents = TArray<FSaveTestEvent>;

FSaveTestEvent Event(ESavingStatus Status, ESaveType Type)
{
	return FSaveTestEvent{Status, Type};
}

// A world with a save manager whose events land in a rooted listener.
struct FSaveManagerWorld
{
	explicit FSaveManagerWorld(UClass* GameModeClass = nullptr)
		: Folder("manager")
		, World(MakeOptions(GameModeClass))
	{
		Actor = World.Spawn<ASaveTestManagerActor>();
		Manager = Actor ? Actor->SaveManager.Get() : nullptr;
		Listener = NewObject<USaveTestListener>();
		Listener->AddToRoot();
		if (Manager)
		{
			Manager->OnSaving.AddDynamic(Listener, &USaveTestListener::OnSaving);
		}
	}

	~FSaveManagerWorld()
	{
		Listener->RemoveFromRoot();
	}

	static FTestWorldOptions MakeOptions(UClass* GameModeClass)
	{
		FTestWorldOptions Options;
		Options.GameModeClass = GameModeClass;
		return Options;
	}

	// Saves that are written land in a folder of the test's own.
	FTempSaveFolder Folder;
	FTestWorld World;
	ASaveTestManagerActor* Actor = nullptr;
	USaveManagerComponent* Manager = nullptr;
	USaveTestListener* Listener = nullptr;
};
}

using namespace SaveManagerTestsPrivate;

// Each save kind announces its start and its end; with no save creator there is nothing to write,
// so the end is FAILED, and the slot name is still remembered as the last written one.
TEST(SaveManager, EachSaveTypeStartsAndEnds)
{
	struct FCase
	{
		ESaveType Type;
		int32 EndEventsInCall;
		int32 EndEventsAfterTick;
	};
	const FCase Cases[] = {
		{ESaveType::BETWEEN_LEVELS, 1, 0},
		{ESaveType::CHAPTER, 1, 0},
		{ESaveType::NEWGAMEPLUSSAVE, 1, 0},
		// The synchronous autosave ends once after the write and once after the pooled clean-up.
		{ESaveType::SYNCHRONOUS_AUTOSAVE, 1, 1},
		{ESaveType::AUTOSAVE, 0, 1},
		{ESaveType::QUICKSAVE, 0, 1},
	};
	FSaveManagerWorld Setup;
	ASSERT_NE(Setup.Manager, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(static_cast<int32>(Case.Type));
		Setup.Listener->Events.Reset();
		ASSERT_TRUE(Setup.Manager->SaveGameOfType(Case.Type));
		FEvents Expected = {Event(ESavingStatus::STARTED, Case.Type)};
		for (int32 Index = 0; Index < Case.EndEventsInCall; ++Index)
		{
			Expected.Add(Event(ESavingStatus::FAILED, Case.Type));
		}
		EXPECT_EQ(Setup.Listener->Events, Expected);
		EXPECT_EQ(Setup.Manager->IsSaveInProgress(), Case.EndEventsInCall == 0);

		// The pooled tasks end on their own thread; the tick takes their results.
		const double Deadline = FPlatformTime::Seconds() + 10.0;
		do
		{
			Setup.World.Step();
		} while ((Setup.Manager->IsSaveInProgress() || FSaveManagerState::Get().IsWorkerBusy()) && FPlatformTime::Seconds() < Deadline);
		for (int32 Index = 0; Index < Case.EndEventsAfterTick; ++Index)
		{
			Expected.Add(Event(ESavingStatus::FAILED, Case.Type));
		}
		EXPECT_EQ(Setup.Listener->Events, Expected);
		EXPECT_FALSE(Setup.Manager->IsSaveInProgress());
		EXPECT_EQ(Setup.Manager->GetCurrentSaveType(), Case.Type);
	}
}

// A named save without a thumbnail waits for it; meanwhile every other save is refused silently.
TEST(SaveManager, SaveIsRefusedWhileOneRuns)
{
	FSaveManagerWorld Setup;
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->RequestedSaveName = TEXT("MySave");
	ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::CUSTOM));
	Setup.World.Step(3);
	ASSERT_TRUE(Setup.Manager->IsSaveInProgress());
	EXPECT_FALSE(Setup.Manager->CanSave());
	EXPECT_FALSE(Setup.Manager->SaveGameOfType(ESaveType::AUTOSAVE));
	EXPECT_FALSE(Setup.Manager->SaveGameOfType(ESaveType::CHAPTER));
	EXPECT_EQ(Setup.Listener->Events, FEvents({Event(ESavingStatus::STARTED, ESaveType::CUSTOM)}));

	// The thumbnail arrives: the save is written once and ends; a second signal writes nothing.
	Setup.Manager->OnThumbnailReady.Broadcast();
	Setup.Manager->OnThumbnailReady.Broadcast();
	EXPECT_FALSE(Setup.Manager->IsSaveInProgress());
	EXPECT_EQ(Setup.Listener->Events, FEvents({Event(ESavingStatus::STARTED, ESaveType::CUSTOM), Event(ESavingStatus::FAILED, ESaveType::CUSTOM)}));
	EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("MySave"));
}

// A held thumbnail in a paused world lets a named save be written at once.
TEST(SaveManager, NamedSaveWithThumbnailWhilePausedIsWrittenAtOnce)
{
	FSaveManagerWorld Setup;
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.World.SetPaused(true);
	Setup.Manager->ThumbnailBitmap.Add(FColor(1, 2, 3, 255));
	Setup.Manager->RequestedSaveName = TEXT("Paused");
	ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::CUSTOM));
	EXPECT_FALSE(Setup.Manager->IsSaveInProgress());
	EXPECT_EQ(Setup.Listener->Events.Num(), 2);
	EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("Paused"));
}

// A named request is written at once only in a paused world with a held thumbnail; otherwise it
// waits for the tick.
TEST(SaveManager, NamedRequestIsWrittenAtOnceOnlyWhilePausedWithAThumbnail)
{
	struct FCase
	{
		bool bPaused;
		bool bThumbnail;
		bool bAtOnce;
	};
	const FCase Cases[] = {
		{true, true, true},
		{true, false, false},
		{false, true, false},
	};
	// The written save's name is process-wide: the one before the test comes back.
	TGuardValue<FString> LoadedName(FSaveManagerState::Get().LoadedSaveName, FString());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("paused %d thumbnail %d"), Case.bPaused, Case.bThumbnail));
		FSaveManagerWorld Setup;
		ASSERT_NE(Setup.Manager, nullptr);
		Setup.World.SetPaused(Case.bPaused);
		if (Case.bThumbnail)
		{
			Setup.Manager->ThumbnailBitmap.Add(FColor(1, 2, 3, 255));
		}
		Setup.Manager->RequestNamedSave(TEXT("Menu"));
		EXPECT_EQ(Setup.Manager->RequestedSaveName, TEXT("Menu"));
		EXPECT_EQ(Setup.Manager->IsNamedSaveRequested(), !Case.bAtOnce);
		if (Case.bAtOnce)
		{
			// Nothing to serialise here, so the write ends at once as failed, under the name.
			EXPECT_EQ(Setup.Listener->Events, FEvents({Event(ESavingStatus::STARTED, ESaveType::CUSTOM), Event(ESavingStatus::FAILED, ESaveType::CUSTOM)}));
			EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("Menu"));
		}
		else
		{
			EXPECT_TRUE(Setup.Listener->Events.IsEmpty());
			EXPECT_FALSE(Setup.Manager->IsSaveInProgress());
		}
	}
}

// Requests wait while saving is blocked and start on the first tick after; blocking counts.
TEST(SaveManager, RequestsWaitUntilSavingIsAllowed)
{
	FSaveManagerWorld Setup;
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->BlockSaving(false);
	EXPECT_EQ(Setup.Manager->GetSavingBlockCount(), 0);
	Setup.Manager->BlockSaving(true);
	Setup.Manager->BlockSaving(true);
	Setup.Manager->RequestAutosave();
	Setup.Manager->RequestNamedSave(TEXT("Named"));
	Setup.Manager->MakeQuickSave();
	Setup.Manager->TryAutosave();
	Setup.World.Step(2);
	EXPECT_TRUE(Setup.Listener->Events.IsEmpty());
	EXPECT_TRUE(Setup.Manager->IsAutosaveRequested());
	EXPECT_TRUE(Setup.Manager->IsNamedSaveRequested());

	Setup.Manager->BlockSaving(false);
	Setup.World.Step();
	EXPECT_TRUE(Setup.Listener->Events.IsEmpty());
	Setup.Manager->BlockSaving(false);
	Setup.World.Step();
	// The named save starts and clears both requests; it then waits for its thumbnail.
	EXPECT_EQ(Setup.Listener->Events, FEvents({Event(ESavingStatus::STARTED, ESaveType::CUSTOM)}));
	EXPECT_FALSE(Setup.Manager->IsAutosaveRequested());
	EXPECT_FALSE(Setup.Manager->IsNamedSaveRequested());
	EXPECT_EQ(Setup.Manager->RequestedSaveName, TEXT("Named"));
}

// The first-person player has to be unseen by enemies, walk and be alive for a save to start.
TEST(SaveManager, PlayerStateGatesSaving)
{
	FSaveManagerWorld Setup;
	ASSERT_NE(Setup.Manager, nullptr);
	EXPECT_TRUE(Setup.Manager->CanSave());
	AFPPCharacter* Player = Setup.World.Spawn<AFPPCharacter>();
	APlayerController* Controller = Setup.World.GetPlayerController();
	ASSERT_TRUE(Player && Controller && Player->HealthComponent);
	Controller->Possess(Player);

	Player->GetCharacterMovement()->SetMovementMode(MOVE_Falling);
	Player->HealthComponent->Health = 100.0f;
	EXPECT_FALSE(Setup.Manager->CanSave());
	Player->GetCharacterMovement()->SetMovementMode(MOVE_Walking);
	EXPECT_TRUE(Setup.Manager->CanSave());
	// Any detection at all holds saving back, however faint.
	Player->SetRawDetectionLevel(0.01f);
	EXPECT_FALSE(Setup.Manager->CanSave());
	Player->SetRawDetectionLevel(0.0f);
	EXPECT_TRUE(Setup.Manager->CanSave());
	Player->HealthComponent->Health = 0.0f;
	EXPECT_FALSE(Setup.Manager->CanSave());
	Setup.Manager->RequestAutosave();
	Setup.World.Step();
	EXPECT_TRUE(Setup.Listener->Events.IsEmpty());
	EXPECT_TRUE(Setup.Manager->IsAutosaveRequested());
}

TEST(SaveManager, AutosaveTimerRequestsAnAutosave)
{
	FSaveManagerWorld Setup;
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->AutosaveInterval = 0.5f;
	// The countdown restarts with every save.
	ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::BETWEEN_LEVELS));
	Setup.Listener->Events.Reset();
	Setup.World.AdvanceSeconds(0.4);
	EXPECT_TRUE(Setup.Listener->Events.IsEmpty());
	Setup.World.AdvanceSeconds(0.2);
	ASSERT_FALSE(Setup.Listener->Events.IsEmpty());
	EXPECT_EQ(Setup.Listener->Events[0], Event(ESavingStatus::STARTED, ESaveType::AUTOSAVE));
}

TEST(SaveManager, GameTypeSetsThePrefixAndChapterSlotName)
{
	struct FCase
	{
		ENewGameType GameType;
		const TCHAR* Prefix;
		const TCHAR* Formatted;
	};
	const FCase Cases[] = {
		{ENewGameType::Default, TEXT(""), TEXT("")},
		{ENewGameType::NewGamePlus, TEXT("NGP"), TEXT("NGP ")},
		{ENewGameType::DLC, TEXT("DLC"), TEXT("DLC ")},
		{ENewGameType::MAX, TEXT(""), TEXT("")},
	};
	FSaveManagerWorld Setup;
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->ChapterName = FText::FromString(TEXT("Chapter 2"));
	for (const FCase& Case : Cases)
	{
		Setup.Manager->SetSaveGameType(Case.GameType);
		EXPECT_EQ(Setup.Manager->GetSaveGameType(), Case.GameType);
		EXPECT_EQ(Setup.Manager->GetSavePrefix(), Case.Prefix);
		EXPECT_EQ(Setup.Manager->GetFormattedPrefix(), Case.Formatted);
		ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::CHAPTER));
		EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), FString(Case.Formatted) + TEXT("Chapter 2"));
	}
}

// The new-game-plus initial save is named after NewGamePlusInitialSaveName, in any game type.
TEST(SaveManager, NewGamePlusInitialSaveUsesItsOwnName)
{
	FSaveManagerWorld Setup;
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->SetSaveGameType(ENewGameType::NewGamePlus);
	Setup.Manager->NewGamePlusInitialSaveName = FText::FromString(TEXT("NGP Start"));
	ASSERT_TRUE(Setup.Manager->MakeNewGamePlusInitialSave());
	EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("NGP Start"));
	EXPECT_EQ(Setup.Listener->Events.Last(), Event(ESavingStatus::FAILED, ESaveType::NEWGAMEPLUSSAVE));
	// The flag is spent: a following between-levels save has the empty slot name.
	ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::BETWEEN_LEVELS));
	EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT(""));
}

// The loaded save name is module-wide: the next map's manager sees it, and clearing empties it.
TEST(SaveManager, LoadedSaveNameOutlivesTheManager)
{
	{
		FSaveManagerWorld Setup;
		USaveManagerComponent::SetLoadedSaveName(TEXT("ngp Slot"));
	}
	FSaveManagerWorld Next;
	ASSERT_NE(Next.Manager, nullptr);
	EXPECT_EQ(Next.Manager->GetLoadedSaveName(), TEXT("ngp Slot"));
	Next.Manager->ClearTempSaveNames();
	EXPECT_EQ(Next.Manager->GetLoadedSaveName(), TEXT(""));
	EXPECT_EQ(Next.Manager->GetUserIndex(), 0);
}

// A chapter save takes the game state's stored thumbnail pixels.
TEST(SaveManager, ChapterSaveCopiesTheStoredThumbnail)
{
	FSaveManagerWorld Setup(ASaveTestGameStateMode::StaticClass());
	ASSERT_NE(Setup.Manager, nullptr);
	AMyGameState* GameState = Setup.World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(GameState, nullptr);
	UThumbnailData* Thumbnail = NewObject<UThumbnailData>(GameState);
	Thumbnail->Data = {FColor(10, 20, 30, 255), FColor(40, 50, 60, 255)};
	GameState->SaveImage = Thumbnail;
	ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::CHAPTER));
	EXPECT_EQ(Setup.Manager->ThumbnailBitmap, Thumbnail->Data);
	EXPECT_EQ(Setup.Manager->GetSaveCreator(), GameState->SaveCreator.Get());
}

TEST(SaveCreator, RegistryFindsSaveableObjectsByIdIgnoringCase)
{
	FTestWorld World(FSaveManagerWorld::MakeOptions(ASaveTestGameStateMode::StaticClass()));
	AMyGameState* GameState = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(GameState, nullptr);
	USaveCreatorComponent* Creator = GameState->SaveCreator;
	ASSERT_NE(Creator, nullptr);
	EXPECT_EQ(Creator->GetOwnerGameState(), GameState);

	ASaveTestSaveableActor* Saveable = World.Spawn<ASaveTestSaveableActor>();
	ASaveTestCustomIdActor* Custom = World.Spawn<ASaveTestCustomIdActor>();
	AActor* Plain = World.Spawn<AActor>();
	ASSERT_TRUE(Saveable && Custom && Plain);
	Creator->RegisterAllSaveableObjects();

	EXPECT_EQ(Creator->FindRegisteredObject(Saveable->GetPathName()), Saveable);
	EXPECT_EQ(Creator->FindRegisteredObject(Saveable->GetPathName().ToUpper()), Saveable);
	EXPECT_EQ(Creator->FindRegisteredObject(TEXT("custom.ID")), Custom);
	EXPECT_EQ(Creator->FindRegisteredObject(Custom->GetPathName()), nullptr);
	EXPECT_EQ(Creator->FindRegisteredObject(Plain->GetPathName()), nullptr);
	// The game state is never in its own registry, and no class default object is.
	EXPECT_EQ(Creator->FindRegisteredObject(GameState->GetPathName()), nullptr);
	EXPECT_EQ(Creator->FindRegisteredObject(ASaveTestSaveableActor::StaticClass()->GetDefaultObject()->GetPathName()), nullptr);

	// Registrations are weak: a destroyed object is no longer found.
	Saveable->Destroy();
	World.Step();
	EXPECT_EQ(Creator->FindRegisteredObject(Saveable->GetPathName()), nullptr);
}

// Spawned objects get ids from their spawner without their instance number, and are forgotten
// with the other dynamic ids.
TEST(SaveCreator, SpawnedObjectsGetDynamicIds)
{
	FTestWorld World(FSaveManagerWorld::MakeOptions(ASaveTestGameStateMode::StaticClass()));
	AMyGameState* GameState = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(GameState, nullptr);
	USaveCreatorComponent* Creator = GameState->SaveCreator;
	ASaveTestCustomIdActor* Spawner = World.Spawn<ASaveTestCustomIdActor>();
	Spawner->CustomId = TEXT("Spawner");
	FActorSpawnParameters Params;
	Params.Name = FName(TEXT("Guard_17"));
	ASaveTestSaveableActor* Spawned = World.Spawn<ASaveTestSaveableActor>(ASaveTestSaveableActor::StaticClass(), FTransform::Identity, Params);
	ASSERT_TRUE(Spawner && Spawned);

	Creator->RegisterSaveableObject(Spawned, Spawner, 2);
	EXPECT_EQ(Creator->FindRegisteredObject(TEXT("Spawner_2_Guard__Dynamic")), Spawned);
	Creator->RegisterSaveableObject(Spawner);
	Creator->RemoveDynamicRegistrations();
	EXPECT_EQ(Creator->FindRegisteredObject(TEXT("Spawner_2_Guard__Dynamic")), nullptr);
	EXPECT_EQ(Creator->FindRegisteredObject(TEXT("Spawner")), Spawner);
}

// A level script actor keeps the same id whatever its instance number.
TEST(SaveCreator, LevelScriptActorIdDropsTheInstanceNumber)
{
	FTestWorld World;
	USaveCreatorComponent* Creator = NewObject<USaveCreatorComponent>();
	FString Ids[2];
	const TCHAR* Names[2] = {TEXT("Level_Script_3"), TEXT("Level_Script_7")};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		FActorSpawnParameters Params;
		Params.Name = FName(Names[Index]);
		ALevelScriptActor* Script = World.Spawn<ALevelScriptActor>(ALevelScriptActor::StaticClass(), FTransform::Identity, Params);
		ASSERT_NE(Script, nullptr);
		Ids[Index] = Script->GetPathName();
		Creator->GetSaveId(Script, Ids[Index]);
	}
	EXPECT_EQ(Ids[0], Ids[1]);
	EXPECT_TRUE(Ids[0].EndsWith(TEXT("Level_Script_")));
	FString NoUnderscore = TEXT("Plain");
	ALevelScriptActor* Script = World.Spawn<ALevelScriptActor>();
	Creator->GetSaveId(Script, NoUnderscore);
	EXPECT_TRUE(NoUnderscore.IsEmpty());
}

TEST(SaveCreator, LoadHooksReachTheObject)
{
	FTestWorld World;
	ASaveTestSaveableActor* Saveable = World.Spawn<ASaveTestSaveableActor>();
	ASSERT_NE(Saveable, nullptr);
	USaveCreatorComponent::CallBeforeLoad(Saveable);
	USaveCreatorComponent::CallAfterLoad(Saveable);
	USaveCreatorComponent::CallAfterLoad(World.Spawn<AActor>());
	USaveCreatorComponent::CallAfterLoad(nullptr);
	EXPECT_EQ(Saveable->BeforeLoadCount, 1);
	EXPECT_EQ(Saveable->AfterLoadCount, 1);
}

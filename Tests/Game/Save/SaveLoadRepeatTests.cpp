// Loading a save of the game as shipped (its game mode, game state and player) again and again:
// every load gives the state that was saved, the game state's parts restore once a load, a save
// made right after a load holds the same bytes, and saved health above its maximum comes back as
// the maximum.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveTestTypes.h"
#include "SaveCreatorTestSupport.h"
#include "SaveSlotTestSupport.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "GameFramework/PlayerController.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Save/SaveGameArchive.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"

namespace SaveLoadRepeatTestsPrivate
{
using Attributes = UAttributeSetBase;

// A map of the game's own game mode, which spawns the player of the shipped content; saves go to
// a folder of the test's own.
struct FShippedGameWorld
{
	explicit FShippedGameWorld(const char* Tag)
		: Folder(Tag)
		, World(MakeOptions())
	{
		const UWorld* Map = World.GetWorld();
		const AMyGameMode* GameMode = Map ? Map->GetAuthGameMode<AMyGameMode>() : nullptr;
		Manager = GameMode ? GameMode->SaveManager.Get() : nullptr;
		State = Map ? Map->GetGameState<AMyGameState>() : nullptr;
		Player = World.GetPlayerController() ? Cast<AFPPCharacter>(World.GetPlayerController()->GetPawn()) : nullptr;
		Abilities = Player ? Player->AbilitySystemComponent.Get() : nullptr;
		Health = Player ? Player->HealthComponent.Get() : nullptr;
		Progression = State ? State->PlayerProgressionManager.Get() : nullptr;
		if (State)
		{
			// As when the map was entered to load a save.
			State->bLoadSavedGame = true;
		}
		if (Progression)
		{
			ProgressionLoads.Reset(NewObject<USaveTestEventCounter>());
			Progression->OnPlayerProgressionLoaded.AddDynamic(ProgressionLoads.Get(), &USaveTestEventCounter::OnEvent);
		}
		USaveManagerComponent::SetLoadedSaveName(FString());
		if (Manager)
		{
			Manager->SetFileToLoad(FString());
		}
	}

	static FTestWorldOptions MakeOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = LoadClass<AMyGameMode>(nullptr, TEXT("/Game/Core/BP_MyGameMode.BP_MyGameMode_C"));
		return Options;
	}

	bool IsReady() const { return Manager && State && Abilities && Health && Progression && Abilities->GetAttributeSetBase(); }

	// Saves and waits for the end of the save and its worker tasks; false after 10 s.
	bool Save(ESaveType Type)
	{
		if (!Manager->SaveGameOfType(Type))
		{
			return false;
		}
		const double Deadline = FPlatformTime::Seconds() + 10.0;
		while (Manager->IsSaveInProgress() || FSaveManagerState::Get().IsWorkerBusy())
		{
			if (FPlatformTime::Seconds() > Deadline)
			{
				return false;
			}
			World.Step();
			FPlatformProcess::Sleep(0.001f);
		}
		return true;
	}

	// The save data in the slot, or nothing when the slot does not hold a complete image.
	static TArray<uint8> SlotData(const FString& Slot)
	{
		const std::optional<TArray<uint8>> Data = SaveSlotTestSupport::ReadSlotLayout(FTempSaveFolder::ReadSlotBytes(Slot));
		return Data.has_value() ? *Data : TArray<uint8>();
	}

	FTempSaveFolder Folder;
	SaveSlotTestSupport::FScopedWorldValid WorldValid;
	FTestWorld World;
	USaveManagerComponent* Manager = nullptr;
	AMyGameState* State = nullptr;
	AFPPCharacter* Player = nullptr;
	UMyAbilitySystemComponent* Abilities = nullptr;
	UFPPHealthComponent* Health = nullptr;
	UPlayerProgressionManager* Progression = nullptr;
	TStrongObjectPtr<USaveTestEventCounter> ProgressionLoads;
};

// What a load decides about the player.
struct FPlayerState
{
	float AutoRegeneration = 0.f;
	float FuseBoxRecovery = 0.f;
	float WeaponsLevel = 0.f;
	float DashCooldown = 0.f;
	float Health = 0.f;
	float MaxHealth = 0.f;
	int32 ActiveEffects = 0;

	bool operator==(const FPlayerState& Other) const = default;
};

void PrintTo(const FPlayerState& State, std::ostream* Out)
{
	*Out << "regeneration " << State.AutoRegeneration << ", fuse boxes " << State.FuseBoxRecovery << ", weapons level " << State.WeaponsLevel
		 << ", dash cooldown " << State.DashCooldown
		 << ", health " << State.Health << " of " << State.MaxHealth << ", " << State.ActiveEffects << " active effects";
}

FPlayerState Capture(const FShippedGameWorld& Game)
{
	FPlayerState State;
	State.AutoRegeneration = Game.Abilities->GetNumericAttribute(Attributes::GetSkillBonusHealingAutoRegenerationAttribute());
	State.FuseBoxRecovery = Game.Abilities->GetNumericAttribute(Attributes::GetSkillBonusHealingRecoveryFuseBoxesAttribute());
	State.WeaponsLevel = Game.Abilities->GetNumericAttributeBase(Attributes::GetWeaponsLevelAttribute());
	State.DashCooldown = Game.Abilities->GetNumericAttributeBase(Attributes::GetDashCooldownAttribute());
	State.Health = Game.Health->Health;
	State.MaxHealth = Game.Health->MaxHealth;
	State.ActiveEffects = Game.Abilities->GetNumActiveGameplayEffects();
	return State;
}

// A record of its own for Object, as saves before the game state's parts went only inside its
// record held one.
SaveCreatorTestSupport::FRecord OwnRecordOf(UObject* Object, UObject* Context)
{
	SaveCreatorTestSupport::FRecord Record;
	Record.Id = Object->GetPathName();
	Record.ClassName = Object->GetClass()->GetName();
	Record.RecordVersion = FSaveGameArchive::CurrentVersion;
	FMemoryWriter Writer(Record.Data);
	FSaveGameArchive Ar(Writer, Context);
	UObject* Written = Object;
	Ar.SerializeObject(Written);
	return Record;
}
}

using namespace SaveLoadRepeatTestsPrivate;

// Four loads of one save give the player the state that was saved each time: the initial effects
// are not stacked again, health does not climb past its maximum, and the progression restores once
// a load. The game state's parts go into its own record only.
TEST(SaveLoadRepeat, FourLoadsOfOneSaveGiveTheSameState)
{
	FShippedGameWorld Game("fourloads");
	ASSERT_TRUE(Game.IsReady());
	Game.Abilities->SetNumericAttributeBase(Attributes::GetWeaponsLevelAttribute(), 2.f);
	Game.Abilities->SetNumericAttributeBase(Attributes::GetDashCooldownAttribute(), 4.f);
	Game.Health->Health = 70.f;
	const FPlayerState Saved = Capture(Game);
	ASSERT_FLOAT_EQ(Saved.AutoRegeneration, 0.2f) << "the shipped recovery effect";
	ASSERT_TRUE(Game.Save(ESaveType::QUICKSAVE));
	ASSERT_EQ(Capture(Game), Saved);

	SaveCreatorTestSupport::FSaveData Data;
	ASSERT_TRUE(SaveCreatorTestSupport::ParseSaveData(FShippedGameWorld::SlotData(TEXT("Quicksave")), Data));
	EXPECT_EQ(Data.Count(Game.State->GetPathName()), 1);
	for (const UObject* Part : {static_cast<const UObject*>(Game.Progression), static_cast<const UObject*>(Game.State->Backpack.Get()),
			 static_cast<const UObject*>(Game.State->GameStatistics.Get()), static_cast<const UObject*>(Game.State->ObjectivesManager.Get())})
	{
		ASSERT_NE(Part, nullptr);
		EXPECT_EQ(Data.Count(Part->GetPathName()), 0) << TCHAR_TO_UTF8(*Part->GetPathName()) << " travels inside the game state's record";
	}

	for (int32 Load = 1; Load <= 4; ++Load)
	{
		SCOPED_TRACE(Load);
		// Play moves on between the loads.
		Game.Health->Health = 30.f;
		Game.Abilities->SetNumericAttributeBase(Attributes::GetDashCooldownAttribute(), 0.f);
		Game.ProgressionLoads->Count = 0;
		ASSERT_EQ(Game.Manager->LoadGame(TEXT("Quicksave"), false), ELoadingStatus::STARTED);
		EXPECT_EQ(Capture(Game), Saved);
		EXPECT_EQ(Game.ProgressionLoads->Count, 1);
	}
}

// A save made right after a load holds the same save data as the one loaded.
TEST(SaveLoadRepeat, SaveLoadSaveGivesTheSameBytes)
{
	FShippedGameWorld Game("samebytes");
	ASSERT_TRUE(Game.IsReady());
	Game.Manager->ChapterName = FText::FromString(TEXT("Chapter 1"));
	Game.Health->Health = 55.f;
	ASSERT_TRUE(Game.Save(ESaveType::CHAPTER));
	const TArray<uint8> First = FShippedGameWorld::SlotData(TEXT("Chapter 1"));
	ASSERT_FALSE(First.IsEmpty());

	for (int32 Round = 1; Round <= 2; ++Round)
	{
		SCOPED_TRACE(Round);
		ASSERT_EQ(Game.Manager->LoadGame(TEXT("Chapter 1"), false), ELoadingStatus::STARTED);
		ASSERT_TRUE(Game.Save(ESaveType::CHAPTER));
		EXPECT_EQ(FShippedGameWorld::SlotData(TEXT("Chapter 1")), First);
	}
}

// A save from before the game state's parts went only inside its record also holds records of
// their own: the load restores each part once, from the game state's record.
TEST(SaveLoadRepeat, OlderSaveWithRecordsOfTheGameStatesPartsRestoresThemOnce)
{
	FShippedGameWorld Game("olderparts");
	ASSERT_TRUE(Game.IsReady());
	ASSERT_TRUE(Game.Save(ESaveType::QUICKSAVE));
	const FPlayerState Saved = Capture(Game);
	SaveCreatorTestSupport::FSaveData Data;
	ASSERT_TRUE(SaveCreatorTestSupport::ParseSaveData(FShippedGameWorld::SlotData(TEXT("Quicksave")), Data));
	Data.Records.Add(OwnRecordOf(Game.Progression, Game.State));
	Data.Records.Add(OwnRecordOf(Game.State->Backpack, Game.State));
	FTempSaveFolder::WriteSlotBytes(TEXT("Quicksave"), SaveSlotTestSupport::MakeSlotImage(SaveCreatorTestSupport::BuildSaveData(Data)));

	for (int32 Load = 1; Load <= 2; ++Load)
	{
		SCOPED_TRACE(Load);
		Game.ProgressionLoads->Count = 0;
		ASSERT_EQ(Game.Manager->LoadGame(TEXT("Quicksave"), false), ELoadingStatus::STARTED);
		EXPECT_EQ(Game.ProgressionLoads->Count, 1);
		EXPECT_EQ(Capture(Game), Saved);
	}
}

// Saved health above its maximum (an older save, a maximum lowered since) comes back as the
// maximum, for the player and for any other health component.
TEST(SaveLoadRepeat, LoadedHealthAboveItsMaximumIsClamped)
{
	FShippedGameWorld Game("clamped");
	ASSERT_TRUE(Game.IsReady());
	ASaveTestHealthActor* Other = Game.World.Spawn<ASaveTestHealthActor>();
	ASSERT_TRUE(Other && Other->Health);
	Game.State->SaveCreator->RegisterAllSaveableObjects();
	UHealthComponent* const Components[] = {Game.Health, Other->Health};
	for (UHealthComponent* Health : Components)
	{
		ASSERT_GT(Health->MaxHealth, 0.f);
		Health->Health = Health->MaxHealth * 1.8f;
	}
	ASSERT_TRUE(Game.Save(ESaveType::QUICKSAVE));
	for (UHealthComponent* Health : Components)
	{
		Health->Health = 10.f;
	}
	ASSERT_EQ(Game.Manager->LoadGame(TEXT("Quicksave"), false), ELoadingStatus::STARTED);
	for (UHealthComponent* Health : Components)
	{
		EXPECT_FLOAT_EQ(Health->Health, Health->MaxHealth) << TCHAR_TO_UTF8(*Health->GetPathName());
	}
}

#pragma once

// Actors and listeners for the save suite: an actor owning a save manager, saveable actors, a
// listener of the save events and game modes that bring the game's game state.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Save/SaveTypes.h"
#include "UObject/Object.h"

#include "SaveTestTypes.generated.h"

class UHealthComponent;
class USaveManagerComponent;

// Carries a save manager, as the game mode does, without the game mode's start of play.
UCLASS()
class ASaveTestManagerActor : public AActor
{
	GENERATED_BODY()

public:
	ASaveTestManagerActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USaveManagerComponent> SaveManager;
};

// A saveable actor that counts its load hooks.
UCLASS()
class ASaveTestSaveableActor : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	void OnBeforeLoad() override { ++BeforeLoadCount; }
	void OnAfterLoad() override { ++AfterLoadCount; }

	int32 BeforeLoadCount = 0;
	int32 AfterLoadCount = 0;
};

// A saveable actor with an id of its own.
UCLASS()
class ASaveTestCustomIdActor : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	FString GetSaveId() const override { return CustomId; }

	FString CustomId = TEXT("Custom.Id");
};

struct FSaveTestEvent
{
	ESavingStatus Status = ESavingStatus::STARTED;
	ESaveType Type = ESaveType::AUTOSAVE;

	bool operator==(const FSaveTestEvent& Other) const = default;
};

// Remembers every OnSaving and OnDifficultyLevelChanged it hears.
UCLASS()
class USaveTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSaving(ESavingStatus SavingStatus, ESaveType SaveType);

	UFUNCTION()
	void OnDifficultyLevelChanged(EGameDifficultyLevel NewDifficultyLevel);

	TArray<FSaveTestEvent> Events;
	TArray<EGameDifficultyLevel> Difficulties;
};

// Counts the broadcasts of an event without parameters.
UCLASS()
class USaveTestEventCounter : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnEvent() { ++Count; }

	int32 Count = 0;
};

// An actor with the game's health component, saved as any level actor's would be.
UCLASS()
class ASaveTestHealthActor : public AActor
{
	GENERATED_BODY()

public:
	ASaveTestHealthActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
};

// A plain game mode with the game's game state.
UCLASS()
class ASaveTestGameStateMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ASaveTestGameStateMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The game's game mode with the game's game state.
UCLASS()
class ASaveTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ASaveTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

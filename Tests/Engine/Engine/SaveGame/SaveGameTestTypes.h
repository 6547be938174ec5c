#pragma once

// Save-game classes for the save-slot tests.

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "UObject/ObjectMacros.h"

#include "SaveGameTestTypes.generated.h"

USTRUCT()
struct FTestSaveRecord
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	FName Id;

	UPROPERTY(SaveGame)
	int32 Count = 0;

	// Not SaveGame: never written, keeps its default on load.
	UPROPERTY()
	int32 Scratch = 0;
};

UCLASS()
class UTestSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	int32 Level = 1;

	UPROPERTY(SaveGame)
	FString PlayerName;

	UPROPERTY(SaveGame)
	FVector Checkpoint = FVector::ZeroVector;

	UPROPERTY(SaveGame)
	TArray<int32> Scores;

	UPROPERTY(SaveGame)
	TMap<FName, float> Stats;

	UPROPERTY(SaveGame)
	TArray<FTestSaveRecord> Records;

	// Not SaveGame: runtime state only.
	UPROPERTY()
	int32 SessionCounter = 0;
};

// A second save-game class, to check the class travels with the data.
UCLASS()
class UOtherTestSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	FString Note;
};

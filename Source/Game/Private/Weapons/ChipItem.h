#pragma once

// AChipItem: a weapon-upgrade chip; its type and strength are rolled by the blueprint.

#include "CoreMinimal.h"
#include "Core/GameModeTypes.h"
#include "Weapons/BackpackItem.h"
#include "Save/SaveLoadObjectInterface.h"

#include "ChipItem.generated.h"

// The chip's shape on the upgrade board.
UENUM(BlueprintType)
enum class EChipConnectionType : uint8
{
	Omni = 0,
	TShape = 1,
	LShape = 2,
	PassThrough = 3,
	DeadEnd = 4
};

UCLASS(Blueprintable)
class AChipItem : public ABackpackItem, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AChipItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Rolls the chip's type between MinType and MaxType (the blueprint's table).
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Chip")
	void RandomizeChip(int32 MaxType, int32 MinType);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Chip")
	void SetConfiguration(const FString& Config);

	// New-game-plus chips are boosted after they are rolled.
	UFUNCTION(BlueprintCallable, Category = "Chip")
	void SetChipBoost(int32 Strength) { ChipBoost = Strength; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	int32 ChipBoost = 0;

	// The game type the chip was made in (new-game-plus chips roll stronger).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	ENewGameType GameType = ENewGameType::Default;

	// ---- Chip data the backpack sets and sorts by ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	EChipConnectionType ConnectionType = EChipConnectionType::Omni;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	int32 Boost = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	int32 RotationOffset = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	int32 ChipTier = 0;

	// The chip sorts after Other; the backpack keeps its chips in ascending order of it.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Chip")
	bool CompareIsGreaterThan(AChipItem* Other);
};

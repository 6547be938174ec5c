#pragma once

// AChipItem: a weapon-upgrade chip. Its shape and strength are saved with it; the blueprint rolls,
// names and orders chips. Its strength grows with the player's tech skill.

#include "CoreMinimal.h"
#include "Core/Framework/GameModeTypes.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Upgrades/ChipConnectionType.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ChipItem.generated.h"

class UAttributeSetBase;

UCLASS(Blueprintable)
class AChipItem : public ABackpackItem, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AChipItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes the player's attributes, which GetBoostValue reads.
	void BeginPlay() override;

	// Rolls the chip's data between MinType and MaxType (the blueprint's table).
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Chip")
	void RandomizeChip(int32 MaxType, int32 MinType);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Chip")
	void SetConfiguration(const FString& Config);

	// Sets ChipName from the chip's data.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Chip")
	void DeterminateDisplayName();

	// Whether this chip sorts after Other; the backpack keeps chips in ascending order of it.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Chip")
	bool CompareIsGreaterThan(AChipItem* Other);

	// New-game-plus chips are boosted after they are rolled.
	UFUNCTION(BlueprintCallable, Category = "Chip")
	void SetChipBoost(int32 Strength) { Boost = Strength; }

	UFUNCTION(BlueprintCallable, Category = "Chip")
	void SpecifyChipData(EChipConnectionType NewConnectionType, int32 BoostValue, int32 NewRotationOffset, int32 NewChipTier);

	// Boost raised by the player's SkillBonusTechExp share; the plain Boost without attributes.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Chip")
	float GetBoostValue() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	EChipConnectionType ConnectionType = EChipConnectionType::Omni;

	// The chip's strength.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	int32 Boost = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Chip")
	FText ChipName;

	// Trade price.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	int32 Price = 0;

	// The chip's turn on the board.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	int32 RotationOffset = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Chip")
	int32 ChipTier = 0;

	// The game type the chip was made for (new-game-plus chips roll stronger).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Chip")
	ENewGameType GameType = ENewGameType::Default;

protected:
	TWeakObjectPtr<const UAttributeSetBase> CachedAttributeSet;
};

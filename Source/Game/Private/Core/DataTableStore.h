#pragma once

// UDataTableStore: the game's data tables in one blueprint-configured object, held by the game
// state. FLevelData is the row of LevelsDataTable, keyed by level name.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"

#include "DataTableStore.generated.h"

class USoundBase;

USTRUCT(BlueprintType)
struct FLevelData : public FTableRowBase
{
	GENERATED_BODY()

	// A new game on this level also gets the deluxe-edition bonus weapon.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Level")
	bool bShouldAddDLCWeapon = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Level")
	bool bInteriorLevel = false;

	// The level's music: tracks played while exploring, and while the player is in battle.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Music")
	TArray<TSoftObjectPtr<USoundBase>> ExplorationMusicSet;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Music")
	TArray<TSoftObjectPtr<USoundBase>> BattleMusicSet;

	// The audio movie of the loading screen on the way into this level.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Music")
	FString LoadingScreenAudioMovieName;
};

UCLASS(Blueprintable, BlueprintType)
class UDataTableStore : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> KeysWithDisplayNames;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> ItemsData;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> Tutorials;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> GamepadPresets;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> ShotMaterials;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> VoiceGeneratorData;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> ArticyCharacterMappings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> ArchiveIndexesData;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> SkillTree;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> WeaponSettings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> FPPRifleSettings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> AIRifleSettings;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> RichtTextImages;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> PlayerSkinsDataTable;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> PistolSkinsDataTable;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> CryoSkinsDataTable;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> DravikSkinsDataTable;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> ArticyApprovalLocalization;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> LevelsDataTable;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> PhysicalMaterialsColors;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTable> UIPromptsDataTable;
};

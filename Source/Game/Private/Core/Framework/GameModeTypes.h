#pragma once

// Types the game mode shares with the save system, the AI groups and the menus.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"

#include "GameModeTypes.generated.h"

class AAIGroupLeader;
class UFont;

// The kind of game running; the save slot prefix mirrors it.
UENUM(BlueprintType)
enum class ENewGameType : uint8
{
	Default = 0,
	NewGamePlus = 1,
	DLC = 2,
	MAX = 3
};

// The screens of the intranet menu.
UENUM(BlueprintType)
enum class EIntranetCard : uint8
{
	Map = 0,
	Objectives = 1,
	Inventory = 2,
	Skills = 3,
	Archive = 4,
	Modify = 5
};

// Leader class of the AI groups of one name.
USTRUCT(BlueprintType)
struct FAIGroupLeaderClass
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	TSubclassOf<AAIGroupLeader> LeaderClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	FString Name;
};

// Per-platform overrides of the game mode.
USTRUCT(BlueprintType)
struct FPlatformSpecificSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Platform")
	TObjectPtr<UFont> OverridedFont;
};

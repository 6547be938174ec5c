#pragma once

// The kinds of save and the save manager's status values, shared by the game mode, game state and
// menus that listen to OnSaving.

#include "CoreMinimal.h"

#include "SaveTypes.generated.h"

UENUM(BlueprintType)
enum class ESaveType : uint8
{
	AUTOSAVE,
	CUSTOM,
	QUICKSAVE,
	BETWEEN_LEVELS,
	CHAPTER,
	SYNCHRONOUS_AUTOSAVE,
	NEWGAMEPLUSSAVE,
};

UENUM(BlueprintType)
enum class ESavingStatus : uint8
{
	STARTED,
	FAILED,
	COMPLETE,
};

UENUM(BlueprintType)
enum class ELoadingStatus : uint8
{
	STARTED,
	FAILED,
	CANCELED,
};

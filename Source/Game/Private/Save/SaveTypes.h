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

// Autosaves of both kinds: they rotate, count in the index's autosave counter and may skip backups.
inline bool IsAutosaveKind(ESaveType Type)
{
	return Type == ESaveType::AUTOSAVE || Type == ESaveType::SYNCHRONOUS_AUTOSAVE;
}

// Kinds serialised over frames and written on the save pool; every other kind is complete when
// its call returns.
inline bool IsWrittenOnSavePool(ESaveType Type)
{
	return Type == ESaveType::AUTOSAVE || Type == ESaveType::QUICKSAVE;
}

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

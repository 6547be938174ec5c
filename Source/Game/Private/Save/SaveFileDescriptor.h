#pragma once

// FSaveFileDescriptor: what the save index keeps about one slot for the menus: its names, level,
// date, thumbnail and kind.

#include "CoreMinimal.h"

#include "SaveFileDescriptor.generated.h"

USTRUCT(BlueprintType)
struct FSaveFileDescriptor
{
	GENERATED_BODY()

	// Slot name.
	UPROPERTY(BlueprintReadOnly, Category = "Save")
	FString File;

	// Display name (may be empty).
	UPROPERTY(BlueprintReadOnly, Category = "Save")
	FString LocalizedName;

	UPROPERTY(BlueprintReadOnly, Category = "Save")
	FString LevelName;

	// Local date and time of the write, "dd-mm-yyyy hh:mm:ss AM".
	UPROPERTY(BlueprintReadOnly, Category = "Save")
	FString ModificationDate;

	// The same local time as date-time ticks; listings sort by it.
	int64 Time = 0;

	// Pixels row by row, of the thumbnail size; may be empty.
	TArray<FColor> Thumbnail;

	// An ESaveType value.
	uint8 SaveType = 0;
};

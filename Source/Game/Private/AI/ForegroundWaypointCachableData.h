#pragma once

// FForegroundWaypointCachableData: the movement settings of a foreground waypoint kept while it
// was interrupted. Each byte 255 means "none"; all three 255 means nothing is cached.

#include "CoreMinimal.h"

#include "ForegroundWaypointCachableData.generated.h"

USTRUCT(BlueprintType)
struct FForegroundWaypointCachableData
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	uint8 Attitude = 255;

	UPROPERTY(SaveGame)
	uint8 Stance = 255;

	UPROPERTY(SaveGame)
	uint8 MovementStyle = 255;

	bool IsEmpty() const { return Attitude == 255 && Stance == 255 && MovementStyle == 255; }
	bool operator==(const FForegroundWaypointCachableData& Other) const
	{
		return Attitude == Other.Attitude && Stance == Other.Stance && MovementStyle == Other.MovementStyle;
	}
};

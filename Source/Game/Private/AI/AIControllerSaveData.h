#pragma once

// FAIControllerSaveData: what an AI controller keeps in a save: the waypoints it walks, the
// waypoint settings it cached, its transform, waypoint system, stance and attitude.
// FForegroundWaypointCachableData holds the cached settings; 255 in a byte means nothing cached.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"

#include "AIControllerSaveData.generated.h"

USTRUCT(BlueprintType)
struct FForegroundWaypointCachableData
{
	GENERATED_BODY()

	// Nothing cached.
	static constexpr uint8 None = 255;

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	uint8 Attitude = None;

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	uint8 Stance = None;

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	uint8 MovementStyle = None;

	bool IsEmpty() const { return Attitude == None && Stance == None && MovementStyle == None; }
	bool operator==(const FForegroundWaypointCachableData& Other) const
	{
		return Attitude == Other.Attitude && Stance == Other.Stance && MovementStyle == Other.MovementStyle;
	}
};

USTRUCT(BlueprintType)
struct FAIControllerSaveData
{
	GENERATED_BODY()

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	TObjectPtr<UObject> WaypointToSave = nullptr;

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	TObjectPtr<UObject> ForegroundWaypointToSave = nullptr;

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	FForegroundWaypointCachableData CachedWaypointParams;

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	FTransform TransformToSave = FTransform::Identity;

	// No constructor value: zero in the zero-initialised controller (RANDOM, WATCHFUL, RELAX).
	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	EWaypointSystem WaypointSystem = EWaypointSystem(0);

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	EStance StanceToSave = EStance(0);

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "AI|Save")
	EAIAttitude AttitudeToSave = EAIAttitude(0);
};

#pragma once

// FAIControllerSaveData: what an AI controller keeps in a save: where its pawn stood, its stance
// and the waypoints it was walking to.

#include "CoreMinimal.h"
#include "AI/ForegroundWaypointCachableData.h"
#include "Characters/Components/AI/AIEnums.h"

#include "AIControllerSaveData.generated.h"

class AAIWaypoint;

USTRUCT(BlueprintType)
struct FAIControllerSaveData
{
	GENERATED_BODY()

	// The background waypoint (or the blackboard's current one) walked to.
	UPROPERTY(SaveGame)
	TObjectPtr<AAIWaypoint> WaypointToSave;

	// The requested foreground waypoint.
	UPROPERTY(SaveGame)
	TObjectPtr<AAIWaypoint> ForegroundWaypointToSave;

	UPROPERTY(SaveGame)
	FForegroundWaypointCachableData CachedWaypointParams;

	UPROPERTY(SaveGame)
	FTransform TransformToSave = FTransform::Identity;

	UPROPERTY(SaveGame)
	EWaypointSystem WaypointSystem = EWaypointSystem::RANDOM;

	UPROPERTY(SaveGame)
	EStance StanceToSave = EStance::WATCHFUL;

	UPROPERTY(SaveGame)
	EAIAttitude AttitudeToSave = EAIAttitude::RELAX;
};

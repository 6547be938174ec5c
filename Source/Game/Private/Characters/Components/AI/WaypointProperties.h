#pragma once

// FWaypointProperties: one point of a predefined patrol: the waypoint, when the pawn may leave it,
// how long it waits and what it plays there.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WaypointProperties.generated.h"

class AActor;
class AAIWaypoint;
class UAnimMontage;

USTRUCT(BlueprintType)
struct FWaypointProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TWeakObjectPtr<AAIWaypoint> Actor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EWaypointLeaveCondition LeaveCondition = EWaypointLeaveCondition::TimeOut;

	// Seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float WaypointWaitTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TObjectPtr<UAnimMontage> WaypointAnimation;

	// What the player's pawn enters for the Trigger leave condition.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TWeakObjectPtr<AActor> Trigger;
};

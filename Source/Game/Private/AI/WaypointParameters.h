#pragma once

// FWaypointParameters: how a pawn behaves at and towards one waypoint. So far its leave condition;
// waiting, animation and movement settings come with the patrol logic.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"

#include "WaypointParameters.generated.h"

USTRUCT(BlueprintType)
struct FWaypointParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EWaypointLeaveCondition LeaveCondition = EWaypointLeaveCondition::TimeOut;

	// On arrival the pawn turns to the waypoint actor's rotation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bRotateToWaypointRotation = false;

	// Resuming a background patrol at this waypoint uses up the controller's requested waypoint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bShouldConsumeIfBackGround = false;
};

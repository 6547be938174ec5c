#pragma once

// FWaypointParameters: how a pawn behaves at and towards one waypoint: when it leaves, how long it
// waits and what it plays there, how it approaches, and the stance, attitude and movement styles
// it takes (DEFAULT keeps the AI's own).

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "Player/Context/PlayerContextTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WaypointParameters.generated.h"

class AActor;
class UAnimMontage;

USTRUCT(BlueprintType)
struct FWaypointParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EWaypointLeaveCondition LeaveCondition = EWaypointLeaveCondition::TimeOut;

	// Seconds; 0 makes a TimeOut waypoint a pass-through point.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float WaypointWaitTime = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TObjectPtr<UAnimMontage> WaypointAnimation = nullptr;

	// The montage is not tracked by the patrol and keeps playing when the pawn leaves.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bDontEndAnimationOnLeaveWaypoint = false;

	// Acceptance radius of the leg.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float WaypointRadius = 20.f;

	// Not 0: the pawn goes to a random point this far around the waypoint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float WaypointRandomLocationRadius = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	TWeakObjectPtr<AActor> Trigger;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bShouldApproachSmoothly = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	bool bOrientRotationToMovement = true;

	UPROPERTY(EditAnywhere, Category = "Waypoint")
	bool bShouldConsumeIfBackGround = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	ESwitchWithDefault EnableCurveTurning = ESwitchWithDefault::ENABLE;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	float CurveTurningMultiplier = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EStance Stance = EStance::DEFAULT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EAIAttitude AIAttitude = EAIAttitude::DEFAULT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	ESwitchWithDefault MandatoryAimingPoseInAggressiveState = ESwitchWithDefault::DEFAULT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EMovementStyle MovementStyleIn = EMovementStyle::DEFAULT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Waypoint")
	EMovementStyle MovementStyleOut = EMovementStyle::DEFAULT;
};

// The player controller's scripted control of the player: camera block and rotation limits,
// being carried along with a component, and walking behind a character along waypoints.

#include "Core/MyPlayerController.h"

void AMyPlayerController::BlockCamera(float Yaw, float Pitch)
{
	bCameraBlocked = true;
	BlockYawLimit = Yaw;
	BlockPitchLimit = Pitch;
	LookOffset = FRotator::ZeroRotator;
	BlockRotation = GetControlRotation();
}

void AMyPlayerController::LimitPlayerCameraRotation(float /*YawLimit*/, float /*PitchLimit*/, float /*BlendTime*/)
{
}

void AMyPlayerController::StopLimitPlayerCameraRotation()
{
}

void AMyPlayerController::FollowComponentWithRotationLimit(USceneComponent* /*ComponentToFollow*/, float /*YawLimit*/, float /*PitchLimit*/, bool /*bNoWeapon*/, float /*BlendTime*/, bool /*bRotationLimit*/, bool /*bShowHudFrame*/, bool /*bDisableMovementSound*/)
{
}

void AMyPlayerController::StartFollowingComponent()
{
}

void AMyPlayerController::UpdateComponentFollowing(float /*DeltaTime*/)
{
}

void AMyPlayerController::StopFollowComponent()
{
}

void AMyPlayerController::FollowActorWaypoints(APawn* /*InPawn*/, AAIWaypoint* /*Waypoint*/, float /*YawLimit*/, float /*PitchLimit*/, bool /*bNoWeapon*/, bool /*RotateToCenter*/, bool /*LookAtPointsOfInterest*/, bool /*SwingingEnabled*/, float /*RotateToCenterTime*/, float /*SpeedOfTheSwing*/, float /*AngleSwinging*/, float /*MinDistanceFromNPC*/, float /*MaxDistanceFromNPC*/, float /*MouseSensitivity*/, float /*Zoom*/, float /*SensivityChangefactor*/, FName /*Bone*/, float /*FOV*/)
{
}

void AMyPlayerController::StartWaypointFollowing()
{
}

void AMyPlayerController::UpdateFollowing(float /*DeltaTime*/)
{
}

void AMyPlayerController::StopFollowActorWaypoints(bool /*WaitForNextWaypoint*/)
{
}

#include "Player/FPPMovementComponent.h"

namespace FPPMovementComponentPrivate
{
constexpr float DefaultWalkableFloorAngle = 45.f;
}

UFPPMovementComponent::UFPPMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float UFPPMovementComponent::GetCurrentJumpHeight() const
{
	const float Gravity = GetGravityZ();
	if (FMath::Abs(Gravity) <= 0.0001f)
	{
		return 0.f;
	}
	return float(FMath::Square(Velocity.Z) / (-2.0 * Gravity));
}

void UFPPMovementComponent::TryStartSlide()
{
	if (Velocity.Size() >= MinimumSlideStartSpeed)
	{
		bSliding = true;
		SetWalkableFloorAngle(SlidingFloorAngle);
	}
}

void UFPPMovementComponent::EndSlide()
{
	bSliding = false;
	SetWalkableFloorAngle(FPPMovementComponentPrivate::DefaultWalkableFloorAngle);
	if (GetWantsToSprint())
	{
		StartSprint();
	}
}

bool UFPPMovementComponent::DoJump(bool bReplayingMoves)
{
	if (!Super::DoJump(bReplayingMoves))
	{
		return false;
	}
	bJumping = true;
	return true;
}

void UFPPMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	Super::OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
	if (MovementMode != MOVE_Falling && PreviousMovementMode == MOVE_Falling && bJumping)
	{
		bJumping = false;
	}
}

/*
 * Turns the machine's state into plain values for its animation. Initialization finds the owning
 * tank and clears the track speeds; an update then copies look-at angles, track damage and ground
 * offsets from it, and ends with the track speeds and the scanning blend. Those last two build on
 * their previous values, so their steps are scaled by DeltaSeconds. Without a valid tank an update
 * leaves the tank values as they were.
 */
#include "Enemies/Machines/TankAnimInstance.h"

#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Engine/World.h"
#include "Enemies/Machines/SkarnTankController.h"
#include "Enemies/Machines/TankTrackPlacementComponent.h"
#include "Enemies/SkarnTank.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/PivotComponent.h"
#include "TimerManager.h"

namespace TankAnimInstancePrivate
{
float StepToward(float Current, float Target, float MaxStep)
{
	const float Gap = Target - Current;
	// A gap under 0.0001 in either direction lands exactly on Target. A larger one is capped: from
	// 0 toward 1 with MaxStep 0.1 the result is 0.1. MaxStep must not be negative, since it forms
	// both clamp bounds.
	if (Gap * Gap < 1e-8f)
	{
		return Target;
	}
	return Current + FMath::Clamp(Gap, -MaxStep, MaxStep);
}

FRotator AimOf(ULookAtComponent* LookAt)
{
	return LookAt ? LookAt->GetCurrentAimOffsetPrecisely() : FRotator::ZeroRotator;
}
} // namespace TankAnimInstancePrivate

using namespace TankAnimInstancePrivate;

void UTankAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	Tank = Cast<ASkarnTank>(GetOwningActor());
	SpeedLeft = 0.f;
	SpeedRight = 0.f;
	PreviousRotation = FRotator::ZeroRotator;
}

void UTankAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	if (!IsValid(Tank))
	{
		return;
	}
	// Read again on each update because a pawn's controller can change; null is handled in
	// UpdateScanningAlpha.
	TankController = Cast<ASkarnTankController>(Tank->GetController());
	const FRotator LightR = AimOf(Tank->RLightLookAtComponent);
	const FRotator LightL = AimOf(Tank->LLightLookAtComponent);
	LightRPitch = float(LightR.Pitch);
	LightRYaw = float(LightR.Yaw);
	LightLPitch = float(LightL.Pitch);
	LightLYaw = float(LightL.Yaw);
	const FRotator GunR = Tank->RGunLookAtComponent ? Tank->RGunLookAtComponent->GetCurrentAimOffset() : FRotator::ZeroRotator;
	const FRotator GunL = Tank->LGunLookAtComponent ? Tank->LGunLookAtComponent->GetCurrentAimOffset() : FRotator::ZeroRotator;
	GunRYaw = float(GunR.Yaw);
	GunRPitch = float(GunR.Pitch);
	GunLYaw = float(GunL.Yaw);
	GunLPitch = float(GunL.Pitch);
	HeadYaw = Tank->HeadLookAtComponent ? float(Tank->HeadLookAtComponent->GetCurrentAimOffset().Yaw) : 0.f;
	BodyYaw = Tank->BodyLookAtComponent ? float(Tank->BodyLookAtComponent->GetCurrentAimOffset().Yaw) : 0.f;

	bLeftFrontTrackDestroyed = Tank->bLeftFrontTrackDestroyed;
	bLeftBackTrackDestroyed = Tank->bLeftBackTrackDestroyed;
	bRightFrontTrackDestroyed = Tank->bRightFrontTrackDestroyed;
	bRightBackTrackDestroyed = Tank->bRightBackTrackDestroyed;
	bForcedLightAnimation = Tank->bForcedLightAnim;

	if (const UTankTrackPlacementComponent* Tracks = Tank->TrackPlacementComponent)
	{
		// The sign is turned round: ground 10 units too low is an offset of -10 and reaches the
		// animation as 10.
		TrackOffsetFL = -Tracks->GetTrackOffset(Tank->TracePivotFrontLeft);
		TrackOffsetFR = -Tracks->GetTrackOffset(Tank->TracePivotFrontRight);
		TrackOffsetBL = -Tracks->GetTrackOffset(Tank->TracePivotBackLeft);
		TrackOffsetBR = -Tracks->GetTrackOffset(Tank->TracePivotBackRight);
	}
	UpdateTrackSpeeds(DeltaSeconds);
	UpdateScanningAlpha(DeltaSeconds);
}

void UTankAnimInstance::UpdateTrackSpeeds(float DeltaSeconds)
{
	if (!IsValid(Tank))
	{
		return;
	}
	const FRotator Rotation = Tank->GetActorRotation();
	// Wraps to the short way round: from yaw 179 to -179 the raw -358 becomes 2.
	const float YawChange = float(FRotator::NormalizeAxis(Rotation.Yaw - PreviousRotation.Yaw));
	PreviousRotation = Rotation;
	// Built as the machine was tuned: a larger differential for a smaller turn, clamped.
	const float Differential = YawChange != 0.f ? FMath::Clamp(100.f * DeltaSeconds / YawChange, -2.f, 2.f) : 0.f;
	const UCharacterMovementComponent* Movement = Tank->GetCharacterMovement();
	const float Forward = 0.0025f * (Movement ? float(Movement->Velocity.Size()) : 0.f);
	// A positive yaw change speeds up the left track and slows the right. Either speed changes by
	// at most 2 per second, so going from 0 to 1 takes half a second.
	SpeedLeft = StepToward(SpeedLeft, Forward + Differential, 2.f * DeltaSeconds);
	SpeedRight = StepToward(SpeedRight, Forward - Differential, 2.f * DeltaSeconds);
}

void UTankAnimInstance::UpdateScanningAlpha(float DeltaSeconds)
{
	if (!TankController)
	{
		bLastScanning = false;
		return;
	}
	const bool bScanning = TankController->IsScanning();
	const UAIStatesComponent* States = TankController->AIStateComponent;
	const bool bCalm = !States || States->AIState < EAIState::INTRIGUED;
	// Switching off is accepted in any state, switching on only below INTRIGUED. A refused
	// switch-on leaves bLastScanning false and is tried again on the next update.
	if (bScanning != bLastScanning && (!bScanning || bCalm))
	{
		bLastScanning = bScanning;
		if (!bScanning)
		{
			ScanningAlpha = 0.f;
		}
		return;
	}
	// While the frozen timer exists and is not paused, the blend holds its value.
	const UWorld* World = GetWorld();
	if (World && World->GetTimerManager().TimerExists(TankController->TimerHandleFrozen)
		&& !World->GetTimerManager().IsTimerPaused(TankController->TimerHandleFrozen))
	{
		return;
	}
	// A full rise takes about 3 seconds, a full fall 2.
	ScanningAlpha = FMath::Clamp(ScanningAlpha + (bLastScanning ? 0.33f : -0.5f) * DeltaSeconds, 0.f, 1.f);
}

#include "Player/Camera/RecoilCameraModifier.h"

namespace RecoilCameraModifierPrivate
{
// Towards Target by at most Step, never past it; a zero step leaves the value.
float MoveTowards(float Current, float Target, float Step)
{
	const float Limit = FMath::Max(Step, 0.0f);
	return Current + FMath::Clamp(Target - Current, -Limit, Limit);
}
}

URecoilCameraModifier::URecoilCameraModifier()
{
}

void URecoilCameraModifier::AddRecoil(float DeltaPitchMin, float DeltaPitchMax, float DeltaYawMin, float DeltaYawMax, float InFirstShotRecoilMultiplier, float Time, float InCentreSpeed)
{
	// Pitch is drawn first, so a seeded run gives the same kicks.
	const float DeltaPitch = FMath::FRandRange(DeltaPitchMin, DeltaPitchMax);
	const float DeltaYaw = FMath::FRandRange(DeltaYawMin, DeltaYawMax);
	// The new kick counts from whatever offset earlier shots left in the view.
	RecoilPitchOffset = 0.0f;
	RecoilYawOffset = 0.0f;
	AppliedRecoilOffset = FRotator::ZeroRotator;
	FirstShotRecoilMultiplier = InFirstShotRecoilMultiplier;
	CentreSpeed = InCentreSpeed;
	bIsRecoiling = true;
	RecoilTimeLeft = Time;
	if (Time > 0.0f)
	{
		RecoilPitchSpeed = DeltaPitch / Time;
		RecoilYawSpeed = DeltaYaw / Time;
	}
	else
	{
		// No time to spread it over: the speeds hold the whole kick, which lands in one frame.
		RecoilPitchSpeed = DeltaPitch;
		RecoilYawSpeed = DeltaYaw;
	}
}

void URecoilCameraModifier::Recover(const FRotator& ViewRotation, const FRotator& DeltaRot, float DeltaTime)
{
	using namespace RecoilCameraModifierPrivate;
	// Looking only up or down takes over the view: the offset stays where it is.
	if (FMath::Abs(DeltaRot.Pitch) > 0.1 && FMath::Abs(DeltaRot.Yaw) <= 0.1)
	{
		CentreSpeed = 0.0f;
		bIsRecovering = false;
	}
	float Speed = CentreSpeed;
	if (PeakPitchOffset > 1.0f)
	{
		Speed *= PeakPitchOffset;
	}
	// Yaw comes back in step with pitch; with no pitch left there is nothing to keep in step with.
	const float YawStep = RecoilPitchOffset != 0.0f ? FMath::Abs(RecoilYawOffset / RecoilPitchOffset) * Speed : 0.0f;

	float PitchTarget = bIsRecovering ? PeakPitchOffset * PitchRecoveryRatio : 0.0f;
	const float YawTarget = bIsRecovering ? PeakYawOffset * YawRecoveryRatio : 0.0f;
	// The last part of the overshoot slows down.
	if (RecoilPitchOffset < 0.0f && PitchTarget != 0.0f && PitchTarget < RecoilPitchOffset)
	{
		Speed *= (PitchTarget - RecoilPitchOffset) / PitchTarget;
	}
	// The overshoot may not take the view below its lowest pitch (pitch kept in 0..360).
	const float ViewPitch = float(ViewRotation.Pitch);
	if (ViewPitch + PitchTarget < ViewPitchMin + 360.0f && ViewPitch + PitchTarget > 90.0f)
	{
		PitchTarget = ViewPitch - (ViewPitchMin + 360.0f);
		bIsRecovering = false;
	}
	RecoilPitchOffset = MoveTowards(RecoilPitchOffset, PitchTarget, Speed * DeltaTime);
	RecoilYawOffset = MoveTowards(RecoilYawOffset, YawTarget, YawStep * DeltaTime);
	if (FMath::Abs(RecoilPitchOffset - PitchTarget) <= 0.1f)
	{
		bIsRecovering = false;
		PeakPitchOffset = 0.0f;
		PeakYawOffset = 0.0f;
	}
}

bool URecoilCameraModifier::ProcessViewRotation(AActor* /*ViewTarget*/, float DeltaTime, FRotator& OutViewRotation, FRotator& OutDeltaRot)
{
	if (bIsRecoiling)
	{
		// A kick without time left at its start is one given no time at all: it lands whole.
		const float KickTime = RecoilTimeLeft > 0.0f ? DeltaTime : 1.0f;
		RecoilYawOffset += FirstShotRecoilMultiplier * RecoilYawSpeed * KickTime;
		RecoilPitchOffset += FirstShotRecoilMultiplier * RecoilPitchSpeed * KickTime;
		PeakPitchOffset = FMath::Max(PeakPitchOffset, RecoilPitchOffset);
		PeakYawOffset = FMath::Max(PeakYawOffset, RecoilYawOffset);
		RecoilTimeLeft -= DeltaTime;
		if (RecoilTimeLeft <= 0.0f)
		{
			bIsRecoiling = false;
			bIsRecovering = true;
		}
	}
	else
	{
		Recover(OutViewRotation, OutDeltaRot, DeltaTime);
	}

	// Input against the kick eats into it instead of turning the view.
	if (RecoilPitchOffset * OutDeltaRot.Pitch < 0.0)
	{
		RecoilPitchOffset += float(OutDeltaRot.Pitch);
		OutDeltaRot.Pitch = 0.0;
	}
	if (RecoilYawOffset * OutDeltaRot.Yaw < 0.0)
	{
		RecoilYawOffset += float(OutDeltaRot.Yaw);
		OutDeltaRot.Yaw = 0.0;
	}

	OutViewRotation.Pitch += RecoilPitchOffset - AppliedRecoilOffset.Pitch;
	OutViewRotation.Yaw += RecoilYawOffset - AppliedRecoilOffset.Yaw;
	OutViewRotation.Roll -= AppliedRecoilOffset.Roll;
	AppliedRecoilOffset = FRotator(RecoilPitchOffset, RecoilYawOffset, 0.0f);
	return false;
}

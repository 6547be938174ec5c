/*
 * Plays one camera shake: starting it resets the clock and picks the oscillator phases, and each
 * update advances the clock, works out a blend weight and adds scaled sine offsets to the view.
 * Stopping either marks the shake finished or begins a blend out that later updates carry through.
 * IsFinished combines these states, and whoever holds the shake is expected to poll it and then
 * call TeardownShake. Subclasses replace the pattern through the Do functions, while timing,
 * blending and the play space stay here.
 */
#include "Camera/CameraShakeBase.h"

#include "Camera/PlayerCameraManager.h"

float FFOscillator::GetInitialOffset(const FFOscillator& Osc)
{
	return (Osc.InitialOffset == EOO_OffsetRandom) ? FMath::FRand() * UE_TWO_PI : 0.0f;
}

float FFOscillator::Evaluate(const FFOscillator& Osc, float InitialPhase, float Time)
{
	if (Osc.Amplitude == 0.0f)
	{
		return 0.0f;
	}
	// Example: Amplitude 2, Frequency 10, phase 0 and Time 0.1 give 2 x sin(1), about 1.68.
	return Osc.Amplitude * FMath::Sin(InitialPhase + Osc.Frequency * Time);
}

UCameraShakeBase::UCameraShakeBase()
{
}

void UCameraShakeBase::StartShake(APlayerCameraManager* Camera, float Scale, ECameraShakePlaySpace InPlaySpace, FRotator UserPlaySpaceRot)
{
	// A restart while blending out blends back in from where it was, so the view does not jump.
	BlendInStartWeight = (bIsActive && bBlendingOut) ? CurrentBlendWeight : 0.0f;

	// All state is reset before DoStartShake, so an override sees the new run. BlendInStartWeight
	// had to be read first, as it depends on the old flags and weight.
	CameraManager = Camera;
	ShakeScale = Scale;
	PlaySpace = InPlaySpace;
	UserPlaySpaceRotation = UserPlaySpaceRot;
	ElapsedTime = 0.0f;
	BlendOutElapsed = 0.0f;
	CurrentBlendWeight = BlendInStartWeight;
	bIsActive = true;
	bBlendingOut = false;
	bStoppedImmediately = false;

	DoStartShake();
}

void UCameraShakeBase::DoStartShake()
{
	// The order here fixes the meaning of each InitialPhases index; DoUpdateShake reads them by
	// the same positions.
	const FFOscillator* Oscillators[7] = {
		&RotOscillation.Pitch, &RotOscillation.Yaw, &RotOscillation.Roll,
		&LocOscillation.X, &LocOscillation.Y, &LocOscillation.Z,
		&FOVOscillation};
	for (int32 Index = 0; Index < 7; ++Index)
	{
		InitialPhases[Index] = FFOscillator::GetInitialOffset(*Oscillators[Index]);
	}
}

void UCameraShakeBase::DoUpdateShake(float /*DeltaTime*/, FVector& OutLocationOffset, FRotator& OutRotationOffset, float& OutFOVOffset)
{
	OutRotationOffset.Pitch = FFOscillator::Evaluate(RotOscillation.Pitch, InitialPhases[0], ElapsedTime);
	OutRotationOffset.Yaw = FFOscillator::Evaluate(RotOscillation.Yaw, InitialPhases[1], ElapsedTime);
	OutRotationOffset.Roll = FFOscillator::Evaluate(RotOscillation.Roll, InitialPhases[2], ElapsedTime);
	OutLocationOffset.X = FFOscillator::Evaluate(LocOscillation.X, InitialPhases[3], ElapsedTime);
	OutLocationOffset.Y = FFOscillator::Evaluate(LocOscillation.Y, InitialPhases[4], ElapsedTime);
	OutLocationOffset.Z = FFOscillator::Evaluate(LocOscillation.Z, InitialPhases[5], ElapsedTime);
	OutFOVOffset = FFOscillator::Evaluate(FOVOscillation, InitialPhases[6], ElapsedTime);
}

bool UCameraShakeBase::DoIsFinished() const
{
	if (bBlendingOut && BlendOutElapsed >= OscillationBlendOutTime)
	{
		return true;
	}
	// A duration of 0 or less never ends by itself, so such a shake needs a stop request.
	return OscillationDuration > 0.0f && ElapsedTime >= OscillationDuration;
}

void UCameraShakeBase::UpdateAndApplyCameraShake(float DeltaTime, float Alpha, FMinimalViewInfo& InOutPOV)
{
	// Keeps a finished or torn down shake from advancing further.
	if (!bIsActive || IsFinished())
	{
		CurrentBlendWeight = 0.0f;
		return;
	}

	ElapsedTime += DeltaTime;
	if (bBlendingOut)
	{
		BlendOutElapsed += DeltaTime;
	}

	// Tested again because the time just added may have crossed the end; that frame adds no
	// offset.
	if (IsFinished())
	{
		CurrentBlendWeight = 0.0f;
		return;
	}

	// Blend in from the start weight, blend out towards the natural end or after a stop request;
	// the smaller of the two outgoing weights wins.
	float Weight = 1.0f;
	if (OscillationBlendInTime > 0.0f)
	{
		// Example: restarted at weight 0.4 with a blend in of 0.1 s, after 0.05 s the weight is
		// 0.4 + 0.6 x 0.5 = 0.7. Later the value grows past 1, hence the clamp.
		const float BlendIn = BlendInStartWeight + (1.0f - BlendInStartWeight) * (ElapsedTime / OscillationBlendInTime);
		Weight = FMath::Min(Weight, FMath::Clamp(BlendIn, 0.0f, 1.0f));
	}
	if (OscillationDuration > 0.0f && OscillationBlendOutTime > 0.0f)
	{
		const float TimeLeft = OscillationDuration - ElapsedTime;
		// The blends may overlap. With the default times (in 0.1, out 0.2, duration 0.2) and a
		// start weight of 0, the two lines cross at about 0.067 s, so the weight peaks near 0.67
		// and never reaches 1.
		Weight = FMath::Min(Weight, FMath::Clamp(TimeLeft / OscillationBlendOutTime, 0.0f, 1.0f));
	}
	if (bBlendingOut && OscillationBlendOutTime > 0.0f)
	{
		Weight = FMath::Min(Weight, FMath::Clamp(1.0f - BlendOutElapsed / OscillationBlendOutTime, 0.0f, 1.0f));
	}
	CurrentBlendWeight = Weight;

	const float Scale = ShakeScale * Alpha * Weight;
	// DoUpdateShake is skipped at zero scale, so a pattern should not count on being called every
	// frame to keep its own time.
	if (Scale == 0.0f)
	{
		return;
	}

	// Zeroed first, so an override may write only the offsets it uses.
	FVector LocationOffset = FVector::ZeroVector;
	FRotator RotationOffset = FRotator::ZeroRotator;
	float FOVOffset = 0.0f;
	DoUpdateShake(DeltaTime, LocationOffset, RotationOffset, FOVOffset);
	ApplyOffsets(LocationOffset, RotationOffset, FOVOffset, Scale, InOutPOV);
}

void UCameraShakeBase::ApplyOffsets(const FVector& LocationOffset, const FRotator& RotationOffset, float FOVOffset, float Scale, FMinimalViewInfo& InOutPOV) const
{
	const FVector ScaledLocation = LocationOffset * double(Scale);
	// The angles are scaled before the conversion, so half scale means half of each angle.
	const FQuat OffsetQuat = (RotationOffset * double(Scale)).Quaternion();
	const FQuat CameraQuat = InOutPOV.Rotation.Quaternion();

	switch (PlaySpace)
	{
	case ECameraShakePlaySpace::CameraLocal:
		InOutPOV.Location += CameraQuat.RotateVector(ScaledLocation);
		// In a quaternion product the right-hand rotation applies first. With the offset on the
		// right it turns about the camera's own axes; the World case puts it on the left to turn
		// about world axes.
		InOutPOV.Rotation = (CameraQuat * OffsetQuat).Rotator();
		break;
	case ECameraShakePlaySpace::World:
		InOutPOV.Location += ScaledLocation;
		InOutPOV.Rotation = (OffsetQuat * CameraQuat).Rotator();
		break;
	case ECameraShakePlaySpace::UserDefined:
	{
		// The offsets are expressed in the user's frame: turn them into world space first.
		const FQuat UserQuat = UserPlaySpaceRotation.Quaternion();
		InOutPOV.Location += UserQuat.RotateVector(ScaledLocation);
		// Wrapping the offset in UserQuat and its inverse gives the same turn about the user's
		// axes, expressed in world space. With a user yaw of 90 degrees, a location offset of (10,
		// 0, 0) likewise becomes (0, 10, 0).
		InOutPOV.Rotation = ((UserQuat * OffsetQuat * UserQuat.Inverse()) * CameraQuat).Rotator();
		break;
	}
	}
	InOutPOV.FOV += FOVOffset * Scale;
}

void UCameraShakeBase::StopShake(bool bImmediately)
{
	if (!bIsActive)
	{
		return;
	}
	if (bImmediately || OscillationBlendOutTime <= 0.0f)
	{
		// The shake stays active but counts as finished; TeardownShake is what makes it inactive.
		bStoppedImmediately = true;
		CurrentBlendWeight = 0.0f;
	}
	else if (!bBlendingOut)
	{
		// A second stop request does not reach this branch, so it cannot restart the blend out.
		bBlendingOut = true;
		BlendOutElapsed = 0.0f;
	}
}

void UCameraShakeBase::TeardownShake()
{
	bIsActive = false;
	bBlendingOut = false;
	CameraManager = nullptr;
}

bool UCameraShakeBase::IsFinished() const
{
	// The flags come first, so a DoIsFinished override is asked only about a shake that is active
	// and not stopped outright.
	return !bIsActive || bStoppedImmediately || DoIsFinished();
}

void UCameraShakeBase::GetCameraShakeDuration(TSubclassOf<UCameraShakeBase> ShakeClass, float& OutDuration)
{
	// Reads the class defaults, so a duration overridden on one instance does not show. A null
	// class gives 0, the same value a class that runs until stopped may have.
	const UCameraShakeBase* Defaults = ShakeClass ? GetDefault<UCameraShakeBase>(ShakeClass) : nullptr;
	OutDuration = Defaults ? Defaults->OscillationDuration : 0.0f;
}

void UCameraShakeBase::GetCameraShakeBlendTimes(TSubclassOf<UCameraShakeBase> ShakeClass, float& OutBlendIn, float& OutBlendOut)
{
	const UCameraShakeBase* Defaults = ShakeClass ? GetDefault<UCameraShakeBase>(ShakeClass) : nullptr;
	OutBlendIn = Defaults ? Defaults->OscillationBlendInTime : 0.0f;
	OutBlendOut = Defaults ? Defaults->OscillationBlendOutTime : 0.0f;
}

/*
 * Derives the view angles, aspect ratio and focus distance of a camera from its sensor, lens and
 * focus settings. The filmback, lens, focal length and aperture setters store their value and run
 * UpdateCameraLens, which also runs on registration, before a view is built and on each tick. That
 * one method limits the inputs first and then works out what depends on them, so the base camera
 * class reads FieldOfView and AspectRatio that match the lens. The tick alone passes its frame
 * time; the other callers pass zero, which makes the focus take its target at once.
 */
#include "CineCamera/CineCameraComponent.h"

#include "Camera/CameraTypes.h"
#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"

#include <cmath>

namespace CineCameraComponentPrivate
{
// Angle of view in degrees of a sensor dimension through a lens (both in millimetres).
float AngleOfView(float SensorSize, float FocalLength)
{
	// A missing lens or sensor gives 0 degrees and keeps the division below away from zero.
	if (FocalLength <= 0.f || SensorSize <= 0.f)
	{
		return 0.f;
	}
	// Twice the angle whose tangent is half the sensor over the focal length: 24.89 mm behind a 35
	// mm lens gives about 39.1 degrees.
	return float(2.0 * std::atan(double(SensorSize) / (2.0 * double(FocalLength))) * 180.0 / UE_DOUBLE_PI);
}
}

UCineCameraComponent::UCineCameraComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	bConstrainAspectRatio = true;
	UpdateCameraLens(0.f);
	CurrentFocusDistance = GetDesiredFocusDistance();
}

void UCineCameraComponent::SetCurrentFocalLength(float InFocalLength)
{
	CurrentFocalLength = InFocalLength;
	UpdateCameraLens(0.f);
}

void UCineCameraComponent::SetCurrentAperture(float NewCurrentAperture)
{
	CurrentAperture = NewCurrentAperture;
	UpdateCameraLens(0.f);
}

void UCineCameraComponent::SetFilmback(const FCameraFilmbackSettings& NewFilmback)
{
	Filmback = NewFilmback;
	UpdateCameraLens(0.f);
}

void UCineCameraComponent::SetLensSettings(const FCameraLensSettings& NewLensSettings)
{
	LensSettings = NewLensSettings;
	UpdateCameraLens(0.f);
}

void UCineCameraComponent::SetFocusSettings(const FCameraFocusSettings& NewFocusSettings)
{
	// Nothing is recomputed here; CurrentFocusDistance follows on the next UpdateCameraLens.
	FocusSettings = NewFocusSettings;
}

float UCineCameraComponent::GetHorizontalFieldOfView() const
{
	return CineCameraComponentPrivate::AngleOfView(Filmback.SensorWidth, CurrentFocalLength);
}

float UCineCameraComponent::GetVerticalFieldOfView() const
{
	return CineCameraComponentPrivate::AngleOfView(Filmback.SensorHeight, CurrentFocalLength);
}

void UCineCameraComponent::SetFieldOfView(float /*InFieldOfView*/)
{
	// The lens decides the field of view; set the focal length instead.
	UpdateCameraLens(0.f);
}

void UCineCameraComponent::OnRegister()
{
	Super::OnRegister();
	UpdateCameraLens(0.f);
	CurrentFocusDistance = GetDesiredFocusDistance();
}

void UCineCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView)
{
	// Values set straight on the properties (content, code) count from the next view on.
	UpdateCameraLens(0.f);
	// The base builds the view from FieldOfView and AspectRatio, so the lens update has to come
	// first.
	Super::GetCameraView(DeltaTime, DesiredView);
}

void UCineCameraComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UpdateCameraLens(DeltaTime);
}

void UCineCameraComponent::UpdateCameraLens(float DeltaTime)
{
	// A range that is inverted or starts at 0 or below limits nothing. With the default 4 to 1000,
	// a focal length of 2 becomes 4.
	if (LensSettings.MinFocalLength > 0.f && LensSettings.MaxFocalLength >= LensSettings.MinFocalLength)
	{
		CurrentFocalLength = FMath::Clamp(CurrentFocalLength, LensSettings.MinFocalLength, LensSettings.MaxFocalLength);
	}
	// An aperture of 0 (wide open, as the game sets it) is kept: the lens limits only real stops.
	if (CurrentAperture > 0.f && LensSettings.MaxFStop >= LensSettings.MinFStop)
	{
		CurrentAperture = FMath::Clamp(CurrentAperture, LensSettings.MinFStop, LensSettings.MaxFStop);
	}
	// Without a height the last aspect ratio stays, as there is nothing to divide by.
	if (Filmback.SensorHeight > 0.f)
	{
		Filmback.SensorAspectRatio = Filmback.SensorWidth / Filmback.SensorHeight;
		AspectRatio = Filmback.SensorAspectRatio;
	}
	// Must follow the clamp above, or the angle would belong to a focal length the lens does not
	// allow.
	FieldOfView = GetHorizontalFieldOfView();

	const float Desired = GetDesiredFocusDistance();
	if (FocusSettings.bSmoothFocusChanges && DeltaTime > 0.f)
	{
		CurrentFocusDistance = FMath::FInterpTo(CurrentFocusDistance, Desired, DeltaTime, FocusSettings.FocusSmoothingInterpSpeed);
	}
	else
	{
		CurrentFocusDistance = Desired;
	}
}

float UCineCameraComponent::GetDesiredFocusDistance() const
{
	float Distance = 0.f;
	switch (FocusSettings.FocusMethod)
	{
	case ECameraFocusMethod::Manual:
		Distance = FocusSettings.ManualFocusDistance;
		break;
	case ECameraFocusMethod::Tracking:
		if (const AActor* Tracked = FocusSettings.TrackingFocusSettings.ActorToTrack.Get())
		{
			// The offset turns, moves and scales with the tracked actor.
			const FVector Point = Tracked->GetActorTransform().TransformPosition(FocusSettings.TrackingFocusSettings.RelativeOffset);
			Distance = float(FVector::Dist(GetComponentLocation(), Point));
		}
		else
		{
			// No actor set, or one that does not resolve now: the manual distance stands in.
			Distance = FocusSettings.ManualFocusDistance;
		}
		break;
	default:
		// The other methods hold the present distance, without offset or minimum.
		return CurrentFocusDistance;
	}
	// The offset counts before the minimum: manual 100 with offset -90 gives 10, raised to 15 by
	// the default lens.
	return FMath::Max(LensSettings.MinimumFocusDistance, Distance + FocusSettings.FocusOffset);
}

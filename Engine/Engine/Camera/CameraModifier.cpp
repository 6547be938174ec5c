/*
 * Runs a camera modifier's per-frame step: it moves a blend weight, lets overrides rewrite the
 * view, mixes in their post-process values and finishes a disable that was waiting for the blend
 * out. Enabling and disabling only set flags; the weight itself moves in UpdateAlpha, which
 * ModifyCamera calls first. A gradual disable therefore completes only while ModifyCamera keeps
 * being called, and an override that skips the base version also skips the blend and the pending
 * disable.
 */
#include "Camera/CameraModifier.h"

#include "Camera/PlayerCameraManager.h"

namespace CameraModifierPrivate
{
// One post-process value blended in by Weight when the modifier overrides it; true when it did.
bool BlendOverridden(bool bOverridden, float& Target, float Source, float Weight)
{
	// Example: Target 0.5, Source 1.0 and Weight 0.25 give 0.625. The blend starts from Target's
	// present value whether or not Target's own override flag was set.
	if (bOverridden)
	{
		Target = FMath::Lerp(Target, Source, Weight);
	}
	return bOverridden;
}
}

UCameraModifier::UCameraModifier()
	: bDebug(false)
	, bExclusive(false)
	, bDisabled(false)
	, bPendingDisable(false)
{
}

bool UCameraModifier::ModifyCamera(float DeltaTime, FMinimalViewInfo& InOutPOV)
{
	// Must come first, so that the overrides called below see this frame's Alpha. The base does
	// not scale their results by Alpha; an override that should fade has to use it itself.
	UpdateAlpha(DeltaTime);

	// The view is passed by value and by reference at once: the older form reads copies of the
	// original view while writing straight into InOutPOV.
	ModifyCamera(DeltaTime, InOutPOV.Location, InOutPOV.Rotation, InOutPOV.FOV, InOutPOV.Location, InOutPOV.Rotation, InOutPOV.FOV);

	float PostProcessBlendWeight = 0.0f;
	FPostProcessSettings PostProcessSettings;
	ModifyPostProcess(DeltaTime, PostProcessBlendWeight, PostProcessSettings);
	if (PostProcessBlendWeight > 0.0f)
	{
		// Only the overridden values are taken, blended by the weight.
		FPostProcessSettings& Target = InOutPOV.PostProcessSettings;
		// Caps the weight at 1 so the Lerp cannot overshoot the modifier's value.
		const float Weight = FMath::Min(PostProcessBlendWeight, 1.0f);
		// The |= keeps a flag that an earlier contributor set, even when this modifier does not
		// override the value.
		Target.bOverride_MotionBlurAmount |= CameraModifierPrivate::BlendOverridden(PostProcessSettings.bOverride_MotionBlurAmount, Target.MotionBlurAmount, PostProcessSettings.MotionBlurAmount, Weight);
		Target.bOverride_MotionBlurMax |= CameraModifierPrivate::BlendOverridden(PostProcessSettings.bOverride_MotionBlurMax, Target.MotionBlurMax, PostProcessSettings.MotionBlurMax, Weight);
		Target.bOverride_MotionBlurPerObjectSize |= CameraModifierPrivate::BlendOverridden(PostProcessSettings.bOverride_MotionBlurPerObjectSize, Target.MotionBlurPerObjectSize, PostProcessSettings.MotionBlurPerObjectSize, Weight);
		Target.bOverride_SceneFringeIntensity |= CameraModifierPrivate::BlendOverridden(PostProcessSettings.bOverride_SceneFringeIntensity, Target.SceneFringeIntensity, PostProcessSettings.SceneFringeIntensity, Weight);
		Target.bOverride_VignetteIntensity |= CameraModifierPrivate::BlendOverridden(PostProcessSettings.bOverride_VignetteIntensity, Target.VignetteIntensity, PostProcessSettings.VignetteIntensity, Weight);
		Target.bOverride_AutoExposureBias |= CameraModifierPrivate::BlendOverridden(PostProcessSettings.bOverride_AutoExposureBias, Target.AutoExposureBias, PostProcessSettings.AutoExposureBias, Weight);
	}

	// A disable that was waiting for the blend out completes once fully out.
	if (bPendingDisable && Alpha <= 0.0f)
	{
		DisableModifier(true);
	}
	return false;
}

void UCameraModifier::ModifyCamera(float /*DeltaTime*/, FVector ViewLocation, FRotator ViewRotation, float FOV, FVector& NewViewLocation, FRotator& NewViewRotation, float& NewFOV)
{
	NewViewLocation = ViewLocation;
	NewViewRotation = ViewRotation;
	NewFOV = FOV;
}

bool UCameraModifier::ProcessViewRotation(AActor* /*ViewTarget*/, float /*DeltaTime*/, FRotator& /*OutViewRotation*/, FRotator& /*OutDeltaRot*/)
{
	return false;
}

void UCameraModifier::ModifyPostProcess(float /*DeltaTime*/, float& PostProcessBlendWeight, FPostProcessSettings& /*PostProcessSettings*/)
{
	PostProcessBlendWeight = 0.0f;
}

void UCameraModifier::AddedToCamera(APlayerCameraManager* Camera)
{
	CameraOwner = Camera;
}

void UCameraModifier::DisableModifier(bool bImmediate)
{
	if (bImmediate)
	{
		bDisabled = true;
		bPendingDisable = false;
	}
	else if (!bDisabled)
	{
		// Alpha is left where it is, so enabling again during the blend out climbs back from the
		// current weight.
		bPendingDisable = true;
	}
}

void UCameraModifier::EnableModifier()
{
	bDisabled = false;
	bPendingDisable = false;
}

void UCameraModifier::ToggleModifier()
{
	if (bDisabled)
	{
		EnableModifier();
	}
	else
	{
		DisableModifier();
	}
}

AActor* UCameraModifier::GetViewTarget() const
{
	return CameraOwner ? CameraOwner->GetViewTarget() : nullptr;
}

UWorld* UCameraModifier::GetWorld() const
{
	return CameraOwner ? CameraOwner->GetWorld() : nullptr;
}

void UCameraModifier::UpdateAlpha(float DeltaTime)
{
	const float TargetAlpha = GetTargetAlpha();
	// A blend time is for the full 0 to 1 range: with AlphaOutTime 0.5 and DeltaTime 0.1 the step
	// is 0.2, so Alpha goes from 1.0 to 0.8. The Max and Min below stop it at the target.
	const float BlendTime = (TargetAlpha == 0.0f) ? AlphaOutTime : AlphaInTime;

	if (BlendTime <= 0.0f)
	{
		Alpha = TargetAlpha;
	}
	else if (Alpha > TargetAlpha)
	{
		Alpha = FMath::Max(Alpha - DeltaTime / BlendTime, TargetAlpha);
	}
	else
	{
		Alpha = FMath::Min(Alpha + DeltaTime / BlendTime, TargetAlpha);
	}
}

float UCameraModifier::GetTargetAlpha()
{
	return bPendingDisable ? 0.0f : 1.0f;
}

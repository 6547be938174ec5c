#include "Camera/CameraModifier.h"

#include "Camera/PlayerCameraManager.h"

UCameraModifier::UCameraModifier()
	: bDebug(false)
	, bExclusive(false)
	, bDisabled(false)
	, bPendingDisable(false)
{
}

bool UCameraModifier::ModifyCamera(float DeltaTime, FMinimalViewInfo& InOutPOV)
{
	UpdateAlpha(DeltaTime);

	ModifyCamera(DeltaTime, InOutPOV.Location, InOutPOV.Rotation, InOutPOV.FOV, InOutPOV.Location, InOutPOV.Rotation, InOutPOV.FOV);

	float PostProcessBlendWeight = 0.0f;
	FPostProcessSettings PostProcessSettings;
	ModifyPostProcess(DeltaTime, PostProcessBlendWeight, PostProcessSettings);
	if (PostProcessBlendWeight > 0.0f)
	{
		// Only the overridden values are taken, blended by the weight.
		FPostProcessSettings& Target = InOutPOV.PostProcessSettings;
		const float Weight = FMath::Min(PostProcessBlendWeight, 1.0f);
		if (PostProcessSettings.bOverride_MotionBlurAmount)
		{
			Target.bOverride_MotionBlurAmount = 1;
			Target.MotionBlurAmount = FMath::Lerp(Target.MotionBlurAmount, PostProcessSettings.MotionBlurAmount, Weight);
		}
		if (PostProcessSettings.bOverride_MotionBlurMax)
		{
			Target.bOverride_MotionBlurMax = 1;
			Target.MotionBlurMax = FMath::Lerp(Target.MotionBlurMax, PostProcessSettings.MotionBlurMax, Weight);
		}
		if (PostProcessSettings.bOverride_MotionBlurPerObjectSize)
		{
			Target.bOverride_MotionBlurPerObjectSize = 1;
			Target.MotionBlurPerObjectSize = FMath::Lerp(Target.MotionBlurPerObjectSize, PostProcessSettings.MotionBlurPerObjectSize, Weight);
		}
		if (PostProcessSettings.bOverride_SceneFringeIntensity)
		{
			Target.bOverride_SceneFringeIntensity = 1;
			Target.SceneFringeIntensity = FMath::Lerp(Target.SceneFringeIntensity, PostProcessSettings.SceneFringeIntensity, Weight);
		}
		if (PostProcessSettings.bOverride_VignetteIntensity)
		{
			Target.bOverride_VignetteIntensity = 1;
			Target.VignetteIntensity = FMath::Lerp(Target.VignetteIntensity, PostProcessSettings.VignetteIntensity, Weight);
		}
		if (PostProcessSettings.bOverride_AutoExposureBias)
		{
			Target.bOverride_AutoExposureBias = 1;
			Target.AutoExposureBias = FMath::Lerp(Target.AutoExposureBias, PostProcessSettings.AutoExposureBias, Weight);
		}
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

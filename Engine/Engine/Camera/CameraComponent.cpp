/*
 * Fills in the view a camera renders from, using its own transform and settings. GetCameraView may
 * first turn the component to the pawn's control rotation, then reads the transform, so the order
 * of those steps matters. Additive offsets gathered by AddAdditiveOffset change only the reported
 * view, not the component, until ClearAdditiveOffset.
 */
#include "Camera/CameraComponent.h"

#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

UCameraComponent::UCameraComponent()
	: bConstrainAspectRatio(false)
	, bUseFieldOfViewForLOD(true)
	, bUsePawnControlRotation(false)
	, bUseAdditiveOffset(false)
{
	// A camera looks through itself as soon as it is registered.
	bAutoActivate = true;
}

void UCameraComponent::GetCameraView(float /*DeltaTime*/, FMinimalViewInfo& DesiredView)
{
	if (bUsePawnControlRotation)
	{
		// Follow the control rotation only for a pawn a local player steers.
		const APawn* OwningPawn = Cast<APawn>(GetOwner());
		const AController* OwningController = OwningPawn ? OwningPawn->GetController() : nullptr;
		if (OwningController && OwningController->IsLocalPlayerController())
		{
			const FRotator PawnViewRotation = OwningController->GetControlRotation();
			// Equals allows a small tolerance, so the component is not moved for a negligible
			// difference.
			if (!PawnViewRotation.Equals(GetComponentRotation()))
			{
				SetWorldRotation(PawnViewRotation);
			}
		}
	}

	if (bUseAdditiveOffset)
	{
		const FTransform CameraToWorld = GetComponentTransform();
		// The offset is applied first, in the camera's own space: a camera with yaw 90 and an
		// offset of 10 along X is viewed from 10 further along world Y.
		const FTransform OffsetCameraToWorld = AdditiveOffset * CameraToWorld;
		DesiredView.Location = OffsetCameraToWorld.GetLocation();
		DesiredView.Rotation = OffsetCameraToWorld.Rotator();
		DesiredView.FOV = FieldOfView + AdditiveFOVOffset;
	}
	else
	{
		DesiredView.Location = GetComponentLocation();
		DesiredView.Rotation = GetComponentRotation();
		DesiredView.FOV = FieldOfView;
	}

	DesiredView.AspectRatio = AspectRatio;
	DesiredView.bConstrainAspectRatio = bConstrainAspectRatio;
	DesiredView.bUseFieldOfViewForLOD = bUseFieldOfViewForLOD;
	DesiredView.ProjectionMode = ProjectionMode;
	DesiredView.OrthoWidth = OrthoWidth;
	DesiredView.OrthoNearClipPlane = OrthoNearClipPlane;
	DesiredView.OrthoFarClipPlane = OrthoFarClipPlane;

	DesiredView.PostProcessBlendWeight = PostProcessBlendWeight;
	// At zero weight the caller's PostProcessSettings stay as they were.
	if (PostProcessBlendWeight > 0.0f)
	{
		DesiredView.PostProcessSettings = PostProcessSettings;
	}
}

void UCameraComponent::AddAdditiveOffset(FTransform const& Transform, float FOV)
{
	bUseAdditiveOffset = true;
	// Offsets pile up over calls: two calls with FOV 5 widen the view by 10.
	AdditiveOffset = AdditiveOffset * Transform;
	AdditiveFOVOffset += FOV;
}

void UCameraComponent::ClearAdditiveOffset()
{
	bUseAdditiveOffset = false;
	AdditiveOffset = FTransform::Identity;
	AdditiveFOVOffset = 0.0f;
}

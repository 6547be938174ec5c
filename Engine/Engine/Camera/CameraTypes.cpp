/*
 * Compares and mixes camera views field by field. BlendViewInfo mixes two views directly; several
 * are summed by scaling the first with ApplyBlendWeight and adding the others with
 * AddWeightedViewInfo, using weights that total 1. Mixing leaves the receiver's projection mode,
 * DesiredFOV and post-process fields as they were.
 */
#include "Camera/CameraTypes.h"

// DesiredFOV and the post-process fields take no part, so views that differ just there count as
// equal.
bool FMinimalViewInfo::Equals(const FMinimalViewInfo& OtherInfo) const
{
	return Location == OtherInfo.Location
		&& Rotation == OtherInfo.Rotation
		&& FOV == OtherInfo.FOV
		&& OrthoWidth == OtherInfo.OrthoWidth
		&& OrthoNearClipPlane == OtherInfo.OrthoNearClipPlane
		&& OrthoFarClipPlane == OtherInfo.OrthoFarClipPlane
		&& PerspectiveNearClipPlane == OtherInfo.PerspectiveNearClipPlane
		&& AspectRatio == OtherInfo.AspectRatio
		&& bConstrainAspectRatio == OtherInfo.bConstrainAspectRatio
		&& bUseFieldOfViewForLOD == OtherInfo.bUseFieldOfViewForLOD
		&& ProjectionMode == OtherInfo.ProjectionMode
		&& OffCenterProjectionOffset == OtherInfo.OffCenterProjectionOffset;
}

void FMinimalViewInfo::BlendViewInfo(FMinimalViewInfo& OtherInfo, float OtherWeight)
{
	Location = FMath::Lerp(Location, OtherInfo.Location, double(OtherWeight));
	// Normalizing picks the short way: from yaw 350 to 10 the difference is -340, normalized to
	// 20, so a weight of 0.5 gives 360 instead of 180.
	const FRotator DeltaAngle = (OtherInfo.Rotation - Rotation).GetNormalized();
	Rotation = Rotation + DeltaAngle * double(OtherWeight);

	FOV = FMath::Lerp(FOV, OtherInfo.FOV, OtherWeight);
	OrthoWidth = FMath::Lerp(OrthoWidth, OtherInfo.OrthoWidth, OtherWeight);
	OrthoNearClipPlane = FMath::Lerp(OrthoNearClipPlane, OtherInfo.OrthoNearClipPlane, OtherWeight);
	OrthoFarClipPlane = FMath::Lerp(OrthoFarClipPlane, OtherInfo.OrthoFarClipPlane, OtherWeight);
	PerspectiveNearClipPlane = FMath::Lerp(PerspectiveNearClipPlane, OtherInfo.PerspectiveNearClipPlane, OtherWeight);
	OffCenterProjectionOffset = FMath::Lerp(OffCenterProjectionOffset, OtherInfo.OffCenterProjectionOffset, double(OtherWeight));
	AspectRatio = FMath::Lerp(AspectRatio, OtherInfo.AspectRatio, OtherWeight);

	// A flag has no halfway value, so one set in either view is set in the result, even at weight
	// 0.
	bConstrainAspectRatio |= OtherInfo.bConstrainAspectRatio;
	bUseFieldOfViewForLOD |= OtherInfo.bUseFieldOfViewForLOD;
}

void FMinimalViewInfo::ApplyBlendWeight(const float& Weight)
{
	Location *= double(Weight);
	// Must come before the scaling: yaw 350 becomes -10 and halves to -5, where 350 itself would
	// halve to 175.
	Rotation.Normalize();
	Rotation *= double(Weight);
	FOV *= Weight;
	OrthoWidth *= Weight;
	OrthoNearClipPlane *= Weight;
	OrthoFarClipPlane *= Weight;
	PerspectiveNearClipPlane *= Weight;
	AspectRatio *= Weight;
	OffCenterProjectionOffset *= double(Weight);
}

void FMinimalViewInfo::AddWeightedViewInfo(const FMinimalViewInfo& OtherView, const float& Weight)
{
	// Scales a copy, since ApplyBlendWeight works in place.
	FMinimalViewInfo Weighted = OtherView;
	Weighted.ApplyBlendWeight(Weight);

	// FOV 90 at weight 0.25 plus 60 at 0.75 gives 22.5 + 45 = 67.5.
	Location += Weighted.Location;
	Rotation += Weighted.Rotation;
	FOV += Weighted.FOV;
	OrthoWidth += Weighted.OrthoWidth;
	OrthoNearClipPlane += Weighted.OrthoNearClipPlane;
	OrthoFarClipPlane += Weighted.OrthoFarClipPlane;
	PerspectiveNearClipPlane += Weighted.PerspectiveNearClipPlane;
	AspectRatio += Weighted.AspectRatio;
	OffCenterProjectionOffset += Weighted.OffCenterProjectionOffset;

	bConstrainAspectRatio |= Weighted.bConstrainAspectRatio;
	bUseFieldOfViewForLOD |= Weighted.bUseFieldOfViewForLOD;
}

/*
 * Holds one Hermite segment and derives the component's bounds from it. The position and tangent
 * setters all funnel into SetStartAndEnd, which stores the four values and then refreshes the
 * bounds through UpdateMesh unless told not to. CalcBounds walks the segment with
 * GetLocationAtAlpha and pads the result by the mesh's cross-section. To change several values at
 * once, pass false each time and call UpdateMesh after the last.
 */
#include "Components/SplineMeshComponent.h"

#include <algorithm>

namespace SplineMeshComponentPrivate
{
// Samples of the segment the bounds are taken over.
constexpr int32 BoundsSamples = 16;
}

USplineMeshComponent::USplineMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USplineMeshComponent::SetStartAndEnd(const FVector& StartPos, const FVector& StartTangent, const FVector& EndPos, const FVector& EndTangent, bool bUpdateMesh)
{
	SplineParams.StartPos = StartPos;
	SplineParams.StartTangent = StartTangent;
	SplineParams.EndPos = EndPos;
	SplineParams.EndTangent = EndTangent;
	if (bUpdateMesh)
	{
		UpdateMesh();
	}
}

void USplineMeshComponent::SetStartPosition(const FVector& StartPos, bool bUpdateMesh)
{
	// The three unchanged arguments are references to the very fields SetStartAndEnd writes; each
	// is assigned only to itself, so nothing is lost on the way.
	SetStartAndEnd(StartPos, SplineParams.StartTangent, SplineParams.EndPos, SplineParams.EndTangent, bUpdateMesh);
}

void USplineMeshComponent::SetStartTangent(const FVector& StartTangent, bool bUpdateMesh)
{
	SetStartAndEnd(SplineParams.StartPos, StartTangent, SplineParams.EndPos, SplineParams.EndTangent, bUpdateMesh);
}

void USplineMeshComponent::SetEndPosition(const FVector& EndPos, bool bUpdateMesh)
{
	SetStartAndEnd(SplineParams.StartPos, SplineParams.StartTangent, EndPos, SplineParams.EndTangent, bUpdateMesh);
}

void USplineMeshComponent::SetEndTangent(const FVector& EndTangent, bool bUpdateMesh)
{
	SetStartAndEnd(SplineParams.StartPos, SplineParams.StartTangent, SplineParams.EndPos, EndTangent, bUpdateMesh);
}

void USplineMeshComponent::SetForwardAxis(ESplineMeshAxis InForwardAxis, bool bUpdateMesh)
{
	ForwardAxis = InForwardAxis;
	if (bUpdateMesh)
	{
		UpdateMesh();
	}
}

void USplineMeshComponent::UpdateMesh()
{
	UpdateBounds();
}

FVector USplineMeshComponent::GetLocationAtAlpha(double Alpha) const
{
	// Alpha outside 0..1 gives an end point, not an extrapolation. With the default segment, 0.5
	// gives X = 50, as equal tangents cancel out there.
	return FMath::CubicInterp(SplineParams.StartPos, SplineParams.StartTangent, SplineParams.EndPos, SplineParams.EndTangent, std::clamp(Alpha, 0.0, 1.0));
}

FBoxSphereBounds USplineMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	using namespace SplineMeshComponentPrivate;
	FBox LocalBox(ForceInit);
	for (int32 Sample = 0; Sample <= BoundsSamples; ++Sample)
	{
		// Counting up to and including BoundsSamples gives 17 points, so both ends are in the box.
		LocalBox += GetLocationAtAlpha(double(Sample) / BoundsSamples);
	}
	// The mesh's cross-section widens the swept path; its length runs along the segment.
	FVector MeshMin = FVector::ZeroVector;
	FVector MeshMax = FVector::ZeroVector;
	GetLocalBounds(MeshMin, MeshMax);
	const FVector MeshExtent = (MeshMax - MeshMin) * 0.5;
	double Width = 0.0;
	// The larger half-extent across the forward axis is used: half-extents (50, 10, 20) along X
	// give 20. Without a mesh it is 0.
	switch (ForwardAxis)
	{
	case ESplineMeshAxis::X: Width = std::max(MeshExtent.Y, MeshExtent.Z); break;
	case ESplineMeshAxis::Y: Width = std::max(MeshExtent.X, MeshExtent.Z); break;
	case ESplineMeshAxis::Z: Width = std::max(MeshExtent.X, MeshExtent.Y); break;
	}
	// The padding is added before the transform, so the component's scale widens it too.
	return FBoxSphereBounds(LocalBox.ExpandBy(Width)).TransformBy(LocalToWorld);
}

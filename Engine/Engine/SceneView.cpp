/*
 * Builds the matrices of a perspective view and uses them to go from world positions to pixels and
 * back. SetPerspective fills the projection data, the view's constructor combines it into one
 * matrix and takes the frustum from that, and the two static functions work on whatever rectangle
 * and matrix they are given. The view rectangle has to be set before SetPerspective, which reads
 * its shape.
 */
#include "SceneView.h"

#include "Math/InverseRotationMatrix.h"
#include "Math/Plane.h"
#include "Math/TranslationMatrix.h"
#include "Math/Vector4.h"

namespace SceneViewPrivate
{
// The near clipping plane, in world units.
constexpr double NearClippingPlane = 10.0;
}

FSceneView::FSceneView(const FSceneViewFamily* InFamily, const FSceneViewProjectionData& InProjectionData, const FRotator& InViewRotation, float InFOV)
	: Family(InFamily)
	, ViewLocation(InProjectionData.ViewOrigin)
	, ViewRotation(InViewRotation)
	, FOV(InFOV)
	, ProjectionData(InProjectionData)
	, ViewProjectionMatrix(InProjectionData.ComputeViewProjectionMatrix())
{
	// Done in the body because the frustum planes come from the finished ViewProjectionMatrix.
	GetViewFrustumBounds(ViewFrustum, ViewProjectionMatrix, true);
}

FSceneViewFamily::~FSceneViewFamily()
{
	// Views must therefore hold views made with new, each listed once.
	for (const FSceneView* View : Views)
	{
		delete View;
	}
}

FMatrix FSceneViewProjectionData::ComputeViewProjectionMatrix() const
{
	// Vectors are rows here, so the factors apply from left to right: move the view to the origin,
	// turn, then project.
	return FTranslationMatrix(-ViewOrigin) * ViewRotationMatrix * ProjectionMatrix;
}

void FSceneViewProjectionData::SetPerspective(const FVector& Location, const FRotator& Rotation, float FOVDegrees)
{
	ViewOrigin = Location;
	// World X forward, Y right, Z up becomes view X right, Y up, Z forward.
	ViewRotationMatrix = FInverseRotationMatrix(Rotation) * FMatrix(FPlane(0, 0, 1, 0), FPlane(1, 0, 0, 0), FPlane(0, 1, 0, 0), FPlane(0, 0, 0, 1));

	// The horizontal field of view is kept; the vertical one follows the rectangle's shape.
	const double HalfFOV = FMath::Max(0.001, double(FOVDegrees)) * UE_DOUBLE_PI / 360.0;
	const double Width = FMath::Max(1, GetViewRectWidth());
	// At least 1, so an empty rectangle does not divide by zero below.
	const double Height = FMath::Max(1, GetViewRectHeight());
	const double TanHalfFOV = FMath::Tan(HalfFOV);
	// With 90 degrees the tangent is 1, so X is scaled by 1 and, at 1920x1080, Y by about 1.78. W
	// becomes the view depth and Z the near distance, so Z/W is 1 at depth 10 and 0.01 at depth
	// 1000.
	ProjectionMatrix = FMatrix(
		FPlane(1.0 / TanHalfFOV, 0, 0, 0),
		FPlane(0, Width / TanHalfFOV / Height, 0, 0),
		FPlane(0, 0, 0, 1),
		FPlane(0, 0, SceneViewPrivate::NearClippingPlane, 0));
}

bool FSceneView::ProjectWorldToScreen(const FVector& WorldPosition, const FIntPoint& ViewRectMin, const FIntPoint& ViewRectMax, const FMatrix& ViewProjectionMatrix, FVector2D& OutScreenPos)
{
	const FVector4 Result = ViewProjectionMatrix.TransformFVector4(FVector4(WorldPosition, 1.0));
	// W is the distance ahead of the view; at zero or below there is no screen position and
	// OutScreenPos is left untouched. A point ahead but off to the side still succeeds, with a
	// position outside the rectangle.
	if (Result.W <= 0.0)
	{
		return false;
	}
	// Clip space -1..1, then 0..1 across the rectangle with Y pointing down.
	const double RHW = 1.0 / Result.W;
	// For example, a clip X of 0.5 after the divide gives 0.75, which is pixel 250 in a rectangle
	// from 100 to 300.
	const double NormalizedX = (Result.X * RHW) / 2.0 + 0.5;
	const double NormalizedY = 1.0 - (Result.Y * RHW) / 2.0 - 0.5;
	const double Width = ViewRectMax.X - ViewRectMin.X;
	const double Height = ViewRectMax.Y - ViewRectMin.Y;
	OutScreenPos = FVector2D(NormalizedX * Width + ViewRectMin.X, NormalizedY * Height + ViewRectMin.Y);
	return true;
}

void FSceneView::DeprojectScreenToWorld(const FVector2D& ScreenPos, const FIntPoint& ViewRectMin, const FIntPoint& ViewRectMax, const FMatrix& InvViewProjectionMatrix, FVector& OutWorldOrigin, FVector& OutWorldDirection)
{
	// Dropping the fraction gives 10.2 and 10.7 the same ray, that of pixel 10.
	const double PixelX = FMath::TruncToDouble(ScreenPos.X);
	const double PixelY = FMath::TruncToDouble(ScreenPos.Y);
	const double Width = FMath::Max(1, ViewRectMax.X - ViewRectMin.X);
	const double Height = FMath::Max(1, ViewRectMax.Y - ViewRectMin.Y);
	const double NormalizedX = (PixelX - ViewRectMin.X) / Width;
	const double NormalizedY = (PixelY - ViewRectMin.Y) / Height;
	const double ScreenSpaceX = (NormalizedX - 0.5) * 2.0;
	const double ScreenSpaceY = ((1.0 - NormalizedY) - 0.5) * 2.0;

	// With reversed Z, depth 1 is the near plane; any smaller depth gives the ray's direction.
	const FVector4 RayStartProjectionSpace(ScreenSpaceX, ScreenSpaceY, 1.0, 1.0);
	// Not 0, which is the infinitely far plane and has no finite point to aim at.
	const FVector4 RayEndProjectionSpace(ScreenSpaceX, ScreenSpaceY, 0.01, 1.0);
	const FVector4 HGRayStartWorldSpace = InvViewProjectionMatrix.TransformFVector4(RayStartProjectionSpace);
	const FVector4 HGRayEndWorldSpace = InvViewProjectionMatrix.TransformFVector4(RayEndProjectionSpace);
	FVector RayStartWorldSpace(HGRayStartWorldSpace.X, HGRayStartWorldSpace.Y, HGRayStartWorldSpace.Z);
	FVector RayEndWorldSpace(HGRayEndWorldSpace.X, HGRayEndWorldSpace.Y, HGRayEndWorldSpace.Z);
	// Undoes the perspective divide; a W of zero is left undivided.
	if (HGRayStartWorldSpace.W != 0.0)
	{
		RayStartWorldSpace /= HGRayStartWorldSpace.W;
	}
	if (HGRayEndWorldSpace.W != 0.0)
	{
		RayEndWorldSpace /= HGRayEndWorldSpace.W;
	}
	OutWorldOrigin = RayStartWorldSpace;
	OutWorldDirection = (RayEndWorldSpace - RayStartWorldSpace).GetSafeNormal();
}

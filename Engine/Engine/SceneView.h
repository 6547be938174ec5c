#pragma once

// What projecting between the world and the screen needs of a player's view: where it is, how it
// is turned and the perspective, with the pixel rectangle it covers.

#include "CoreMinimal.h"
#include "Math/IntPoint.h"
#include "Math/Matrix.h"
#include "Math/Vector2D.h"

struct FSceneViewProjectionData
{
	FVector ViewOrigin = FVector::ZeroVector;
	// World to view space: the inverse view rotation, then the axes swapped so that X is right,
	// Y up and Z forward.
	FMatrix ViewRotationMatrix = FMatrix::Identity;
	// View to clip space (reversed Z, infinite far plane).
	FMatrix ProjectionMatrix = FMatrix::Identity;
	// The pixel rectangle of the view: Min inclusive, Max exclusive.
	FIntPoint ViewRectMin = FIntPoint(0, 0);
	FIntPoint ViewRectMax = FIntPoint(0, 0);

	int32 GetViewRectWidth() const { return ViewRectMax.X - ViewRectMin.X; }
	int32 GetViewRectHeight() const { return ViewRectMax.Y - ViewRectMin.Y; }
	bool IsValidViewRectangle() const { return GetViewRectWidth() > 0 && GetViewRectHeight() > 0; }

	// World to clip space.
	FMatrix ComputeViewProjectionMatrix() const;
	// Fills the matrices for a view at Location turned by Rotation with a horizontal field of
	// view of FOVDegrees over the current view rectangle.
	void SetPerspective(const FVector& Location, const FRotator& Rotation, float FOVDegrees);
};

struct FSceneView
{
	// Screen position (pixels, within ViewRectMin..Max) of WorldPosition; false when it is
	// behind the view.
	static bool ProjectWorldToScreen(const FVector& WorldPosition, const FIntPoint& ViewRectMin, const FIntPoint& ViewRectMax, const FMatrix& ViewProjectionMatrix, FVector2D& OutScreenPos);
	// World ray through a screen position.
	static void DeprojectScreenToWorld(const FVector2D& ScreenPos, const FIntPoint& ViewRectMin, const FIntPoint& ViewRectMax, const FMatrix& InvViewProjectionMatrix, FVector& OutWorldOrigin, FVector& OutWorldDirection);
};

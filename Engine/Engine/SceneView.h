#pragma once

// What projecting between the world and the screen needs of a player's view: where it is, how it
// is turned and the perspective, with the pixel rectangle it covers; the view a local player
// calculates for a frame, with the frustum it sees, and the family that holds a frame's views.

#include "ConvexVolume.h"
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

class FViewport;
struct FSceneViewFamily;

struct FSceneView
{
	FSceneView() = default;
	FSceneView(const FSceneViewFamily* InFamily, const FSceneViewProjectionData& InProjectionData, const FRotator& InViewRotation, float InFOV);

	const FSceneViewFamily* Family = nullptr;
	FVector ViewLocation = FVector::ZeroVector;
	FRotator ViewRotation = FRotator::ZeroRotator;
	// Horizontal field of view in degrees.
	float FOV = 90.0f;
	FSceneViewProjectionData ProjectionData;
	FMatrix ViewProjectionMatrix = FMatrix::Identity;
	// The side planes and the near plane of the view (the far plane is at infinity).
	FConvexVolume ViewFrustum;

	// Screen position (pixels) of WorldPosition in this view; false when it is behind the view.
	bool WorldToPixel(const FVector& WorldPosition, FVector2D& OutPixelLocation) const
	{
		return ProjectWorldToScreen(WorldPosition, ProjectionData.ViewRectMin, ProjectionData.ViewRectMax, ViewProjectionMatrix, OutPixelLocation);
	}

	// Screen position (pixels, within ViewRectMin..Max) of WorldPosition; false when it is
	// behind the view.
	static bool ProjectWorldToScreen(const FVector& WorldPosition, const FIntPoint& ViewRectMin, const FIntPoint& ViewRectMax, const FMatrix& ViewProjectionMatrix, FVector2D& OutScreenPos);
	// World ray through a screen position.
	static void DeprojectScreenToWorld(const FVector2D& ScreenPos, const FIntPoint& ViewRectMin, const FIntPoint& ViewRectMax, const FMatrix& InvViewProjectionMatrix, FVector& OutWorldOrigin, FVector& OutWorldDirection);
};

// The views of one frame drawn into one viewport; it owns its views and frees them with itself.
struct FSceneViewFamily
{
	struct ConstructionValues
	{
		explicit ConstructionValues(FViewport* InViewport) : Viewport(InViewport) {}
		ConstructionValues& SetRealtimeUpdate(bool bValue)
		{
			bRealtimeUpdate = bValue;
			return *this;
		}

		FViewport* Viewport = nullptr;
		bool bRealtimeUpdate = false;
	};

	explicit FSceneViewFamily(const ConstructionValues& CVS) : Viewport(CVS.Viewport), bRealtimeUpdate(CVS.bRealtimeUpdate) {}
	~FSceneViewFamily();
	FSceneViewFamily(const FSceneViewFamily&) = delete;
	FSceneViewFamily& operator=(const FSceneViewFamily&) = delete;

	TArray<const FSceneView*> Views;
	FViewport* Viewport = nullptr;
	bool bRealtimeUpdate = false;
};

// The family a caller keeps on the stack for one frame's views.
struct FSceneViewFamilyContext : public FSceneViewFamily
{
	explicit FSceneViewFamilyContext(const ConstructionValues& CVS) : FSceneViewFamily(CVS) {}
};

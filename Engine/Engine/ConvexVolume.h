#pragma once

// FConvexVolume: a convex region bounded by planes whose normals point out of it, such as a view
// frustum. Points, spheres and boxes are tested against it; anything touching it counts as inside.

#include "CoreMinimal.h"
#include "Math/Matrix.h"
#include "Math/Plane.h"

struct FConvexVolume
{
	// At most this many planes are kept (a frustum has six).
	static constexpr int32 MaxPlanes = 8;

	FConvexVolume() = default;
	explicit FConvexVolume(const TArray<FPlane>& InPlanes);

	// The planes, normals pointing outwards. Call Init after changing them.
	TArray<FPlane> Planes;

	// Rebuilds the per-axis copies of the planes that the tests read (planes past MaxPlanes are dropped).
	void Init();

	bool IntersectPoint(const FVector& Point) const;
	bool IntersectSphere(const FVector& Origin, double Radius) const;
	// An axis-aligned box given by its centre and half size.
	bool IntersectBox(const FVector& Origin, const FVector& Extent) const;
	int32 GetNumPlanes() const { return NumPlanes; }

private:
	// Plane components side by side, so a test runs down plain arrays with an early way out.
	double PlaneX[MaxPlanes] = {};
	double PlaneY[MaxPlanes] = {};
	double PlaneZ[MaxPlanes] = {};
	double PlaneW[MaxPlanes] = {};
	double AbsX[MaxPlanes] = {};
	double AbsY[MaxPlanes] = {};
	double AbsZ[MaxPlanes] = {};
	int32 NumPlanes = 0;
};

// The side planes of the frustum a world-to-clip matrix (reversed Z) sees, with the near plane
// when asked; a far plane only when the projection has one (ours is infinite).
void GetViewFrustumBounds(FConvexVolume& OutResult, const FMatrix& ViewProjectionMatrix, bool bUseNearPlane);

/*
 * Tests points, spheres and boxes against a set of outward-facing planes, and builds such a set
 * from a view-projection matrix. Init copies the planes into per-axis arrays, and the tests read
 * only those copies, so a change to Planes has no effect until Init runs again. Each test stops at
 * the first plane that has the whole shape on its outer side. With no planes, everything counts as
 * inside.
 */
#include "ConvexVolume.h"

FConvexVolume::FConvexVolume(const TArray<FPlane>& InPlanes)
	: Planes(InPlanes)
{
	Init();
}

void FConvexVolume::Init()
{
	NumPlanes = FMath::Min(Planes.Num(), MaxPlanes);
	for (int32 Index = 0; Index < NumPlanes; ++Index)
	{
		const FPlane& Plane = Planes[Index];
		PlaneX[Index] = Plane.X;
		PlaneY[Index] = Plane.Y;
		PlaneZ[Index] = Plane.Z;
		PlaneW[Index] = Plane.W;
		AbsX[Index] = FMath::Abs(Plane.X);
		AbsY[Index] = FMath::Abs(Plane.Y);
		AbsZ[Index] = FMath::Abs(Plane.Z);
	}
}

bool FConvexVolume::IntersectPoint(const FVector& Point) const
{
	// A sphere of radius zero: a point exactly on a plane has distance 0, which is not greater
	// than 0, so it is inside.
	return IntersectSphere(Point, 0.0);
}

bool FConvexVolume::IntersectSphere(const FVector& Origin, double Radius) const
{
	for (int32 Index = 0; Index < NumPlanes; ++Index)
	{
		// Signed distance to the plane, positive outside. It is a true length only for unit
		// normals, which Radius relies on.
		const double Distance = Origin.X * PlaneX[Index] + Origin.Y * PlaneY[Index] + Origin.Z * PlaneZ[Index] - PlaneW[Index];
		if (Distance > Radius)
		{
			return false;
		}
	}
	return true;
}

bool FConvexVolume::IntersectBox(const FVector& Origin, const FVector& Extent) const
{
	for (int32 Index = 0; Index < NumPlanes; ++Index)
	{
		const double Distance = Origin.X * PlaneX[Index] + Origin.Y * PlaneY[Index] + Origin.Z * PlaneZ[Index] - PlaneW[Index];
		// How far the box reaches towards the plane's outside from its centre.
		const double PushOut = Extent.X * AbsX[Index] + Extent.Y * AbsY[Index] + Extent.Z * AbsZ[Index];
		// For normal (0, 0, 1) and extent (1, 2, 3) the reach is 3: a centre 5 outside the plane
		// fails, one 2 outside still touches.
		if (Distance > PushOut)
		{
			return false;
		}
	}
	return true;
}

namespace ConvexVolumePrivate
{
// Clip-space condition Sum . (P, 1) >= 0 as an outward plane; false when it has no normal.
bool MakeOutwardPlane(const FMatrix& M, int32 ColumnA, double SignB, int32 ColumnB, FPlane& OutPlane)
{
	double Row[4];
	for (int32 Axis = 0; Axis < 4; ++Axis)
	{
		// A negative ColumnB means the condition is ColumnA alone.
		Row[Axis] = M.M[Axis][ColumnA] + (ColumnB >= 0 ? SignB * M.M[Axis][ColumnB] : 0.0);
	}
	const FVector Normal(-Row[0], -Row[1], -Row[2]);
	const double Length = Normal.Size();
	if (Length <= UE_SMALL_NUMBER)
	{
		return false;
	}
	// Row . (P, 1) >= 0 is the same as -Row.xyz . P <= Row[3], which gives the negated normal and
	// W = Row[3]. Dividing both by the length keeps distances in world units.
	OutPlane = FPlane(Normal / Length, Row[3] / Length);
	return true;
}
}

void GetViewFrustumBounds(FConvexVolume& OutResult, const FMatrix& ViewProjectionMatrix, bool bUseNearPlane)
{
	using namespace ConvexVolumePrivate;
	OutResult.Planes.Reset();
	FPlane Plane;
	// Inside: -W <= X <= W, -W <= Y <= W, and with reversed Z, 0 <= Z <= W (Z = W at the near plane).
	const struct
	{
		int32 ColumnA;
		double SignB;
		int32 ColumnB;
	} Conditions[] = {
		{3, 1.0, 0},
		{3, -1.0, 0},
		{3, 1.0, 1},
		{3, -1.0, 1},
	};
	for (const auto& Condition : Conditions)
	{
		// The first entry reads column 3 plus column 0, that is W + X >= 0, or X >= -W.
		if (MakeOutwardPlane(ViewProjectionMatrix, Condition.ColumnA, Condition.SignB, Condition.ColumnB, Plane))
		{
			OutResult.Planes.Add(Plane);
		}
	}
	if (bUseNearPlane && MakeOutwardPlane(ViewProjectionMatrix, 3, -1.0, 2, Plane))
	{
		OutResult.Planes.Add(Plane);
	}
	// Z >= 0 is the far side. With an infinite projection Z does not vary with position, so there
	// is no normal and no plane is added.
	if (MakeOutwardPlane(ViewProjectionMatrix, 2, 0.0, -1, Plane))
	{
		OutResult.Planes.Add(Plane);
	}
	OutResult.Init();
}

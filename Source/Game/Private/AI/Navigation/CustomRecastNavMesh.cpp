/*
 * Extends the Recast mesh with a random reachable point, a lookup of the path kept for a querier,
 * and a default filter that supports avoidance. The random pick gathers polygons near the origin,
 * drops those that are unreachable or too near, chooses one by area and then a point inside it.
 * Vertices stay in mesh coordinates for the polygon routines and are converted to engine space for
 * distances, areas and the result.
 */
#include "AI/Navigation/CustomRecastNavMesh.h"

#include "AI/Navigation/CustomRecastQueryFilter.h"

#include "NavMesh/NavMesh.h"
#include "NavMesh/NavPoly.h"
#include "NavMesh/RecastCoordinates.h"

namespace CustomRecastNavMeshPrivate
{
// How far round the start (and above and below it) the walkable floor is looked for.
const FVector StartProjectionExtent(50.0, 50.0, 250.0);

// The polygon queries speak the mesh's own coordinates (Y up).
FVector ToMesh(const FVector& Engine)
{
	float Raw[3];
	NavMeshCoordinates::ToRecast(Engine, Raw);
	return FVector(Raw[0], Raw[1], Raw[2]);
}

FVector FromMesh(const FVector& Mesh)
{
	const float Raw[3] = {float(Mesh.X), float(Mesh.Y), float(Mesh.Z)};
	return NavMeshCoordinates::FromRecast(Raw);
}

// Splits the polygon into triangles fanning out from vertex 0, which suits convex polygons, and
// ignores height. A 100 by 100 square gives two triangles of 5000 each, so 10000.
double PolyArea2D(const TArray<FVector>& Verts)
{
	double Area = 0.0;
	for (int32 Index = 2; Index < Verts.Num(); ++Index)
	{
		const FVector A = Verts[Index - 1] - Verts[0];
		const FVector B = Verts[Index] - Verts[0];
		Area += FMath::Abs(A.X * B.Y - A.Y * B.X) * 0.5;
	}
	return Area;
}
}

ACustomRecastNavMesh::ACustomRecastNavMesh()
{
	PrimaryActorTick.bCanEverTick = true;
}

bool ACustomRecastNavMesh::GetRandomPathablePointInRadius(const FVector& Start, const FVector& Origin, FVector& OutLocation, double MinRadius,
	double MaxRadius, const UObject* Querier) const
{
	using namespace CustomRecastNavMeshPrivate;
	if (MaxRadius <= 0.0)
	{
		return false;
	}
	const NavNodeRef StartPoly = FindNearestPoly(ToMesh(Start), ToMesh(StartProjectionExtent));
	if (StartPoly == INVALID_NAVNODEREF)
	{
		return false;
	}
	TArray<FNavPoly> Polys;
	// The search volume is a box with MaxRadius as its half-size: 500 spans 1000 units on each
	// axis.
	if (!GetPolysInBox(FBox::BuildAABB(Origin, FVector(MaxRadius)), Polys, nullptr, Querier))
	{
		return false;
	}
	struct FCandidate
	{
		TArray<FVector> DetourVerts;
		double Area = 0.0;
	};
	TArray<FCandidate> Candidates;
	double TotalArea = 0.0;
	const double MinRadiusSq = MinRadius * MinRadius;
	for (const FNavPoly& Poly : Polys)
	{
		FCandidate Candidate;
		// Reachability is tested between polygon clusters, without a full path search per
		// candidate. Fewer than three vertices enclose no area to pick from.
		if (!GetPolyVerts(Poly.Ref, Candidate.DetourVerts) || Candidate.DetourVerts.Num() < 3 || !TestClusterPath(StartPoly, Poly.Ref))
		{
			continue;
		}
		TArray<FVector> Verts;
		bool bWhollyWithinMinRadius = true;
		for (const FVector& DetourVert : Candidate.DetourVerts)
		{
			const FVector Vert = FromMesh(DetourVert);
			Verts.Add(Vert);
			// One vertex outside MinRadius is enough to keep the polygon, so the chosen point
			// itself may still lie nearer than MinRadius.
			bWhollyWithinMinRadius &= FVector::DistSquared(Vert, Origin) <= MinRadiusSq;
		}
		if (bWhollyWithinMinRadius)
		{
			continue;
		}
		// Every polygon counts, however small, so a sliver can still be chosen.
		Candidate.Area = FMath::Max(PolyArea2D(Verts), 0.001);
		TotalArea += Candidate.Area;
		Candidates.Add(MoveTemp(Candidate));
	}
	if (Candidates.Num() == 0)
	{
		return false;
	}
	// Weighted by area, so the point is uniform over the candidates' surface.
	double Pick = double(FMath::FRand()) * TotalArea;
	// Falls back to the last candidate in case rounding in the repeated subtraction leaves Pick
	// just above its area. With areas 10, 30 and 60, a Pick of 25 becomes 15 after the first and
	// selects the second.
	const FCandidate* Chosen = &Candidates.Last();
	for (const FCandidate& Candidate : Candidates)
	{
		if (Pick <= Candidate.Area)
		{
			Chosen = &Candidate;
			break;
		}
		Pick -= Candidate.Area;
	}
	OutLocation = FromMesh(FNavMesh::RandomPointInConvexPoly(Chosen->DetourVerts, FMath::FRand(), FMath::FRand()));
	return true;
}

FNavPathWeakPtr ACustomRecastNavMesh::FindActivePathOfActor(const UObject* Actor) const
{
	FNavPathWeakPtr Found;
	// A null Actor would otherwise match a path that has no querier.
	if (!Actor)
	{
		return Found;
	}
	ForEachActivePath([Actor, &Found](const FNavPathSharedPtr& Path)
	{
		// The first match is kept; later paths are still visited but ignored.
		if (!Found.IsValid() && Path->GetQuerier() == Actor)
		{
			Found = Path;
		}
	});
	return Found;
}

void ACustomRecastNavMesh::RecreateDefaultFilter()
{
	Super::RecreateDefaultFilter();
	const FRecastQueryFilter* Plain = GetNamedFilter(DefaultQueryFilter);
	// The base call has to come first, as it sets up the filter examined here. One that is already
	// the custom type is left alone.
	if (Plain && !dynamic_cast<const FCustomRecastQueryFilter*>(Plain))
	{
		const FCustomRecastQueryFilter Custom(*Plain);
		DefaultQueryFilter->SetFilterImplementation(&Custom);
	}
}

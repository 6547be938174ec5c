#include "AI/Navigation/CustomRecastNavMesh.h"

#include "AI/Navigation/CustomRecastNavmeshSettings.h"
#include "AI/Navigation/CustomRecastQueryFilter.h"
#include "Components/SceneComponent.h"
#include "NavAreas/NavArea.h"

#include "NavMesh/NavMesh.h"
#include "NavMesh/NavPoly.h"
#include "NavMesh/RecastCoordinates.h"

namespace CustomRecastNavMeshPrivate
{
// Half-height of the search box round the origin, and the third extent of the start search.
constexpr double SearchHalfHeight = 100.0;
// Every fan triangle counts, however small, so a sliver can still be chosen.
constexpr float MinTriangleArea = 0.001f;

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

// Doubled signed area of a triangle on the mesh's horizontal plane (X and Z there).
float TriArea2D(const FVector& A, const FVector& B, const FVector& C)
{
	const double ABX = B.X - A.X;
	const double ABZ = B.Z - A.Z;
	const double ACX = C.X - A.X;
	const double ACZ = C.Z - A.Z;
	return float(ACX * ABZ - ABX * ACZ);
}

// A uniform random fraction from the C library's generator, as the engine draws them.
float RandomFraction()
{
	return float(FMath::Rand() & 0x7FFF) * (1.f / 32767.f);
}

// A uniformly distributed point in a convex polygon (mesh coordinates) from two fractions.
FVector RandomPointInConvexPoly(const TArray<FVector>& Verts, float S, float T)
{
	float AreaSum = 0.f;
	TArray<float, TInlineAllocator<16>> Areas;
	for (int32 Index = 2; Index < Verts.Num(); ++Index)
	{
		Areas.Add(FMath::Max(MinTriangleArea, TriArea2D(Verts[0], Verts[Index - 1], Verts[Index])));
		AreaSum += Areas.Last();
	}
	const float Threshold = S * AreaSum;
	float Accumulated = 0.f;
	float U = 1.f;
	int32 Triangle = Verts.Num() - 1;
	for (int32 Index = 2; Index < Verts.Num(); ++Index)
	{
		const float Area = Areas[Index - 2];
		if (Threshold >= Accumulated && Threshold < Accumulated + Area)
		{
			U = FMath::Clamp((Threshold - Accumulated) / Area, 0.f, 1.f);
			Triangle = Index;
			break;
		}
		Accumulated += Area;
	}
	const float RootT = FMath::Sqrt(T);
	const float A = 1.f - RootT;
	const float B = (1.f - U) * RootT;
	const float C = U * RootT;
	return Verts[0] * A + Verts[Triangle - 1] * B + Verts[Triangle] * C;
}
}

ACustomRecastNavMesh::ACustomRecastNavMesh()
{
	PrimaryActorTick.bCanEverTick = true;
	// A place of its own, so that it can be put in a level (and pinned back to the origin).
	RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("RootComponent"));
}

void ACustomRecastNavMesh::OnConstruction(const FTransform& /*Transform*/)
{
	if (GetDefault<UCustomRecastNavmeshSettings>()->bPreventFromMoving)
	{
		SetActorLocation(FVector::ZeroVector, false, nullptr, ETeleportType::None);
	}
}

void ACustomRecastNavMesh::RecreateDefaultFilter()
{
	FCustomRecastQueryFilter Implementation(bUseVirtualFilters);
	Implementation.SetExcludedArea(RECAST_NULL_AREA);
	Implementation.SetHeuristicScale(HeuristicScale);
	for (const FSupportedAreaData& Area : SupportedAreas)
	{
		const UNavArea* AreaDefault = UNavArea::GetAreaDefault(Area.AreaClass);
		if (!AreaDefault || Area.AreaID <= RECAST_NULL_AREA || Area.AreaID >= RECAST_MAX_AREAS)
		{
			continue;
		}
		Implementation.SetAreaCost(uint8(Area.AreaID), AreaDefault->DefaultCost);
		Implementation.SetFixedAreaEnteringCost(uint8(Area.AreaID), AreaDefault->GetFixedAreaEnteringCost());
	}
	DefaultQueryFilter = MakeShareable(new FNavigationQueryFilter());
	DefaultQueryFilter->SetFilterImplementation(&Implementation);
	DefaultQueryFilter->SetMaxSearchNodes(uint32(DefaultMaxSearchNodes));
}

bool ACustomRecastNavMesh::GetRandomPathablePointInRadius(const FVector& Start, const FVector& Origin, FVector& OutLocation, double MinRadius,
	double MaxRadius, const UObject* Querier) const
{
	using namespace CustomRecastNavMeshPrivate;
	if (!NavMesh || !NavMesh->IsValid() || !(MaxRadius > 0.0))
	{
		return false;
	}
	const FSharedConstNavQueryFilter Filter = GetDefaultQueryFilter();
	if (!Filter.IsValid() || !Filter->GetImplementation())
	{
		return false;
	}
	// The half-extents go over as they stand in the mesh's axis order: MaxRadius vertically too.
	const NavNodeRef StartPoly = FindNearestPoly(ToMesh(Start), FVector(MaxRadius, MaxRadius, SearchHalfHeight), Filter);
	TArray<FNavPoly> Polys;
	GetPolysInBox(FBox(Origin - FVector(MaxRadius, MaxRadius, SearchHalfHeight), Origin + FVector(MaxRadius, MaxRadius, SearchHalfHeight)), Polys, Filter,
		Querier);

	struct FCandidate
	{
		NavNodeRef Ref = INVALID_NAVNODEREF;
		TArray<FVector> Verts;
		float Weight = 0.f;
		float RunningTotal = 0.f;
	};
	TArray<FCandidate> Candidates;
	float Total = 0.f;
	const double MinRadiusSq = MinRadius * MinRadius;
	for (const FNavPoly& Poly : Polys)
	{
		FCandidate Candidate;
		Candidate.Ref = Poly.Ref;
		if (!GetPolyVerts(Poly.Ref, Candidate.Verts) || Candidate.Verts.Num() == 0)
		{
			continue;
		}
		bool bWhollyWithinMinRadius = true;
		for (const FVector& Vert : Candidate.Verts)
		{
			bWhollyWithinMinRadius &= FVector::DistSquared(FromMesh(Vert), Origin) <= MinRadiusSq;
		}
		if (bWhollyWithinMinRadius)
		{
			continue;
		}
		for (int32 Index = 2; Index < Candidate.Verts.Num(); ++Index)
		{
			Candidate.Weight += FMath::Max(MinTriangleArea, TriArea2D(Candidate.Verts[0], Candidate.Verts[Index - 1], Candidate.Verts[Index]));
		}
		Total += Candidate.Weight;
		Candidate.RunningTotal = Total;
		Candidates.Add(MoveTemp(Candidate));
	}

	const double MaxRadiusSq = MaxRadius * MaxRadius;
	while (Candidates.Num() > 0)
	{
		int32 Pick = 0;
		if (Candidates.Num() > 1)
		{
			const float Threshold = RandomFraction() * Total;
			Pick = Candidates.IndexOfByPredicate([Threshold](const FCandidate& Candidate) { return Candidate.RunningTotal >= Threshold; });
			Pick = Pick == INDEX_NONE ? 0 : Pick;
		}
		const FCandidate& Candidate = Candidates[Pick];
		const bool bReachable = StartPoly != INVALID_NAVNODEREF && TestClusterPath(StartPoly, Candidate.Ref);
		const float S = RandomFraction();
		const float T = RandomFraction();
		FVector Point = RandomPointInConvexPoly(Candidate.Verts, S, T);
		float Height = 0.f;
		const bool bHasPoint = Candidate.Verts.Num() >= 3 && GetPolyHeight(Candidate.Ref, Point, Height);
		if (bHasPoint)
		{
			Point.Y = Height;
			const FVector World = FromMesh(Point);
			const double DistSq = FVector::DistSquared(World, Origin);
			if (bReachable && DistSq >= MinRadiusSq && DistSq <= MaxRadiusSq)
			{
				OutLocation = World;
				return true;
			}
		}
		const float Weight = Candidate.Weight;
		for (int32 Index = Pick + 1; Index < Candidates.Num(); ++Index)
		{
			Candidates[Index].RunningTotal -= Weight;
		}
		Total -= Weight;
		Candidates.RemoveAt(Pick);
	}
	OutLocation = Start;
	return false;
}

FNavPathWeakPtr ACustomRecastNavMesh::FindActivePathOfActor(const UObject* Actor) const
{
	FNavPathWeakPtr Found;
	if (!Actor)
	{
		return Found;
	}
	ForEachActivePath([Actor, &Found](const FNavPathSharedPtr& Path)
	{
		if (!Found.IsValid() && Path->GetQuerier() == Actor)
		{
			Found = Path;
		}
	});
	return Found;
}

/*
 * Makes path searches favour ways round given places by multiplying the cost of segments that pass
 * close to them. The places, the radius and the factor are set separately and matter only while
 * bAvoidLocationsEnabled is set and the list is not empty. IsEqual takes the avoidance settings
 * into account, and Reset empties the list and switches avoidance off.
 */
#include "AI/Navigation/CustomRecastQueryFilter.h"

#include "NavMesh/RecastCoordinates.h"
#include "NavMesh/RecastNavMesh.h"

namespace CustomRecastQueryFilterPrivate
{
constexpr int32 ReservedAvoidLocations = 16;

FVector ToWorld(const FVector& Mesh)
{
	const float Raw[3] = {float(Mesh.X), float(Mesh.Y), float(Mesh.Z)};
	return NavMeshCoordinates::FromRecast(Raw);
}

// Squared distance from a point to a segment, in single precision as the costs are.
float PointSegmentDistSquared(const FVector3f& Point, const FVector3f& Start, const FVector3f& End)
{
	const FVector3f Segment = End - Start;
	// Length holds the squared length, so dividing the dot product by it gives the fraction along
	// the segment. For a segment from 0 to 10 on X and a point at (15, 5, 0), 150 / 100 = 1.5 is
	// clamped to 1, and the squared distance to the end is 50. A segment of no length uses its
	// start.
	const float Length = Segment.SizeSquared();
	const FVector3f ToPoint = Point - Start;
	const float Dot = ToPoint.X * Segment.X + ToPoint.Y * Segment.Y + ToPoint.Z * Segment.Z;
	float T = Length > 0.f ? Dot / Length : 0.f;
	T = FMath::Clamp(T, 0.f, 1.f);
	return (Start + Segment * T - Point).SizeSquared();
}
}

FCustomRecastQueryFilter::FCustomRecastQueryFilter(bool bIsVirtual)
	: FRecastQueryFilter(bIsVirtual)
{
	AvoidLocations.Reserve(CustomRecastQueryFilterPrivate::ReservedAvoidLocations);
}

// Empties the caller's array, so a caller that still needs the places must keep a copy. Reset
// keeps the list's own memory for the next set.
void FCustomRecastQueryFilter::SetAvoidLocations(TArray<FVector>& Locations)
{
	AvoidLocations.Reset();
	AvoidLocations.Append(Locations);
	Locations.Empty();
}

void FCustomRecastQueryFilter::SetAvoidRadiusAndFactor(double Radius, double Factor)
{
	AvoidRadius = Radius;
	AvoidCostFactor = Factor;
	// The cost test compares squared distances, so the square must change together with the
	// radius.
	AvoidRadiusSquared = Radius * Radius;
}

void FCustomRecastQueryFilter::ResetAvoidance()
{
	AvoidLocations.Reset();
	AvoidRadiusSquared = 200.0;
	AvoidCostFactor = 10.0;
	AvoidRadius = 0.0;
	AvoidRequester = nullptr;
	bAvoidLocationsEnabled = false;
}

void FCustomRecastQueryFilter::Reset()
{
	// Read before the base reset and written back after it, so a reset does not change whether the
	// filter is virtual.
	const bool bVirtual = IsVirtual();
	FRecastQueryFilter::Reset();
	HeuristicScale = 0.999f;
	bIsBacktracking = false;
	SetIsVirtual(bVirtual);
	ResetAvoidance();
}

void FCustomRecastQueryFilter::GetAllAreaCosts(float* CostArray, float* FixedCostArray, const int32 Count) const
{
	// Caps the request at the number of areas the mesh supports, whatever size the caller passes.
	FRecastQueryFilter::GetAllAreaCosts(CostArray, FixedCostArray, FMath::Min(Count, int32(RECAST_MAX_AREAS)));
}

bool FCustomRecastQueryFilter::IsEqual(const INavigationQueryFilterInterface* Other) const
{
	// Filters of another kind are never equal to this one.
	const FCustomRecastQueryFilter* OtherFilter = dynamic_cast<const FCustomRecastQueryFilter*>(Other);
	if (!OtherFilter || !FRecastQueryFilter::IsEqual(Other) || IsVirtual() != OtherFilter->IsVirtual())
	{
		return false;
	}
	// The comparison is exact and depends on order: the same places listed differently make the
	// filters unequal.
	return AvoidLocations == OtherFilter->AvoidLocations && AvoidRadiusSquared == OtherFilter->AvoidRadiusSquared
		&& AvoidCostFactor == OtherFilter->AvoidCostFactor && AvoidRadius == OtherFilter->AvoidRadius && AvoidRequester == OtherFilter->AvoidRequester
		&& RequesterLocation == OtherFilter->RequesterLocation && bAvoidLocationsEnabled == OtherFilter->bAvoidLocationsEnabled;
}

double FCustomRecastQueryFilter::getVirtualCost(const FNavMeshSegment& Segment) const
{
	using namespace CustomRecastQueryFilterPrivate;
	double Cost = FRecastQueryFilter::GetSegmentCost(Segment);
	if (!bAvoidLocationsEnabled || AvoidLocations.Num() == 0)
	{
		return Cost;
	}
	// Segments come in mesh coordinates while the avoid locations are in world space.
	const FVector3f Start(ToWorld(Segment.Start));
	const FVector3f End(ToWorld(Segment.End));
	for (const FVector& Location : AvoidLocations)
	{
		const double DistSquared = PointSegmentDistSquared(FVector3f(Location), Start, End);
		if (DistSquared < AvoidRadiusSquared)
		{
			Cost *= AvoidCostFactor;
			// Half of the squared radius is about 0.71 of the radius. With radius 300 and factor
			// 10, the limits are 90000 and 45000: a place 250 away (62500) multiplies the cost by
			// 10, one 200 away (40000) by 20.
			if (DistSquared < AvoidRadiusSquared * 0.5)
			{
				Cost *= 2.0;
			}
			// Only the first close location counts.
			break;
		}
	}
	return Cost;
}

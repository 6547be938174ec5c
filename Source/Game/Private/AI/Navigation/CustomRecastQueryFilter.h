#pragma once

// FCustomRecastQueryFilter: the default query filter of the game's navigation mesh. Beside the
// engine recast filter's area costs and flags it can make path steps near a list of locations
// dearer: the AI controller writes hostile positions into it before its path searches, so paths
// bend away from them. The rule acts only for virtual filters (the mesh's bUseVirtualFilters).

#include "CoreMinimal.h"
#include "NavMesh/RecastQueryFilter.h"

class ABaseAIController;

class FCustomRecastQueryFilter : public FRecastQueryFilter
{
public:
	explicit FCustomRecastQueryFilter(bool bIsVirtual = true);

	// Takes the locations over; the argument is left empty.
	void SetAvoidLocations(TArray<FVector>& Locations);
	// Writes the radius and its square together.
	void SetAvoidRadiusAndFactor(double Radius, double Factor);

	// Engine defaults for the recast side, the avoidance fields at theirs, the null area excluded.
	void Reset() override;
	INavigationQueryFilterInterface* CreateCopy() const override { return new FCustomRecastQueryFilter(*this); }
	void GetAllAreaCosts(float* CostArray, float* FixedCostArray, const int32 Count) const override;
	// The recast filter's comparison and the avoidance fields by value (the locations' contents).
	bool IsEqual(const INavigationQueryFilterInterface* Other) const override;

	// The cost of one step (points in the mesh's coordinates): the recast filter's, times
	// AvoidCostFactor near the first close avoid location, and twice that within half the squared
	// radius.
	double getVirtualCost(const FNavMeshSegment& Segment) const;
	float GetSegmentCost(const FNavMeshSegment& Segment) const override { return float(getVirtualCost(Segment)); }
	// Only the avoidance rule makes a step dearer than the engine filter would: with it off the
	// search keeps the engine's own costs (and its partial paths to places it cannot reach).
	bool HasVirtualCost() const override { return bAvoidLocationsEnabled; }

	// World positions that make nearby steps dearer.
	TArray<FVector> AvoidLocations;
	double AvoidRadiusSquared = 200.0;
	double AvoidCostFactor = 10.0;
	double AvoidRadius = 0.0;
	// Recorded only: who wrote the data and where its pawn stood.
	const ABaseAIController* AvoidRequester = nullptr;
	FVector RequesterLocation = FVector::ZeroVector;
	bool bAvoidLocationsEnabled = false;

private:
	void ResetAvoidance();
};

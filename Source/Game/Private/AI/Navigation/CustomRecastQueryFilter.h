#pragma once

// FCustomRecastQueryFilter: the path filter of the game's navigation mesh. Besides the mesh's own
// area costs it carries the hostile positions an AI's path search should keep away from, with the
// radius and the cost factor the AI controller chose for them.

#include "CoreMinimal.h"
#include "NavMesh/RecastQueryFilter.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UObject;

class FCustomRecastQueryFilter : public FRecastQueryFilter
{
public:
	explicit FCustomRecastQueryFilter(bool bIsVirtual = true)
		: FRecastQueryFilter(bIsVirtual)
	{
	}
	explicit FCustomRecastQueryFilter(const FRecastQueryFilter& Source)
		: FRecastQueryFilter(Source)
	{
	}

	INavigationQueryFilterInterface* CreateCopy() const override { return new FCustomRecastQueryFilter(*this); }

	// The hostile avoidance: Locations kept Radius away, paths near them dearer by CostFactor.
	void SetAvoidLocations(float Radius, float CostFactor, const TArray<FVector>& Locations, const UObject* Querier, const FVector& QuerierLocation)
	{
		AvoidRadiusSquared = Radius * Radius;
		AvoidCostFactor = CostFactor;
		AvoidLocations = Locations;
		AvoidQuerier = Querier;
		AvoidQuerierLocation = QuerierLocation;
	}
	void SetAvoidLocationsEnabled(bool bEnabled) { bAvoidLocationsEnabled = bEnabled; }

	bool IsAvoidLocationsEnabled() const { return bAvoidLocationsEnabled; }
	const TArray<FVector>& GetAvoidLocations() const { return AvoidLocations; }
	float GetAvoidRadiusSquared() const { return AvoidRadiusSquared; }
	float GetAvoidCostFactor() const { return AvoidCostFactor; }
	const UObject* GetAvoidQuerier() const { return AvoidQuerier.Get(); }
	const FVector& GetAvoidQuerierLocation() const { return AvoidQuerierLocation; }

protected:
	bool bAvoidLocationsEnabled = false;
	TArray<FVector> AvoidLocations;
	float AvoidRadiusSquared = 0.f;
	float AvoidCostFactor = 1.f;
	TWeakObjectPtr<const UObject> AvoidQuerier;
	FVector AvoidQuerierLocation = FVector::ZeroVector;
};

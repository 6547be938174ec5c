#pragma once

// ACustomRecastNavMesh: the navigation mesh of the game's levels. Its default query filter is the
// game's (FCustomRecastQueryFilter: steps near avoid locations cost more). It answers two game
// queries: a random point between two radii round an origin that a querier can walk to, and the
// path it keeps up to date for an actor. With the settings' bPreventFromMoving the actor stays at
// the world origin.

#include "CoreMinimal.h"
#include "NavMesh/RecastNavMesh.h"

#include "CustomRecastNavMesh.generated.h"

UCLASS(Blueprintable)
class ACustomRecastNavMesh : public ARecastNavMesh
{
	GENERATED_BODY()

public:
	ACustomRecastNavMesh();

	// A random point between MinRadius and MaxRadius of Origin (both bounds inclusive) on a polygon
	// that Start's polygon reaches over the mesh. False with OutLocation untouched without mesh
	// data, a positive MaxRadius or a filter; false with OutLocation = Start when no point passes.
	bool GetRandomPathablePointInRadius(const FVector& Start, const FVector& Origin, FVector& OutLocation, double MinRadius, double MaxRadius,
		const UObject* Querier) const;

	// The kept path whose querier is Actor; null when there is none.
	FNavPathWeakPtr FindActivePathOfActor(const UObject* Actor) const;

	void OnConstruction(const FTransform& Transform) override;
	void RecreateDefaultFilter() override;
};

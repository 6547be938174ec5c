#pragma once

// ACustomRecastNavMesh: the navigation mesh of the game's levels. It answers two game queries: a
// random point between two radii round an origin that a querier can walk to, and the path it
// keeps up to date for an actor.

#include "CoreMinimal.h"
#include "NavMesh/RecastNavMesh.h"

#include "CustomRecastNavMesh.generated.h"

UCLASS(Blueprintable)
class ACustomRecastNavMesh : public ARecastNavMesh
{
	GENERATED_BODY()

public:
	ACustomRecastNavMesh();

	// The default filter is the game's own, so path searches can carry the hostile avoidance.
	void RecreateDefaultFilter() override;

	// A random point on polygons round Origin (within MaxRadius, polygons wholly within MinRadius
	// left out) that Start reaches over the mesh; false when MaxRadius is not positive or no
	// such polygon exists.
	bool GetRandomPathablePointInRadius(const FVector& Start, const FVector& Origin, FVector& OutLocation, double MinRadius, double MaxRadius,
		const UObject* Querier) const;

	// The kept path whose querier is Actor; null when there is none.
	FNavPathWeakPtr FindActivePathOfActor(const UObject* Actor) const;
};

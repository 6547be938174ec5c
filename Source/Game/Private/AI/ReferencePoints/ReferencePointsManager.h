#pragma once

// FReferencePointsManager: the process-wide registry of one kind of reference point, which
// knows the free and the occupied points and the location-only reservations. Two exist, the
// covers and the special shooting positions; they outlive maps and the map-scoped reset point
// empties both when a map ends. Points are held weakly so that a point gone with its map never dangles.

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ReferencePointsManager.generated.h"

class ALinkableBoundsVolume;
class APawn;
class AReferencePointOnMap;
class FCoversManager;
class UClass;
class UCoverComponent;
class UWorld;

UENUM(BlueprintType)
enum class EReferencePointsManager : uint8
{
	COVER = 0,
	SPECIAL_SHOOTING_POS = 1,
	NOT_DEFINED = 2,
};

class FReferencePointsManager
{
public:
	explicit FReferencePointsManager(UClass* InBoundsVolumeClass);
	FReferencePointsManager(const FReferencePointsManager&) = delete;
	FReferencePointsManager& operator=(const FReferencePointsManager&) = delete;

	// Forgets every point and reservation.
	virtual void Reset();
	virtual ~FReferencePointsManager();

	// The two registries, function-local statics built on first use.
	static FCoversManager& GetCovers();
	static FReferencePointsManager& GetSpecialShootingPositions();
	// The registry of a kind; null for NOT_DEFINED.
	static FReferencePointsManager* GetManager(EReferencePointsManager Type);

	// Registers the point as free (once, by the point itself: duplicates are not checked).
	void AddPoint(AReferencePointOnMap* Point);
	// Unregisters the point; an occupied one is released first. The last element of its list
	// takes its place.
	void RemovePoint(AReferencePointOnMap* Point);

	// Claims a free point for Pawn (false when it is not free).
	bool TryOccupyPoint(AReferencePointOnMap* Point, APawn* Pawn);
	// Claims the first free point standing at Location; without one the location is reserved
	// (a pseudo point) and the result is null.
	AReferencePointOnMap* OccupyPointAtLocation(const FVector& Location, APawn* Pawn);
	// Gives an occupied point back to the free list.
	void ReleaseReferencePoint(AReferencePointOnMap* Point);
	// Releases the first occupied point at Location, else drops one reservation there.
	void ReleaseReferencePointAtLocation(const FVector& Location);
	bool IsOccupied(const AReferencePointOnMap* Point) const;
	// An occupied point or a reservation within LocationMatchRadius (horizontally) of Location.
	bool IsLocationTaken(const FVector& Location, AReferencePointOnMap** OutPoint = nullptr) const;
	// The first point (free ones first) within Distance (or its own radius when Distance <= 0):
	// Location becomes that point's location.
	bool IsAnyActorCloserThan(FVector& Location, float Distance, bool* bOutOccupied = nullptr) const;
	// A free point whose radius covers Location.
	bool IsAnyActorNear(const FVector& Location) const;
	// The bounds volumes of this kind containing Location, with their linked volumes; false when
	// the world has no such volume at all.
	bool GetBoundsVolumesContaining(UWorld* World, const FVector& Location, TArray<ALinkableBoundsVolume*>& OutVolumes) const;

	// A point's place for the registry: its root's world location.
	static FVector GetPointLocation(const AReferencePointOnMap* Point);

	float LocationMatchRadius = 200.0f;
	TArray<TWeakObjectPtr<AReferencePointOnMap>> FreePoints;
	TArray<TWeakObjectPtr<AReferencePointOnMap>> OccupiedPoints;
	TArray<FVector> RequestedLocations;
	float LocationMatchRadiusSquared = 200.0f * 200.0f;
	UClass* BoundsVolumeClass = nullptr;
};

// The covers registry: also the cover components currently inside a cover.
class FCoversManager : public FReferencePointsManager
{
public:
	explicit FCoversManager(UClass* InBoundsVolumeClass);

	void Reset() override;
	~FCoversManager() override;

	void AddActiveCoverUser(UCoverComponent* CoverComponent);
	void RemoveActiveCoverUser(UCoverComponent* CoverComponent);

	TSet<TWeakObjectPtr<UCoverComponent>> ActiveCoverUsers;
};

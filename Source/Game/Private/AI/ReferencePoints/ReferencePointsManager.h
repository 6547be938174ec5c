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

class AReferencePointOnMap;
class FCoversManager;
class UClass;
class UCoverComponent;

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

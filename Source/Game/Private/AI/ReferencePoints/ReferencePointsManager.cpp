/*
 * Tracks which reference points are free and which are held, by moving each between two lists and
 * telling the point about the change. AddPoint puts a point in the free list, TryOccupyPoint moves
 * it across and calls OnOccupied, and ReleaseReferencePoint moves it back and calls OnReleased. A
 * claim by location that finds no free point is kept as a bare coordinate, to be dropped later by
 * location. Entries are weak, so the searches skip those whose point is gone.
 */
#include "AI/ReferencePoints/ReferencePointsManager.h"

#include "AI/Covers/CoverBoundsVolume.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/SpecialShootingPosBoundsVolume.h"
#include "AI/LinkableBoundsVolume.h"
#include "Components/SceneComponent.h"
#include "Core/MapScopedState.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"

namespace ReferencePointsManagerPrivate
{
// Applied to each axis on its own, so claiming or releasing by location needs practically the same
// coordinates the point has.
constexpr double LocationTolerance = 0.0001;

bool MatchesWithinTolerance(const FVector& A, const FVector& B)
{
	return FMath::Abs(A.X - B.X) <= LocationTolerance && FMath::Abs(A.Y - B.Y) <= LocationTolerance && FMath::Abs(A.Z - B.Z) <= LocationTolerance;
}

double HorizontalDistanceSquared(const FVector& A, const FVector& B)
{
	const double DX = A.X - B.X;
	const double DY = A.Y - B.Y;
	return DX * DX + DY * DY;
}

// Moves the point from one list to the other (the gap it leaves is filled by the last element).
bool MoveBetween(TArray<TWeakObjectPtr<AReferencePointOnMap>>& From, TArray<TWeakObjectPtr<AReferencePointOnMap>>& To, AReferencePointOnMap* Point)
{
	const int32 Index = From.Find(TWeakObjectPtr<AReferencePointOnMap>(Point));
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Copied before the removal, since RemoveAtSwap overwrites this slot. The swap also reorders
	// From, so a caller looping over it must leave the loop after a successful move.
	To.Add(From[Index]);
	From.RemoveAtSwap(Index);
	return true;
}
}

FReferencePointsManager::FReferencePointsManager(UClass* InBoundsVolumeClass)
	: BoundsVolumeClass(InBoundsVolumeClass)
{
}

FReferencePointsManager::~FReferencePointsManager() = default;

void FReferencePointsManager::Reset()
{
	// Points are dropped without an OnReleased call, so their own occupancy state is not touched.
	// BoundsVolumeClass stays, which keeps the registry usable afterwards.
	FreePoints.Reset();
	OccupiedPoints.Reset();
	RequestedLocations.Reset();
}

FCoversManager& FReferencePointsManager::GetCovers()
{
	static FCoversManager Covers(ACoverBoundsVolume::StaticClass());
	// The lambda needs no capture because Covers is static, and it runs the override that also
	// empties the cover users.
	FMapScopedState::RegisterOnce(TEXT("Covers"), [] { Covers.Reset(); });
	return Covers;
}

FReferencePointsManager& FReferencePointsManager::GetSpecialShootingPositions()
{
	static FReferencePointsManager SpecialShootingPositions(ASpecialShootingPosBoundsVolume::StaticClass());
	FMapScopedState::RegisterOnce(TEXT("SpecialShootingPositions"), [] { SpecialShootingPositions.Reset(); });
	return SpecialShootingPositions;
}

FReferencePointsManager* FReferencePointsManager::GetManager(EReferencePointsManager Type)
{
	switch (Type)
	{
	case EReferencePointsManager::COVER:
		return &GetCovers();
	case EReferencePointsManager::SPECIAL_SHOOTING_POS:
		return &GetSpecialShootingPositions();
	// Any value outside the two kinds ends here as well, so callers have to check for null.
	default:
		return nullptr;
	}
}

void FReferencePointsManager::AddPoint(AReferencePointOnMap* Point)
{
	FreePoints.Add(TWeakObjectPtr<AReferencePointOnMap>(Point));
}

void FReferencePointsManager::RemovePoint(AReferencePointOnMap* Point)
{
	const TWeakObjectPtr<AReferencePointOnMap> WeakPoint(Point);
	const int32 FreeIndex = FreePoints.Find(WeakPoint);
	if (FreeIndex != INDEX_NONE)
	{
		// A free point has no occupant to let go, so no OnReleased is needed.
		FreePoints.RemoveAtSwap(FreeIndex);
		return;
	}
	const int32 OccupiedIndex = OccupiedPoints.Find(WeakPoint);
	if (OccupiedIndex != INDEX_NONE)
	{
		// The entry is gone before OnReleased runs, so code called from there already finds the
		// point unregistered. A point being destroyed gets no call.
		OccupiedPoints.RemoveAtSwap(OccupiedIndex);
		if (IsValid(Point))
		{
			Point->OnReleased();
		}
	}
}

bool FReferencePointsManager::TryOccupyPoint(AReferencePointOnMap* Point, APawn* Pawn)
{
	// The null check must come first: a null weak pointer compares equal to a stale one, so null
	// could match the entry of a destroyed point and reach the call below.
	if (!Point || !ReferencePointsManagerPrivate::MoveBetween(FreePoints, OccupiedPoints, Point))
	{
		return false;
	}
	Point->OnOccupied(Pawn);
	return true;
}

AReferencePointOnMap* FReferencePointsManager::OccupyPointAtLocation(const FVector& Location, APawn* Pawn)
{
	for (const TWeakObjectPtr<AReferencePointOnMap>& Weak : FreePoints)
	{
		AReferencePointOnMap* Point = Weak.Get();
		if (Point && ReferencePointsManagerPrivate::MatchesWithinTolerance(GetPointLocation(Point), Location))
		{
			// The claim changes FreePoints while the loop is over it, so the method has to return
			// at once.
			TryOccupyPoint(Point, Pawn);
			return Point;
		}
	}
	// Repeated misses at one place add one reservation each, and each needs its own release. The
	// caller gets null but still holds the reservation.
	RequestedLocations.Add(Location);
	return nullptr;
}

void FReferencePointsManager::ReleaseReferencePoint(AReferencePointOnMap* Point)
{
	if (Point && ReferencePointsManagerPrivate::MoveBetween(OccupiedPoints, FreePoints, Point))
	{
		Point->OnReleased();
	}
}

void FReferencePointsManager::ReleaseReferencePointAtLocation(const FVector& Location)
{
	for (const TWeakObjectPtr<AReferencePointOnMap>& Weak : OccupiedPoints)
	{
		AReferencePointOnMap* Point = Weak.Get();
		if (Point && ReferencePointsManagerPrivate::MatchesWithinTolerance(GetPointLocation(Point), Location))
		{
			// Returning straight away is needed here too, as the release removes an element from
			// the list being walked.
			ReleaseReferencePoint(Point);
			return;
		}
	}
	// Reached only when no occupied point stands there, so a real point is given back before a
	// reservation is.
	for (int32 Index = 0; Index < RequestedLocations.Num(); ++Index)
	{
		if (ReferencePointsManagerPrivate::MatchesWithinTolerance(RequestedLocations[Index], Location))
		{
			RequestedLocations.RemoveAtSwap(Index);
			return;
		}
	}
}

bool FReferencePointsManager::IsOccupied(const AReferencePointOnMap* Point) const
{
	// The cast only serves to build the weak pointer for the comparison; the point is not
	// modified.
	return Point && OccupiedPoints.Contains(TWeakObjectPtr<AReferencePointOnMap>(const_cast<AReferencePointOnMap*>(Point)));
}

bool FReferencePointsManager::IsLocationTaken(const FVector& Location, AReferencePointOnMap** OutPoint) const
{
	using namespace ReferencePointsManagerPrivate;
	// The distance ignores height and includes the limit: offsets of 120 and 160 give 14400 +
	// 25600 = 40000, which still counts as taken. The value read is LocationMatchRadiusSquared, so
	// a changed LocationMatchRadius has to be squared into it.
	const auto IsAt = [this, &Location](const FVector& Other)
	{ return MatchesWithinTolerance(Other, Location) || HorizontalDistanceSquared(Other, Location) <= LocationMatchRadiusSquared; };
	for (const TWeakObjectPtr<AReferencePointOnMap>& Weak : OccupiedPoints)
	{
		AReferencePointOnMap* Point = Weak.Get();
		if (Point && IsAt(GetPointLocation(Point)))
		{
			if (OutPoint)
			{
				*OutPoint = Point;
			}
			return true;
		}
	}
	// Cleared before the reservations are tried, so true with a null point means that a
	// reservation holds the place.
	if (OutPoint)
	{
		*OutPoint = nullptr;
	}
	for (const FVector& Requested : RequestedLocations)
	{
		if (IsAt(Requested))
		{
			return true;
		}
	}
	return false;
}

bool FReferencePointsManager::IsAnyActorCloserThan(FVector& Location, float Distance, bool* bOutOccupied) const
{
	if (bOutOccupied)
	{
		*bOutOccupied = false;
	}
	const TArray<TWeakObjectPtr<AReferencePointOnMap>>* Lists[] = {&FreePoints, &OccupiedPoints};
	for (int32 ListIndex = 0; ListIndex < 2; ++ListIndex)
	{
		for (const TWeakObjectPtr<AReferencePointOnMap>& Weak : *Lists[ListIndex])
		{
			const AReferencePointOnMap* Point = Weak.Get();
			if (!Point)
			{
				continue;
			}
			// A Distance of 300 gives 90000 for all points; 0 or less uses each point's own
			// radius, 2500 by default.
			const double Threshold = Distance > 0.f ? double(Distance) * Distance : double(Point->GetRadiusSquared());
			const FVector PointLocation = GetPointLocation(Point);
			if (ReferencePointsManagerPrivate::HorizontalDistanceSquared(PointLocation, Location) <= Threshold)
			{
				// The first match wins, not the nearest. Location is both input and output and
				// keeps its value when nothing matches.
				Location = PointLocation;
				if (bOutOccupied)
				{
					*bOutOccupied = ListIndex == 1;
				}
				return true;
			}
		}
	}
	return false;
}

bool FReferencePointsManager::IsAnyActorNear(const FVector& Location) const
{
	for (const TWeakObjectPtr<AReferencePointOnMap>& Weak : FreePoints)
	{
		const AReferencePointOnMap* Point = Weak.Get();
		// Occupied points are not considered, and the radius is compared horizontally.
		if (Point && ReferencePointsManagerPrivate::HorizontalDistanceSquared(GetPointLocation(Point), Location) <= Point->GetRadiusSquared())
		{
			return true;
		}
	}
	return false;
}

bool FReferencePointsManager::GetBoundsVolumesContaining(UWorld* World, const FVector& Location, TArray<ALinkableBoundsVolume*>& OutVolumes) const
{
	OutVolumes.Reset();
	TArray<AActor*> Volumes;
	if (World && BoundsVolumeClass)
	{
		UGameplayStatics::GetAllActorsOfClass(World, BoundsVolumeClass, Volumes);
	}
	for (AActor* Actor : Volumes)
	{
		ALinkableBoundsVolume* Volume = Cast<ALinkableBoundsVolume>(Actor);
		if (!Volume || !Volume->EncompassesPoint(Location, 0.f))
		{
			continue;
		}
		// Unique adds are needed because containing volumes may link to each other. Links are
		// followed one step only, and a linked volume need not contain Location itself.
		OutVolumes.AddUnique(Volume);
		for (ALinkableBoundsVolume* Linked : Volume->LinkedVolumes)
		{
			if (Linked)
			{
				OutVolumes.AddUnique(Linked);
			}
		}
	}
	// True with an empty OutVolumes means that volumes exist but none contains Location, which
	// callers can tell apart from a world without any.
	return !Volumes.IsEmpty();
}

FVector FReferencePointsManager::GetPointLocation(const AReferencePointOnMap* Point)
{
	const USceneComponent* Root = Point ? Point->GetRootComponent() : nullptr;
	// A null point or one without a root reports the world origin, so callers that must tell the
	// difference check the point first.
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

FCoversManager::FCoversManager(UClass* InBoundsVolumeClass)
	: FReferencePointsManager(InBoundsVolumeClass)
{
}

FCoversManager::~FCoversManager() = default;

void FCoversManager::Reset()
{
	FReferencePointsManager::Reset();
	ActiveCoverUsers.Reset();
}

void FCoversManager::AddActiveCoverUser(UCoverComponent* CoverComponent)
{
	if (CoverComponent)
	{
		// The set keeps one entry however often a component is added, so a single removal is
		// enough.
		ActiveCoverUsers.Add(TWeakObjectPtr<UCoverComponent>(CoverComponent));
	}
}

void FCoversManager::RemoveActiveCoverUser(UCoverComponent* CoverComponent)
{
	ActiveCoverUsers.Remove(TWeakObjectPtr<UCoverComponent>(CoverComponent));
}

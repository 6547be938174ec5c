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
constexpr double LocationTolerance = 0.0001;

bool MatchesWithinTolerance(const FVector& A, const FVector& B)
{
	return FMath::Abs(A.X - B.X) <= LocationTolerance && FMath::Abs(A.Y - B.Y) <= LocationTolerance && FMath::Abs(A.Z - B.Z) <= LocationTolerance;
}

// The list entry of a live point: the same object slot and serial number (a cheaper test than
// resolving both sides of every comparison).
int32 FindListed(const TArray<TWeakObjectPtr<AReferencePointOnMap>>& List, const AReferencePointOnMap* Point)
{
	if (!Point)
	{
		return INDEX_NONE;
	}
	const TWeakObjectPtr<AReferencePointOnMap> Weak(const_cast<AReferencePointOnMap*>(Point));
	return List.IndexOfByPredicate([&Weak](const TWeakObjectPtr<AReferencePointOnMap>& Entry) { return Entry.HasSameIndexAndSerialNumber(Weak); });
}

double HorizontalDistanceSquared(const FVector& A, const FVector& B)
{
	const double DX = A.X - B.X;
	const double DY = A.Y - B.Y;
	return DX * DX + DY * DY;
}

}

FReferencePointsManager::FReferencePointsManager(UClass* InBoundsVolumeClass)
	: BoundsVolumeClass(InBoundsVolumeClass)
{
}

FReferencePointsManager::~FReferencePointsManager() = default;

void FReferencePointsManager::Reset()
{
	FreePoints.Reset();
	OccupiedPoints.Reset();
	RequestedLocations.Reset();
	FreePlaces.Reset();
	OccupiedPlaces.Reset();
}

FCoversManager& FReferencePointsManager::GetCovers()
{
	static FCoversManager Covers(ACoverBoundsVolume::StaticClass());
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
	const int32 FreeIndex = ReferencePointsManagerPrivate::FindListed(FreePoints, Point);
	if (FreeIndex != INDEX_NONE)
	{
		if (FreePlaces.Num() == FreePoints.Num())
		{
			FreePlaces.RemoveAtSwap(FreeIndex);
		}
		FreePoints.RemoveAtSwap(FreeIndex);
		return;
	}
	const int32 OccupiedIndex = ReferencePointsManagerPrivate::FindListed(OccupiedPoints, Point);
	if (OccupiedIndex != INDEX_NONE)
	{
		if (OccupiedPlaces.Num() == OccupiedPoints.Num())
		{
			OccupiedPlaces.RemoveAtSwap(OccupiedIndex);
		}
		OccupiedPoints.RemoveAtSwap(OccupiedIndex);
		if (IsValid(Point))
		{
			Point->OnReleased();
		}
	}
}

bool FReferencePointsManager::TryOccupyPoint(AReferencePointOnMap* Point, APawn* Pawn)
{
	const int32 Index = ReferencePointsManagerPrivate::FindListed(FreePoints, Point);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	MoveListed(true, Index);
	Point->OnOccupied(Pawn);
	return true;
}

AReferencePointOnMap* FReferencePointsManager::OccupyPointAtLocation(const FVector& Location, APawn* Pawn)
{
	TArray<FListedPlace>& Places = SyncPlaces(FreePoints);
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		if (!ReferencePointsManagerPrivate::MatchesWithinTolerance(Places[Index].Refresh(FreePoints[Index]), Location))
		{
			continue;
		}
		if (AReferencePointOnMap* Point = FreePoints[Index].Get())
		{
			MoveListed(true, Index);
			Point->OnOccupied(Pawn);
			return Point;
		}
	}
	RequestedLocations.Add(Location);
	return nullptr;
}

void FReferencePointsManager::ReleaseReferencePoint(AReferencePointOnMap* Point)
{
	const int32 Index = ReferencePointsManagerPrivate::FindListed(OccupiedPoints, Point);
	if (Index == INDEX_NONE)
	{
		return;
	}
	MoveListed(false, Index);
	Point->OnReleased();
}

void FReferencePointsManager::ReleaseReferencePointAtLocation(const FVector& Location)
{
	for (int32 Index = 0; Index < OccupiedPoints.Num(); ++Index)
	{
		if (!ReferencePointsManagerPrivate::MatchesWithinTolerance(GetListedLocation(OccupiedPoints, Index), Location))
		{
			continue;
		}
		if (AReferencePointOnMap* Point = OccupiedPoints[Index].Get())
		{
			MoveListed(false, Index);
			Point->OnReleased();
			return;
		}
	}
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
	return ReferencePointsManagerPrivate::FindListed(OccupiedPoints, Point) != INDEX_NONE;
}

bool FReferencePointsManager::IsLocationTaken(const FVector& Location, AReferencePointOnMap** OutPoint) const
{
	using namespace ReferencePointsManagerPrivate;
	const auto IsAt = [this, &Location](const FVector& Other)
	{ return MatchesWithinTolerance(Other, Location) || HorizontalDistanceSquared(Other, Location) <= LocationMatchRadiusSquared; };
	TArray<FListedPlace>& Places = SyncPlaces(OccupiedPoints);
	for (int32 Index = 0; Index < Places.Num(); ++Index)
	{
		if (!IsAt(Places[Index].Refresh(OccupiedPoints[Index])))
		{
			continue;
		}
		if (AReferencePointOnMap* Point = OccupiedPoints[Index].Get())
		{
			if (OutPoint)
			{
				*OutPoint = Point;
			}
			return true;
		}
	}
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
		const TArray<TWeakObjectPtr<AReferencePointOnMap>>& List = *Lists[ListIndex];
		for (int32 Index = 0; Index < List.Num(); ++Index)
		{
			const AReferencePointOnMap* Point = List[Index].Get();
			if (!Point)
			{
				continue;
			}
			const double Threshold = Distance > 0.f ? double(Distance) * Distance : double(Point->GetRadiusSquared());
			const FVector& PointLocation = GetListedLocation(List, Index);
			if (ReferencePointsManagerPrivate::HorizontalDistanceSquared(PointLocation, Location) <= Threshold)
			{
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
	for (int32 Index = 0; Index < FreePoints.Num(); ++Index)
	{
		const AReferencePointOnMap* Point = FreePoints[Index].Get();
		if (Point && ReferencePointsManagerPrivate::HorizontalDistanceSquared(GetListedLocation(FreePoints, Index), Location) <= Point->GetRadiusSquared())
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
		OutVolumes.AddUnique(Volume);
		for (ALinkableBoundsVolume* Linked : Volume->LinkedVolumes)
		{
			if (Linked)
			{
				OutVolumes.AddUnique(Linked);
			}
		}
	}
	return !Volumes.IsEmpty();
}

FVector FReferencePointsManager::GetPointLocation(const AReferencePointOnMap* Point)
{
	const USceneComponent* Root = Point ? Point->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

TArray<FReferencePointsManager::FListedPlace>& FReferencePointsManager::PlacesOf(const TArray<TWeakObjectPtr<AReferencePointOnMap>>& List) const
{
	return &List == &FreePoints ? FreePlaces : OccupiedPlaces;
}

TArray<FReferencePointsManager::FListedPlace>& FReferencePointsManager::SyncPlaces(const TArray<TWeakObjectPtr<AReferencePointOnMap>>& List) const
{
	TArray<FListedPlace>& Places = PlacesOf(List);
	if (Places.Num() != List.Num())
	{
		Places.SetNum(List.Num());
	}
	return Places;
}

const FVector& FReferencePointsManager::GetListedLocation(const TArray<TWeakObjectPtr<AReferencePointOnMap>>& List, int32 Index) const
{
	return SyncPlaces(List)[Index].Refresh(List[Index]);
}

void FReferencePointsManager::MoveListed(bool bFromFree, int32 Index)
{
	TArray<TWeakObjectPtr<AReferencePointOnMap>>& From = bFromFree ? FreePoints : OccupiedPoints;
	TArray<TWeakObjectPtr<AReferencePointOnMap>>& To = bFromFree ? OccupiedPoints : FreePoints;
	const FVector Location = GetListedLocation(From, Index);
	TArray<FListedPlace>& FromPlaces = PlacesOf(From);
	TArray<FListedPlace>& ToPlaces = PlacesOf(To);
	if (ToPlaces.Num() == To.Num())
	{
		ToPlaces.Add({From[Index], Location});
	}
	To.Add(From[Index]);
	From.RemoveAtSwap(Index);
	FromPlaces.RemoveAtSwap(Index);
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
		ActiveCoverUsers.Add(TWeakObjectPtr<UCoverComponent>(CoverComponent));
	}
}

void FCoversManager::RemoveActiveCoverUser(UCoverComponent* CoverComponent)
{
	ActiveCoverUsers.Remove(TWeakObjectPtr<UCoverComponent>(CoverComponent));
}

bool FCoversManager::IsCoverAnimationInUse(ECoverActionState State, const UCoverComponent* Asker) const
{
	if (!Asker)
	{
		return true;
	}
	for (const TWeakObjectPtr<UCoverComponent>& Entry : ActiveCoverUsers)
	{
		const UCoverComponent* Other = Entry.Get();
		if (!Other || Other == Asker)
		{
			continue;
		}
		bool bCounts = false;
		UAnimSequence* Mine = nullptr;
		UAnimSequence* Theirs = nullptr;
		switch (State)
		{
		case ECoverActionState::IDLE:
			bCounts = Other->bHideInCover && !Other->IsCoverIdleState();
			Mine = Asker->GetEndShootAnim();
			Theirs = Other->GetEndShootAnim();
			break;
		case ECoverActionState::SHOOT_FROM_COVER:
			bCounts = Other->IsApproachToShootFromCoverState();
			Mine = Asker->GetStartShootAnim();
			Theirs = Other->GetStartShootAnim();
			break;
		case ECoverActionState::CHANGE_SIDE:
			bCounts = Other->CoverIdleAction == ECoverActionState::CHANGE_SIDE;
			Mine = Asker->GetChangeSideAnim();
			Theirs = Other->GetChangeSideAnim();
			break;
		case ECoverActionState::MOVE_TO_LINKED_COVER:
			bCounts = Other->IsMoveToLinkedCoverState();
			Mine = Asker->GetStartMoveAnim();
			Theirs = Other->GetStartMoveAnim();
			break;
		case ECoverActionState::LEAVE_COVER:
			bCounts = Other->IsLeaveCoverState() && Asker->IsLeaveCoverState();
			Mine = Asker->GetLeaveCoverAnim();
			Theirs = Other->GetLeaveCoverAnim();
			break;
		default:
			return true;
		}
		if (bCounts && Mine && Mine == Theirs)
		{
			return false;
		}
	}
	return true;
}

#include "AI/ReferencePoints/ReferencePointsManager.h"

#include "AI/Covers/CoverBoundsVolume.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/SpecialShootingPosBoundsVolume.h"
#include "Core/MapScopedState.h"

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
	const TWeakObjectPtr<AReferencePointOnMap> WeakPoint(Point);
	const int32 FreeIndex = FreePoints.Find(WeakPoint);
	if (FreeIndex != INDEX_NONE)
	{
		FreePoints.RemoveAtSwap(FreeIndex);
		return;
	}
	const int32 OccupiedIndex = OccupiedPoints.Find(WeakPoint);
	if (OccupiedIndex != INDEX_NONE)
	{
		OccupiedPoints.RemoveAtSwap(OccupiedIndex);
		if (IsValid(Point))
		{
			Point->OnReleased();
		}
	}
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

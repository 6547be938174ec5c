/*
 * Holds the parts of one agent's navigation that do not depend on how its surface is stored: area
 * ids, query filters and the list of paths in use. The point, path and ray queries here are
 * fallbacks that report failure until a derived class overrides them, while length and cost are
 * worked out from whatever FindPath returns. Adding an area class empties the filter cache and
 * remakes the default filter, so ids and filters stay in step. InvalidateAffectedPaths takes
 * changed boxes and marks the registered paths that pass near them.
 */
#include "NavigationData.h"

#include "Engine/World.h"
#include "NavAreas/NavArea.h"
#include "NavAreas/NavArea_Default.h"
#include "NavAreas/NavArea_LowHeight.h"
#include "NavAreas/NavArea_Null.h"
#include "NavAreas/NavArea_Obstacle.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavigationSystem.h"
#include "NavigationLogCategories.h"
#include "UObject/UObjectHash.h"

FSupportedAreaData::FSupportedAreaData(UClass* InAreaClass, int32 InAreaID)
	: AreaClassName(InAreaClass ? InAreaClass->GetPathName() : FString())
	, AreaID(InAreaID)
	, AreaClass(InAreaClass)
{
}

ANavigationData::ANavigationData()
{
	PrimaryActorTick.bCanEverTick = false;
	SetHidden(true);
	SetCanBeDamaged(false);
}

void ANavigationData::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	RegisterNativeAreaClasses();
	// Each newly added area has already remade the filter through OnNavAreaChanged; this call
	// covers the case where no class was new. Both steps come before registration, so the system
	// receives data whose areas and filter are ready.
	RecreateDefaultFilter();
	// Data placed in a map joins its world's system.
	if (UNavigationSystemV1* NavSys = GetNavigationSystem())
	{
		NavSys->RegisterNavData(this);
	}
}

void ANavigationData::Destroyed()
{
	if (UNavigationSystemV1* NavSys = GetNavigationSystem())
	{
		NavSys->UnregisterNavData(this);
	}
	Super::Destroyed();
}

UNavigationSystemV1* ANavigationData::GetNavigationSystem() const
{
	return UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
}

bool ANavigationData::DoesSupportAgent(const FNavAgentProperties& AgentProps) const
{
	return NavDataConfig.IsEquivalent(AgentProps);
}

FVector ANavigationData::GetQueryExtent(const FVector& Extent) const
{
	// A zero extent counts as not chosen, just like an invalid one, so a caller cannot ask for an
	// exact point search this way.
	return FNavigationSystem::IsValidExtent(Extent) && !Extent.IsZero() ? Extent : GetDefaultQueryExtent();
}

bool ANavigationData::ProjectPoint(const FVector& /*Point*/, FNavLocation& /*OutLocation*/, const FVector& /*Extent*/, FSharedConstNavQueryFilter /*Filter*/, const UObject* /*Querier*/) const
{
	return false;
}

FPathFindingResult ANavigationData::FindPath(const FNavAgentProperties& /*AgentProperties*/, const FPathFindingQuery& /*Query*/) const
{
	return FPathFindingResult(ENavigationQueryResult::Error);
}

bool ANavigationData::TestPath(const FNavAgentProperties& /*AgentProperties*/, const FPathFindingQuery& /*Query*/, int32* /*NumVisitedNodes*/) const
{
	return false;
}

FPathFindingResult ANavigationData::FindHierarchicalPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const
{
	return FindPath(AgentProperties, Query);
}

bool ANavigationData::TestHierarchicalPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query, int32* NumVisitedNodes) const
{
	return TestPath(AgentProperties, Query, NumVisitedNodes);
}

bool ANavigationData::Raycast(const FVector& RayStart, const FVector& /*RayEnd*/, FVector& HitLocation, FSharedConstNavQueryFilter /*QueryFilter*/, const UObject* /*Querier*/) const
{
	// Without a surface the ray is reported as blocked where it starts, so a caller does not take
	// the way for free.
	HitLocation = RayStart;
	return true;
}

FNavLocation ANavigationData::GetRandomPoint(FSharedConstNavQueryFilter /*Filter*/, const UObject* /*Querier*/) const
{
	return FNavLocation();
}

bool ANavigationData::GetRandomReachablePointInRadius(const FVector& /*Origin*/, float /*Radius*/, FNavLocation& /*OutResult*/, FSharedConstNavQueryFilter /*Filter*/, const UObject* /*Querier*/) const
{
	return false;
}

bool ANavigationData::GetRandomPointInNavigableRadius(const FVector& /*Origin*/, float /*Radius*/, FNavLocation& /*OutResult*/, FSharedConstNavQueryFilter /*Filter*/, const UObject* /*Querier*/) const
{
	return false;
}

ENavigationQueryResult::Type ANavigationData::CalcPathCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathCost, FSharedConstNavQueryFilter QueryFilter, const UObject* Querier) const
{
	FVector::FReal Length = 0.0;
	return CalcPathLengthAndCost(PathStart, PathEnd, Length, OutPathCost, QueryFilter, Querier);
}

ENavigationQueryResult::Type ANavigationData::CalcPathLength(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, FSharedConstNavQueryFilter QueryFilter, const UObject* Querier) const
{
	FVector::FReal Cost = 0.0;
	return CalcPathLengthAndCost(PathStart, PathEnd, OutPathLength, Cost, QueryFilter, Querier);
}

ENavigationQueryResult::Type ANavigationData::CalcPathLengthAndCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, FVector::FReal& OutPathCost, FSharedConstNavQueryFilter QueryFilter, const UObject* Querier) const
{
	// Generic form: a full path query.
	FPathFindingQuery Query(Querier, *this, PathStart, PathEnd, QueryFilter);
	// A partial path would give the length to some nearer point as if it led to PathEnd. When no
	// full path is found, both outputs keep the caller's values, so the returned result has to be
	// checked first.
	Query.SetAllowPartialPaths(false);
	const FPathFindingResult Result = FindPath(GetConfig(), Query);
	if (Result.IsSuccessful() && Result.Path.IsValid())
	{
		OutPathLength = Result.Path->GetLength();
		OutPathCost = Result.Path->GetCost();
	}
	return Result.Result;
}

FSharedConstNavQueryFilter ANavigationData::GetQueryFilter(TSubclassOf<UNavigationQueryFilter> FilterClass) const
{
	UClass* Class = FilterClass.Get();
	if (!Class)
	{
		return DefaultQueryFilter;
	}
	if (const FSharedConstNavQueryFilter* Found = QueryFilters.Find(Class))
	{
		return *Found;
	}
	// Null means that nothing is stored for this class yet, which differs from the default filter
	// returned for no class at all.
	return nullptr;
}

void ANavigationData::StoreQueryFilter(TSubclassOf<UNavigationQueryFilter> FilterClass, FSharedConstNavQueryFilter NavFilter)
{
	if (UClass* Class = FilterClass.Get())
	{
		QueryFilters.Add(Class, NavFilter);
	}
}

void ANavigationData::RemoveQueryFilter(TSubclassOf<UNavigationQueryFilter> FilterClass)
{
	QueryFilters.Remove(FilterClass.Get());
}

int32 ANavigationData::GetAreaID(const UClass* AreaClass) const
{
	for (const FSupportedAreaData& Area : SupportedAreas)
	{
		if (Area.AreaClass == AreaClass)
		{
			return Area.AreaID;
		}
	}
	return -1;
}

int32 ANavigationData::GetOrAddAreaID(UClass* AreaClass)
{
	if (!AreaClass || !AreaClass->IsChildOf(UNavArea::StaticClass()))
	{
		return -1;
	}
	const int32 Existing = GetAreaID(AreaClass);
	if (Existing >= 0)
	{
		return Existing;
	}
	const int32 NewID = GetNewAreaID(AreaClass);
	if (NewID < 0)
	{
		UE_LOG(LogNavigation, Error, TEXT("%s: no area id left for %s"), *GetName(), *AreaClass->GetName());
		return -1;
	}
	SupportedAreas.Add(FSupportedAreaData(AreaClass, NewID));
	// Filters made before this point know nothing of the new id, so they are dropped now that the
	// area is in the table.
	OnNavAreaChanged();
	return NewID;
}

const UClass* ANavigationData::GetAreaClass(int32 AreaID) const
{
	for (const FSupportedAreaData& Area : SupportedAreas)
	{
		if (Area.AreaID == AreaID)
		{
			return Area.AreaClass;
		}
	}
	return nullptr;
}

bool ANavigationData::IsAreaAssigned(int32 AreaID) const
{
	return GetAreaClass(AreaID) != nullptr;
}

int32 ANavigationData::GetNewAreaID(const UClass* /*AreaClass*/) const
{
	// Takes the lowest id not in use: with 0, 1 and 3 assigned the answer is 2. If only two areas
	// were supported, 2 would be out of range and the result -1.
	int32 Candidate = 0;
	while (IsAreaAssigned(Candidate))
	{
		++Candidate;
	}
	return Candidate < GetMaxSupportedAreas() ? Candidate : -1;
}

void ANavigationData::RegisterNativeAreaClasses()
{
	// The engine's own areas first so their ids do not depend on what else is loaded.
	GetOrAddAreaID(UNavArea_Null::StaticClass());
	// With an empty table and the numbering of GetNewAreaID above, Null has just received 0, and
	// Default, Obstacle and LowHeight follow as 1, 2 and 3. The loop below meets these classes
	// again, but GetOrAddAreaID returns their existing ids.
	GetOrAddAreaID(UNavArea_Default::StaticClass());
	GetOrAddAreaID(UNavArea_Obstacle::StaticClass());
	GetOrAddAreaID(UNavArea_LowHeight::StaticClass());
	TArray<UClass*> AreaClasses;
	GetDerivedClasses(UNavArea::StaticClass(), AreaClasses, true);
	for (UClass* AreaClass : AreaClasses)
	{
		if (AreaClass && !AreaClass->HasAnyClassFlags(CLASS_Abstract))
		{
			GetOrAddAreaID(AreaClass);
		}
	}
}

void ANavigationData::OnNavAreaChanged()
{
	QueryFilters.Reset();
	RecreateDefaultFilter();
}

void ANavigationData::RegisterActivePath(const FNavPathSharedPtr& SharedPath)
{
	if (!SharedPath.IsValid())
	{
		return;
	}
	// Drop the dead ones while we are here, in the same pass that looks for the path; the list
	// stays short.
	bool bRegistered = false;
	// Live entries slide down over dead ones and keep their order. For [dead, A, dead, B] and a
	// new path C, A moves to slot 0 and B to slot 1, C takes slot 2, and the list is cut to three
	// entries without giving memory back.
	int32 NumLive = 0;
	for (int32 Index = 0; Index < ActivePaths.Num(); ++Index)
	{
		FNavPathWeakPtr& Weak = ActivePaths[Index];
		if (!Weak.IsValid())
		{
			continue;
		}
		bRegistered |= Weak.HasSameObject(SharedPath.Get());
		if (NumLive != Index)
		{
			ActivePaths[NumLive] = MoveTemp(Weak);
		}
		++NumLive;
	}
	if (!bRegistered && NumLive < ActivePaths.Num())
	{
		// The new path takes the first dead slot, where it would have been appended.
		ActivePaths[NumLive++] = SharedPath;
	}
	else if (!bRegistered)
	{
		ActivePaths.Add(SharedPath);
		++NumLive;
	}
	ActivePaths.SetNum(NumLive, EAllowShrinking::No);
}

void ANavigationData::InvalidateAffectedPaths(const TArray<FBox>& ChangedAreas)
{
	if (ChangedAreas.Num() == 0)
	{
		return;
	}
	// Works on a copy, so the loop stays valid even if invalidating a path leads to
	// RegisterActivePath, which compacts and may grow the real list.
	const TArray<FNavPathWeakPtr> Paths = ActivePaths;
	for (const FNavPathWeakPtr& Weak : Paths)
	{
		const FNavPathSharedPtr Path = Weak.Pin();
		if (!Path.IsValid() || !Path->IsValid())
		{
			continue;
		}
		const TArray<FNavPathPoint>& Points = Path->GetPathPoints();
		bool bAffected = false;
		for (int32 Index = 1; Index < Points.Num() && !bAffected; ++Index)
		{
			// The test uses the segment's axis-aligned box, so it errs towards invalidating. A
			// segment from (0,0) to (100,100) with radius 35 covers -35 to 135 on both axes, and a
			// change at X 90 to 100, Y 0 to 10 counts although the line passes well clear of it. A
			// path with fewer than two points has no segment and is left alone.
			FBox Segment(ForceInit);
			Segment += Points[Index - 1].Location;
			Segment += Points[Index].Location;
			// Agents walk a little off the corners: widen by the agent radius.
			Segment = Segment.ExpandBy(FVector(NavDataConfig.AgentRadius, NavDataConfig.AgentRadius, NavDataConfig.AgentHeight));
			for (const FBox& Changed : ChangedAreas)
			{
				if (Segment.Intersect(Changed))
				{
					bAffected = true;
					break;
				}
			}
		}
		if (bAffected)
		{
			Path->Invalidate();
		}
	}
}

#pragma once

// Shared navigation vocabulary: agent sizes, query results, paths and path-finding queries, used by
// the navigation system, movement components and AI moves alike.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Math/NumericLimits.h"
#include "NavMesh/NavLocation.h"
#include "Templates/SharedPointer.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "NavigationTypes.generated.h"

class AActor;
class ANavigationData;
class FNavigationQueryFilter;
class UShapeComponent;

// An extent nobody chose: queries use the navigation data's default extent instead.
#define INVALID_NAVEXTENT (FVector(TNumericLimits<double>::Max()))
#define INVALID_NAVQUERYID uint32(0)

using FSharedNavQueryFilter = TSharedPtr<FNavigationQueryFilter, ESPMode::ThreadSafe>;
using FSharedConstNavQueryFilter = TSharedPtr<const FNavigationQueryFilter, ESPMode::ThreadSafe>;

namespace ENavigationQueryResult
{
	enum Type
	{
		Invalid,
		Error,
		Fail,
		Success,
	};
}

namespace EPathFindingMode
{
	enum Type
	{
		Regular,
		// Coarser and faster on big meshes; answered as Regular here.
		Hierarchical,
	};
}

// What happened to a path, told to its observers.
namespace ENavPathEvent
{
	enum Type
	{
		Cleared,
		NewPath,
		UpdatedDueToGoalMoved,
		UpdatedDueToNavigationChanged,
		Invalidated,
		RePathFailed,
		MetaPathUpdate,
		Custom,
	};
}

// Which ways of moving an agent can use.
USTRUCT(BlueprintType)
struct FMovementProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanCrouch : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanJump : 1 = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanWalk : 1 = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanSwim : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	uint8 bCanFly : 1 = 0;
};

// The size of an agent as navigation sees it, with its ways of moving. Negative sizes are unset:
// the default agent's values apply.
USTRUCT(BlueprintType)
struct FNavAgentProperties : public FMovementProperties
{
	GENERATED_BODY()

	FNavAgentProperties() = default;
	FNavAgentProperties(float Radius, float Height = -1.f)
		: AgentRadius(Radius)
		, AgentHeight(Height)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	float AgentRadius = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	float AgentHeight = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	float AgentStepHeight = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	float NavWalkingSearchHeightScale = 0.5f;

	// Navigation data class this agent prefers when several fit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MovementProperties")
	TSubclassOf<AActor> PreferredNavData;

	// Takes radius and half height from a capsule (other shapes: their bounds).
	void UpdateWithCollisionComponent(UShapeComponent* CollisionComponent);
	bool IsValid() const { return AgentRadius >= 0.f && AgentHeight >= 0.f; }
	bool HasStepHeightOverride() const { return AgentStepHeight >= 0.f; }
	// Radius and half the height: the box a point of this agent is searched in.
	FVector GetExtent() const;
	bool IsNavDataMatching(const FNavAgentProperties& Other) const;
	// Same size within Precision centimetres.
	bool IsEquivalent(const FNavAgentProperties& Other, float Precision = 5.f) const;
	void SetPreferredNavData(TSubclassOf<AActor> NavDataClass) { PreferredNavData = NavDataClass; }

	bool operator==(const FNavAgentProperties& Other) const;

	static const FNavAgentProperties DefaultProperties;
};

// One supported agent of the project (the SupportedAgents config list), with the navigation data
// built for it.
USTRUCT(BlueprintType)
struct FNavDataConfig : public FNavAgentProperties
{
	GENERATED_BODY()

	FNavDataConfig(float Radius = 34.f, float Height = 144.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Display")
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Display")
	FColor Color = FColor(140, 255, 0, 164);

	// Box half size used to put points of this agent on the navigation data.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Querying")
	FVector DefaultQueryExtent = FVector(50.0, 50.0, 250.0);

	// Steepest walkable slope in degrees from the horizontal.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Generation")
	float AgentMaxSlope = 44.f;

	// Navigation data class built for this agent; none means the recast navmesh.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Navigation")
	TSubclassOf<AActor> NavDataClass;

	// Positive sizes in sensible ranges; logs what is wrong.
	bool Validate(FString& OutError) const;
};

// Avoidance groups of an agent (32 bits); which groups it belongs to, avoids or ignores.
USTRUCT(BlueprintType)
struct FNavAvoidanceMask
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup0 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup1 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup2 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup3 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup4 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup5 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup6 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup7 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup8 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup9 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup10 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup11 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup12 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup13 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup14 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup15 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup16 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup17 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup18 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup19 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup20 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup21 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup22 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup23 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup24 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup25 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup26 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup27 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup28 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup29 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup30 : 1 = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Group")
	uint8 bGroup31 : 1 = 0;

	bool HasGroup(int32 GroupID) const;
	void SetGroup(int32 GroupID);
	void ClearGroup(int32 GroupID);
	void ClearAll();
	void SetFlagsDirectly(uint32 NewFlagset);
	uint32 GetFlagsAsInt() const;
	bool operator==(const FNavAvoidanceMask& Other) const { return GetFlagsAsInt() == Other.GetFlagsAsInt(); }
};

// A corner of a path and the polygon it leads into.
struct FNavPathPoint : public FNavLocation
{
	uint32 Flags = 0;

	FNavPathPoint() = default;
	FNavPathPoint(const FVector& InLocation, NavNodeRef InNodeRef = INVALID_NAVNODEREF, uint32 InFlags = 0)
		: FNavLocation(InLocation, InNodeRef)
		, Flags(InFlags)
	{
	}
	bool operator==(const FVector& OtherLocation) const { return Location == OtherLocation; }
};

class FNavigationPath;
using FNavPathSharedPtr = TSharedPtr<FNavigationPath, ESPMode::ThreadSafe>;
using FNavPathSharedRef = TSharedRef<FNavigationPath, ESPMode::ThreadSafe>;
using FNavPathWeakPtr = TWeakPtr<FNavigationPath, ESPMode::ThreadSafe>;

// What a path query asks: kept on the path so it can be found again.
struct FPathFindingQueryData
{
	TWeakObjectPtr<const UObject> Owner;
	FVector StartLocation = FVector::ZeroVector;
	FVector EndLocation = FVector::ZeroVector;
	FSharedConstNavQueryFilter QueryFilter;
	int32 NavDataFlags = 0;
	// Paths that stop short of the end (unreachable or over the cost limit) are answered.
	uint32 bAllowPartialPaths : 1;
	// Without a navigable end point the query fails (else the nearest reachable point is used).
	uint32 bRequireNavigableEndLocation : 1;
	// Paths dearer than this are cut (partial) or refused.
	FVector::FReal CostLimit = TNumericLimits<FVector::FReal>::Max();

	FPathFindingQueryData()
		: bAllowPartialPaths(true)
		, bRequireNavigableEndLocation(true)
	{
	}
	FPathFindingQueryData(const UObject* InOwner, const FVector& InStartLocation, const FVector& InEndLocation,
		FSharedConstNavQueryFilter InQueryFilter = nullptr, int32 InNavDataFlags = 0, bool bInAllowPartialPaths = true,
		FVector::FReal InCostLimit = TNumericLimits<FVector::FReal>::Max(), bool bInRequireNavigableEndLocation = true)
		: Owner(InOwner)
		, StartLocation(InStartLocation)
		, EndLocation(InEndLocation)
		, QueryFilter(MoveTemp(InQueryFilter))
		, NavDataFlags(InNavDataFlags)
		, bAllowPartialPaths(bInAllowPartialPaths)
		, bRequireNavigableEndLocation(bInRequireNavigableEndLocation)
		, CostLimit(InCostLimit)
	{
	}
};

// A path on navigation data: corners from start to end with its length and cost. Shared by the
// navigation system (which keeps it up to date while watched) and whoever follows it.
class FNavigationPath : public TSharedFromThis<FNavigationPath, ESPMode::ThreadSafe>
{
public:
	DECLARE_MULTICAST_DELEGATE_TwoParams(FPathObserverDelegate, FNavigationPath*, ENavPathEvent::Type);

	FNavigationPath();
	FNavigationPath(const TArray<FVector>& Points, AActor* Base = nullptr);
	virtual ~FNavigationPath();

	// A new, empty path like MakeShared's, made in the memory of a path nobody holds any more
	// (its point storage included), so steady path queries allocate nothing. Pointers to the old
	// path still see it gone. Never null; a pointer so that a query's result takes it over as is.
	static FNavPathSharedPtr MakeReusingFreed();

	// Ready, at least two points and not invalidated by a navigation change.
	bool IsValid() const { return bIsReady && PathPoints.Num() > 1 && bUpToDate; }
	bool IsReady() const { return bIsReady; }
	bool IsUpToDate() const { return bUpToDate; }
	bool IsPartial() const { return bIsPartial; }
	bool DidSearchReachedLimit() const { return bReachedSearchLimit; }
	void MarkReady() { bIsReady = true; }
	void SetIsPartial(bool bPartial) { bIsPartial = bPartial; }
	void SetSearchReachedLimit(bool bLimited) { bReachedSearchLimit = bLimited; }

	const TArray<FNavPathPoint>& GetPathPoints() const { return PathPoints; }
	TArray<FNavPathPoint>& GetPathPoints() { return PathPoints; }
	const FNavPathPoint& GetPathPointLocation(int32 Index) const;
	FVector GetStartLocation() const { return PathPoints.Num() > 0 ? PathPoints[0].Location : FVector::ZeroVector; }
	FVector GetEndLocation() const { return PathPoints.Num() > 0 ? PathPoints.Last().Location : FVector::ZeroVector; }
	// Where the path was asked to go (the goal actor's location when it has one).
	FVector GetDestinationLocation() const;
	FVector GetSegmentDirection(uint32 SegmentEndIndex) const;

	// Sum of the segment lengths.
	virtual FVector::FReal GetLength() const;
	// Cost as the query filter counted it; the length when nobody set one.
	virtual FVector::FReal GetCost() const;
	virtual FVector::FReal GetCostFromIndex(int32 PathPointIndex) const;
	// Length left from Location, which lies on the segment ending at NextPathPointIndex.
	FVector::FReal GetLengthFromPosition(const FVector& SegmentStart, uint32 NextPathPointIndex) const;
	void SetCost(FVector::FReal InCost) { Cost = InCost; }
	bool ContainsNode(NavNodeRef NodeRef) const;
	// Whether the path from point StartingIndex on passes through Box: a point inside it or a
	// segment crossing it. OutSegmentIndex, when given, gets the index of the first such point or
	// segment start (INDEX_NONE when none).
	bool DoesIntersectBox(const FBox& Box, uint32 StartingIndex = 0, int32* OutSegmentIndex = nullptr) const;

	// ---- Goal and source ----

	AActor* GetGoalActor() const;
	AActor* GetSourceActor() const;
	void SetSourceActor(const AActor& InSourceActor);
	const UObject* GetQuerier() const { return PathFindingQueryData.Owner.Get(); }
	void SetQuerier(const UObject* InQuerier) { PathFindingQueryData.Owner = InQuerier; }
	// The path is found again when GoalActor moves farther than TetherDistance from where it was.
	void SetGoalActorObservation(const AActor& ActorToObserve, float TetherDistance);
	void DisableGoalActorObservation();
	// True when the observed goal moved beyond the tether distance since the last check.
	bool TickGoalActorObservation();

	// ---- Data and query ----

	ANavigationData* GetNavigationDataUsed() const;
	void SetNavigationDataUsed(const ANavigationData* NewData);
	void SetNavigationDataUsed(const TWeakObjectPtr<ANavigationData>& NewData) { NavigationDataUsed = NewData; }
	FSharedConstNavQueryFilter GetFilter() const { return PathFindingQueryData.QueryFilter; }
	void SetFilter(const FSharedConstNavQueryFilter& InFilter)
	{
		TakeBackParkedFilter();
		PathFindingQueryData.QueryFilter = InFilter;
	}
	const FPathFindingQueryData& GetQueryData() const { return PathFindingQueryData; }
	void SetQueryData(const FPathFindingQueryData& QueryData)
	{
		TakeBackParkedFilter();
		PathFindingQueryData = QueryData;
	}
	double GetTimeStamp() const { return LastUpdateTimeStamp; }
	void SetTimeStamp(double TimeStamp) { LastUpdateTimeStamp = TimeStamp; }

	// ---- Updates ----

	// The navigation under the path changed: observers hear Invalidated, or (with recalculation
	// on) the navigation system finds it again and they hear UpdatedDueToNavigationChanged.
	void Invalidate();
	void RePathFailed();
	// Points cleared before the path is filled again in place.
	void ResetForRepath();
	void EnableRecalculationOnInvalidation(bool bShouldAutoUpdate);
	bool WillRecalculateOnInvalidation() const { return bDoAutoUpdateOnInvalidation; }
	void SetIgnoreInvalidation(bool bShouldIgnore) { bIgnoreInvalidation = bShouldIgnore; }
	bool GetIgnoreInvalidation() const { return bIgnoreInvalidation; }
	void SetManualRepathWaiting(bool bInWaiting) { bWaitingForRepath = bInWaiting; }
	bool IsWaitingForRepath() const { return bWaitingForRepath; }

	FDelegateHandle AddObserver(FPathObserverDelegate::FDelegate NewObserver);
	void RemoveObserver(FDelegateHandle HandleOfObserver);
	FPathObserverDelegate& GetObserver() { return ObserverDelegate; }
	void NotifyObservers(ENavPathEvent::Type Event);

	// ---- Watching ----

	// A path the navigation system found is listed on its navigation data, which invalidates it
	// when the navigation under it is rebuilt and finds it again (recalculation, a moved goal
	// actor), once something watches it: an observer, a goal actor or recalculation asked for.
	// Paths nobody watches cost their queries no listing.
	bool IsWatched() const { return bWatched; }
	// Called by the navigation system on the paths it finds.
	void ListWhileWatched()
	{
		bListWhileWatched = true;
		if (bWatched)
		{
			ListIfWatched();
		}
	}

protected:
	friend struct FNavigationPathRecycler;

	// Makes the path what a new one is, keeping its point storage when it holds at most
	// MaxKeptPoints and parking its filter.
	void ResetForReuse(int32 MaxKeptPoints);
	void StartWatching();
	// Lists the path on its navigation data when it is watched and the system found it.
	void ListIfWatched();
	// A path made in freed memory holds on to the filter of the one before it (out of sight), so a
	// query with that same filter sets it without touching its count.
	void TakeBackParkedFilter()
	{
		if (ParkedFilter.IsValid() && !PathFindingQueryData.QueryFilter.IsValid())
		{
			PathFindingQueryData.QueryFilter = MoveTemp(ParkedFilter);
		}
	}

	TArray<FNavPathPoint> PathPoints;
	FPathFindingQueryData PathFindingQueryData;
	TWeakObjectPtr<ANavigationData> NavigationDataUsed;
	// The navigation data whose list of active paths has this one.
	TWeakObjectPtr<ANavigationData> ListedOn;
	FSharedConstNavQueryFilter ParkedFilter;
	TWeakObjectPtr<AActor> GoalActor;
	TWeakObjectPtr<AActor> SourceActor;
	FVector GoalActorLastLocation = FVector::ZeroVector;
	float GoalActorLocationTetherDistanceSq = -1.f;
	FPathObserverDelegate ObserverDelegate;
	FVector::FReal Cost = -1.0;
	double LastUpdateTimeStamp = -1.0;
	uint32 bUpToDate : 1;
	uint32 bIsReady : 1;
	uint32 bIsPartial : 1;
	uint32 bReachedSearchLimit : 1;
	uint32 bDoAutoUpdateOnInvalidation : 1;
	uint32 bIgnoreInvalidation : 1;
	uint32 bWaitingForRepath : 1;
	// Whole bytes: set and read on every query, apart from the bits above.
	bool bWatched = false;
	bool bListWhileWatched = false;
};

// A path query against one navigation data.
struct FPathFindingQuery : public FPathFindingQueryData
{
	TWeakObjectPtr<const ANavigationData> NavData;
	// Filled in place instead of a new path (repaths keep their observers that way).
	FNavPathSharedPtr PathInstanceToFill;
	FNavAgentProperties NavAgentProperties;

	FPathFindingQuery() = default;
	FPathFindingQuery(const UObject* InOwner, const ANavigationData& InNavData, const FVector& Start, const FVector& End,
		FSharedConstNavQueryFilter SourceQueryFilter = nullptr, FNavPathSharedPtr InPathInstanceToFill = nullptr,
		FVector::FReal CostLimit = TNumericLimits<FVector::FReal>::Max(), bool bInRequireNavigableEndLocation = true);
	// The query that found PathToRecalculate, on its navigation data or NavDataOverride.
	explicit FPathFindingQuery(FNavPathSharedRef PathToRecalculate, const ANavigationData* NavDataOverride = nullptr);

	FPathFindingQuery& SetPathInstanceToUpdate(FNavPathSharedPtr InPathInstanceToFill) { PathInstanceToFill = InPathInstanceToFill; return *this; }
	FPathFindingQuery& SetAllowPartialPaths(bool bAllow) { bAllowPartialPaths = bAllow; return *this; }
	FPathFindingQuery& SetRequireNavigableEndLocation(bool bRequire) { bRequireNavigableEndLocation = bRequire; return *this; }
	FPathFindingQuery& SetNavAgentProperties(const FNavAgentProperties& InNavAgentProperties) { NavAgentProperties = InNavAgentProperties; return *this; }

	// A cost limit from the straight distance: Factor times its heuristic cost, at least MinimumCostLimit.
	static FVector::FReal ComputeCostLimit(FVector::FReal CostLimitFactor, FVector::FReal MinimumCostLimit, const FVector& Start, const FVector& End, FVector::FReal HeuristicScale = 1.0);
};

// The answer of a path query.
struct FPathFindingResult
{
	FNavPathSharedPtr Path;
	ENavigationQueryResult::Type Result = ENavigationQueryResult::Invalid;

	FPathFindingResult(ENavigationQueryResult::Type InResult = ENavigationQueryResult::Invalid) : Result(InResult) {}
	bool IsSuccessful() const { return Result == ENavigationQueryResult::Success; }
	bool IsPartial() const;
};

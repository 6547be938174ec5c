/*
 * Implements agent sizes, avoidance masks, paths and path queries. A query takes its filter and
 * agent properties from the navigation data, or is rebuilt from an existing path so that path can
 * be refilled in place. A path moves between up to date, invalidated and reset for repath, and
 * tells its observers about invalidation and failed repaths. It is registered with its navigation
 * data only once it is both watched and marked for listing, whichever comes first. Freed paths and
 * their shared-pointer count blocks are kept in a per-thread cache, so the reset code must stay in
 * step with the constructor.
 */
#include "AI/Navigation/NavigationTypes.h"

#include "AI/Navigation/NavigationSystemBase.h"
#include "Components/CapsuleComponent.h"
#include "Components/ShapeComponent.h"
#include "GameFramework/Actor.h"
#include "NavigationData.h"

// Its sizes keep the -1 defaults, so IsValid() is false for it and GetExtent() gives the unset
// extent.
const FNavAgentProperties FNavAgentProperties::DefaultProperties;

// ---- FNavAgentProperties ----

void FNavAgentProperties::UpdateWithCollisionComponent(UShapeComponent* CollisionComponent)
{
	if (!CollisionComponent)
	{
		return;
	}
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(CollisionComponent))
	{
		AgentRadius = Capsule->GetScaledCapsuleRadius();
		// The capsule reports half its height, while AgentHeight is the full one.
		AgentHeight = Capsule->GetScaledCapsuleHalfHeight() * 2.f;
		return;
	}
	const FBoxSphereBounds Bounds = CollisionComponent->CalcBounds(CollisionComponent->GetComponentTransform());
	// BoxExtent holds half sizes, so the wider horizontal side serves as radius and Z is doubled:
	// extents of 30, 50 and 40 give radius 50 and height 80.
	AgentRadius = float(FMath::Max(Bounds.BoxExtent.X, Bounds.BoxExtent.Y));
	AgentHeight = float(Bounds.BoxExtent.Z * 2.0);
}

FVector FNavAgentProperties::GetExtent() const
{
	// Radius 34 and height 144 give (34, 34, 72). With either size unset the result equals
	// INVALID_NAVEXTENT.
	return IsValid() ? FVector(AgentRadius, AgentRadius, AgentHeight / 2.f) : FVector(TNumericLimits<double>::Max());
}

// A null class on either side matches anything, so the relation is not transitive: two different
// classes both match an agent without a preference but not each other.
bool FNavAgentProperties::IsNavDataMatching(const FNavAgentProperties& Other) const
{
	return (PreferredNavData == nullptr || Other.PreferredNavData == nullptr || PreferredNavData == Other.PreferredNavData);
}

// The comparison is strict: at the default precision of 5, radius 34 matches 38 but not 39, and a
// precision of 0 matches no sizes. Two unset step heights count as equal. The ways of moving are
// not compared; operator== does that.
bool FNavAgentProperties::IsEquivalent(const FNavAgentProperties& Other, float Precision) const
{
	return FMath::Abs(AgentRadius - Other.AgentRadius) < Precision && FMath::Abs(AgentHeight - Other.AgentHeight) < Precision
		&& ((AgentStepHeight < 0.f && Other.AgentStepHeight < 0.f) || FMath::Abs(AgentStepHeight - Other.AgentStepHeight) < Precision)
		&& IsNavDataMatching(Other);
}

bool FNavAgentProperties::operator==(const FNavAgentProperties& Other) const
{
	return AgentRadius == Other.AgentRadius && AgentHeight == Other.AgentHeight && AgentStepHeight == Other.AgentStepHeight
		&& NavWalkingSearchHeightScale == Other.NavWalkingSearchHeightScale && PreferredNavData == Other.PreferredNavData
		&& bCanCrouch == Other.bCanCrouch && bCanJump == Other.bCanJump && bCanWalk == Other.bCanWalk && bCanSwim == Other.bCanSwim
		&& bCanFly == Other.bCanFly;
}

// ---- FNavDataConfig ----

FNavDataConfig::FNavDataConfig(float Radius, float Height)
	: FNavAgentProperties(Radius, Height)
	, Name(TEXT("Default"))
{
	// Set in the body because a base class member cannot appear in this constructor's initializer
	// list.
	AgentStepHeight = 35.f;
}

// Stops at the first failed check, so OutError names one problem at a time; on success it is left
// as it was.
bool FNavDataConfig::Validate(FString& OutError) const
{
	// Recast needs a body of at least a cell or two; very large values are typos.
	if (!(AgentRadius > 0.f && AgentRadius <= 10000.f))
	{
		OutError = FString::Printf(TEXT("AgentRadius %g must be above 0 and at most 10000"), AgentRadius);
		return false;
	}
	if (!(AgentHeight > 0.f && AgentHeight <= 10000.f))
	{
		OutError = FString::Printf(TEXT("AgentHeight %g must be above 0 and at most 10000"), AgentHeight);
		return false;
	}
	// A negative step height means unset and passes. The constructor's 35 passes against its
	// default height of 144.
	if (AgentStepHeight >= 0.f && AgentStepHeight > AgentHeight)
	{
		OutError = FString::Printf(TEXT("AgentStepHeight %g is above AgentHeight %g"), AgentStepHeight, AgentHeight);
		return false;
	}
	if (!(AgentMaxSlope > 0.f && AgentMaxSlope < 90.f))
	{
		OutError = FString::Printf(TEXT("AgentMaxSlope %g must lie between 0 and 90 degrees"), AgentMaxSlope);
		return false;
	}
	if (!(DefaultQueryExtent.X > 0.0 && DefaultQueryExtent.Y > 0.0 && DefaultQueryExtent.Z > 0.0))
	{
		OutError = TEXT("DefaultQueryExtent must be positive on every axis");
		return false;
	}
	// No class at all is valid; a class that is set must be ANavigationData or derive from it.
	if (NavDataClass != nullptr && !NavDataClass->IsChildOf(ANavigationData::StaticClass()))
	{
		OutError = FString::Printf(TEXT("NavDataClass %s is not navigation data"), *NavDataClass->GetName());
		return false;
	}
	return true;
}

// ---- FNavAvoidanceMask ----

namespace NavigationTypesPrivate
{
// The 32 group bits live in one 32-bit word, in declaration order.
static_assert(sizeof(FNavAvoidanceMask) == sizeof(uint32), "avoidance groups are one word");
}

bool FNavAvoidanceMask::HasGroup(int32 GroupID) const
{
	// The range test has to come first, since shifting a 32-bit value by a negative amount or by
	// 32 or more is undefined.
	return GroupID >= 0 && GroupID < 32 && (GetFlagsAsInt() & (1u << GroupID)) != 0;
}

void FNavAvoidanceMask::SetGroup(int32 GroupID)
{
	// An ID outside 0 to 31 is ignored without notice, as in ClearGroup.
	if (GroupID >= 0 && GroupID < 32)
	{
		SetFlagsDirectly(GetFlagsAsInt() | (1u << GroupID));
	}
}

void FNavAvoidanceMask::ClearGroup(int32 GroupID)
{
	if (GroupID >= 0 && GroupID < 32)
	{
		SetFlagsDirectly(GetFlagsAsInt() & ~(1u << GroupID));
	}
}

void FNavAvoidanceMask::ClearAll()
{
	SetFlagsDirectly(0);
}

// Bit N goes to bGroupN, replacing the whole mask: 5 sets groups 0 and 2 and clears the other
// thirty. Must mirror GetFlagsAsInt, since SetGroup and ClearGroup read through one and write
// through the other.
void FNavAvoidanceMask::SetFlagsDirectly(uint32 NewFlagset)
{
	bGroup0 = (NewFlagset >> 0) & 1; bGroup1 = (NewFlagset >> 1) & 1; bGroup2 = (NewFlagset >> 2) & 1; bGroup3 = (NewFlagset >> 3) & 1;
	bGroup4 = (NewFlagset >> 4) & 1; bGroup5 = (NewFlagset >> 5) & 1; bGroup6 = (NewFlagset >> 6) & 1; bGroup7 = (NewFlagset >> 7) & 1;
	bGroup8 = (NewFlagset >> 8) & 1; bGroup9 = (NewFlagset >> 9) & 1; bGroup10 = (NewFlagset >> 10) & 1; bGroup11 = (NewFlagset >> 11) & 1;
	bGroup12 = (NewFlagset >> 12) & 1; bGroup13 = (NewFlagset >> 13) & 1; bGroup14 = (NewFlagset >> 14) & 1; bGroup15 = (NewFlagset >> 15) & 1;
	bGroup16 = (NewFlagset >> 16) & 1; bGroup17 = (NewFlagset >> 17) & 1; bGroup18 = (NewFlagset >> 18) & 1; bGroup19 = (NewFlagset >> 19) & 1;
	bGroup20 = (NewFlagset >> 20) & 1; bGroup21 = (NewFlagset >> 21) & 1; bGroup22 = (NewFlagset >> 22) & 1; bGroup23 = (NewFlagset >> 23) & 1;
	bGroup24 = (NewFlagset >> 24) & 1; bGroup25 = (NewFlagset >> 25) & 1; bGroup26 = (NewFlagset >> 26) & 1; bGroup27 = (NewFlagset >> 27) & 1;
	bGroup28 = (NewFlagset >> 28) & 1; bGroup29 = (NewFlagset >> 29) & 1; bGroup30 = (NewFlagset >> 30) & 1; bGroup31 = (NewFlagset >> 31) & 1;
}

uint32 FNavAvoidanceMask::GetFlagsAsInt() const
{
	// Widened to uint32 first, so that shifting group 31 into the top bit stays unsigned. Array
	// order decides the bit number, whatever the bit-field layout in memory.
	const uint32 Bits[32] = { bGroup0, bGroup1, bGroup2, bGroup3, bGroup4, bGroup5, bGroup6, bGroup7, bGroup8, bGroup9, bGroup10,
		bGroup11, bGroup12, bGroup13, bGroup14, bGroup15, bGroup16, bGroup17, bGroup18, bGroup19, bGroup20, bGroup21, bGroup22,
		bGroup23, bGroup24, bGroup25, bGroup26, bGroup27, bGroup28, bGroup29, bGroup30, bGroup31 };
	uint32 Flags = 0;
	for (uint32 Index = 0; Index < 32; ++Index)
	{
		Flags |= Bits[Index] << Index;
	}
	return Flags;
}

// ---- FNavigationPath ----

FNavigationPath::FNavigationPath()
	: bUpToDate(true)
	, bIsReady(false)
	, bIsPartial(false)
	, bReachedSearchLimit(false)
	, bDoAutoUpdateOnInvalidation(true)
	, bIgnoreInvalidation(false)
	, bWaitingForRepath(false)
{
}

// Builds a path from fixed points, with no polygon references. It is marked ready even with fewer
// than two points, but IsValid() still asks for two.
FNavigationPath::FNavigationPath(const TArray<FVector>& Points, AActor* /*Base*/)
	: FNavigationPath()
{
	PathPoints.Reserve(Points.Num());
	for (const FVector& Point : Points)
	{
		PathPoints.Add(FNavPathPoint(Point));
	}
	MarkReady();
}

FNavigationPath::~FNavigationPath() = default;

// Any field added to the class needs a line here as well, or a reused path carries over the value
// of its previous life.
void FNavigationPath::ResetForReuse(int32 MaxKeptPoints)
{
	// Field by field what the constructor sets. The shared-from-this link is left to the next
	// owner, which takes it over from the expired one.
	if (PathPoints.Max() > MaxKeptPoints)
	{
		PathPoints.Empty();
	}
	else
	{
		PathPoints.Reset();
	}
	if (PathFindingQueryData.QueryFilter.IsValid())
	{
		// Must run before the query data is replaced below, which would drop the filter reference.
		// Without a filter in the query data, one parked earlier stays parked.
		ParkedFilter = MoveTemp(PathFindingQueryData.QueryFilter);
	}
	PathFindingQueryData = FPathFindingQueryData();
	NavigationDataUsed.Reset();
	ListedOn.Reset();
	GoalActor.Reset();
	SourceActor.Reset();
	GoalActorLastLocation = FVector::ZeroVector;
	GoalActorLocationTetherDistanceSq = -1.f;
	ObserverDelegate.Clear();
	Cost = -1.0;
	LastUpdateTimeStamp = -1.0;
	bUpToDate = true;
	bIsReady = false;
	bIsPartial = false;
	bReachedSearchLimit = false;
	bDoAutoUpdateOnInvalidation = true;
	bIgnoreInvalidation = false;
	bWaitingForRepath = false;
	bWatched = false;
	bListWhileWatched = false;
}

// Paths let go of wait here, emptied, for the next MakeReusingFreed on the same thread, and so do
// the blocks of their shared-pointer counts. A few per thread are enough for queries that come
// one after another.
struct FNavigationPathRecycler
{
	static constexpr int32 MaxFree = 8;
	// Larger point storage is given back rather than kept idle.
	static constexpr int32 MaxKeptPoints = 256;
	static constexpr size_t CountBlockSize = 64;

	// Plain data, so it stays usable while the thread's objects are destroyed.
	struct FThreadCache
	{
		FNavigationPath* Paths[MaxFree];
		void* CountBlocks[MaxFree];
		int32 NumPaths;
		int32 NumCountBlocks;
		bool bClosed;
	};
	static inline thread_local constinit FThreadCache Cache = {};

	// Frees what the thread kept when it ends; paths let go of after that are freed at once.
	struct FThreadCacheCleanup
	{
		~FThreadCacheCleanup()
		{
			// Closed first, because deleting a path can release the count block its weak self link
			// still holds; that block is then freed at once instead of entering the cache being
			// emptied.
			Cache.bClosed = true;
			while (Cache.NumPaths > 0)
			{
				delete Cache.Paths[--Cache.NumPaths];
			}
			while (Cache.NumCountBlocks > 0)
			{
				::operator delete(Cache.CountBlocks[--Cache.NumCountBlocks]);
			}
		}
	};

	// Called before the cache keeps anything on a thread.
	static void WatchThreadEnd()
	{
		// Constructed on the first call on each thread, which is what gets its destructor run when
		// that thread ends. Later calls do nothing.
		thread_local FThreadCacheCleanup Cleanup;
		(void)Cleanup;
	}

	// Hands out the count block of each shared path from the kept ones.
	template<typename T>
	struct TAllocator
	{
		using value_type = T;
		TAllocator() = default;
		// Needed because shared_ptr rebinds the allocator to its own count block type, which is
		// the T really allocated here.
		template<typename U>
		TAllocator(const TAllocator<U>&) {}
		T* allocate(size_t Count)
		{
			// The same size test stands in deallocate, so a block returns the way it came. Each
			// kept block has the full CountBlockSize, so any of them fits any request that passes.
			if (sizeof(T) * Count > CountBlockSize)
			{
				return std::allocator<T>().allocate(Count);
			}
			return static_cast<T*>(Cache.NumCountBlocks > 0 ? Cache.CountBlocks[--Cache.NumCountBlocks] : ::operator new(CountBlockSize));
		}
		void deallocate(T* Block, size_t Count)
		{
			if (sizeof(T) * Count > CountBlockSize)
			{
				std::allocator<T>().deallocate(Block, Count);
			}
			else if (!Cache.bClosed && Cache.NumCountBlocks < MaxFree)
			{
				WatchThreadEnd();
				Cache.CountBlocks[Cache.NumCountBlocks++] = Block;
			}
			else
			{
				::operator delete(Block);
			}
		}
		// The allocator has no state of its own, so a block from one instance may be freed through
		// any other.
		template<typename U>
		bool operator==(const TAllocator<U>&) const { return true; }
	};

	// The last shared pointer let go: the path is emptied as if new and kept, with its filter
	// parked out of sight (queries mostly come with the filter of the one before).
	void operator()(FNavigationPath* Path) const
	{
		// With eight paths already kept, or the thread ending, the path is really deleted.
		if (Cache.bClosed || Cache.NumPaths >= MaxFree)
		{
			delete Path;
			return;
		}
		WatchThreadEnd();
		Path->ResetForReuse(MaxKeptPoints);
		Cache.Paths[Cache.NumPaths++] = Path;
	}

	static FNavPathSharedPtr Make()
	{
		FNavigationPath* Path = Cache.NumPaths > 0 ? Cache.Paths[--Cache.NumPaths] : new FNavigationPath();
		// The path's weak self link has expired by now, so the new shared pointer can claim it.
		// That releases the old count block, which the link kept alive until this moment.
		return FNavPathSharedPtr::FromStd(std::shared_ptr<FNavigationPath>(Path, FNavigationPathRecycler(), TAllocator<FNavigationPath>()));
	}
};

FNavPathSharedPtr FNavigationPath::MakeReusingFreed()
{
	return FNavigationPathRecycler::Make();
}

// A bad index gives a default point instead of failing. It is static so the returned reference
// outlives the call.
const FNavPathPoint& FNavigationPath::GetPathPointLocation(int32 Index) const
{
	static const FNavPathPoint Invalid;
	return PathPoints.IsValidIndex(Index) ? PathPoints[Index] : Invalid;
}

// Falls back in order: the goal actor's present location, the last point, then the end location
// asked for while there are no points.
FVector FNavigationPath::GetDestinationLocation() const
{
	if (const AActor* Goal = GoalActor.Get())
	{
		return Goal->GetActorLocation();
	}
	return PathPoints.Num() > 0 ? PathPoints.Last().Location : PathFindingQueryData.EndLocation;
}

FVector FNavigationPath::GetSegmentDirection(uint32 SegmentEndIndex) const
{
	FVector Result = FNavigationSystem::InvalidLocation;
	if (PathPoints.Num() < 2)
	{
		return Result;
	}
	// With three points, index 0 is raised to 1 and index 9 lowered to 2, so some real segment is
	// always used. Coinciding points give a zero vector from GetSafeNormal.
	const int32 EndIndex = FMath::Clamp(int32(SegmentEndIndex), 1, PathPoints.Num() - 1);
	return (PathPoints[EndIndex].Location - PathPoints[EndIndex - 1].Location).GetSafeNormal();
}

FVector::FReal FNavigationPath::GetLength() const
{
	FVector::FReal Length = 0.0;
	for (int32 Index = 1; Index < PathPoints.Num(); ++Index)
	{
		Length += FVector::Dist(PathPoints[Index - 1].Location, PathPoints[Index].Location);
	}
	return Length;
}

FVector::FReal FNavigationPath::GetCost() const
{
	// A negative cost means nobody set one; zero is a real cost.
	return Cost >= 0.0 ? Cost : GetLength();
}

bool FNavigationPath::DoesIntersectBox(const FBox& Box, uint32 StartingIndex, int32* OutSegmentIndex) const
{
	if (OutSegmentIndex)
	{
		*OutSegmentIndex = INDEX_NONE;
	}
	const int32 First = int32(StartingIndex);
	if (!Box.IsValid || First >= PathPoints.Num())
	{
		return false;
	}
	// Tested on its own so that a path of one point, or a start at the last point, is still
	// checked although no segment follows.
	if (Box.IsInside(PathPoints[First].Location))
	{
		if (OutSegmentIndex)
		{
			*OutSegmentIndex = First;
		}
		return true;
	}
	for (int32 Index = First; Index + 1 < PathPoints.Num(); ++Index)
	{
		const FVector Start = PathPoints[Index].Location;
		const FVector End = PathPoints[Index + 1].Location;
		// A zero-length segment has no direction to test along; its point was tested already.
		if (!Start.Equals(End) && FMath::LineBoxIntersection(Box, Start, End, End - Start))
		{
			if (OutSegmentIndex)
			{
				*OutSegmentIndex = Index;
			}
			return true;
		}
	}
	return false;
}

FVector::FReal FNavigationPath::GetCostFromIndex(int32 PathPointIndex) const
{
	// Costs are kept for the whole path; the remaining part is costed by its share of the length.
	const FVector::FReal TotalLength = GetLength();
	// Also keeps the division below from dividing by zero when all points coincide.
	if (PathPointIndex <= 0 || TotalLength <= 0.0)
	{
		return GetCost();
	}
	FVector::FReal Remaining = 0.0;
	for (int32 Index = PathPointIndex + 1; Index < PathPoints.Num(); ++Index)
	{
		Remaining += FVector::Dist(PathPoints[Index - 1].Location, PathPoints[Index].Location);
	}
	// Points at 0, 100 and 400 on a line with cost 800: from index 1, 300 of 400 remain, giving
	// 600. From the last point on it is 0.
	return GetCost() * Remaining / TotalLength;
}

FVector::FReal FNavigationPath::GetLengthFromPosition(const FVector& SegmentStart, uint32 NextPathPointIndex) const
{
	if (int32(NextPathPointIndex) >= PathPoints.Num())
	{
		return 0.0;
	}
	FVector::FReal Length = FVector::Dist(SegmentStart, PathPoints[NextPathPointIndex].Location);
	for (int32 Index = int32(NextPathPointIndex) + 1; Index < PathPoints.Num(); ++Index)
	{
		Length += FVector::Dist(PathPoints[Index - 1].Location, PathPoints[Index].Location);
	}
	return Length;
}

bool FNavigationPath::ContainsNode(NavNodeRef NodeRef) const
{
	for (const FNavPathPoint& Point : PathPoints)
	{
		if (Point.NodeRef == NodeRef)
		{
			return true;
		}
	}
	return false;
}

AActor* FNavigationPath::GetGoalActor() const
{
	return GoalActor.Get();
}

AActor* FNavigationPath::GetSourceActor() const
{
	return SourceActor.Get();
}

void FNavigationPath::SetSourceActor(const AActor& InSourceActor)
{
	SourceActor = const_cast<AActor*>(&InSourceActor);
}

void FNavigationPath::SetGoalActorObservation(const AActor& ActorToObserve, float TetherDistance)
{
	GoalActor = const_cast<AActor*>(&ActorToObserve);
	// Kept squared so each tick compares without a square root: a tether of 100 is stored as
	// 10000. Negative is reserved for no observation.
	GoalActorLocationTetherDistanceSq = FMath::Square(TetherDistance);
	GoalActorLastLocation = ActorToObserve.GetActorLocation();
	StartWatching();
}

// Only the goal is dropped; the path still counts as watched and stays listed.
void FNavigationPath::DisableGoalActorObservation()
{
	GoalActor = nullptr;
	GoalActorLocationTetherDistanceSq = -1.f;
}

bool FNavigationPath::TickGoalActorObservation()
{
	const AActor* Goal = GoalActor.Get();
	if (!Goal || GoalActorLocationTetherDistanceSq < 0.f)
	{
		return false;
	}
	const FVector Location = Goal->GetActorLocation();
	if (FVector::DistSquared(Location, GoalActorLastLocation) > GoalActorLocationTetherDistanceSq)
	{
		// The reference point moves only when the tether is exceeded, so small steps add up: with
		// a tether of 100, a move of 60 gives false and another 60 the same way gives true.
		GoalActorLastLocation = Location;
		return true;
	}
	return false;
}

ANavigationData* FNavigationPath::GetNavigationDataUsed() const
{
	return NavigationDataUsed.Get();
}

void FNavigationPath::SetNavigationDataUsed(const ANavigationData* NewData)
{
	NavigationDataUsed = const_cast<ANavigationData*>(NewData);
}

// Observers hear of it once: further calls return early until ResetForRepath sets the flag again.
void FNavigationPath::Invalidate()
{
	if (!bUpToDate || bIgnoreInvalidation)
	{
		return;
	}
	// Cleared before the broadcast, so observers asking IsValid() already get false.
	bUpToDate = false;
	NotifyObservers(ENavPathEvent::Invalidated);
}

// The reset marks the path up to date but not ready and without points, so it stays invalid.
// Observers are told last and see that final state.
void FNavigationPath::RePathFailed()
{
	ResetForRepath();
	bWaitingForRepath = false;
	NotifyObservers(ENavPathEvent::RePathFailed);
}

// Keeps observers, goal, query data and navigation data, so the same path object can be filled
// again for those who hold it.
void FNavigationPath::ResetForRepath()
{
	PathPoints.Reset();
	bUpToDate = true;
	bIsReady = false;
	bIsPartial = false;
	bReachedSearchLimit = false;
	Cost = -1.0;
}

void FNavigationPath::EnableRecalculationOnInvalidation(bool bShouldAutoUpdate)
{
	bDoAutoUpdateOnInvalidation = bShouldAutoUpdate;
	if (bShouldAutoUpdate)
	{
		StartWatching();
	}
}

FDelegateHandle FNavigationPath::AddObserver(FPathObserverDelegate::FDelegate NewObserver)
{
	const FDelegateHandle Handle = ObserverDelegate.Add(NewObserver);
	StartWatching();
	return Handle;
}

// Nothing but ResetForReuse clears bWatched, so removing an observer or turning recalculation off
// does not end the watching.
void FNavigationPath::StartWatching()
{
	bWatched = true;
	ListIfWatched();
}

void FNavigationPath::ListIfWatched()
{
	if (!bWatched || !bListWhileWatched)
	{
		return;
	}
	ANavigationData* NavData = NavigationDataUsed.Get();
	// Comparing index and serial number prevents a second listing on the same data, while a path
	// that has moved to other navigation data is listed again there.
	if (NavData == nullptr || ListedOn.HasSameIndexAndSerialNumber(NavigationDataUsed))
	{
		return;
	}
	// Only a path some shared pointer owns can be listed (the list keeps weak pointers).
	const FNavPathSharedPtr Self = FNavPathSharedPtr::FromStd(weak_from_this().lock());
	// A path on the stack, or one still being constructed, has no owner and is skipped; ListedOn
	// stays unset, so a later call can try again.
	if (Self.IsValid())
	{
		NavData->RegisterActivePath(Self);
		ListedOn = NavigationDataUsed;
	}
}

void FNavigationPath::RemoveObserver(FDelegateHandle HandleOfObserver)
{
	ObserverDelegate.Remove(HandleOfObserver);
}

void FNavigationPath::NotifyObservers(ENavPathEvent::Type Event)
{
	ObserverDelegate.Broadcast(this, Event);
}

// ---- FPathFindingQuery ----

FPathFindingQuery::FPathFindingQuery(const UObject* InOwner, const ANavigationData& InNavData, const FVector& Start, const FVector& End,
	FSharedConstNavQueryFilter SourceQueryFilter, FNavPathSharedPtr InPathInstanceToFill, FVector::FReal InCostLimit, bool bInRequireNavigableEndLocation)
	: FPathFindingQueryData(InOwner, Start, End, SourceQueryFilter.IsValid() ? MoveTemp(SourceQueryFilter) : InNavData.GetDefaultQueryFilter(), 0, true, InCostLimit, bInRequireNavigableEndLocation)
	, NavData(InNavData.AsWeak())
	, PathInstanceToFill(MoveTemp(InPathInstanceToFill))
	, NavAgentProperties(InNavData.GetConfig())
{
}

FPathFindingQuery::FPathFindingQuery(FNavPathSharedRef PathToRecalculate, const ANavigationData* NavDataOverride)
	: FPathFindingQueryData(PathToRecalculate->GetQueryData())
	, NavData(NavDataOverride ? NavDataOverride : PathToRecalculate->GetNavigationDataUsed())
	, PathInstanceToFill(PathToRecalculate)
{
	// The navigation data may be gone by now; the agent properties then keep their unset defaults.
	if (const ANavigationData* Data = NavData.Get())
	{
		NavAgentProperties = Data->GetConfig();
	}
	// The copied query data holds the end from when the path was asked for, so a living goal
	// actor's present location replaces it. The start stays as copied.
	if (PathToRecalculate->GetGoalActor())
	{
		EndLocation = PathToRecalculate->GetDestinationLocation();
	}
}

FVector::FReal FPathFindingQuery::ComputeCostLimit(FVector::FReal CostLimitFactor, FVector::FReal MinimumCostLimit, const FVector& Start, const FVector& End, FVector::FReal HeuristicScale)
{
	// The largest value means no limit. Multiplying it could overflow to infinity, or give zero
	// when start and end coincide.
	if (CostLimitFactor == TNumericLimits<FVector::FReal>::Max())
	{
		return TNumericLimits<FVector::FReal>::Max();
	}
	// Factor 3, scale 1 and a minimum of 10000: a distance of 1000 gives 10000, a distance of 5000
	// gives 15000.
	return FMath::Max(CostLimitFactor * FVector::Dist(Start, End) * HeuristicScale, MinimumCostLimit);
}

bool FPathFindingResult::IsPartial() const
{
	// Path.IsValid() only asks whether there is a path object, so a partial path that was
	// invalidated since still counts as partial.
	return Result != ENavigationQueryResult::Error && Path.IsValid() && Path->IsPartial();
}

/*
 * Drives the spawn points that share an actor tag with the group. They are collected once, before
 * play, and filed by pawn class. A start either switches the points on to run by themselves or,
 * with bUseSpawnGroupParams, sets timers whose passes queue requests on the points within group
 * and class limits. NumPendingSpawns ties passes and points together: ClassPass raises it, the
 * points' answers lower it, and GroupPass waits for zero. The waypoint methods choose their points
 * through SelectPoints, where a null class and index -1 match everything.
 */
#include "LevelFlow/SpawnGroup.h"

#include "EngineUtils.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/SpawnPoint.h"
#include "TimerManager.h"

ASpawnGroup::ASpawnGroup(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

// Collects and configures the points here because BeginPlay may start spawning at once and needs
// SpawnPointsByClass filled. A group without tags takes no points.
void ASpawnGroup::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UWorld* World = GetWorld();
	if (!Tags.IsEmpty() && World)
	{
		for (TActorIterator<ASpawnPoint> It(World); It; ++It)
		{
			ASpawnPoint* Point = *It;
			// One common tag is enough: a group tagged Yard and Gate takes a point tagged only
			// Gate.
			const bool bShared = Point->Tags.ContainsByPredicate([this](const FName& Tag) { return Tags.Contains(Tag); });
			if (!bShared)
			{
				continue;
			}
			Point->SetAddedToGroup(true);
			// A grouped point must not run by itself. Its tick comes back on only in
			// StartSpawnPointsWithIndex, when the group's own parameters are not in use.
			Point->SetActorTickEnabled(false);
			// The weak lambdas are tied to the group, so a point that outlives it does not call
			// into a destroyed object.
			Point->OnSpawnPointDepleted.AddWeakLambda(this, [this](ASpawnPoint* Depleted)
			{
				OnAllEntitiesAreDeadWithIndex.Broadcast(Depleted ? Depleted->SpawnGroupIndex : -1);
			});
			Point->OnPawnSpawnedNative.AddWeakLambda(this, [this](ASpawnPoint* From, APawn* Pawn)
			{
				// Held at zero because stopping resets the counter while requests may still be
				// queued. A late answer would otherwise take it to -1, and GroupPass, which tests
				// for exactly zero, would not run.
				NumPendingSpawns = FMath::Max(0, NumPendingSpawns - 1);
				OnPawnSpawned.Broadcast(Pawn, From, From ? From->SpawnGroupIndex : -1);
			});
			// A served request that gave no pawn is answered too, or the passes would wait for it
			// for good.
			Point->OnSpawnRefusedNative.AddWeakLambda(this, [this](ASpawnPoint*)
			{
				NumPendingSpawns = FMath::Max(0, NumPendingSpawns - 1);
			});
			Point->OnSpawnPointFinished.AddUniqueDynamic(this, &ASpawnGroup::OnSpawnPointIsDead);
			// The key is the point's class at this moment. If AICharacterClass changes later the
			// point stays filed here, while SelectPoints compares the current value.
			SpawnPointsByClass.FindOrAdd(Point->AICharacterClass).Add(Point);
			++NumSpawnPoints;
		}
	}

	if (!SpawnPointsByClass.IsEmpty())
	{
		// Only entries marked as overriding replace the points' AI settings; other points keep the
		// values they were placed with.
		for (const FSpawnActorCustomParameters& Entry : SpawnGroupParams.ActorParameters)
		{
			if (!Entry.bOverrideAIParams)
			{
				continue;
			}
			for (ASpawnPoint* Point : GetSpawnPointsOfClass(Entry.ActorType))
			{
				Point->AIParams.StartingWaypoint = Entry.StartingWaypoint;
				Point->AIParams.Stance = Entry.SensingStance;
				Point->AIParams.WaypointSystem = Entry.WaypointSystem;
				Point->AIAttitude = Entry.AIAttiude;
			}
		}
	}
	for (const auto& Pair : SpawnPointsByClass)
	{
		// Tags replace, they do not merge. The class entry's tags win, then the group's, and if
		// both are empty the point keeps its own.
		const FSpawnActorCustomParameters* Entry = FindActorParameters(Pair.Key.Get());
		for (const TWeakObjectPtr<ASpawnPoint>& Weak : Pair.Value)
		{
			ASpawnPoint* Point = Weak.Get();
			if (!Point)
			{
				continue;
			}
			if (Entry && !Entry->TagsForSpawnedActor.IsEmpty())
			{
				Point->TagsForSpawnedActor = Entry->TagsForSpawnedActor;
			}
			else if (!TagsForSpawnedActor.IsEmpty())
			{
				Point->TagsForSpawnedActor = TagsForSpawnedActor;
			}
		}
	}
}

void ASpawnGroup::BeginPlay()
{
	Super::BeginPlay();
	// If bIsSpawning is already set when play begins, the group starts by itself with the stored
	// GroupIndex.
	if (bIsSpawning)
	{
		StartSpawnPointsWithIndex(GroupIndex);
	}
}

void ASpawnGroup::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	ClearAllSpawnTimers();
	if (UWorld* World = GetWorld())
	{
		// Also catches the lifetime timer, which is not in SpawnTimerHandles and so is not touched
		// by ClearAllSpawnTimers.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::EndPlay(EndPlayReason);
}

// Gives the first entry of exactly that class, or null. The pointer leads into ActorParameters, so
// it must not be kept across a change of that array.
const FSpawnActorCustomParameters* ASpawnGroup::FindActorParameters(const UClass* Class) const
{
	return SpawnGroupParams.ActorParameters.FindByPredicate([Class](const FSpawnActorCustomParameters& Entry) { return Entry.ActorType.Get() == Class; });
}

// Looks up the filed class, and points destroyed since then are left out. A null class is an
// ordinary key here, not a wildcard as in SelectPoints.
TArray<ASpawnPoint*> ASpawnGroup::GetSpawnPointsOfClass(TSubclassOf<APawn> Class) const
{
	TArray<ASpawnPoint*> Result;
	if (const TArray<TWeakObjectPtr<ASpawnPoint>>* Points = SpawnPointsByClass.Find(Class))
	{
		for (const TWeakObjectPtr<ASpawnPoint>& Weak : *Points)
		{
			if (ASpawnPoint* Point = Weak.Get())
			{
				Result.Add(Point);
			}
		}
	}
	return Result;
}

// Both filters must pass: a null Type with Index 2 gives the points of every class whose
// SpawnGroupIndex is 2.
TArray<ASpawnPoint*> ASpawnGroup::SelectPoints(TSubclassOf<APawn> Type, int32 Index) const
{
	TArray<ASpawnPoint*> Result;
	for (const auto& Pair : SpawnPointsByClass)
	{
		for (const TWeakObjectPtr<ASpawnPoint>& Weak : Pair.Value)
		{
			ASpawnPoint* Point = Weak.Get();
			if (Point && (Index == -1 || Point->SpawnGroupIndex == Index) && (!Type.Get() || Point->AICharacterClass.Get() == Type.Get()))
			{
				Result.Add(Point);
			}
		}
	}
	return Result;
}

// Sums over every index, so the group limits apply to the whole group even when only one index is
// spawning.
void ASpawnGroup::CountPoints(int32& OutLifetime, int32& OutAlive) const
{
	OutLifetime = 0;
	OutAlive = 0;
	for (const ASpawnPoint* Point : SelectPoints(nullptr, -1))
	{
		OutLifetime += Point->SpawnedActors;
		OutAlive += Point->SpawnedPawns.Num();
	}
}

void ASpawnGroup::StartSpawningAllPoints()
{
	StartSpawnPointsWithIndex(-1);
}

void ASpawnGroup::StartSpawnPointsWithIndex(int32 Index)
{
	bIsSpawning = true;
	GroupIndex = Index;
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	// A LifeTime of zero means the group runs until it is stopped. Starting again reuses the same
	// handle, which replaces the running countdown instead of adding a second one.
	if (FMath::Abs(LifeTime) > 1e-8f)
	{
		Timers.SetTimer(LifeTimeTimerHandle, this, &ASpawnGroup::LifeTimeEnded, LifeTime, false);
	}
	if (!bUseSpawnGroupParams)
	{
		for (ASpawnPoint* Point : SelectPoints(nullptr, Index))
		{
			Point->SetActorTickEnabled(true);
			// A capacity of 0 means no limit. A point with capacity 5 that has already spawned 5
			// gets its tick but is not told to spawn.
			if (Point->IsRegistrationConsistent() && (Point->SpawnpointCapacity == 0 || Point->SpawnedActors < Point->SpawnpointCapacity))
			{
				Point->ActualTimeAfterSpawn = Point->TimeBetweenSpawns;
				Point->bStartSpawning = true;
			}
		}
		return;
	}
	if (NumSpawnPoints == 0)
	{
		return;
	}
	// A second start under a running index would add a second set of timers: twice the rate.
	ClearSpawnTimers(Index);
	FTimerHandle GroupHandle;
	// With a first delay of 2 and an interval of 5 seconds the passes come at 2, 7 and 12 seconds.
	// A negative first delay makes the timer wait one full interval instead.
	Timers.SetTimer(GroupHandle, FTimerDelegate::CreateUObject(this, &ASpawnGroup::GroupPass, Index), SpawnGroupParams.TimeBetweenSpawns, true, SpawnGroupParams.FirstSpawnDelay);
	// One index can hold several handles, the group's and one for each class with its own timing,
	// so they can all be cleared together by index.
	SpawnTimerHandles.Add(Index, GroupHandle);
	for (const FSpawnActorCustomParameters& Entry : SpawnGroupParams.ActorParameters)
	{
		if (!Entry.bUseCustomTimeSpawnParameters)
		{
			continue;
		}
		FTimerHandle ClassHandle;
		// The entry is bound by value, but ClassTimer uses only its ActorType; ClassPass looks up
		// the limits again, so changes to them apply to a running timer.
		Timers.SetTimer(ClassHandle, FTimerDelegate::CreateUObject(this, &ASpawnGroup::ClassTimer, Entry, Index), Entry.TimeBetweenSpawns, true, Entry.FirstSpawnDelay);
		SpawnTimerHandles.Add(Index, ClassHandle);
	}
}

// Serves the classes without their own timing. A pass that finds requests unanswered does nothing
// and leaves the work to the next timer call, so slow spawns do not pile up.
void ASpawnGroup::GroupPass(int32 Index)
{
	if (NumPendingSpawns != 0)
	{
		return;
	}
	int32 Lifetime = 0;
	int32 Alive = 0;
	CountPoints(Lifetime, Alive);
	const FSpawnGroupParams& Params = SpawnGroupParams;
	if ((Params.MaxEntitiesQuantityInLifetime != 0 && Lifetime >= Params.MaxEntitiesQuantityInLifetime) || (Params.MaxSpawnedEntities != 0 && Alive >= Params.MaxSpawnedEntities))
	{
		return;
	}
	// The keys are copied so that the map is not being iterated while ClassPass sets off spawn
	// callbacks.
	TArray<UClass*> Classes;
	for (const auto& Pair : SpawnPointsByClass)
	{
		Classes.Add(Pair.Key.Get());
	}
	for (UClass* Class : Classes)
	{
		const FSpawnActorCustomParameters* Entry = FindActorParameters(Class);
		// These classes are served by ClassTimer; serving them here too would spawn them at both
		// rates.
		if (Entry && Entry->bUseCustomTimeSpawnParameters)
		{
			continue;
		}
		ClassPass(Class, Lifetime, Alive, Index);
	}
}

// Does not wait for NumPendingSpawns, so a class with its own timing keeps its pace. Its requests
// still raise that counter and can hold back GroupPass.
void ASpawnGroup::ClassTimer(FSpawnActorCustomParameters Entry, int32 Index)
{
	int32 Lifetime = 0;
	int32 Alive = 0;
	CountPoints(Lifetime, Alive);
	ClassPass(Entry.ActorType.Get(), Lifetime, Alive, Index);
}

// Offers one request to each point of the class that passes the limits, the index and the
// visibility check. Lifetime and Alive are this pass's own copies of the group totals.
void ASpawnGroup::ClassPass(UClass* Class, int32 Lifetime, int32 Alive, int32 Index)
{
	const FSpawnGroupParams& Params = SpawnGroupParams;
	const TArray<ASpawnPoint*> Points = GetSpawnPointsOfClass(Class);
	const FSpawnActorCustomParameters* Entry = FindActorParameters(Class);
	for (ASpawnPoint* Point : Points)
	{
		// A limit of 0 is no limit, here and in the class entry below.
		if ((Params.MaxEntitiesQuantityInLifetime != 0 && Lifetime >= Params.MaxEntitiesQuantityInLifetime) || (Params.MaxSpawnedEntities != 0 && Alive >= Params.MaxSpawnedEntities))
		{
			continue;
		}
		if (Index != -1 && Point->SpawnGroupIndex != Index)
		{
			continue;
		}
		if (Entry)
		{
			// Summed again for each point, because a request can be answered inside
			// QueueSpawnRequest and raise these numbers during the loop.
			int32 ClassLifetime = 0;
			int32 ClassAlive = 0;
			for (const ASpawnPoint* Each : Points)
			{
				ClassLifetime += Each->SpawnedActors;
				ClassAlive += Each->SpawnedPawns.Num();
			}
			if ((Entry->MaxEntitesQuantityInLifetime != 0 && ClassLifetime >= Entry->MaxEntitesQuantityInLifetime) || (Entry->MaxSpawnedEntities != 0 && ClassAlive >= Entry->MaxSpawnedEntities))
			{
				continue;
			}
		}
		if (!Point->bCanSpawnWhenVisible && Point->IsVisibleToPlayer())
		{
			continue;
		}
		// A point holds one request at a time; asking again would raise NumPendingSpawns for a
		// request that is already counted.
		if (!Point->IsSpawnRequestPending())
		{
			// Counted before the hand-over: with no delay the manager answers inside the call.
			++NumPendingSpawns;
			if (!Point->QueueSpawnRequest())
			{
				// A request that was not taken gives its count back, or GroupPass would go on
				// waiting for it.
				--NumPendingSpawns;
			}
		}
		// The request counts as a pawn at once, so the group limits hold within the pass: with a
		// maximum of 10 and 8 alive, two points are served and the rest are skipped.
		++Alive;
		++Lifetime;
	}
}

void ASpawnGroup::StopPoint(ASpawnPoint* Point) const
{
	if (Point && Point->IsRegistrationConsistent())
	{
		Point->bStartSpawning = false;
		Point->bSpawningPaused = false;
		Point->ActualTimeAfterSpawn = 0.f;
	}
}

// Clears the timers stored under exactly this index. Those of a start with -1 are stored under -1,
// so clearing index 2 leaves them running.
void ASpawnGroup::ClearSpawnTimers(int32 Index)
{
	UWorld* World = GetWorld();
	TArray<FTimerHandle> Handles;
	SpawnTimerHandles.MultiFind(Index, Handles);
	for (FTimerHandle& Handle : Handles)
	{
		if (World && World->GetTimerManager().TimerExists(Handle))
		{
			World->GetTimerManager().ClearTimer(Handle);
		}
		// This resets only the copy that MultiFind made; the entries in the map go with the Remove
		// below.
		Handle.Invalidate();
	}
	SpawnTimerHandles.Remove(Index);
}

void ASpawnGroup::ClearAllSpawnTimers()
{
	UWorld* World = GetWorld();
	for (auto& Pair : SpawnTimerHandles)
	{
		if (World && World->GetTimerManager().TimerExists(Pair.Value))
		{
			World->GetTimerManager().ClearTimer(Pair.Value);
		}
		Pair.Value.Invalidate();
	}
	SpawnTimerHandles.Empty();
}

void ASpawnGroup::StopSpawningAllPoints()
{
	bIsSpawning = false;
	// Requests still queued answer later; the next start counts afresh.
	NumPendingSpawns = 0;
	// In this mode the points were never told to spawn by themselves, so ending the timers is
	// enough.
	if (bUseSpawnGroupParams)
	{
		ClearAllSpawnTimers();
		return;
	}
	for (ASpawnPoint* Point : SelectPoints(nullptr, -1))
	{
		StopPoint(Point);
	}
}

// The index is matched exactly: -1 means the points or timers stored under -1, not all of them.
// StopSpawningAllPoints is the call for the whole group.
void ASpawnGroup::StopSpawnPointsWithIndex(int32 Index)
{
	bIsSpawning = false;
	GroupIndex = -1;
	NumPendingSpawns = 0;
	if (bUseSpawnGroupParams)
	{
		ClearSpawnTimers(Index);
		return;
	}
	for (ASpawnPoint* Point : SelectPoints(nullptr, -1))
	{
		if (Point->SpawnGroupIndex == Index)
		{
			StopPoint(Point);
		}
	}
}

void ASpawnGroup::LifeTimeEnded()
{
	// Stops before despawning, so that no later pass refills the places the despawned pawns leave.
	StopSpawningAllPoints();
	if (bDespawnActorsAfterLifeTime)
	{
		DespawnActorsFromAllPoints();
	}
}

void ASpawnGroup::DespawnActorsFromAllPoints()
{
	for (ASpawnPoint* Point : SelectPoints(nullptr, -1))
	{
		Point->DespawnAllActors();
	}
}

void ASpawnGroup::DespawnPointsWithIndex(int32 Index)
{
	for (ASpawnPoint* Point : SelectPoints(nullptr, -1))
	{
		if (Point->SpawnGroupIndex == Index)
		{
			Point->DespawnAllActors();
		}
	}
}

// Counts calls, not distinct points: with three points the third call raises the event. The flag
// keeps it to a single broadcast for the life of the group.
void ASpawnGroup::OnSpawnPointIsDead()
{
	++NumFinishedSpawnPoints;
	if (NumFinishedSpawnPoints == NumSpawnPoints && !bAllEntitiesDiedCalled)
	{
		bAllEntitiesDiedCalled = true;
		OnAllEntitiesAreDead.Broadcast();
	}
}

void ASpawnGroup::AppendPawns(const ASpawnPoint* Point, TArray<APawn*>& Out)
{
	for (APawn* Pawn : Point->SpawnedPawns)
	{
		Out.Add(Pawn);
	}
}

TArray<APawn*> ASpawnGroup::GetSpawnedPawns() const
{
	TArray<APawn*> Result;
	for (const ASpawnPoint* Point : SelectPoints(nullptr, -1))
	{
		AppendPawns(Point, Result);
	}
	return Result;
}

TArray<APawn*> ASpawnGroup::GetSpawnedPawnsByIndex(int32 Index) const
{
	TArray<APawn*> Result;
	for (const ASpawnPoint* Point : SelectPoints(nullptr, -1))
	{
		if (Point->SpawnGroupIndex == Index)
		{
			AppendPawns(Point, Result);
		}
	}
	return Result;
}

// Takes the class as filed at the start; a null Type does not stand for all classes, unlike in the
// waypoint requests.
TArray<APawn*> ASpawnGroup::GetSpawnedPawnsByType(TSubclassOf<APawn> Type) const
{
	TArray<APawn*> Result;
	for (const ASpawnPoint* Point : GetSpawnPointsOfClass(Type))
	{
		AppendPawns(Point, Result);
	}
	return Result;
}

TArray<APawn*> ASpawnGroup::GetSpawnedPAwnsByTypeAndIndex(TSubclassOf<APawn> Type, int32 Index) const
{
	TArray<APawn*> Result;
	for (const ASpawnPoint* Point : GetSpawnPointsOfClass(Type))
	{
		if (Point->SpawnGroupIndex == Index)
		{
			AppendPawns(Point, Result);
		}
	}
	return Result;
}

int32 ASpawnGroup::GetSpawnedActorsQuantityAtMomentByIndex(int32 Index) const
{
	int32 Count = 0;
	// Here -1 counts the whole group, whereas GetSpawnedPawnsByIndex takes -1 as an exact index.
	for (const ASpawnPoint* Point : SelectPoints(nullptr, Index))
	{
		Count += Point->SpawnedPawns.Num();
	}
	return Count;
}

void ASpawnGroup::RequestWaypointForPawns(AAIWaypoint* Waypoint, bool bForced, bool bSetAsStarting) const
{
	// The shorter forms fill in null for any class and -1 for any index, so the selection and the
	// null check stay in one method.
	RequestWaypointForPawnsByTypeAndIndex(Waypoint, nullptr, -1, bForced, bSetAsStarting);
}

void ASpawnGroup::RequestWaypointForPawnsByIndex(AAIWaypoint* Waypoint, int32 Index, bool bForced, bool bSetAsStarting) const
{
	RequestWaypointForPawnsByTypeAndIndex(Waypoint, nullptr, Index, bForced, bSetAsStarting);
}

void ASpawnGroup::RequestWaypointForPawnsByType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, bool bForced, bool bSetAsStarting) const
{
	RequestWaypointForPawnsByTypeAndIndex(Waypoint, Type, -1, bForced, bSetAsStarting);
}

void ASpawnGroup::RequestWaypointForPawnsByTypeAndIndex(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, int32 Index, bool bForced, bool bSetAsStarting) const
{
	// A null waypoint is ignored, so this call cannot be used to clear an earlier request.
	if (!Waypoint)
	{
		return;
	}
	for (ASpawnPoint* Point : SelectPoints(Type, Index))
	{
		Point->RequestWaypointForAllActors(Waypoint, bForced, bSetAsStarting);
	}
}

void ASpawnGroup::RequestBackgroundWaypointForPawns(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, bool bSetAsStarting) const
{
	RequestBackgroundWaypointForPawnsByTypeAndIndex(Waypoint, nullptr, -1, bResetForegroundWaypoints, bSetAsStarting);
}

void ASpawnGroup::RequestBackgroundWaypointForPawnsByIndex(AAIWaypoint* Waypoint, int32 Index, bool bResetForegroundWaypoints, bool bSetAsStarting) const
{
	RequestBackgroundWaypointForPawnsByTypeAndIndex(Waypoint, nullptr, Index, bResetForegroundWaypoints, bSetAsStarting);
}

void ASpawnGroup::RequestBackgroundWaypointForPawnsByType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, bool bResetForegroundWaypoints, bool bSetAsStarting) const
{
	RequestBackgroundWaypointForPawnsByTypeAndIndex(Waypoint, Type, -1, bResetForegroundWaypoints, bSetAsStarting);
}

// All background requests end here, with the same selection as the foreground ones; the reset flag
// is handed to each point unchanged.
void ASpawnGroup::RequestBackgroundWaypointForPawnsByTypeAndIndex(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, int32 Index, bool bResetForegroundWaypoints, bool bSetAsStarting) const
{
	if (!Waypoint)
	{
		return;
	}
	for (ASpawnPoint* Point : SelectPoints(Type, Index))
	{
		Point->RequestBackgroundWaypointForAllActors(Waypoint, bResetForegroundWaypoints, bSetAsStarting);
	}
}

void ASpawnGroup::SetNewStartingWaypointsForAllSpawnPoints(AAIWaypoint* Waypoint) const
{
	SetNewStartingWaypointForSpawnPointsByIndexAndType(Waypoint, nullptr, -1);
}

void ASpawnGroup::SetNewStartingWaypointForSpawnPointsByIndex(AAIWaypoint* Waypoint, int32 Index) const
{
	SetNewStartingWaypointForSpawnPointsByIndexAndType(Waypoint, nullptr, Index);
}

void ASpawnGroup::SetNewStartingWaypointForSpawnPointsByType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type) const
{
	SetNewStartingWaypointForSpawnPointsByIndexAndType(Waypoint, Type, -1);
}

// Reaches the points whether or not they have spawned pawns, since SelectPoints does not look at
// SpawnedPawns.
void ASpawnGroup::SetNewStartingWaypointForSpawnPointsByIndexAndType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, int32 Index) const
{
	if (!Waypoint)
	{
		return;
	}
	for (ASpawnPoint* Point : SelectPoints(Type, Index))
	{
		Point->SetNewStartingWaypoint(Waypoint);
	}
}

void ASpawnGroup::SetNewBackgroundStartingWaypointForAllSpawnPoints(AAIWaypoint* Waypoint) const
{
	SetNewBackgroundStartingWaypointForSpawnPointsByIndexAndType(Waypoint, nullptr, -1);
}

void ASpawnGroup::SetNewBackgroundStartingWaypointForSpawnPointsByIndex(AAIWaypoint* Waypoint, int32 Index) const
{
	SetNewBackgroundStartingWaypointForSpawnPointsByIndexAndType(Waypoint, nullptr, Index);
}

void ASpawnGroup::SetNewBackgroundStartingWaypointForSpawnPointsByType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type) const
{
	SetNewBackgroundStartingWaypointForSpawnPointsByIndexAndType(Waypoint, Type, -1);
}

// The common end of the background starting waypoint calls; a null waypoint leaves every point as
// it was.
void ASpawnGroup::SetNewBackgroundStartingWaypointForSpawnPointsByIndexAndType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, int32 Index) const
{
	if (!Waypoint)
	{
		return;
	}
	for (ASpawnPoint* Point : SelectPoints(Type, Index))
	{
		Point->SetNewBackgroundStartingWaypoint(Waypoint);
	}
}

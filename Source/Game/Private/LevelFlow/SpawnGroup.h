/*
 * Splits the group's work between public calls that Blueprints make and private helpers that
 * select points, run spawn passes and keep timers. Points are selected by an index, a pawn class
 * or both, and are held weakly, so each use has to cope with a point that is gone. Spawn timers
 * are filed under an int32 key, which lets one index be stopped while the others run on. Three
 * state fields are marked for saving; the point map, the timer handles and the counters are not,
 * so they have to be built up again in each session.
 */
#pragma once

// ASpawnGroup: many spawn points as one controllable group. At start-up it adopts every spawn
// point that shares one of its actor tags, indexes them by the class they spawn and pushes
// per-class AI overrides and tags into them; then it starts, stops, despawns, counts and
// re-routes them by the points' SpawnGroupIndex, by class or by both. Point-driven, a start
// switches the points' own spawning on; group-driven (bUseSpawnGroupParams), timers run spawn
// passes over the points with the group's limits, every spawn through the spawning manager.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "LevelFlow/SpawnGroupParams.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"

#include "SpawnGroup.generated.h"

class AAIWaypoint;
class APawn;
class ASpawnPoint;

// Dynamic, so that Blueprints can bind to it; a C++ listener must be a UFUNCTION, because binding
// goes by function name.
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAllEntitiesAreDead);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAllEntitiesAreDeadWithIndex, int32, Index);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnSpawnGroupPawnSpawned, APawn*, Pawn, ASpawnPoint*, SpawnPoint, int32, Index);

UCLASS(Blueprintable)
class ASpawnGroup : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ASpawnGroup(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine calls this before BeginPlay, so whatever BeginPlay relies on has to be ready by
	// the end of it.
	void PostInitializeComponents() override;
	void BeginPlay() override;
	// Runs when the actor is destroyed, when its level is unloaded and when play ends, not just
	// after a despawn.
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void StartSpawningAllPoints();

	// -1 starts every point.
	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void StartSpawnPointsWithIndex(int32 Index);

	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void StopSpawningAllPoints();

	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void StopSpawnPointsWithIndex(int32 Index);

	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void DespawnActorsFromAllPoints();

	// Points of exactly that index (-1 is no wildcard here).
	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void DespawnPointsWithIndex(int32 Index);

	// A pure node has no execution pin and is evaluated again for each node that reads it. The
	// array is built anew per call, so a Blueprint loop should store it first.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Spawning")
	TArray<APawn*> GetSpawnedPawns() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Spawning")
	TArray<APawn*> GetSpawnedPawnsByIndex(int32 Index) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Spawning")
	TArray<APawn*> GetSpawnedPawnsByType(TSubclassOf<APawn> Type) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Spawning")
	TArray<APawn*> GetSpawnedPAwnsByTypeAndIndex(TSubclassOf<APawn> Type, int32 Index) const;

	// Living pawns of the points of Index, of all points for -1.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Spawning")
	int32 GetSpawnedActorsQuantityAtMomentByIndex(int32 Index) const;

	// Const, like the other waypoint calls: they act on pawns or points and leave the group's own
	// members as they are.
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestWaypointForPawns(AAIWaypoint* Waypoint, bool bForced, bool bSetAsStarting) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestWaypointForPawnsByIndex(AAIWaypoint* Waypoint, int32 Index, bool bForced, bool bSetAsStarting) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestWaypointForPawnsByType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, bool bForced, bool bSetAsStarting) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestWaypointForPawnsByTypeAndIndex(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, int32 Index, bool bForced, bool bSetAsStarting) const;

	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestBackgroundWaypointForPawns(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, bool bSetAsStarting) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestBackgroundWaypointForPawnsByIndex(AAIWaypoint* Waypoint, int32 Index, bool bResetForegroundWaypoints, bool bSetAsStarting) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestBackgroundWaypointForPawnsByType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, bool bResetForegroundWaypoints, bool bSetAsStarting) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestBackgroundWaypointForPawnsByTypeAndIndex(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, int32 Index, bool bResetForegroundWaypoints, bool bSetAsStarting) const;

	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewStartingWaypointsForAllSpawnPoints(AAIWaypoint* Waypoint) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewStartingWaypointForSpawnPointsByIndex(AAIWaypoint* Waypoint, int32 Index) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewStartingWaypointForSpawnPointsByType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type) const;
	// The arguments come as type, then index, the reverse of the order in the name.
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewStartingWaypointForSpawnPointsByIndexAndType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, int32 Index) const;

	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewBackgroundStartingWaypointForAllSpawnPoints(AAIWaypoint* Waypoint) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewBackgroundStartingWaypointForSpawnPointsByIndex(AAIWaypoint* Waypoint, int32 Index) const;
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewBackgroundStartingWaypointForSpawnPointsByType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type) const;
	// Type comes before index here too.
	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewBackgroundStartingWaypointForSpawnPointsByIndexAndType(AAIWaypoint* Waypoint, TSubclassOf<APawn> Type, int32 Index) const;

	// These getters hand back stored counters and do not walk the points, so they are as fresh as
	// the last update.
	int32 GetNumSpawnPoints() const { return NumSpawnPoints; }
	int32 GetNumFinishedSpawnPoints() const { return NumFinishedSpawnPoints; }
	int32 GetNumPendingSpawns() const { return NumPendingSpawns; }
	// Counts handles, not indices: two timers under index 1 and one under index 2 give 3.
	int32 GetNumSpawnTimers() const { return SpawnTimerHandles.Num(); }
	// Adopted points of Class, in adoption order (empty when none).
	TArray<ASpawnPoint*> GetSpawnPointsOfClass(TSubclassOf<APawn> Class) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bUseSpawnGroupParams = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	FSpawnGroupParams SpawnGroupParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TArray<FName> TagsForSpawnedActor;

	// When non-zero the group stops itself this long after each start.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	float LifeTime = 0.f;

	// Matters just for a group with a non-zero LifeTime.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bDespawnActorsAfterLifeTime = false;

	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FOnAllEntitiesAreDead OnAllEntitiesAreDead;

	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FOnAllEntitiesAreDeadWithIndex OnAllEntitiesAreDeadWithIndex;

	// Carries the pawn, its point and the index together, so a listener need not search the group
	// for them.
	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FOnSpawnGroupPawnSpawned OnPawnSpawned;

	// Saved, so that a loaded group still knows whether the event has been raised.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Spawning|State")
	bool bAllEntitiesDiedCalled = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Spawning|State")
	bool bIsSpawning = false;

	// The default, -1, is also the value that StartSpawnPointsWithIndex and SelectPoints take as
	// "any index".
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Spawning|State")
	int32 GroupIndex = -1;

private:
	// Must stay a UFUNCTION for a dynamic delegate to bind it. It gets no argument, so it cannot
	// tell from the call which point has died.
	UFUNCTION()
	void OnSpawnPointIsDead();

	void LifeTimeEnded();
	void GroupPass(int32 Index);
	// Entry is passed by value, so a call works on its own copy and a later edit of
	// SpawnGroupParams does not reach it.
	void ClassTimer(FSpawnActorCustomParameters Entry, int32 Index);
	// Lifetime is an int32 handed in beside Alive, not the group's float LifeTime.
	void ClassPass(UClass* Class, int32 Lifetime, int32 Alive, int32 Index);
	// The first ActorParameters entry of Class, or null.
	const FSpawnActorCustomParameters* FindActorParameters(const UClass* Class) const;
	void CountPoints(int32& OutLifetime, int32& OutAlive) const;
	void ClearSpawnTimers(int32 Index);
	void ClearAllSpawnTimers();
	void StopPoint(ASpawnPoint* Point) const;
	// Every adopted point of Index (-1 any) and Type (none any).
	TArray<ASpawnPoint*> SelectPoints(TSubclassOf<APawn> Type, int32 Index) const;
	// Static, as it needs nothing from the group. The array comes by reference, so one array can
	// gather the pawns of many points.
	static void AppendPawns(const ASpawnPoint* Point, TArray<APawn*>& Out);

	// Weak pointers do not keep points alive: resolve each and test it for null before use. Lookup
	// is by exact class, so the key of a parent class does not find the points of a child class.
	TMap<TSubclassOf<APawn>, TArray<TWeakObjectPtr<ASpawnPoint>>> SpawnPointsByClass;
	// One handle means one lifetime timer: setting a timer through it again replaces the one that
	// is running.
	FTimerHandle LifeTimeTimerHandle;
	// A multimap, because one index can own several timers. A plain Find returns just one of them,
	// so clearing an index has to go through all its entries.
	TMultiMap<int32, FTimerHandle> SpawnTimerHandles;
	// This counter and the two below are plain members without SaveGame, and start from zero with
	// each new actor.
	int32 NumSpawnPoints = 0;
	int32 NumFinishedSpawnPoints = 0;
	int32 NumPendingSpawns = 0;
};

#pragma once

// FCleanBodiesManager: the process-wide dead-body cleaner. It tracks dead pawns with per-class and
// total counts and removes bodies that are old enough and out of the player's sight: spawned bodies
// (and, when so configured, map-placed ones) are disposed of, other map-placed bodies are switched
// off and left in place. It also bounds the looted carcasses. It outlives maps, so the game state
// initialises it per map and the map-scoped reset point empties it when the map ends.

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Templates/Function.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class APawn;
class UWorld;
struct FCleanBodiesConfig;

class FCleanBodiesManager
{
public:
	// The single instance: a function-local static, safe to reach during static initialisation;
	// it joins the map-scoped reset point when it is built.
	static FCleanBodiesManager& Get();

	FCleanBodiesManager();
	FCleanBodiesManager(const FCleanBodiesManager&) = delete;
	FCleanBodiesManager& operator=(const FCleanBodiesManager&) = delete;

	// The map's settings and world (the game state, when it is created).
	void Init(const FCleanBodiesConfig& Config, UWorld* InWorld);
	// A custom or restored config; the world and bDestroyDeadPawnsPlacedOnMap stay.
	void SetCleanBodiesConfig(const FCleanBodiesConfig& Config);

	// ---- Tracked bodies (NamedBodies, counted per class in NamedBodyCounts) ----

	// A body to clean later: tracked once, counted under its class name (ignoring case).
	void AddBodyToNamedList(AActor* Body);
	// A pawn that died (the AI component, after the death): the same list.
	void TrackDeadPawn(APawn* Pawn);
	bool IsTrackedDeadPawn(const APawn* Pawn) const;
	// Queues a body for the clean-up pass: it is tracked as a dead body.
	void QueueBody(AActor* Body);

	// ---- Bodies that may only go unseen (IgnoredActors, the watched-in-view set) ----

	void AddIgnoredActor(AActor* Actor);
	bool IsIgnored(const AActor* Actor) const;

	// ---- Carcasses (Bodies: the looted carcasses, by their actor) ----

	// A new carcass; past MaxCarcasses (unless -1) it is destroyed at once with its attached actors.
	void AddBody(AActor* Carcass);
	void RemoveBody(AActor* Carcass);

	// ---- Frozen bodies (DeferredDestroyList): physics and ticking off, destroyed at reset ----

	void AddDeferredDestroy(AActor* Actor);

	// ---- Passes ----

	// Every frame: the clean-up pass, then the frozen bodies' physics.
	void Tick();
	// Every tracked body dead long enough goes whatever the limits and sight; every carcass goes.
	void CleanAllBodies();

	// End of a map: empties the lists, destroys the frozen bodies and lets go of the map's world
	// and actors, so nothing of one map reaches the next.
	void Reset();

	// The key bodies are counted under: the case-insensitive hash of the class name.
	static uint32 GetBodyKey(const AActor* Body);
	int32 GetNamedBodyCount(uint32 Key) const;

	// A body is looked at only this long after its death.
	static constexpr float MinimumTimeDead = 3.0f;
	// A body rendered within this many seconds counts as seen.
	static constexpr float RecentRenderWindow = 0.3f;

	int32 MaxCarcasses = -1;
	TMap<uint32, int32> NamedBodyCounts;
	// The tracked dead bodies, in registration order (removal swaps the last one in).
	TArray<TWeakObjectPtr<AActor>> NamedBodies;
	// The frozen bodies.
	TArray<TWeakObjectPtr<AActor>> DeferredDestroyList;
	// Bodies that may only be removed while unseen (the shockwave's victims).
	TSet<TWeakObjectPtr<AActor>> IgnoredActors;
	// Map-placed bodies switched off and left in place.
	TArray<TWeakObjectPtr<AActor>> KeptBodies;
	TWeakObjectPtr<UWorld> World;
	int32 MaxBodies = 10;
	int32 MaxBodiesInType = 3;
	bool bBlockCleanInViewport = false;
	float TimeToCleanBodyWhenNotRendered = 1.0f;
	float DistanceFromPlayerToCleanBodySquared = 9000000.0f;
	bool bDestroyDeadPawnsPlacedOnMap = false;
	// Bodies disposed of.
	int32 CleanCounter = 0;

	// Carcasses, oldest first.
	const TArray<TWeakObjectPtr<AActor>>& GetBodies() const { return Bodies; }
	int32 GetNumBodies() const { return Bodies.Num(); }

	// Runs before each disposal (the game's reports listen).
	TFunction<void(AActor*)> OnBodyCleaned;

private:
	void UpdateBodies(bool bForce);
	void EnforceBodyLimits(bool bForce);
	void CleanBody(AActor* Body, bool bForce);
	bool UntrackBodyAt(int32 Index);
	void UpdateFrozenBodies();

	double GetTime(const AActor* Body) const;
	// Dead more than MinimumTimeDead (or without a health component).
	bool IsCandidate(const AActor* Body, double Now) const;
	bool IsGuarded(const AActor* Body) const;
	// The main mesh's render time, else the actor's.
	static float GetMeshRenderTime(const AActor* Body);

	TArray<TWeakObjectPtr<AActor>> Bodies;
};

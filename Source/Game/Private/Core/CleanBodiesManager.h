#pragma once

// FCleanBodiesManager: the process-wide dead-body registry. It collects corpses and destroys them
// later so a map never holds more than its settings allow; it outlives maps, so the game state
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

	// Flags a body for deferred cleaning and counts it under its class name (ignoring case).
	void AddBodyToNamedList(AActor* Body);
	// A pawn that died: tracked once, counted under its class (the named list above).
	void TrackDeadPawn(APawn* Pawn);
	bool IsTrackedDeadPawn(const APawn* Pawn) const;
	void AddIgnoredActor(AActor* Actor);
	bool IsIgnored(const AActor* Actor) const;

	// Registration and cleaning of ordinary bodies.
	void AddBody(AActor* Body);
	void RemoveBody(AActor* Body);
	// Destroys every registered body that still exists (ignored actors are left alone).
	void CleanAllBodies();
	// Periodic pass: forgets bodies that are gone and destroys the oldest above MaxCarcasses.
	void Tick();

	// Queues an actor that is destroyed when the service is reset.
	void AddDeferredDestroy(AActor* Actor);
	// Queues a body for the clean-up pass.
	void QueueBody(AActor* Body);

	// End of a map: empties the lists, destroys the deferred actors and lets go of the map's
	// world and ignored actors, so nothing of one map reaches the next.
	void Reset();

	// The key bodies are counted under: the case-insensitive hash of the class name.
	static uint32 GetBodyKey(const AActor* Body);
	int32 GetNamedBodyCount(uint32 Key) const;

	int32 MaxCarcasses = -1;
	TMap<uint32, int32> NamedBodyCounts;
	TArray<TWeakObjectPtr<AActor>> NamedBodies;
	TArray<TWeakObjectPtr<AActor>> DeferredDestroyList;
	TSet<TWeakObjectPtr<AActor>> IgnoredActors;
	TWeakObjectPtr<UWorld> World;
	int32 MaxBodies = 10;
	int32 MaxBodiesInType = 3;
	bool bBlockCleanInViewport = false;
	float TimeToCleanBodyWhenNotRendered = 1.0f;
	float DistanceFromPlayerToCleanBodySquared = 9000000.0f;
	bool bDestroyDeadPawnsPlacedOnMap = false;
	int32 CleanCounter = 0;

	// Registered bodies, oldest first.
	const TArray<TWeakObjectPtr<AActor>>& GetBodies() const { return Bodies; }
	int32 GetNumBodies() const { return Bodies.Num(); }

	// Bodies queued by the clean-up pass, in queue order, and what runs when one is cleaned.
	const TArray<TWeakObjectPtr<AActor>>& GetPendingBodies() const { return PendingBodies; }
	TFunction<void(AActor*)> OnBodyCleaned;

private:
	// Destroys the body, running OnBodyCleaned first.
	void DestroyBody(AActor* Body);

	TArray<TWeakObjectPtr<AActor>> Bodies;
	TArray<TWeakObjectPtr<AActor>> PendingBodies;
};

#pragma once

// ASpawnPoint: a placed actor that brings AI pawns of one class into the level over time, one at a
// time, up to a capacity, and keeps the pawns it spawned until they die. Alone (no actor tags) it
// drives itself from its tick; with tags it waits to be adopted by a spawn group, which starts,
// stops and drives it. It never spawns from its tick: it queues in the spawning manager, which
// calls SpawnSinglePawn. Its pawns carry "SPChild"; living ones are re-created after a load.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/AI/AIProperties.h"
#include "GameFramework/Actor.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponentTypes.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Save/SavingActorSpawner.h"
#include "Templates/SubclassOf.h"

#include "SpawnPoint.generated.h"

class AAIWaypoint;
class AFPPCharacter;
class AMyGameStateBase;
class APawn;
class USceneComponent;
class USpawningManager;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSpawnPointFinished);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAllObjectsSpawned);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSpawnPointPawnSpawned, APawn*, Pawn, int32, SpawnGroupIndex);

class ASpawnPoint;
DECLARE_MULTICAST_DELEGATE_OneParam(FOnSpawnPointDepletedNative, ASpawnPoint*);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnSpawnedPawnDiedNative, APawn*);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnPawnSpawnedNative, ASpawnPoint*, APawn*);

UCLASS(Blueprintable)
class ASpawnPoint : public AActor, public ISaveLoadObjectInterface, public ISavingActorSpawner
{
	GENERATED_BODY()

public:
	ASpawnPoint(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostLoad() override;
	void PostActorCreated() override;
	void Serialize(FArchive& Ar) override;
	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;

	void OnAfterLoad() override;
	TArray<AActor*> GetSpawnedActorsForSaving() const override;
	void RegisterSpawnedActorsForSaving(AMyGameStateBase* GameStateBase) override;

	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void StartSpawning();

	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void StopSpawning();

	// Every living pawn leaves the level at once; then spawning stops.
	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void DespawnAllActors();

	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void SetAICharacterClass(TSubclassOf<APawn> Class);

	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewStartingWaypoint(AAIWaypoint* Waypoint);

	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void SetNewBackgroundStartingWaypoint(AAIWaypoint* Waypoint);

	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestWaypointForAllActors(AAIWaypoint* Waypoint, bool bForced, bool bSetAsStarting);

	UFUNCTION(BlueprintCallable, Category = "Spawning|Waypoints")
	void RequestBackgroundWaypointForAllActors(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, bool bSetAsStarting);

	// Served by the spawning manager: one pawn now, with all its bookkeeping.
	void SpawnSinglePawn();
	// Hands the point to the spawning manager unless its request already waits there; true when
	// it was queued now.
	bool QueueSpawnRequest();
	// Within the player camera's view angle and not hidden behind anything.
	bool IsVisibleToPlayer();
	// A pawn of the class, set up; the zero location and rotation stand for the point's own.
	APawn* SpawnPawnAt(FVector Location, FRotator Rotation);

	// A group adopted the point.
	void SetAddedToGroup(bool bAdded) { bAddedToGroup = bAdded; }
	bool IsAddedToGroup() const { return bAddedToGroup; }
	bool BelongsToGroup() const { return bBelongsToGroup; }
	// The point's tags and its adoption agree: starts and stops act only then.
	bool IsRegistrationConsistent() const { return bBelongsToGroup == bAddedToGroup; }
	bool IsSpawnRequestPending() const { return bSpawnRequestPending; }
	float GetSpawnHeightOffset() const { return SpawnHeightOffset; }

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Spawning")
	TObjectPtr<USceneComponent> Root;

	// As many spawned pawns died as the capacity.
	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FOnSpawnPointFinished OnSpawnPointFinished;

	// The lifetime spawn count reached the capacity.
	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FOnAllObjectsSpawned OnAllObjectsSpawned;

	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FOnSpawnPointPawnSpawned OnPawnSpawned;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TSubclassOf<APawn> AICharacterClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EAIAttitude AIAttitude = EAIAttitude::DEFAULT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EPriority PriorityAsTarget = EPriority::NEUTRAL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	FAIProperties AIParams;

	// AIParams come from the spawned class; only the starting waypoint, stance and waypoint
	// system come from the point.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	bool bUseNewAIParams = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	TObjectPtr<AAIWaypoint> StartingWaypont;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EStance SensingStance = EStance::WATCHFUL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EWaypointSystem WaypointSystem = EWaypointSystem::RANDOM;

	// Editor preview only.
	UPROPERTY(VisibleAnywhere, Instanced, Category = "Spawning")
	TObjectPtr<APawn> Template;

	// Lifetime number of pawns; 0 is unlimited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	int32 SpawnpointCapacity = 5;

	// Pawns of this point alive at once; 0 is unlimited.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	int32 MaxSpawnedActorsOnLevel = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	float TimeBetweenSpawns = 15.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TArray<FName> TagsForSpawnedActor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bDisableLoot = false;

	// The next pawn only when none of this point lives.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bSpawnAfterDeath = false;

	// A death restarts the interval (only with bSpawnAfterDeath).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bWaitTimeAfterDeath = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bDontSpawnWhenCollide = false;

	// How a spawn group addresses the point.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	int32 SpawnGroupIndex = -1;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Spawning")
	int32 DeadSpawnedPawns = 0;

	// Alive now.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Spawning")
	TArray<TObjectPtr<APawn>> SpawnedPawns;

	UPROPERTY(EditAnywhere, Category = "Spawning|Activation")
	EActivationPolicy ActivationPolicy = EActivationPolicy::OnlyManualActivation;

	UPROPERTY(EditAnywhere, Category = "Spawning|Activation")
	FActivationOptimizationParams OptimizationParams;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Visibility")
	bool bCanSpawnWhenVisible = false;

	// Wait after a spawn refused because the point was seen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Visibility")
	float TimeBetweenVisibilityChecks = 0.f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Spawning|State")
	bool bStartSpawning = false;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Spawning|State")
	bool bSpawningPaused = false;

	// Seconds since the last spawn.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Spawning|State")
	float ActualTimeAfterSpawn = 0.f;

	// Lifetime number of pawns spawned.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Spawning|State")
	int32 SpawnedActors = 0;

	UPROPERTY(SaveGame)
	TObjectPtr<AAIWaypoint> SavedStartingWaypoint;

	UPROPERTY(SaveGame)
	EWaypointSystem SavedWaypointSystem = EWaypointSystem::EMPTY;

	FOnSpawnPointDepletedNative OnSpawnPointDepleted;
	FOnSpawnedPawnDiedNative OnSpawnedPawnDied;
	FOnPawnSpawnedNative OnPawnSpawnedNative;
	// A served request gave no pawn (refused by the engine, or no class).
	FOnSpawnPointDepletedNative OnSpawnRefusedNative;

private:
	UFUNCTION()
	void OnPawnDead(APawn* Pawn);

	void UpdateSpawnHeightOffset();
	// Pawn, its components, its controller and the controller's components go into saves under
	// ids built from this point's and Index.
	void RegisterPawnForSaving(APawn* Pawn, int32 Index, AMyGameStateBase* GameStateBase);

	UPROPERTY(Transient)
	TObjectPtr<USpawningManager> SpawningManager;

	UPROPERTY(Transient)
	TObjectPtr<AFPPCharacter> CachedPlayerCharacter;

	float VisibilityCheckTimeLeft = 0.f;
	bool bAddedToGroup = false;
	bool bBelongsToGroup = false;
	float SpawnHeightOffset = 0.f;
	bool bSpawnRequestPending = false;
};

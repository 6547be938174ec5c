#pragma once

// USpawnPointComponent: turns its owner into a spawn point for one AI pawn. It never spawns or
// despawns inside a request: requests queue in the game state's spawning manager, which calls the
// component back one step at a time. The component sets the pawn up (waypoints, attitude, stance,
// target priority, loot, activation), keeps the transform of its last despawn for the next spawn
// and remembers a pawn that was dead at its despawn, which blocks further spawns.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponentTypes.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SpawnPointComponent.generated.h"

class AAIWaypoint;
class AActor;
class APawn;
class ATriggerBox;
class UMaterialInterface;
class USpawningManager;
class USpawnPointComponent;

UENUM(BlueprintType)
enum class ESpawnerMode : uint8
{
	MANUAL = 0,
	TRIGGER = 1,
	AUTO = 2,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(SpawnAction, USpawnPointComponent*, SpawnPointComponent, AActor*, Actor);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(StateCompleted, USpawnPointComponent*, SpawnPointComponent);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class USpawnPointComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	USpawnPointComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Spawning virtuals (the group and crowd spawners override them) ----

	// A pawn of the spawner's class at Location and Rotation, set up; null when refused.
	virtual AActor* SpawnActorAtTransform(const FVector& Location, const FRotator& Rotation);
	virtual void SetupSpawnedActor(AActor* Actor);
	// Queues a spawn in the spawning manager when CanSpawn.
	UFUNCTION(BlueprintCallable, Category = "Spawning")
	virtual void SpawnRequest();
	virtual bool HasSpawnedActor() const { return SpawnedActor.IsValid(); }
	// Called by the spawning manager: 0 a pawn was spawned, 1 the request is finished, 2 no world.
	virtual uint8 ExecuteSpawnStep();
	// Called by the spawning manager: true when a pawn was despawned.
	virtual bool ExecuteDespawnStep();
	virtual bool CanSpawn() const;

	UFUNCTION(BlueprintCallable, Category = "Spawning")
	void DespawnRequest();

	// An actor of the spawn class at the owner's transform, now, outside the manager's queue
	// (level scripts and tests that need the actor in the same frame); it carries "SPChild".
	UFUNCTION(BlueprintCallable, Category = "Spawning")
	AActor* SpawnActor();

	// The pawn spawned here and not despawned since.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Spawning")
	AActor* GetLastSpawnedActor() const { return SpawnedActor.Get(); }

	bool IsDestroyed() const { return bDestroyed; }
	bool IsSpawnRequestPending() const { return bSpawnRequestPending; }
	bool IsDespawnRequestPending() const { return bDespawnRequestPending; }
	const FVector& GetDespawnLocation() const { return DespawnLocation; }
	const FRotator& GetDespawnRotation() const { return DespawnRotation; }

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Saved flags are back: a pawn that died before the save may be forgotten, and a pawn that
	// was spawned is spawned anew.
	void OnAfterLoad() override;

	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	SpawnAction OnActorSpawned;

	// Before the pawn is destroyed.
	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	SpawnAction OnActorDespawned;

	// The spawned pawn died.
	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	SpawnAction OnSpawnedActorDestroyed;

	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	StateCompleted OnSpawnCompleted;

	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	StateCompleted OnDespawnCompleted;

	// What is spawned; a class that is not a pawn class counts as none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TSubclassOf<APawn> SpawnActorClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EWaypointSystem WaypointSystem = EWaypointSystem::RANDOM;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	TObjectPtr<AAIWaypoint> StartingWaypont;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EStance SensingStance = EStance::WATCHFUL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EAIAttitude AIAttitude = EAIAttitude::RELAX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|AI")
	EPriority PriorityAsTarget = EPriority::HIGH;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bDisableLoot = false;

	// A spawn that would collide is refused instead of pushed through.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bDontSpawnWhenCollide = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	ESpawnerMode SpawnMode = ESpawnerMode::MANUAL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	ESpawnerMode DespawnMode = ESpawnerMode::MANUAL;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TObjectPtr<ATriggerBox> SpawnTriggerVolume;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TObjectPtr<ATriggerBox> DespawnTriggerVolume;

	// For blueprints.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	float SpawnBlockAfterDespawn = 5.f;

	UPROPERTY(EditAnywhere, Category = "Spawning|Activation")
	EActivationPolicy ActivationPolicy = EActivationPolicy::OnlyManualActivation;

	UPROPERTY(EditAnywhere, Category = "Spawning|Activation")
	FActivationOptimizationParams OptimizationParams;

	// For blueprints.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TObjectPtr<UMaterialInterface> ErrorMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Save")
	bool bSpawnAfterLoad = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning|Save")
	bool bShouldSpawnIfDestroyedBeforeSave = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	bool bSpawnAtDespawnTransform = true;

	UPROPERTY(SaveGame)
	bool bSpawned = false;

	// The last pawn was dead when it was despawned.
	UPROPERTY(SaveGame)
	bool bDestroyed = false;

protected:
	// Broadcasts the pawn's force-destroyed, records whether it was dead, hands back its
	// transform, announces the despawn and destroys the pawn (and what hangs on it) when alive.
	void DespawnActor(AActor* Actor, FVector& OutLocation, FRotator& OutRotation);
	// The spawn class when it is a pawn class.
	UClass* GetPawnClass(const TSubclassOf<APawn>& Class) const;
	// Queues a despawn unless a request is pending.
	void QueueDespawn();

	UFUNCTION()
	void SpawnTriggerOverlap(AActor* OverlappedActor, AActor* OtherActor);
	UFUNCTION()
	void DespawnTriggerOverlap(AActor* OverlappedActor, AActor* OtherActor);
	UFUNCTION()
	void OnPawnDeath(APawn* Pawn);

	bool bSpawnRequestPending = false;
	bool bDespawnRequestPending = false;

	UPROPERTY(Transient)
	TObjectPtr<USpawningManager> SpawningManager;

	// Not owned: the level holds the pawn.
	TWeakObjectPtr<AActor> SpawnedActor;

	FVector DespawnLocation = FVector::ZeroVector;
	FRotator DespawnRotation = FRotator::ZeroRotator;

public:
	// The tag of every actor a spawn point made.
	static const FName SpawnedChildTag;
};

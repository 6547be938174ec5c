#pragma once

// UGameplayComponent: an actor's gameplay identity: whether AI sees and targets it, its shown
// name, its threat bands, factor and priority as a target, and its life as the level sees it:
// spawned and despawned (switched on and off through the activation component), death, forced
// destruction and detection.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "AI/DeactivationReason.h"
#include "Engine/DataTable.h"
#include "Internationalization/Text.h"
#include "LevelFlow/GameplayComponentTypes.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Weapons/OwnerComponentCache.h"

#include "GameplayComponent.generated.h"

class APawn;
class UGameplayActivationComponent;
class UHealthComponent;
class UObjectOnMapComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnDeactivateDelegate, APawn*, Pawn, EDeactivationReason, DeactivationReason);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnForceDestroyedDelegate, APawn*, Pawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSpawnedOwnerDelegate, APawn*, Pawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDespawnedOwnerDelegate, APawn*, Pawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDetectedDelegate, AActor*, Detector);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UGameplayComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UGameplayComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void BeginPlay() override;

	// Fires OnDeactivate with why the pawn leaves play.
	UFUNCTION(BlueprintCallable, Category = "Gameplay")
	void BroadcastOnDeactivate(APawn* Pawn, EDeactivationReason DeactivationReason);

	// ---- Spawning and despawning: switching on and off, the actor stays ----

	UFUNCTION(BlueprintCallable, Category = "Gameplay")
	void SpawnOwner(bool bInstant);
	// An immediate manual switch-off.
	UFUNCTION(BlueprintCallable, Category = "Gameplay")
	void DespawnOwner();
	UFUNCTION(BlueprintCallable, Category = "Gameplay")
	void RequestDespawnOwner();
	// True without an activation component.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Gameplay")
	bool IsSpawned() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Gameplay")
	bool GetSpawnableOwner() const { return bSpawnableOwner; }

	// ---- Handlers this component binds itself ----

	UFUNCTION()
	void OnActivatedOwner(AActor* Actor);
	UFUNCTION()
	void OnDeactivatedOwner(AActor* Actor);
	UFUNCTION()
	void OnDeath(APawn* Pawn);
	UFUNCTION()
	void OnSpawnMapComponentActivation(APawn* Pawn);
	UFUNCTION()
	void OnDespawnMapComponentDeactivation(APawn* Pawn);

	// The actor's display name, also the radio speaker name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	FText OwnerDisplayedName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	FText ThreatLevel;

	UPROPERTY(EditAnywhere, Category = "Gameplay")
	FName CharacterRowName;

	UPROPERTY(EditAnywhere, Category = "Gameplay")
	FDataTableRowHandle CharacterRowHandle;

	UPROPERTY(EditAnywhere, Category = "Gameplay")
	bool bUpdateTextOnNPC = true;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "Gameplay")
	FOnDeactivateDelegate OnDeactivate;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "Gameplay")
	FOnSpawnedOwnerDelegate OnSpawnedOwner;

	UPROPERTY(BlueprintAssignable, BlueprintCallable, Category = "Gameplay")
	FOnDespawnedOwnerDelegate OnDespawnedOwner;

	// An AI perceived the owner (the player listens to learn of its detectors).
	UPROPERTY(BlueprintAssignable, Category = "Gameplay")
	FOnDetectedDelegate OnDetected;

	// The owner's map icon; null without one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Gameplay")
	UObjectOnMapComponent* GetCharacterOnMapComponent() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	bool bVisibleForAI = true;

	// The owner may be sensed by the AI: visible for it, switched on and alive. Pawns answer their
	// close-source query with it.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Gameplay")
	bool ComputeVisibleForAI() const;

	// The AI sight test pawns forward here: while the owner may be sensed, the observer (a pawn,
	// passed as IgnoreActor) asks its controller for a line of sight to the owner; one check is
	// counted. OutSeenLocation is left as it is.
	bool CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
		const AActor* IgnoreActor = nullptr) const;

	UPROPERTY(BlueprintReadOnly, Category = "Gameplay")
	bool bCanBeTargetForEnemy = true;

	UPROPERTY(BlueprintReadOnly, Category = "Gameplay")
	bool bTeleported = false;

	// Managed by a spawner.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Gameplay")
	bool bSpawnableOwner = false;

	// 0 while an AI is fainted or ragdolled.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	float ThreatMultiplier = 1.f;

	// By increasing MaxDistance; beyond the last band the owner is no threat.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	TArray<FThreatLevel> ThreatLevels = {FThreatLevel(1000.f, 10.f), FThreatLevel(2000.f, 5.f)};

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	EPriority PriorityAsTarget = EPriority::LOW;

public:
	// The body is being removed by force (the dead-body cleaner, for one).
	UPROPERTY(BlueprintAssignable, Category = "Gameplay")
	FOnForceDestroyedDelegate OnForceDestroyed;

	// The owner may be destroyed by force (else a body is frozen instead).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	bool bAllowForceDestruction = true;

	// Run before the owner is destroyed by force: announced with the owner (when it is a pawn), and
	// the AI no longer sees it.
	UFUNCTION(BlueprintCallable, Category = "Gameplay")
	void BroadcastForceDestroyed();

	// The owner's activation component, taken at begin-play.
	UPROPERTY(Transient)
	TObjectPtr<UGameplayActivationComponent> ActivationComponent;

private:
	// The AI asks ComputeVisibleForAI for every listener near the owner, several times a second.
	TOwnerComponentCache<UGameplayActivationComponent> ActivationCache;
	TOwnerComponentCache<UHealthComponent> HealthCache;
};

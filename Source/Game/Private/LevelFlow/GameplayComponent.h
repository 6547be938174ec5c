#pragma once

// UGameplayComponent: an actor's gameplay identity: whether AI sees and targets it, its shown
// name, its threat bands, factor and priority as a target, and the notification that it has been
// taken out of play.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Internationalization/Text.h"
#include "LevelFlow/GameplayComponentTypes.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Weapons/OwnerComponentCache.h"

#include "GameplayComponent.generated.h"

class APawn;
class UGameplayActivationComponent;
class UHealthComponent;
class UObjectOnMapComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnGameplayComponentDeactivate, APawn*, Pawn, bool, bPermanent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameplayComponentDetected, APawn*, Detector);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameplayComponentForceDestroyed, APawn*, Pawn);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UGameplayComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UGameplayComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Fires OnDeactivate; a ragdoll passes false (the pawn comes back).
	UFUNCTION(BlueprintCallable, Category = "Gameplay")
	void BroadcastOnDeactivate(APawn* Pawn, bool bPermanent);

	UPROPERTY(BlueprintAssignable, Category = "Gameplay")
	FOnGameplayComponentDeactivate OnDeactivate;

	// An AI perceived the owner (the player listens to learn of its detectors).
	UPROPERTY(BlueprintAssignable, Category = "Gameplay")
	FOnGameplayComponentDetected OnDetected;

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

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	bool bCanBeTargetForEnemy = true;

	// The actor's display name, also the radio speaker name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	FText OwnerDisplayedName;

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
	FOnGameplayComponentForceDestroyed OnForceDestroyed;

	// The owner may be destroyed by force (else a body is frozen instead).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	bool bAllowForceDestruction = true;

	// Run before the owner is destroyed by force: announced with the owner (when it is a pawn), and
	// the AI no longer sees it.
	UFUNCTION(BlueprintCallable, Category = "Gameplay")
	void BroadcastForceDestroyed();

private:
	// The AI asks ComputeVisibleForAI for every listener near the owner, several times a second.
	TOwnerComponentCache<UGameplayActivationComponent> ActivationCache;
	TOwnerComponentCache<UHealthComponent> HealthCache;
};

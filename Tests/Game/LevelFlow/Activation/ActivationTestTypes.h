#pragma once

// The activation suite's actors: a character with a primitive of each collision kind, a skeletal
// mesh with an anim blueprint, a component left inactive and a movement component, switched by
// its activation component; an anim class for the mesh; and a listener of the switch events.

#include "CoreMinimal.h"
#include "AI/DeactivationReason.h"
#include "Animation/AnimInstance.h"
#include "GameFramework/Character.h"
#include "UObject/Object.h"

#include "ActivationTestTypes.generated.h"

class UBoxComponent;
class UGameplayActivationComponent;
class UGameplayComponent;
class UHealthComponent;
class UObjectOnMapComponent;
class USceneComponent;

UCLASS()
class UActivationTestAnim : public UAnimInstance
{
	GENERATED_BODY()
};

UCLASS()
class AActivationTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AActivationTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Collision on a "Custom" profile (query only).
	UPROPERTY()
	TObjectPtr<UBoxComponent> CustomBox;
	// Collision by the named "OverlapAll" profile, with overlap events.
	UPROPERTY()
	TObjectPtr<UBoxComponent> NamedBox;
	// Left inactive and hidden by the designer.
	UPROPERTY()
	TObjectPtr<USceneComponent> Dormant;
	UPROPERTY()
	TObjectPtr<UGameplayActivationComponent> Activation;
	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;
	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
	UPROPERTY()
	TObjectPtr<UObjectOnMapComponent> MapIcon;
};

UCLASS()
class UActivationTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnActivated(AActor* Actor);
	UFUNCTION()
	void OnDeactivated(AActor* Actor);
	UFUNCTION()
	void OnSpawned(APawn* Pawn);
	UFUNCTION()
	void OnDespawned(APawn* Pawn);
	UFUNCTION()
	void OnDeactivate(APawn* Pawn, EDeactivationReason Reason);

	// "activated <name>", "deactivated <name>", ...
	TArray<FString> Heard;
	// Runs inside OnActivated, after the record.
	TFunction<void(AActor*)> WhenActivated;
	// Whether the map icon was still on when OnDeactivate came.
	bool bIconOnAtDeactivate = false;
	UObjectOnMapComponent* WatchedIcon = nullptr;
};

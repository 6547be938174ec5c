#pragma once

// AFloatingPawn: the body of the flying machines (the drones, the flying heavy machine). Not a
// character: around a collision capsule, a skeletal mesh and the game's flying movement it carries
// the same gameplay shell as the AI characters (activation, AI component, loot, map icon, 3-D
// marker, player detection, smooth movement) and a larger trigger capsule for overlaps.

#include "CoreMinimal.h"
#include "AI/Perception/AICloseSourceInterface.h"
#include "Characters/NonPlayerPawnInterface.h"
#include "GameFramework/Pawn.h"
#include "GenericTeamAgentInterface.h"
#include "HUD/CursorColorInfluencer.h"
#include "HUD/Markers/Marker3DInterface.h"
#include "Perception/AISightTargetInterface.h"

#include "FloatingPawn.generated.h"

class UAIComponent;
class UCameraComponent;
class UCapsuleComponent;
class UGameplayActivationComponent;
class UGameplayComponent;
class ULootInteractiveComponent;
class UMarker3DComponent;
class UMyFloatingPawnMovement;
class UObjectOnMapComponent;
class UPawnMovementComponent;
class UPlayerControlComponent;
class UPlayerDetectionComponent;
class USkeletalMeshComponent;
class USmoothMovementComponent;

UCLASS(Blueprintable)
class AFloatingPawn : public APawn, public IGenericTeamAgentInterface, public IAISightTargetInterface, public IAICloseSourceInterface,
	public IMarker3DInterface, public INonPlayerPawnInterface, public ICursorColorInfluencer
{
	GENERATED_BODY()

public:
	AFloatingPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sizes the trigger capsule from its settings (-1: from the collision capsule) and turns it.
	void PostInitializeComponents() override;
	UPawnMovementComponent* GetMovementComponent() const override;
	// The root's world rotation.
	FRotator GetViewRotation() const override;

	// The AI component's team.
	FGenericTeamId GetGenericTeamId() const override;

	bool CanBeSeenFrom(const FVector& ObserverLocation, FVector& OutSeenLocation, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
		const AActor* IgnoreActor = nullptr, const bool* bWasVisible = nullptr, int32* UserData = nullptr) const override;
	using IAISightTargetInterface::CanBeSeenFrom;
	bool CanBeSensedAsClose(const FVector& ListenerLocation) const override;

	UMarker3DComponent* GetMarker3DComponent() const override { return Marker3DComponent; }
	UObjectOnMapComponent* GetCharacterOnMapComponent() const override { return CharacterOnMapComponent; }

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	UMyFloatingPawnMovement* GetFloatingMovement() const { return MovementComponent; }

	// ---- Components, in their order ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UAIComponent> AIComponent;

	// The overlap capsule round the collision capsule.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UCapsuleComponent> TriggerOverlapResponse;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<ULootInteractiveComponent> LootComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UMarker3DComponent> Marker3DComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UPlayerDetectionComponent> PlayerDetectionComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UGameplayComponent> GameplayComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UObjectOnMapComponent> CharacterOnMapComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<USmoothMovementComponent> SmoothMovementComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UGameplayActivationComponent> GameplayActivationComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<USkeletalMeshComponent> Mesh;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UCapsuleComponent> CapsuleComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UMyFloatingPawnMovement> MovementComponent;

	// Made only when a player drives the pawn.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UPlayerControlComponent> PlayerControlComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "FloatingPawn")
	TObjectPtr<UCameraComponent> CameraComponent;

	// ---- Trigger capsule ----

	// -1: the collision capsule's scaled half height.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FloatingPawn|Trigger")
	float TriggerCapsuleHalfHeight = -1.f;

	// -1: the collision capsule's radius scaled by the smaller of its X and Y scales.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FloatingPawn|Trigger")
	float TriggerCapsuleRadius = -1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FloatingPawn|Trigger")
	FRotator TriggerCapsuleRotation = FRotator::ZeroRotator;
};

#pragma once

// UMovementComponent: moves the scene component it updates (by default the owner's root) and
// keeps its velocity. Subclasses decide how the velocity changes.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"

#include "MovementComponent.generated.h"

class UPrimitiveComponent;
class USceneComponent;
struct FHitResult;

DECLARE_LOG_CATEGORY_EXTERN(LogMovement, Log, All);

UCLASS(Abstract)
class UMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void OnRegister() override;
	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- Updated component ----

	// What this component moves.
	UPROPERTY(BlueprintReadOnly, Transient, Category = "MovementComponent")
	TObjectPtr<USceneComponent> UpdatedComponent;

	// The updated component when it is a primitive.
	UPROPERTY(BlueprintReadOnly, Transient, Category = "MovementComponent")
	TObjectPtr<UPrimitiveComponent> UpdatedPrimitive;

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);

	// The owner's root becomes the updated component when none was set.
	UPROPERTY(EditDefaultsOnly, Category = "MovementComponent")
	uint8 bAutoRegisterUpdatedComponent : 1;

	// Ticking follows whether there is something to move.
	UPROPERTY(EditDefaultsOnly, Category = "MovementComponent")
	uint8 bAutoUpdateTickRegistration : 1;

	// ---- Velocity ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Velocity")
	FVector Velocity = FVector::ZeroVector;

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetMaxSpeed() const { return 0.f; }
	// Velocity.Size() / GetMaxSpeed(), 0 without a max speed.
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	float GetMaxSpeedModifier() const { return 1.f; }
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void StopMovementImmediately();
	// Tells the updated component how fast it moves.
	virtual void UpdateComponentVelocity();
	// The world's gravity.
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetGravityZ() const;

	// ---- Moving ----

	// Moves the updated component by Delta and turns it to NewRotation. There is no collision
	// world yet, so nothing blocks: OutHit (when given) is cleared and true is returned.
	virtual bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit, ETeleportType Teleport = ETeleportType::None);
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult& OutHit, ETeleportType Teleport = ETeleportType::None);

	// ---- Plane constraint ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlanarMovement")
	uint8 bConstrainToPlane : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlanarMovement")
	uint8 bSnapToPlaneAtStart : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlanarMovement")
	FVector PlaneConstraintNormal = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PlanarMovement")
	FVector PlaneConstraintOrigin = FVector::ZeroVector;

	UFUNCTION(BlueprintCallable, Category = "Components|Movement|Planar")
	virtual void SetPlaneConstraintNormal(FVector PlaneNormal);
	UFUNCTION(BlueprintCallable, Category = "Components|Movement|Planar")
	virtual void SetPlaneConstraintEnabled(bool bEnabled);
	// The vector without its component along the plane normal (unchanged without a constraint).
	UFUNCTION(BlueprintCallable, Category = "Components|Movement|Planar")
	virtual FVector ConstrainDirectionToPlane(FVector Direction) const;
	UFUNCTION(BlueprintCallable, Category = "Components|Movement|Planar")
	virtual FVector ConstrainLocationToPlane(FVector Location) const;
	UFUNCTION(BlueprintCallable, Category = "Components|Movement|Planar")
	virtual FVector ConstrainNormalToPlane(FVector Normal) const;

	// ---- Movement state ----

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual bool IsCrouching() const { return false; }
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual bool IsFalling() const { return false; }
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual bool IsMovingOnGround() const { return false; }
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual bool IsSwimming() const { return false; }
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual bool IsFlying() const { return false; }

protected:
	// True when there is something to move (registered, with an updated component).
	bool ShouldSkipUpdate(float DeltaTime) const;
	void UpdateTickRegistration();
};

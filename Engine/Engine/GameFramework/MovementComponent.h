#pragma once

// UMovementComponent: moves the scene component it updates (by default the owner's root) and
// keeps its velocity. Moves sweep through the collision world; the shared helpers here push out
// of penetrations and slide along what blocks. Subclasses decide how the velocity changes.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"

#include "MovementComponent.generated.h"

class UPrimitiveComponent;
class USceneComponent;
struct FCollisionShape;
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

	// Skip updates while the updated component is not rendered. The headless game renders no
	// scene, so every component counts as rendered and the setting changes nothing here.
	UPROPERTY(EditDefaultsOnly, Category = "MovementComponent")
	uint8 bUpdateOnlyIfRendered : 1;

	// ---- Velocity ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Velocity")
	FVector Velocity = FVector::ZeroVector;

	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetMaxSpeed() const { return 0.f; }
	// A multiplier subclasses may apply to their max speed (1 here).
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetMaxSpeedModifier() const { return 1.f; }
	// True when the velocity is longer than MaxSpeed (with a 1% tolerance).
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual bool IsExceedingMaxSpeed(float MaxSpeed) const;
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual void StopMovementImmediately();
	// Tells the updated component how fast it moves. Defined here, like the plane constraint of
	// directions below: every move calls them, and calls that resolve to these can be inlined.
	virtual void UpdateComponentVelocity()
	{
		if (UpdatedComponent)
		{
			UpdatedComponent->ComponentVelocity = Velocity;
		}
	}
	// The world's gravity.
	UFUNCTION(BlueprintCallable, Category = "Components|Movement")
	virtual float GetGravityZ() const;

	// ---- Moving ----

	// Moves the updated component by Delta and turns it to NewRotation, sweeping when asked:
	// a blocking hit stops the move there and fills OutHit. False when nothing could be moved.
	bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
	// The move, and when it starts inside something, a push out of it and a second try.
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit, ETeleportType Teleport = ETeleportType::None);
	bool SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult& OutHit, ETeleportType Teleport = ETeleportType::None);

	// Moves the rest of Delta (the part after Time) along the surface of the hit; returns the
	// fraction of Delta actually moved.
	virtual float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit, bool bHandleImpact = false);
	// Delta * (1 - Time) projected onto the hit plane.
	virtual FVector ComputeSlideVector(const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& Hit) const;
	// A slide that hit a second wall: follow the crease between the two, or stop in a corner.
	virtual void TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const;
	// Something blocked the move (subclasses push it or react).
	virtual void HandleImpact(const FHitResult& Hit, float TimeSlice = 0.f, const FVector& MoveDelta = FVector::ZeroVector);

	// How far to move to leave the penetration described by Hit.
	virtual FVector GetPenetrationAdjustment(const FHitResult& Hit) const;
	// Pushes the updated component out of a penetration; true when it ended up free.
	virtual bool ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation);

	// Flags given to every move of the updated component.
	EMoveComponentFlags MoveComponentFlags = MOVECOMP_NoFlags;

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
	virtual FVector ConstrainDirectionToPlane(FVector Direction) const
	{
		if (bConstrainToPlane && !PlaneConstraintNormal.IsNearlyZero())
		{
			return FVector::VectorPlaneProject(Direction, PlaneConstraintNormal);
		}
		return Direction;
	}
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

	// ---- Outside pushes ----

	// A radial push (an explosion) on what this component moves; the base ignores it, movement
	// that keeps its own velocity takes it.
	virtual void AddRadialImpulse(const FVector& /*Origin*/, float /*Radius*/, float /*Strength*/, ERadialImpulseFalloff /*Falloff*/, bool /*bVelChange*/) {}

protected:
	// The move itself, for subclasses that change how every move is made.
	virtual bool MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
	virtual bool ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation);
	// Shape and query settings of the updated primitive, for the overlap test of a push-out.
	bool OverlapTest(const FVector& Location, const FQuat& RotationQuat, const ECollisionChannel CollisionChannel, const FCollisionShape& CollisionShape, const AActor* IgnoreActor) const;

	// True when there is something to move (registered, with an updated component).
	bool ShouldSkipUpdate(float DeltaTime) const;
	void UpdateTickRegistration();

};

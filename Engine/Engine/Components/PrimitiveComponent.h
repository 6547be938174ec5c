#pragma once

// UPrimitiveComponent: a scene component with collision settings, overlaps and hit events, and
// the physics and rendering switches gameplay code sets. The collision world that detects
// overlaps and hits comes later; it reports them through BeginComponentOverlap,
// EndComponentOverlap and DispatchBlockingHit, which fire the component and actor events.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapInfo.h"
#include "PhysicsEngine/BodyInstance.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptDelegates.h"

#include "PrimitiveComponent.generated.h"

class AActor;
class AController;
class UPrimitiveComponent;
struct FDamageEvent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent*, HitComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, FVector, NormalImpulse, const FHitResult&, Hit);

// How a radial impulse or force falls off with distance.
UENUM()
enum ERadialImpulseFalloff
{
	RIF_Constant,
	RIF_Linear,
	RIF_MAX,
};

// One impulse or force applied to a primitive, kept until the physics step takes it.
struct FPrimitivePhysicsRequest
{
	enum class EKind : uint8
	{
		Impulse,
		ImpulseAtLocation,
		RadialImpulse,
		Force,
		ForceAtLocation,
		Torque,
	};

	EKind Kind = EKind::Impulse;
	FVector Vector = FVector::ZeroVector;
	FVector Location = FVector::ZeroVector;
	float Radius = 0.0f;
	float Strength = 0.0f;
	FName BoneName;
	bool bVelChange = false;
};

UCLASS(Abstract)
class UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Collision settings ----

	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	// NoCollision while the owner has collision switched off.
	ECollisionEnabled::Type GetCollisionEnabled() const;
	bool IsCollisionEnabled() const { return GetCollisionEnabled() != ECollisionEnabled::NoCollision; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(GetCollisionEnabled()); }
	bool IsPhysicsCollisionEnabled() const { return CollisionEnabledHasPhysics(GetCollisionEnabled()); }
	virtual void SetCollisionProfileName(FName InCollisionProfileName, bool bUpdateOverlaps = true);
	FName GetCollisionProfileName() const { return BodyInstance.GetCollisionProfileName(); }
	virtual void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionChannel GetCollisionObjectType() const { return BodyInstance.GetObjectType(); }
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return BodyInstance.GetResponseToChannel(Channel); }
	const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return BodyInstance.GetResponseToChannels(); }
	// The weaker of the two components' responses to each other (ignore without query collision).
	ECollisionResponse GetCollisionResponseToComponent(const UPrimitiveComponent* OtherComponent) const;
	void OnActorEnableCollisionChanged() {}

	// ---- Overlaps ----

	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }
	// Adds the overlap (on both components) and fires the component events, then the actor
	// events when the two actors did not overlap before. Nothing for an overlap already known or
	// components that cannot overlap.
	void BeginComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies);
	// Removes the overlap and fires the end events (actor events when it was the actors' last one).
	void EndComponentOverlap(const FOverlapInfo& OtherOverlap, bool bDoNotifies = true, bool bSkipNotifySelf = false);
	void ClearComponentOverlaps(bool bDoNotifies = true, bool bSkipNotifySelf = false);
	const TArray<FOverlapInfo>& GetOverlapInfos() const { return OverlappingComponents; }
	void GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
	bool IsOverlappingActor(const AActor* Other) const;
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	// Overlaps come from the collision world; until it exists there is nothing to recompute.
	virtual bool UpdateOverlaps(const TArray<FOverlapInfo>* /*PendingOverlaps*/ = nullptr, bool /*bDoNotifies*/ = true, const TArray<FOverlapInfo>* /*OverlapsAtEndLocation*/ = nullptr) { return true; }
	static bool CanComponentsGenerateOverlap(const UPrimitiveComponent* MyComponent, const UPrimitiveComponent* OtherComp);

	// Fires the hit events of both sides of a blocking hit.
	void DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit);

	// Actors this component does not collide with while moving.
	void IgnoreActorWhenMoving(AActor* Actor, bool bShouldIgnore);
	const TArray<AActor*>& GetMoveIgnoreActors() const { return MoveIgnoreActors; }
	void ClearMoveIgnoreActors() { MoveIgnoreActors.Reset(); }
	void IgnoreComponentWhenMoving(UPrimitiveComponent* Component, bool bShouldIgnore);
	const TArray<UPrimitiveComponent*>& GetMoveIgnoreComponents() const { return MoveIgnoreComponents; }

	// ---- Physics flags and requests ----

	virtual void SetSimulatePhysics(bool bSimulate);
	virtual bool IsSimulatingPhysics(FName /*BoneName*/ = NAME_None) const { return BodyInstance.IsInstanceSimulatingPhysics(); }
	void SetEnableGravity(bool bGravityEnabled) { BodyInstance.bEnableGravity = bGravityEnabled; }
	bool IsGravityEnabled() const { return BodyInstance.bEnableGravity; }
	void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision) { BodyInstance.bNotifyRigidBodyCollision = bNewNotifyRigidBodyCollision; }
	bool IsNotifyRigidBodyCollision() const { return BodyInstance.bNotifyRigidBodyCollision; }
	void SetMassOverrideInKg(FName BoneName = NAME_None, float MassInKg = 1.0f, bool bOverrideMass = true);
	float GetMass() const { return BodyInstance.MassInKgOverride; }
	void SetLinearDamping(float InDamping) { BodyInstance.LinearDamping = InDamping; }
	float GetLinearDamping() const { return BodyInstance.LinearDamping; }
	void SetAngularDamping(float InDamping) { BodyInstance.AngularDamping = InDamping; }
	float GetAngularDamping() const { return BodyInstance.AngularDamping; }

	// While simulating, an impulse changes the stored velocity (by Impulse / mass, or Impulse
	// itself for a velocity change); every request is kept for the physics step.
	void AddImpulse(FVector Impulse, FName BoneName = NAME_None, bool bVelChange = false);
	void AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName = NAME_None);
	void AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange = false);
	void AddForce(FVector Force, FName BoneName = NAME_None, bool bAccelChange = false);
	void AddForceAtLocation(FVector Force, FVector Location, FName BoneName = NAME_None);
	void AddTorqueInRadians(FVector Torque, FName BoneName = NAME_None, bool bAccelChange = false);
	const TArray<FPrimitivePhysicsRequest>& GetPendingPhysicsRequests() const { return PendingPhysicsRequests; }
	void ClearPendingPhysicsRequests() { PendingPhysicsRequests.Reset(); }
	void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	FVector GetPhysicsLinearVelocity(FName /*BoneName*/ = NAME_None) const { return PhysicsLinearVelocity; }
	void SetPhysicsAngularVelocityInDegrees(FVector NewAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	FVector GetPhysicsAngularVelocityInDegrees(FName /*BoneName*/ = NAME_None) const { return PhysicsAngularVelocityInDegrees; }
	FVector GetComponentVelocity() const override;

	// A hit by damage: the damage type's impulse pushes a simulating component.
	virtual void ReceiveComponentDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser);

	// ---- Rendering switches ----

	void SetRenderCustomDepth(bool bValue) { bRenderCustomDepth = bValue; }
	void SetCustomDepthStencilValue(int32 Value) { CustomDepthStencilValue = FMath::Clamp(Value, 0, 255); }
	void SetCastShadow(bool NewCastShadow) { CastShadow = NewCastShadow; }
	void SetRenderInMainPass(bool bValue) { bRenderInMainPass = bValue; }
	void SetReceivesDecals(bool bNewReceivesDecals) { bReceivesDecals = bNewReceivesDecals; }
	void SetOnlyOwnerSee(bool bNewOnlyOwnerSee) { bOnlyOwnerSee = bNewOnlyOwnerSee; }
	void SetOwnerNoSee(bool bNewOwnerNoSee) { bOwnerNoSee = bNewOwnerNoSee; }
	void SetTranslucentSortPriority(int32 NewTranslucentSortPriority) { TranslucencySortPriority = NewTranslucentSortPriority; }

	void OnUnregister() override;

	// ---- Properties ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	FBodyInstance BodyInstance;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bGenerateOverlapEvents : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bApplyImpulseOnDamage : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bIgnoreRadialImpulse : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bIgnoreRadialForce : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bRenderCustomDepth : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bRenderInMainPass : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 CastShadow : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bReceivesDecals : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bOnlyOwnerSee : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	uint8 bOwnerNoSee : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	int32 CustomDepthStencilValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	int32 TranslucencySortPriority = 0;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentEndOverlapSignature OnComponentEndOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentHitSignature OnComponentHit;

	UPROPERTY(Transient)
	TArray<AActor*> MoveIgnoreActors;

	UPROPERTY(Transient)
	TArray<UPrimitiveComponent*> MoveIgnoreComponents;

protected:
	// Overlaps this component is in, each also recorded on the other component.
	TArray<FOverlapInfo> OverlappingComponents;

private:
	TArray<FPrimitivePhysicsRequest> PendingPhysicsRequests;
	FVector PhysicsLinearVelocity = FVector::ZeroVector;
	FVector PhysicsAngularVelocityInDegrees = FVector::ZeroVector;
};

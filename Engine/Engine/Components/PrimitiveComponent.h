#pragma once

// UPrimitiveComponent: a scene component with a body in the world's physics scene: collision
// settings, overlaps (kept up to date as it moves) and hit events, swept moves, queries against
// its own shape, rigid-body simulation, and the rendering switches gameplay code sets.

#include "CoreMinimal.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapInfo.h"
#include "Engine/OverlapResult.h"
#include "PhysicsEngine/BodyInstance.h"
#include "PrimitiveSceneProxy.h"
#include "Templates/SubclassOf.h"
#include "UObject/ScriptDelegates.h"

#include "PrimitiveComponent.generated.h"

class AActor;
class AController;
class APawn;
class UBodySetup;
class UPhysicalMaterial;
class UMaterialInterface;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;
class UWorld;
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

// One impulse or force given to a primitive before it had a body; applied when the body is made.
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
	// The owner switched its collision: the body's filter and the overlaps follow.
	void OnActorEnableCollisionChanged();

	const FWalkableSlopeOverride& GetWalkableSlopeOverride() const { return BodyInstance.GetWalkableSlopeOverride(); }
	void SetWalkableSlopeOverride(const FWalkableSlopeOverride& NewOverride) { BodyInstance.SetWalkableSlopeOverride(NewOverride); }
	// Whether Pawn may step up onto this component (ECB_Owner asks the owner).
	virtual bool CanCharacterStepUp(APawn* Pawn) const;

	// ---- Body ----

	// The collision geometry of the component's body (null: none, or a shape of its own).
	virtual UBodySetup* GetBodySetup() { return nullptr; }
	// Registered in a world with a physics scene, not being destroyed, with geometry.
	virtual bool ShouldCreatePhysicsState() const;
	bool IsPhysicsStateCreated() const { return bPhysicsStateCreated; }
	// Remakes the body (after the geometry changed).
	void RecreatePhysicsState();
	// The body of the bone (or the single body); multi-body components override it.
	virtual FBodyInstance* GetBodyInstance(FName BoneName = NAME_None, bool bGetWelded = true, int32 BodyIndex = INDEX_NONE) const;
	// The component's shape in world scale for queries (a line when it has none), grown by Inflation.
	virtual FCollisionShape GetCollisionShape(float Inflation = 0.0f) const;
	// Material of the body for hits and contacts.
	void SetPhysMaterialOverride(UPhysicalMaterial* NewPhysMaterial);

	// ---- Materials ----

	// A dynamic instance of SourceMaterial (else of the slot's material) put on slot ElementIndex;
	// a slot that already holds a dynamic instance returns it unless SourceMaterial differs. Null
	// for a component without material slots or without a material to start from.
	virtual UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex, UMaterialInterface* SourceMaterial = nullptr, FName OptionalName = NAME_None);
	UMaterialInstanceDynamic* CreateAndSetMaterialInstanceDynamic(int32 ElementIndex);
	UMaterialInstanceDynamic* CreateAndSetMaterialInstanceDynamicFromMaterial(int32 ElementIndex, UMaterialInterface* Parent);

	// ---- Queries with this component's own shape ----

	// Tests this component's body against another component placed at Pos/Rot.
	bool ComponentOverlapComponent(UPrimitiveComponent* PrimComp, const FVector Pos, const FQuat& Rot, const FCollisionQueryParams& Params);
	// The world's components this component's shape overlaps at Pos/Rot, seen through TestChannel.
	bool ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UWorld* InWorld, const FVector& Pos, const FQuat& Rot, ECollisionChannel TestChannel, const FComponentQueryParams& Params = FComponentQueryParams::DefaultComponentQueryParams, const FCollisionObjectQueryParams& ObjectQueryParams = FCollisionObjectQueryParams::DefaultObjectQueryParam) const;
	// Sweeps a shape against this component alone.
	bool SweepComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FQuat& ShapeWorldRotation, const FCollisionShape& CollisionShape, bool bTraceComplex = false);
	// Traces a line against this component alone.
	bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params);
	// Whether a shape at Pos/Rot overlaps this component.
	bool OverlapComponent(const FVector& Pos, const FQuat& Rot, const FCollisionShape& CollisionShape) const;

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
	// Recomputes what this component (and its attached primitives) overlaps where it is now: new
	// overlaps begin, lost ones end, each once. PendingOverlaps (found by a sweep) begin first.
	virtual bool UpdateOverlaps(const TArray<FOverlapInfo>* PendingOverlaps = nullptr, bool bDoNotifies = true, const TArray<FOverlapInfo>* OverlapsAtEndLocation = nullptr);
	static bool CanComponentsGenerateOverlap(const UPrimitiveComponent* MyComponent, const UPrimitiveComponent* OtherComp);

	// Fires the hit events of both sides of a blocking hit.
	void DispatchBlockingHit(AActor& Owner, const FHitResult& BlockingHit);

	// Actors this component does not collide with while moving.
	void IgnoreActorWhenMoving(AActor* Actor, bool bShouldIgnore);
	const TArray<AActor*>& GetMoveIgnoreActors() const { return MoveIgnoreActors; }
	void ClearMoveIgnoreActors() { MoveIgnoreActors.Reset(); }
	void IgnoreComponentWhenMoving(UPrimitiveComponent* Component, bool bShouldIgnore);
	const TArray<UPrimitiveComponent*>& GetMoveIgnoreComponents() const { return MoveIgnoreComponents; }

	// ---- Physics ----

	virtual void SetSimulatePhysics(bool bSimulate);
	virtual bool IsSimulatingPhysics(FName BoneName = NAME_None) const;
	virtual void SetEnableGravity(bool bGravityEnabled);
	bool IsGravityEnabled() const { return BodyInstance.bEnableGravity; }
	void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision) { BodyInstance.bNotifyRigidBodyCollision = bNewNotifyRigidBodyCollision; }
	bool IsNotifyRigidBodyCollision() const { return BodyInstance.bNotifyRigidBodyCollision; }
	void SetMassOverrideInKg(FName BoneName = NAME_None, float MassInKg = 1.0f, bool bOverrideMass = true);
	// The body's mass (the override, else from volume and density; the override without a body).
	float GetMass() const;
	float CalculateMass(FName BoneName = NAME_None);
	void SetLinearDamping(float InDamping);
	float GetLinearDamping() const { return BodyInstance.LinearDamping; }
	void SetAngularDamping(float InDamping);
	float GetAngularDamping() const { return BodyInstance.AngularDamping; }

	// Impulses and forces reach the simulated body; before the body exists they are kept and given
	// to it when it is made (and an impulse changes the kept velocity by Impulse / mass).
	void AddImpulse(FVector Impulse, FName BoneName = NAME_None, bool bVelChange = false);
	virtual void AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName = NAME_None);
	virtual void AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange = false);
	void AddForce(FVector Force, FName BoneName = NAME_None, bool bAccelChange = false);
	void AddForceAtLocation(FVector Force, FVector Location, FName BoneName = NAME_None);
	void AddRadialForce(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bAccelChange = false);
	void AddTorqueInRadians(FVector Torque, FName BoneName = NAME_None, bool bAccelChange = false);
	const TArray<FPrimitivePhysicsRequest>& GetPendingPhysicsRequests() const { return PendingPhysicsRequests; }
	void ClearPendingPhysicsRequests() { PendingPhysicsRequests.Reset(); }
	void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	FVector GetPhysicsLinearVelocity(FName BoneName = NAME_None) const;
	void SetAllPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false) { SetPhysicsLinearVelocity(NewVel, bAddToCurrent); }
	void SetPhysicsAngularVelocityInDegrees(FVector NewAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	FVector GetPhysicsAngularVelocityInDegrees(FName BoneName = NAME_None) const;
	void SetPhysicsAngularVelocityInRadians(FVector NewAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	FVector GetPhysicsAngularVelocityInRadians(FName BoneName = NAME_None) const;
	void WakeRigidBody(FName BoneName = NAME_None);
	void WakeAllRigidBodies() { WakeRigidBody(); }
	void PutRigidBodyToSleep(FName BoneName = NAME_None);
	// Stops every simulated body of the component until something wakes it (a multi-body mesh: all of them).
	virtual void PutAllRigidBodiesToSleep() { PutRigidBodyToSleep(); }
	bool RigidBodyIsAwake(FName BoneName = NAME_None) const;
	bool IsAnyRigidBodyAwake() const { return RigidBodyIsAwake(); }
	FVector GetComponentVelocity() const override;

	// The simulation moved the body: the component takes its transform without pushing it back.
	virtual void SyncComponentToRBPhysics();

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

	// ---- Render time ----

	// World time of the last frame that drew this component. The world stamps it at the end of
	// every frame in which the component is visible and its bounds meet a player's view; tests
	// that switch that off set it by hand.
	void SetLastRenderTime(float InLastRenderTime) { LastRenderTime = InLastRenderTime; }
	float GetLastRenderTime() const { return LastRenderTime; }
	// Drawn within the last Tolerance seconds (UWorld::IsRecentRenderTime).
	bool WasRecentlyRendered(float Tolerance = 0.2f) const;

	void OnRegister() override;
	void OnUnregister() override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;
	void SetMobility(EComponentMobility::Type NewMobility) override;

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

	// Swept moves of this component trace complex collision.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bTraceComplexOnMove : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	uint8 bReturnMaterialOnMove : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Collision")
	TEnumAsByte<ECanBeCharacterBase> CanCharacterStepUpOn = ECB_Yes;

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
	// The body is made (InitBody) and removed (TermBody) with registration.
	virtual void OnCreatePhysicsState();
	virtual void OnDestroyPhysicsState();
	// Swept moves stop at the first blocking hit; overlaps along the way begin.
	bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, EMoveComponentFlags MoveFlags, ETeleportType Teleport) override;
	// The body follows the component, then the overlaps are brought up to date.
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;
	// Gives requests kept before the body existed to the new body.
	void ApplyPendingPhysicsRequests();
	// For components that make their body themselves (shape components).
	void MarkPhysicsStateCreated() { bPhysicsStateCreated = true; ApplyPendingPhysicsRequests(); }

	// Overlaps this component is in, each also recorded on the other component.
	TArray<FOverlapInfo> OverlappingComponents;

private:
	friend class UWorld;
	friend class AActor;
	// The overlaps this component's body has at its current transform, per channel rules.
	void ComputeCurrentOverlaps(TArray<FOverlapInfo>& OutOverlaps) const;
	void RecordPhysicsRequest(const FPrimitivePhysicsRequest& Request);
	// Leaves the owner's primitives out of a move's sweep (what ignoring the owner does); true when
	// another of them takes overlap events, so the sweep alone cannot tell what overlaps at the end.
	bool IgnoreOwnerPrimitives(const AActor& Owner, FCollisionQueryParams& Params);
	// The owner's set of components changed: the next move looks at it again.
	void ForgetOwnerPrimitives();

	// What a move found among its owner's components, kept until the owner's set changes (the
	// owner tells its primitives), so moves do not walk the owner's components every time.
	TArray<UPrimitiveComponent*> OwnerOtherPrimitives;
	const AActor* OwnerPrimitivesFoundFor = nullptr;
	bool bOwnerPrimitivesFound = false;

protected:
	// A collision setting changed: overlaps end without queries, else are decided again; meshes
	// with a body per bone pass the new settings on to those bodies.
	virtual void OnCollisionSettingsChanged();

private:
	// After a physics step: blocking bodies newly touched fire the hit events (bNotifyRigidBodyCollision).
	void DispatchRigidBodyHits();
	// What the simulated body touched after the last step.
	TArray<TWeakObjectPtr<UPrimitiveComponent>> RigidBodyContacts;

	bool bPhysicsStateCreated = false;
	float LastRenderTime = -1000.0f;
	// Where this component sits in its world's list of primitives to stamp (none while unregistered).
	int32 RenderListIndex = INDEX_NONE;
	// Set while a move updates overlaps itself (the transform update must not do it again).
	bool bSkipOverlapUpdateOnTransform = false;
	// Set while the simulation writes its transform back (the body must not be moved again).
	bool bSyncingFromPhysics = false;
	TArray<FPrimitivePhysicsRequest> PendingPhysicsRequests;
	FVector PhysicsLinearVelocity = FVector::ZeroVector;
	FVector PhysicsAngularVelocityInDegrees = FVector::ZeroVector;

public:
	// Factor on the component's bounds (outlined meshes are drawn from farther off the screen).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	float BoundsScale = 1.0f;

	// Stores the factor and recomputes the bounds with it.
	void SetBoundsScale(float NewBoundsScale);
	void UpdateBounds() override;

public:
	// The renderer's copy of this component, made at registration; none by default.
	virtual FPrimitiveSceneProxy* CreateSceneProxy() { return nullptr; }
	FPrimitiveSceneProxy* GetSceneProxy() const { return SceneProxy.Get(); }
	// The look changed: the proxy is made again (while registered).
	void MarkRenderStateDirty();

	// Views nearer than this do not draw the component.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rendering")
	float MinDrawDistance = 0.0f;

	// Views farther than this do not draw the component; 0 is no limit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rendering")
	float LDMaxDrawDistance = 0.0f;

protected:
	void CreateRenderState();
	void DestroyRenderState();

private:
	TUniquePtr<FPrimitiveSceneProxy> SceneProxy;
};

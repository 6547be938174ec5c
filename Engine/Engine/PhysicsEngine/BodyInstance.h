#pragma once

// FBodyInstance: the collision and physics settings of one body of a primitive, and the body
// itself in the world's physics scene once the primitive is registered. Every scene body made
// here carries this instance as its user data, so a hit leads back to the instance, its owner
// component and bone.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "PhysBodyHandle.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BodyInstance.generated.h"

class FPhysScene;
class UBodySetup;
class UPhysicalMaterial;
class UPrimitiveComponent;
struct FPhysShape;

// The scene side of a body: handles into the physics scene. A copy of a body instance starts
// without a body of its own, so copying settings never shares scene bodies.
struct FBodyInstanceSceneState
{
	FBodyInstanceSceneState() = default;
	FBodyInstanceSceneState(const FBodyInstanceSceneState&) {}
	FBodyInstanceSceneState& operator=(const FBodyInstanceSceneState&) { return *this; }

	FPhysScene* Scene = nullptr;
	// Which life of that scene address the bodies belong to (see UWorld::GetPhysicsSceneSerial).
	uint64 SceneSerial = 0;
	// One scene body per simple element; the first one simulates, the others follow it.
	TArray<FPhysBodyHandle> SimpleBodies;
	// Where each simple body sits in the body's (unscaled) local space.
	TArray<FTransform> SimpleLocalTransforms;
	// The first simple body (none without one), and whether it sits at the owner's origin: every
	// move reads them, so they live here rather than behind the arrays.
	FPhysBodyHandle PrimaryBody;
	bool bPrimaryAtOrigin = false;
	// Whether the primary body was last asked to simulate: only then can it be simulating, so the
	// moves of every other body need not ask the scene.
	bool bPrimaryAskedToSimulate = false;
	// The triangles for complex queries, when the setup has them and they are not the simple geometry too.
	FPhysBodyHandle ComplexBody;
	// Simple bodies beside a separate complex body: each answers its own kind of query only.
	bool HasComplexTwin() const { return ComplexBody.IsValid() && !SimpleBodies.IsEmpty(); }
	// The user id of the bodies: the owner component's unique id.
	uint32 UserId = 0;
	// The shape came at world scale: transforms reach the scene without their scale.
	bool bPrescaledShape = false;
	// Scale of the owner's last transform (simulated bodies give it back with their transform).
	FVector ComponentScale = FVector::OneVector;
	TWeakObjectPtr<UBodySetup> BodySetup;
};

USTRUCT(BlueprintType)
struct FBodyInstance
{
	GENERATED_BODY()

	FBodyInstance();

	// ---- Collision settings (every change reaches the scene body at once) ----

	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	void SetCollisionEnabled(ECollisionEnabled::Type NewType, bool bUpdatePhysicsFilterData = true);

	ECollisionChannel GetObjectType() const { return ObjectType; }
	void SetObjectType(ECollisionChannel Channel);

	FName GetCollisionProfileName() const { return CollisionProfileName; }
	// Applies the named profile's settings; an unknown name is logged and only remembered.
	void SetCollisionProfileName(FName InCollisionProfileName);

	ECollisionResponse GetResponseToChannel(ECollisionChannel Channel) const { return CollisionResponses.GetResponse(Channel); }
	// A response set by hand turns the profile into "Custom".
	void SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetResponseToAllChannels(ECollisionResponse NewResponse);
	void ReplaceResponseToChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse);
	void SetResponseToChannels(const FCollisionResponseContainer& NewResponses);
	const FCollisionResponseContainer& GetResponseToChannels() const { return CollisionResponses; }

	const FWalkableSlopeOverride& GetWalkableSlopeOverride() const { return WalkableSlopeOverride; }
	void SetWalkableSlopeOverride(const FWalkableSlopeOverride& NewOverride) { WalkableSlopeOverride = NewOverride; }

	// ---- The scene body ----

	// Creates the scene bodies from Setup's geometry at Transform (its scale applies to the shapes).
	// False (nothing created) without a scene or usable geometry.
	bool InitBody(UBodySetup* Setup, const FTransform& Transform, UPrimitiveComponent* PrimComp, FPhysScene* InScene);
	// The same from a single shape already at world scale (the transform's scale is not applied again).
	bool InitBody(const FPhysShape& Shape, const FTransform& Transform, UPrimitiveComponent* PrimComp, FPhysScene* InScene);
	// Replaces the shape of a body made from a single shape (a shape component that was resized).
	bool UpdateBodyShape(const FPhysShape& NewShape);
	void TermBody();
	bool IsValidBodyInstance() const;
	FPhysScene* GetPhysicsScene() const { return SceneState.Scene; }
	// The body that simulates (the first simple one, else the complex one).
	FPhysBodyHandle GetBodyHandle() const;
	// Every scene body of this instance (simple ones, then the complex one).
	void GetAllBodyHandles(TArray<FPhysBodyHandle>& OutHandles) const;
	UBodySetup* GetBodySetup() const { return SceneState.BodySetup.Get(); }
	// The scene's user id of this instance's bodies (the owner component's unique id).
	uint32 GetBodyUserId() const { return SceneState.UserId; }
	// The instance a scene hit or overlap names through its user data.
	static FBodyInstance* FromUserData(void* UserData) { return static_cast<FBodyInstance*>(UserData); }

	// Pushes channel, responses and enabled state to the scene bodies.
	void UpdateBodyFilter();
	// Moves the scene bodies; TeleportPhysics/ResetPhysics also stop a simulated body's velocity for ResetPhysics.
	void SetBodyTransform(const FTransform& NewTransform, ETeleportType Teleport);
	// Where the body is, with the owner's scale (the owner's transform for a simulated body).
	FTransform GetUnrealWorldTransform() const;
	// Scene bodies other than the first follow it (after the simulation moved it).
	void SyncFollowerBodies();

	// ---- Simulation ----

	bool IsInstanceSimulatingPhysics() const;
	void SetInstanceSimulatePhysics(bool bSimulate, bool bMaintainPhysicsBlending = false);
	void AddImpulse(const FVector& Impulse, bool bVelChange);
	void AddImpulseAtPosition(const FVector& Impulse, const FVector& Position);
	// Pushes away from Origin, scaled down with distance for RIF_Linear; nothing beyond Radius.
	void AddRadialImpulseToBody(const FVector& Origin, float Radius, float Strength, uint8 Falloff, bool bVelChange = false);
	void AddForce(const FVector& Force, bool bAllowSubstepping = true, bool bAccelChange = false);
	void AddForceAtPosition(const FVector& Force, const FVector& Position, bool bAllowSubstepping = true, bool bIsLocalForce = false);
	void AddTorqueInRadians(const FVector& Torque, bool bAllowSubstepping = true, bool bAccelChange = false);
	void SetLinearVelocity(const FVector& NewVel, bool bAddToCurrent, bool bAutoWake = true);
	FVector GetUnrealWorldVelocity() const;
	void SetAngularVelocityInRadians(const FVector& NewAngVel, bool bAddToCurrent, bool bAutoWake = true);
	FVector GetUnrealWorldAngularVelocityInRadians() const;
	void SetMassOverride(float MassInKg, bool bNewOverrideMass = true);
	// The override, else the mass from the setup's volume and the material's density.
	float GetBodyMass() const;
	void SetLinearDamping(float InDamping);
	void SetAngularDamping(float InDamping);
	void SetEnableGravity(bool bGravityEnabled);
	void SetIgnoreRadialImpulse(bool bIgnore);
	void WakeInstance();
	void PutInstanceToSleep();
	bool IsInstanceAwake() const;

	// ---- Materials ----

	void SetPhysMaterialOverride(UPhysicalMaterial* NewPhysMaterial);
	// The override, else the body setup's material, else the default material.
	UPhysicalMaterial* GetSimplePhysicalMaterial() const;

	static const FName CustomProfileName;

	// ---- Properties ----

	UPROPERTY(EditAnywhere)
	FName CollisionProfileName;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled = ECollisionEnabled::QueryAndPhysics;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldStatic;

	UPROPERTY(EditAnywhere)
	FCollisionResponseContainer CollisionResponses;

	UPROPERTY(EditAnywhere)
	uint8 bSimulatePhysics : 1;

	UPROPERTY(EditAnywhere)
	uint8 bEnableGravity : 1;

	UPROPERTY(EditAnywhere)
	uint8 bNotifyRigidBodyCollision : 1;

	UPROPERTY(EditAnywhere)
	uint8 bOverrideMass : 1;

	UPROPERTY(EditAnywhere)
	uint8 bIgnoreRadialImpulse : 1;

	UPROPERTY(EditAnywhere)
	float MassInKgOverride = 100.0f;

	UPROPERTY(EditAnywhere)
	float LinearDamping = 0.01f;

	UPROPERTY(EditAnywhere)
	float AngularDamping = 0.0f;

	UPROPERTY(EditAnywhere)
	UPhysicalMaterial* PhysMaterialOverride = nullptr;

	UPROPERTY(EditAnywhere)
	FWalkableSlopeOverride WalkableSlopeOverride;

	// The component this body belongs to (set by InitBody).
	TWeakObjectPtr<UPrimitiveComponent> OwnerComponent;
	// The bone of a body of a multi-body component (None otherwise).
	FName BoneName;
	// The index of this body within its component (reported as the hit item), INDEX_NONE for a single body.
	int32 InstanceBodyIndex = INDEX_NONE;

private:
	// Turns the settings into the scene's filter.
	void ApplyFilterToScene() const;
	// Creates the scene bodies from prepared shapes (element shapes in body space, optional triangles).
	bool CreateSceneBodies(const TArray<FPhysShape>& SimpleShapes, const TArray<FTransform>& LocalTransforms, const FPhysShape* ComplexShape,
		bool bComplexIsSimple, const FTransform& Transform, UPrimitiveComponent* PrimComp, FPhysScene* InScene);
	FTransform GetSimpleBodyWorldTransform(int32 Index, const FTransform& ComponentTransform) const;
	void RefreshMassAndMaterial() const;
	FBodyInstanceSceneState SceneState;
};

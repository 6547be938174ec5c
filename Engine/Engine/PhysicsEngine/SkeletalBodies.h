#pragma once

// FSkeletalBodies: the per-bone bodies and joints a multi-body component (a skeletal mesh) makes
// from a physics asset. The component tells it, through callbacks, where its bones are and which
// bone is whose parent; bodies that do not simulate follow their bones, simulated bodies hand
// their transforms back after every physics step so the component can pose its bones from them.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/EngineTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "PhysicsEngine/BodyInstance.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FPhysScene;
class UPhysicsAsset;
class UWorld;

struct FSkeletalBodiesCallbacks
{
	// The bone's world transform now; false for a bone the component does not have.
	TFunction<bool(FName BoneName, FTransform& OutWorldTransform)> GetBoneWorldTransform;
	// The bone's parent (None for the root).
	TFunction<FName(FName BoneName)> GetParentBone;
	// A simulated body's new world transform, after a physics step (optional).
	TFunction<void(FName BoneName, const FTransform& WorldTransform)> OnBodySimulated;
	// A joint broke (optional): its index and the first bone it joined.
	TFunction<void(int32 ConstraintIndex, FName BoneName)> OnConstraintBroken;
};

class FSkeletalBodies
{
public:
	FSkeletalBodies() = default;
	~FSkeletalBodies();
	FSkeletalBodies(const FSkeletalBodies&) = delete;
	FSkeletalBodies& operator=(const FSkeletalBodies&) = delete;

	// One body per body setup of the asset at its bone (bodies of bones the component lacks are
	// skipped), collision settings copied from the owner's BodyInstance, then the joints. Replaces
	// whatever was there. False when nothing could be made.
	bool InitBodies(UPhysicsAsset* PhysicsAsset, UPrimitiveComponent* Owner, FPhysScene* Scene, FSkeletalBodiesCallbacks InCallbacks);
	void TermBodies();
	bool HasBodies() const { return Bodies.Num() > 0; }
	UPhysicsAsset* GetPhysicsAsset() const { return PhysicsAsset.Get(); }

	// ---- Bodies ----

	int32 GetNumBodies() const { return Bodies.Num(); }
	FBodyInstance* GetBodyInstance(FName BoneName) const;
	FBodyInstance* GetBodyInstanceByIndex(int32 Index) const;
	// Every body from the bone down through its children.
	void GetBodiesBelow(FName BoneName, bool bIncludeSelf, TArray<FBodyInstance*>& OutBodies) const;
	bool IsBoneBelow(FName BoneName, FName AncestorName) const;

	// Bodies that do not simulate move to their bones' current transforms.
	void UpdateKinematicBonesToAnim(ETeleportType Teleport = ETeleportType::None);
	// Simulated bodies report their transforms through OnBodySimulated; runs after every physics step.
	void SyncSimulatedBodies();
	// Joints the simulation broke are reported (runs after every physics step).
	void CheckBrokenConstraints();

	// ---- Simulation ----

	void SetAllBodiesSimulatePhysics(bool bNewSimulate);
	void SetAllBodiesBelowSimulatePhysics(FName InBoneName, bool bNewSimulate, bool bIncludeSelf = true);
	bool IsSimulatingPhysics(FName BoneName) const;
	bool IsAnySimulatingPhysics() const;
	// How far bones follow physics over animation (kept per body for the component's pose blend).
	void SetAllBodiesPhysicsBlendWeight(float PhysicsBlendWeight);
	void SetAllBodiesBelowPhysicsBlendWeight(FName InBoneName, float PhysicsBlendWeight, bool bIncludeSelf = true);
	float GetPhysicsBlendWeight(FName BoneName) const;
	void SetAllBodiesEnableGravity(bool bGravityEnabled);
	void SetBodyEnableGravity(FName BoneName, bool bGravityEnabled);
	// Collision settings of the owner's BodyInstance (profile, enabled state, object type, responses) to every body.
	void UpdateAllBodiesCollision(const FBodyInstance& Settings);

	// NAME_None: the first body (the root-most).
	void AddImpulse(const FVector& Impulse, FName BoneName = NAME_None, bool bVelChange = false);
	void AddImpulseAtLocation(const FVector& Impulse, const FVector& Location, FName BoneName = NAME_None);
	void AddForce(const FVector& Force, FName BoneName = NAME_None, bool bAccelChange = false);
	// Every simulated body within Radius.
	void AddRadialImpulse(const FVector& Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange = false);
	void SetPhysicsLinearVelocity(const FVector& NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	void SetAllPhysicsLinearVelocity(const FVector& NewVel, bool bAddToCurrent = false);
	FVector GetPhysicsLinearVelocity(FName BoneName = NAME_None) const;

	// ---- Joints ----

	int32 GetNumConstraints() const { return Constraints.Num(); }
	// By joint name (the child bone's name for joints made from an asset).
	FConstraintInstance* FindConstraintInstance(FName ConstraintName) const;
	FConstraintInstance* GetConstraintInstanceByIndex(int32 Index) const;
	// Breaks the joint of the bone, lets the bone and everything below it simulate, and pushes the
	// bone's body with Impulse at HitLocation.
	void BreakConstraint(const FVector& Impulse, const FVector& HitLocation, FName InBoneName);
	void SetAllMotorsAngularDriveParams(float InSpring, float InDamping, float InForceLimit);

private:
	FName GetParentBone(FName BoneName) const;
	void OnPhysicsStep(UWorld* World, float DeltaSeconds);
	void OnJointBroken(int32 ConstraintIndex);
	void OnWorldCleanup(UWorld* World, bool bSessionEnded, bool bCleanupResources);

	TWeakObjectPtr<UPhysicsAsset> PhysicsAsset;
	TWeakObjectPtr<UPrimitiveComponent> OwnerComponent;
	UWorld* OwnerWorld = nullptr;
	FPhysScene* Scene = nullptr;
	FSkeletalBodiesCallbacks Callbacks;
	// Heap-held so the scene's user data (the instance) never moves.
	TArray<TUniquePtr<FBodyInstance>> Bodies;
	TArray<float> BlendWeights;
	TArray<TUniquePtr<FConstraintInstance>> Constraints;
	FDelegateHandle PhysicsStepHandle;
	FDelegateHandle CleanupHandle;
};

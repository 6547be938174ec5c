#pragma once

// USkeletalMeshComponent: a skinned mesh that animates and has a ragdoll. Each tick its anim
// instance updates (montages, notifies, skeletal controls) and evaluates the bones' local
// transforms over the reference pose, its skeletal controls last; simulated bodies of the mesh's
// physics asset then pose their bones (blended by their physics weight), kinematic bodies follow
// the animated bones, the pose is rebuilt. Single-node mode plays one asset through the instance.

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "PhysicsEngine/SkeletalBodies.h"
#include "Templates/SubclassOf.h"

#include "SkeletalMeshComponent.generated.h"

class FCSPose;
class UAnimationAsset;
class UAnimInstance;
class UAnimSequenceBase;
class USkeletalMesh;
struct FConstraintInstance;

UENUM(BlueprintType)
namespace EAnimationMode
{
	enum Type
	{
		// The anim instance of AnimClass drives the pose.
		AnimationBlueprint,
		// One animation asset (AnimationData) plays on its own.
		AnimationSingleNode,
		// Code sets the anim instance itself.
		AnimationCustomMode,
	};
}

UENUM()
namespace EKinematicBonesUpdateToPhysics
{
	enum Type
	{
		// Kinematic bodies follow the animation; simulated ones do not.
		SkipSimulatingBones,
		// No body follows the animation.
		SkipAllBones,
	};
}

// What single-node mode plays.
USTRUCT(BlueprintType)
struct FSingleAnimationPlayData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Animation")
	UAnimationAsset* AnimToPlay = nullptr;

	UPROPERTY(EditAnywhere, Category = "Animation")
	bool bSavedLooping = true;

	UPROPERTY(EditAnywhere, Category = "Animation")
	bool bSavedPlaying = true;

	UPROPERTY(EditAnywhere, Category = "Animation")
	float SavedPosition = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Animation")
	float SavedPlayRate = 1.0f;
};

UCLASS(Blueprintable)
class USkeletalMeshComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()

public:
	USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Mesh ----

	USkeletalMesh* GetSkeletalMeshAsset() const;
	void SetSkeletalMeshAsset(USkeletalMesh* NewMesh) { SetSkeletalMesh(NewMesh, true); }
	virtual void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);
	// Also re-makes the anim instance (reinit) and the bodies.
	void SetSkinnedAssetAndUpdate(USkinnedAsset* NewMesh, bool bReinitPose = true) override;

	// ---- Anim instance ----

	UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }
	TSubclassOf<UAnimInstance> GetAnimClass() const;
	// Switches to blueprint mode and makes a new instance of the class (null: none).
	virtual void SetAnimInstanceClass(UClass* NewClass);
	void SetAnimClass(UClass* NewClass) { SetAnimInstanceClass(NewClass); }
	void SetAnimationMode(EAnimationMode::Type InAnimationMode, bool bForceInitAnimScriptInstance = true);
	EAnimationMode::Type GetAnimationMode() const { return AnimationMode; }
	// Makes the anim instance for the mode (blueprint: AnimClass; single node: a plain instance)
	// and initialises it; with bForceReinit an existing one is replaced.
	void InitAnim(bool bForceReinit);
	// Code-made instance (custom mode).
	void SetAnimInstance(UAnimInstance* NewInstance);

	// ---- Single-node playback ----

	// Switches to single-node mode and plays the asset (a sequence or montage) from the start.
	void PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bLooping);
	void SetAnimation(UAnimationAsset* NewAnimToPlay);
	void Play(bool bLooping);
	void Stop();
	bool IsPlaying() const;
	void SetPosition(float InPos, bool bFireNotifies = true);
	float GetPosition() const;
	void SetPlayRate(float Rate);
	float GetPlayRate() const;
	// Whether the single-node asset starts over when it reaches its end.
	void SetLooping(bool bIsLooping) { bSingleNodeLooping = bIsLooping; }
	bool IsLooping() const { return bSingleNodeLooping; }

	// ---- Pose ----

	// Local (parent-space) bone transforms of the last evaluation.
	const TArray<FTransform>& GetBoneSpaceTransforms() const { return BoneSpaceTransforms; }
	// Runs the anim update (DeltaTime) without evaluating.
	void TickAnimation(float DeltaTime, bool bNeedsValidRootMotion = false);
	// Evaluates the anim instance over the reference pose, blends in physics and rebuilds the pose.
	void RefreshBoneTransforms() override;

	// ---- Root motion ----

	// The anim instance plays a root-motion montage and hands its motion on.
	bool IsPlayingRootMotion() const;
	bool IsPlayingRootMotionFromEverything() const;
	// A root-motion step in this mesh's space as a world step of the owner: the translation the
	// actor makes (keeping its place relative to the mesh) and its change of rotation; scale 1.
	FTransform ConvertLocalRootMotionToWorld(const FTransform& InTransform) const;

	// ---- Morph targets ----

	void SetMorphTarget(FName MorphTargetName, float Value, bool bRemoveZeroWeight = true);
	// 0 for a target that is not set.
	float GetMorphTarget(FName MorphTargetName) const;
	void ClearMorphTargets();
	const TMap<FName, float>& GetMorphTargetCurves() const { return MorphTargetCurves; }

	// ---- Cloth (no simulation here; the state is kept for gameplay code) ----

	void SuspendClothingSimulation() { bClothingSimulationSuspended = true; }
	void ResumeClothingSimulation() { bClothingSimulationSuspended = false; }
	bool IsClothingSimulationSuspended() const { return bClothingSimulationSuspended; }

	// ---- Character appearance: cloth actors and the post-process animation ----

	// Whether the mesh may make cloth actors at all; a mesh without them has no cloth to suspend.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Clothing")
	bool bAllowClothActors = true;

	// Switches the mesh's post-process animation off (true) or on; headless there is none to run,
	// so only the state is kept.
	void SetDisablePostProcessBlueprint(bool bInDisablePostProcess) { bDisablePostProcessBlueprint = bInDisablePostProcess; }
	bool GetDisablePostProcessBlueprint() const { return bDisablePostProcessBlueprint; }
	bool bDisablePostProcessBlueprint = false;

	// ---- Hidden bones ----

	void HideBone(int32 BoneIndex, EPhysBodyOp PhysBodyOption) override;
	// Removes the bodies (and their joints) of the bone and everything below it.
	void TermBodiesBelow(FName ParentBoneName) override;

	// ---- Physics ----

	// The bone's body; NAME_None: the root-most body. Null when the bone has none (or it was removed).
	FBodyInstance* GetBodyInstance(FName BoneName = NAME_None, bool bGetWelded = true, int32 BodyIndex = INDEX_NONE) const override;
	int32 GetNumBodies() const { return Bodies.GetNumBodies(); }
	bool HasValidBodies() const { return Bodies.HasBodies(); }
	void SetSimulatePhysics(bool bSimulate) override;
	bool IsSimulatingPhysics(FName BoneName = NAME_None) const override;
	bool IsAnySimulatingPhysics() const { return Bodies.IsAnySimulatingPhysics(); }
	// Simulation on bodies sets their physics weight to 1 (off: 0). Bones of bodies that stop keep
	// their last simulated pose until the next pose refresh (the next tick).
	void SetAllBodiesSimulatePhysics(bool bNewSimulate);
	void SetAllBodiesBelowSimulatePhysics(const FName& InBoneName, bool bNewSimulate, bool bIncludeSelf = true);
	void ResetAllBodiesSimulatePhysics();
	void SetAllBodiesPhysicsBlendWeight(float PhysicsBlendWeight, bool bSkipCustomPhysicsType = false);
	void SetAllBodiesBelowPhysicsBlendWeight(const FName& InBoneName, float PhysicsBlendWeight, bool bSkipCustomPhysicsType = false, bool bIncludeSelf = true);
	void SetPhysicsBlendWeight(float PhysicsBlendWeight) { SetAllBodiesPhysicsBlendWeight(PhysicsBlendWeight); }
	float GetPhysicsBlendWeight(FName BoneName) const { return Bodies.GetPhysicsBlendWeight(BoneName); }
	void SetEnableGravity(bool bGravityEnabled) override;
	void SetEnableBodyGravity(bool bEnableGravity, FName BoneName);
	void SetAllMotorsAngularDriveParams(float InSpring, float InDamping, float InForceLimit, bool bSkipCustomPhysicsType = false);
	// Breaks the bone's joint, lets the bone and everything below it simulate, pushes its body.
	void BreakConstraint(FVector Impulse, FVector HitLocation, FName InBoneName);
	FConstraintInstance* FindConstraintInstance(FName ConName) const { return Bodies.FindConstraintInstance(ConName); }
	void PutAllRigidBodiesToSleep() override;
	// Radial impulses reach every simulated body.
	void AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange = false) override;
	// Kinematic bodies to the current pose.
	void UpdateKinematicBonesToAnim(const TArray<FTransform>& InComponentSpaceTransforms, ETeleportType Teleport, bool bNeedsSkinning);
	FSkeletalBodies& GetSkeletalBodies() { return Bodies; }

	// ---- Overrides ----

	void OnRegister() override;
	void OnUnregister() override;
	void InitializeComponent() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	bool ShouldCreatePhysicsState() const override;

	// ---- Properties ----

	// The mesh as content sets it (the same object as SkinnedAsset once registered).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	USkeletalMesh* SkeletalMeshAsset = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	TEnumAsByte<EAnimationMode::Type> AnimationMode = EAnimationMode::AnimationBlueprint;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	TSubclassOf<UAnimInstance> AnimClass;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Animation")
	UAnimInstance* AnimScriptInstance = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Animation")
	FSingleAnimationPlayData AnimationData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	uint8 bPauseAnims : 1;

	// Clearing it makes the next refresh recompute the pose even if nothing else changed.
	UPROPERTY(Transient)
	uint8 bRequiredBonesUpToDate : 1;

	// Every body's physics weight blends its bone, simulated or not.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Physics")
	uint8 bBlendPhysics : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Physics")
	uint8 bUpdateJointsFromAnimation : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Physics")
	TEnumAsByte<EKinematicBonesUpdateToPhysics::Type> KinematicBonesUpdateType = EKinematicBonesUpdateToPhysics::SkipSimulatingBones;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	float GlobalAnimRateScale = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Clothing")
	uint8 bDisableClothSimulation : 1;

protected:
	void OnCreatePhysicsState() override;
	// The bodies of the bones collide as the component says, so a new profile or switch reaches them.
	void OnCollisionSettingsChanged() override;
	void OnDestroyPhysicsState() override;
	void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;

private:
	void ClearAnimScriptInstance();
	// A simulated body moved (after a physics step): the pose follows at once.
	void OnBodySimulated(FName BoneName, const FTransform& WorldTransform);
	// The component-space pose from BoneSpaceTransforms, with the bodies' transforms blended in.
	// ControlPose: the skeletal controls' pose of these very local transforms, whose bones already
	// in component space are taken instead of composed again.
	void ComposePose(const FCSPose* ControlPose = nullptr);
	// Per bone, its body (null: none or removed).
	void RebuildBoneBodies();
	// Simulating the root-most body frees the mesh from its parent, as a simulated body does.
	void DetachIfRootBodySimulates();
	// The pose after bodies started or stopped simulating.
	void RefreshPoseForSimulation(bool bStartedSimulating);

	TArray<FTransform> BoneSpaceTransforms;
	TArray<FBodyInstance*> BoneBodies;
	// Anim time gathered over frames the update-rate settings skipped.
	float PendingAnimDeltaTime = 0.0f;
	TMap<FName, float> MorphTargetCurves;
	TSet<FName> RemovedBodies;
	FSkeletalBodies Bodies;
	bool bClothingSimulationSuspended = false;
	// Single-node playback state (the instance plays the asset as a montage).
	float SingleNodePosition = 0.0f;
	float SingleNodePlayRate = 1.0f;
	bool bSingleNodePlaying = false;
	bool bSingleNodeLooping = false;
};

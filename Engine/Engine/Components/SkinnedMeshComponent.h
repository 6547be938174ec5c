#pragma once

// USkinnedMeshComponent: shows a skinned asset posed by its bones. Holds the component-space
// pose (the reference pose unless something moves it), bone and socket queries in every space,
// hidden bones, the leader pose (followers copy their leader's pose by bone name), forced LOD,
// update-rate settings and when it was last rendered.

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SkinnedMeshComponent.generated.h"

class FReferenceSkeleton;
class UPhysicsAsset;
class USkeletalMeshSocket;
class USkinnedAsset;

DECLARE_LOG_CATEGORY_EXTERN(LogSkinnedMesh, Log, All);

// What hiding a bone does to its physics body.
UENUM()
enum EPhysBodyOp
{
	// The body stays.
	PBO_None,
	// The bodies of the bone and everything below it are removed.
	PBO_Term,
	PBO_MAX,
};

UENUM(BlueprintType)
namespace EBoneSpaces
{
	enum Type
	{
		WorldSpace,
		ComponentSpace,
	};
}

// When a mesh that is not rendered still ticks its animation and refreshes its bones.
UENUM(BlueprintType)
enum class EVisibilityBasedAnimTickOption : uint8
{
	AlwaysTickPoseAndRefreshBones,
	// Ticks, refreshes the bones only when rendered.
	AlwaysTickPose,
	// Not rendered: only montages tick, and the bones refresh while one plays.
	OnlyTickMontagesAndRefreshBonesWhenPlayingMontages,
	// Not rendered: only montages tick, the bones stay.
	OnlyTickMontagesWhenNotRendered,
	// Not rendered: nothing ticks.
	OnlyTickPoseWhenRendered,
};

enum EBoneVisibilityStatus : uint8
{
	BVS_HiddenByParent,
	BVS_Visible,
	BVS_ExplicitlyHidden,
	BVS_MAX,
};

// How often a mesh's animation updates and evaluates, per component (set by gameplay code).
struct FAnimUpdateRateParameters
{
	// Update once every UpdateRate frames, evaluate once every EvaluationRate frames.
	int32 UpdateRate = 1;
	int32 EvaluationRate = 1;
	// The rate used while not rendered.
	int32 BaseNonRenderedUpdateRate = 4;
	// Screen-size thresholds of the visible rates (closer than the first: every frame).
	TArray<float> BaseVisibleDistanceFactorThesholds;
	TMap<int32, int32> LODToFrameSkipMap;
	bool bInterpolateSkippedFrames = false;
	bool bShouldUseLodMap = false;
	bool bShouldUseMinLod = false;
	// Frames the update was skipped since the last one.
	int32 SkippedUpdateFrames = 0;
	// Set by gameplay code to hold the evaluation (a dead body clears it when it settles).
	bool bSkipEvaluation = false;

	// Whether this frame (counted by the caller) skips the update.
	bool ShouldSkipUpdate(uint64 FrameCounter) const { return UpdateRate > 1 && (FrameCounter % uint64(UpdateRate)) != 0; }
	bool ShouldSkipEvaluation(uint64 FrameCounter) const { return EvaluationRate > 1 && (FrameCounter % uint64(EvaluationRate)) != 0; }
};

UCLASS(Blueprintable)
class USkinnedMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~USkinnedMeshComponent() override;

	// ---- Asset ----

	USkinnedAsset* GetSkinnedAsset() const { return SkinnedAsset; }
	// Sets the asset and rebuilds the pose (to the reference pose with bReinitPose, else keeping
	// the transforms of bones of the same name), the leader bone maps and the physics bodies.
	virtual void SetSkinnedAssetAndUpdate(USkinnedAsset* NewMesh, bool bReinitPose = true);
	void SetSkinnedAsset(USkinnedAsset* NewMesh) { SetSkinnedAssetAndUpdate(NewMesh, true); }
	// The asset's bones; an empty skeleton without an asset.
	const FReferenceSkeleton& GetRefSkeleton() const;
	UPhysicsAsset* GetPhysicsAsset() const;

	// ---- Bones ----

	int32 GetNumBones() const;
	int32 GetBoneIndex(FName BoneName) const;
	FName GetBoneName(int32 BoneIndex) const;
	// None for the root or an unknown bone.
	FName GetParentBone(FName BoneName) const;
	void GetBoneNames(TArray<FName>& BoneNames) const;
	// ChildBoneName lies below ParentBoneName.
	bool BoneIsChildOf(FName BoneName, FName ParentBoneName) const;
	// The bone's world transform (identity-relative to the component for a bad index).
	FTransform GetBoneTransform(int32 BoneIndex) const;
	FTransform GetBoneTransform(int32 BoneIndex, const FTransform& LocalToWorld) const;
	FVector GetBoneLocation(FName BoneName, EBoneSpaces::Type Space = EBoneSpaces::WorldSpace) const;
	FQuat GetBoneQuaternion(FName BoneName, EBoneSpaces::Type Space = EBoneSpaces::WorldSpace) const;
	FTransform GetRefPoseTransform(int32 BoneIndex) const;
	// The bone nearest TestLocation (world); bones scaled below IgnoreScale are skipped (a
	// negative IgnoreScale skips none); with bRequirePhysicsAsset only bones with bodies count.
	FName FindClosestBone(FVector TestLocation, FVector* BoneLocation = nullptr, float IgnoreScale = 0.0f, bool bRequirePhysicsAsset = false) const;

	// The pose, one component-space transform per bone of the asset.
	const TArray<FTransform>& GetComponentSpaceTransforms() const { return ComponentSpaceTransforms; }
	TArray<FTransform>& GetEditableComponentSpaceTransforms() { return ComponentSpaceTransforms; }
	// Brings the pose up to date now (the reference pose here; the leader's for a follower).
	virtual void RefreshBoneTransforms();

	// World position and rotation into the bone's space and back; false (outputs untouched) for an unknown bone.
	bool TransformToBoneSpace(FName BoneName, FVector InPosition, FRotator InRotation, FVector& OutPosition, FRotator& OutRotation) const;
	bool TransformFromBoneSpace(FName BoneName, FVector InPosition, FRotator InRotation, FVector& OutPosition, FRotator& OutRotation) const;

	// ---- Sockets (mesh and skeleton sockets, and every bone) ----

	USkeletalMeshSocket* GetSocketByName(FName InSocketName) const;
	// The bone a socket (or bone) name is on; None when it is neither.
	FName GetSocketBoneName(FName InSocketName) const;
	bool DoesSocketExist(FName InSocketName) const override;
	bool HasAnySockets() const override;
	void QuerySupportedSockets(TArray<FName>& OutSocketNames) const override;
	FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const override;
	// The world location GetSocketTransform gives, to the last bit, without composing the
	// rotations: muzzles and aim points ask for it every shot.
	FVector GetSocketLocation(FName InSocketName) const;

	// ---- Hidden bones ----

	// Hides the bone and (implicitly) everything below it; PBO_Term also removes their bodies.
	virtual void HideBone(int32 BoneIndex, EPhysBodyOp PhysBodyOption);
	virtual void UnHideBone(int32 BoneIndex);
	void HideBoneByName(FName BoneName, EPhysBodyOp PhysBodyOption);
	void UnHideBoneByName(FName BoneName);
	// Hidden itself or through a hidden parent.
	bool IsBoneHidden(int32 BoneIndex) const;
	bool IsBoneHiddenByName(FName BoneName) const;
	const TArray<uint8>& GetBoneVisibilityStates() const { return BoneVisibilityStates; }

	// ---- Leader pose ----

	// Follows NewLeader's pose (null stops following). bForceUpdate copies the pose at once;
	// without bInFollowerShouldTickPose the follower does not run its own animation.
	void SetLeaderPoseComponent(USkinnedMeshComponent* NewLeaderBoneComponent, bool bForceUpdate = false, bool bInFollowerShouldTickPose = false);
	USkinnedMeshComponent* GetLeaderPoseComponent() const { return LeaderPoseComponent.Get(); }
	const TArray<TWeakObjectPtr<USkinnedMeshComponent>>& GetFollowerPoseComponents() const { return FollowerPoseComponents; }
	// For each of this mesh's bones, the leader's bone of the same name (INDEX_NONE: none).
	const TArray<int32>& GetLeaderBoneMap() const { return LeaderBoneMap; }
	bool ShouldTickPoseAsFollower() const { return bFollowerShouldTickPose; }

	// ---- LOD and update rate ----

	// 0: automatic; N: always LOD N - 1 (clamped to the asset's LODs).
	void SetForcedLOD(int32 InNewForcedLOD);
	int32 GetForcedLOD() const { return ForcedLodModel; }
	int32 GetNumLODs() const;
	int32 GetPredictedLODLevel() const;
	// Whether the pose ticks / the bones refresh this frame, from VisibilityBasedAnimTickOption
	// and whether the mesh was rendered.
	bool ShouldTickPose() const;
	bool ShouldUpdateTransform() const;

	// ---- Overrides ----

	void OnRegister() override;
	void OnUnregister() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	int32 GetNumMaterials() const override;
	UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
	TArray<FName> GetMaterialSlotNames() const override;

	// ---- Properties ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	USkinnedAsset* SkinnedAsset = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	EVisibilityBasedAnimTickOption VisibilityBasedAnimTickOption = EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	uint8 bEnableUpdateRateOptimizations : 1;

	// Bounds follow the parent's instead of the mesh's own.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rendering")
	uint8 bUseAttachParentBound : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rendering")
	uint8 bCastDynamicShadow : 1;

	// A follower takes its leader's bounds (its own bones may lie still where the leader moved).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rendering")
	uint8 bUseBoundsFromLeaderPoseComponent : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "LOD")
	int32 ForcedLodModel = 0;

	// The update-rate settings; made when the component registers, always there while registered.
	FAnimUpdateRateParameters* AnimUpdateRateParams = nullptr;

protected:
	// Sizes the pose and visibility arrays to the asset and sets the reference pose.
	void InitPose(bool bReinitPose);
	// Copies the leader's pose (bones it lacks keep their reference offsets from their parents).
	void UpdateFollowerPose();
	// After the pose changed: followers copy it and attached children move.
	virtual void FinalizeBoneTransform();
	// Hides or frees bodies; the skeletal mesh component has them.
	virtual void TermBodiesBelow(FName /*ParentBoneName*/) {}
	void RebuildVisibilityArray();
	void RebuildLeaderBoneMap();
	// Frames ticked while registered (drives the update-rate skipping).
	uint64 TickFrameCounter = 0;

	TArray<FTransform> ComponentSpaceTransforms;
	// The bone names the pose array was built for (to carry a pose over to a new asset).
	TArray<FName> KeptBoneNames;
	TArray<uint8> BoneVisibilityStates;
	TWeakObjectPtr<USkinnedMeshComponent> LeaderPoseComponent;
	TArray<TWeakObjectPtr<USkinnedMeshComponent>> FollowerPoseComponents;
	TArray<int32> LeaderBoneMap;
	bool bFollowerShouldTickPose = false;

private:
	TUniquePtr<FAnimUpdateRateParameters> OwnedUpdateRateParams;
};

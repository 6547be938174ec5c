#pragma once

// UAnimInstance: the animation state of one skeletal mesh component (its outer). The component's
// tick calls UpdateAnimation, which advances the playing montages, fires their notifies and
// events and samples their curves, then EvaluatePose for the bones' local transforms.

#include "CoreMinimal.h"
#include "Animation/AnimTypes.h"
#include "Animation/RootMotionMovementParams.h"
#include "BoneContainer.h"
#include "BonePose.h"
#include "Delegates/DelegateCombinations.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AnimInstance.generated.h"

class AActor;
class APawn;
class UAnimMontage;
class UAnimNotifyState;
class UAnimSequenceBase;
class USkeletalMeshComponent;
class USkeleton;
struct FAnimMontageInstance;
struct FAnimNode_Base;

DECLARE_DELEGATE_TwoParams(FOnMontageEnded, UAnimMontage* /*Montage*/, bool /*bInterrupted*/);
DECLARE_DELEGATE_TwoParams(FOnMontageBlendingOutStarted, UAnimMontage* /*Montage*/, bool /*bInterrupted*/);

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMontageStartedMCDelegate, UAnimMontage*, Montage);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMontageEndedMCDelegate, UAnimMontage*, Montage, bool, bInterrupted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMontageBlendingOutStartedMCDelegate, UAnimMontage*, Montage, bool, bInterrupted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAllMontageInstancesEndedMCDelegate, bool, bInterrupted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FPlayMontageAnimNotifyDelegate, FName, NotifyName, const FBranchingPointNotifyPayload&, BranchingPointPayload);

// A pose saved by name (SavePoseSnapshot): the bones' local transforms.
USTRUCT(BlueprintType)
struct FPoseSnapshot
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, Category = "Snapshot")
	TArray<FTransform> LocalTransforms;

	UPROPERTY(BlueprintReadWrite, Category = "Snapshot")
	TArray<FName> BoneNames;

	UPROPERTY(BlueprintReadWrite, Category = "Snapshot")
	FName SnapshotName;

	UPROPERTY(BlueprintReadWrite, Category = "Snapshot")
	bool bIsValid = false;
};

UCLASS(Transient, Blueprintable)
class UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	UAnimInstance();
	~UAnimInstance() override;

	// ---- Life cycle (driven by the owning component) ----

	// Caches the skeleton and runs the native and blueprint initialisation.
	void InitializeAnimation();
	// Stops every montage at once (events still fire) and forgets the snapshots.
	void UninitializeAnimation();
	// Once, when the owning component begins play.
	void DispatchBeginPlay();
	// One frame: the native and blueprint update, then montages advance, notifies and montage
	// events fire, and curves are sampled.
	void UpdateAnimation(float DeltaSeconds, bool bNeedsValidRootMotion = false);
	// Bone rotations of the playing montages at their positions, blended by weight over the pose
	// passed in (the reference pose, indexed like the mesh's reference skeleton).
	void EvaluatePose(TArray<FTransform>& InOutLocalPose) const;

	virtual void NativeInitializeAnimation();
	virtual void NativeUpdateAnimation(float DeltaSeconds);
	virtual void NativeBeginPlay();
	virtual void NativeUninitializeAnimation();

	UFUNCTION(BlueprintImplementableEvent, Category = "Animation")
	void BlueprintInitializeAnimation();
	UFUNCTION(BlueprintImplementableEvent, Category = "Animation")
	void BlueprintUpdateAnimation(float DeltaTimeX);
	UFUNCTION(BlueprintImplementableEvent, Category = "Animation")
	void BlueprintBeginPlay();

	// ---- Owner ----

	UFUNCTION(BlueprintCallable, Category = "Animation")
	APawn* TryGetPawnOwner() const;
	UFUNCTION(BlueprintCallable, Category = "Animation")
	USkeletalMeshComponent* GetOwningComponent() const;
	UFUNCTION(BlueprintCallable, Category = "Animation")
	AActor* GetOwningActor() const;
	UWorld* GetWorld() const override;

	// The skeleton of the owning mesh, cached at initialisation.
	UPROPERTY(Transient)
	USkeleton* CurrentSkeleton = nullptr;

	// ---- Montages ----

	// Starts a new play of the montage (other playing montages are stopped with its blend-in time
	// when bStopAllMontages); the length or the duration, 0 when it could not play.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate = 1.f, EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength,
		float InTimeToStartMontageAt = 0.f, bool bStopAllMontages = true);
	// Stops that montage's active play, or every montage when it is null.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage = nullptr);
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void StopAllMontages(float BlendOut);
	// Stops every play of a montage in the slot group (UAnimMontage::GetGroupName), newest first,
	// each blending out over its montage's own blend-out time, as an interruption.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_StopGroupByName(FName GroupName);
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_Pause(const UAnimMontage* Montage = nullptr);
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_Resume(const UAnimMontage* Montage);
	// Moves to the section's start (its end when playing backwards); notifies in between do not fire.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage = nullptr);
	// Moves so that the section ends now: the next section (or the end) follows at once.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_JumpToSectionsEnd(FName SectionName, const UAnimMontage* Montage = nullptr);
	// The section that follows SectionNameToChange in this play (None: the play ends there).
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_SetNextSection(FName SectionNameToChange, FName NextSection, const UAnimMontage* Montage = nullptr);
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_SetPlayRate(const UAnimMontage* Montage, float NewPlayRate = 1.f);
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_GetPlayRate(const UAnimMontage* Montage) const;
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_GetPosition(const UAnimMontage* Montage) const;
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void Montage_SetPosition(const UAnimMontage* Montage, float NewPosition);
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	FName Montage_GetCurrentSection(const UAnimMontage* Montage = nullptr) const;
	// The blend time of the play's current blend (in or out).
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	float Montage_GetBlendTime(const UAnimMontage* Montage) const;
	// Playing and not blending out (null: any montage).
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	bool Montage_IsActive(const UAnimMontage* Montage) const;
	// Active and not paused (null: any montage).
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	bool Montage_IsPlaying(const UAnimMontage* Montage) const;
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	bool Montage_GetIsStopped(const UAnimMontage* Montage) const;
	// Any play, blending out ones included.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	bool IsAnyMontagePlaying() const;
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	UAnimMontage* GetCurrentActiveMontage() const;

	// Blend settings of the montage's active play only; the montage asset, shared by every play,
	// is left alone. The blend-in restarts from the play's current weight over BlendInTime.
	void Montage_SetBlendInTime(const UAnimMontage* Montage, float BlendInTime);
	// The play's automatic blend-out takes BlendOutTime and starts BlendOutTriggerTime seconds
	// before the end (negative: when the blend-out time is left).
	void Montage_SetAutoBlendOut(const UAnimMontage* Montage, float BlendOutTime, float BlendOutTriggerTime);

	// Per-play delegates of the montage's active play (or the current one when Montage is null).
	void Montage_SetEndDelegate(FOnMontageEnded& InOnMontageEnded, UAnimMontage* Montage = nullptr);
	void Montage_SetBlendingOutDelegate(FOnMontageBlendingOutStarted& InOnMontageBlendingOut, UAnimMontage* Montage = nullptr);
	FOnMontageEnded* Montage_GetEndedDelegate(UAnimMontage* Montage = nullptr);
	FOnMontageBlendingOutStarted* Montage_GetBlendingOutDelegate(UAnimMontage* Montage = nullptr);

	// The most recent play that is not blending out.
	FAnimMontageInstance* GetActiveMontageInstance() const;
	FAnimMontageInstance* GetActiveInstanceForMontage(const UAnimMontage* Montage) const;
	FAnimMontageInstance* GetMontageInstanceForID(int32 MontageInstanceID) const;
	const TArray<FAnimMontageInstance*>& GetMontageInstances() const { return MontageInstances; }

	// Wraps the animation in a one-slot montage and plays it; the montage, or null.
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	UAnimMontage* PlaySlotAnimationAsDynamicMontage(UAnimSequenceBase* Asset, FName SlotNodeName, float BlendInTime = 0.25f, float BlendOutTime = 0.25f,
		float InPlayRate = 1.f, int32 LoopCount = 1, float BlendOutTriggerTime = -1.f, float InTimeToStartMontageAt = 0.f);
	// Stops the montages playing in that slot (None: every slot).
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	void StopSlotAnimation(float InBlendOutTime = 0.25f, FName SlotNodeName = NAME_None);
	UFUNCTION(BlueprintCallable, Category = "Animation|Montage")
	bool IsPlayingSlotAnimation(const UAnimSequenceBase* Asset, FName SlotNodeName) const;

	UPROPERTY(BlueprintAssignable, Category = "Animation|Montage")
	FOnMontageStartedMCDelegate OnMontageStarted;
	UPROPERTY(BlueprintAssignable, Category = "Animation|Montage")
	FOnMontageBlendingOutStartedMCDelegate OnMontageBlendingOut;
	UPROPERTY(BlueprintAssignable, Category = "Animation|Montage")
	FOnMontageEndedMCDelegate OnMontageEnded;
	UPROPERTY(BlueprintAssignable, Category = "Animation|Montage")
	FOnAllMontageInstancesEndedMCDelegate OnAllMontageInstancesEnded;
	UPROPERTY(BlueprintAssignable, Category = "Animation|Montage")
	FPlayMontageAnimNotifyDelegate OnPlayMontageNotifyBegin;
	UPROPERTY(BlueprintAssignable, Category = "Animation|Montage")
	FPlayMontageAnimNotifyDelegate OnPlayMontageNotifyEnd;

	// ---- Root motion ----

	// Each update extracts the root motion of the root-motion montage play (see
	// GetRootMotionMontageInstance) over the stretch it moved, unless the mode says otherwise.
	UFUNCTION(BlueprintCallable, Category = "Animation|RootMotion")
	void SetRootMotionMode(TEnumAsByte<ERootMotionMode::Type> Value) { RootMotionMode = Value; }
	ERootMotionMode::Type GetRootMotionMode() const { return RootMotionMode; }
	// The most recent play whose montage has root motion, one that is not blending out first; null
	// in a mode that extracts nothing.
	FAnimMontageInstance* GetRootMotionMontageInstance() const;
	// A root-motion montage plays and the mode hands its motion on.
	bool IsPlayingRootMotion() const;
	// Takes Alpha of what the last update extracted (nothing below a tiny alpha); the rest stays
	// until the next update replaces it.
	FRootMotionMovementParams ConsumeExtractedRootMotion(float Alpha);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "RootMotion")
	TEnumAsByte<ERootMotionMode::Type> RootMotionMode = ERootMotionMode::RootMotionFromMontagesOnly;

	// ---- Curves ----

	// The curve's value after the last update; 0 when no playing animation has it.
	UFUNCTION(BlueprintCallable, Category = "Animation|Curves")
	float GetCurveValue(FName CurveName) const;
	// False (OutValue 0) when no playing animation has the curve.
	bool GetCurveValue(FName CurveName, float& OutValue) const;
	float GetCurveValueWithDefault(FName CurveName, float DefaultValue) const;
	// Adds to a curve's value for this frame (code-driven curves, set from NativeUpdateAnimation).
	void AddCurveValue(FName CurveName, float Value);
	const TMap<FName, float>& GetAnimationCurves() const { return CurveValues; }

	// ---- Poses ----

	// Saves the current pose (reference pose plus montages) under the name.
	UFUNCTION(BlueprintCallable, Category = "Animation|Pose")
	void SavePoseSnapshot(FName SnapshotName);
	// Null when no snapshot of that name was saved.
	const FPoseSnapshot* GetPoseSnapshot(FName SnapshotName) const;

	// ---- Used by montage plays ----

	void QueueMontageBlendingOutEvent(FAnimMontageInstance& Instance, bool bInterrupted);
	void QueueMontageEndedEvent(FAnimMontageInstance& Instance, bool bInterrupted);
	// A branching point or branching-point notify reached at its exact time.
	void HandleBranchingPoint(FAnimMontageInstance& Instance, const FAnimNotifyEvent* NotifyEvent, const FBranchingPoint* BranchingPoint, UAnimSequenceBase* Source);
	// Notify states of a play that has ended: their End runs now.
	void EndNotifyStatesOfInstance(int32 MontageInstanceID);
	// Events queued outside updates and montage calls are fired at once.
	void DispatchQueuedEventsIfIdle();

	// ---- Skeletal controls ----

	// Adds a node the instance runs after its montages: updated at the end of each anim update,
	// evaluated over the pose each time the mesh poses its bones, in the order added. The caller
	// keeps the node alive (usually it is a member of the instance's own class). While the nodes
	// run, a node removed does not run any more (its place holds null until they finish) and a
	// node added runs from the next pass.
	void AddSkeletalControl(FAnimNode_Base* Node);
	void RemoveSkeletalControl(FAnimNode_Base* Node);
	const TArray<FAnimNode_Base*>& GetSkeletalControls() const { return SkeletalControls; }
	// The bones the nodes work on: every bone of the owning mesh.
	const FBoneContainer& GetRequiredBones() const { return RequiredBones; }
	// Runs the nodes in component space over a local pose indexed like the mesh's reference
	// skeleton; the result is written back as local transforms.
	void EvaluateSkeletalControls(TArray<FTransform>& InOutLocalPose);
	// The component-space transforms the last evaluation of the nodes worked out that still hold
	// for the pose it wrote back, once: the mesh composing that pose takes them instead of
	// composing those bones again. None when the nodes did not run since the last call.
	const FCSPose* TakeComposedSkeletalControlPose()
	{
		const bool bFresh = bSkeletalControlPoseFresh;
		bSkeletalControlPoseFresh = false;
		return bFresh ? &SkeletalControlPose : nullptr;
	}

	void BeginDestroy() override;
	// The montages and notify states of the plays are kept alive while they play.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	struct FQueuedMontageEvent
	{
		TWeakObjectPtr<UAnimMontage> Montage;
		bool bInterrupted = false;
		bool bEnded = false;
		FOnMontageEnded EndedDelegate;
		FOnMontageBlendingOutStarted BlendingOutDelegate;
	};

	struct FActiveNotifyState
	{
		const FAnimNotifyEvent* Event = nullptr;
		UAnimNotifyState* State = nullptr;
		TWeakObjectPtr<UAnimSequenceBase> Source;
		int32 MontageInstanceID = INDEX_NONE;
	};

	void StopAllMontagesInternal(float BlendOut, bool bInterrupted);
	void ClearTerminatedInstances();
	void TriggerQueuedMontageEvents();
	void FireNotify(const FAnimNotifyEvent& Event, UAnimSequenceBase* Source, int32 MontageInstanceID);
	void CallFunctionIfPresent(const FString& FunctionName);
	void SampleCurves();

	TArray<FAnimMontageInstance*> MontageInstances;
	TArray<FQueuedMontageEvent> QueuedMontageEvents;
	TArray<FActiveNotifyState> ActiveNotifyStates;
	TMap<FName, float> CurveValues;
	TMap<FName, float> PendingCodeCurves;
	TMap<FName, FPoseSnapshot> PoseSnapshots;
	// Root motion of the last update, until consumed.
	FRootMotionMovementParams ExtractedRootMotion;
	// Inside an update or a montage call: events wait until the outermost one finishes.
	int32 BusyDepth = 0;
	bool bDispatchingEvents = false;
	bool bInitialized = false;
	bool bBegunPlay = false;

	// Skeletal controls.
	void UpdateSkeletalControls(float DeltaSeconds);
	// Rebuilds the required bones and re-resolves every node when the owning mesh changed.
	void RefreshRequiredBones();
	TArray<FAnimNode_Base*> SkeletalControls;
	FBoneContainer RequiredBones;
	int32 RequiredBonesMeshBoneCount = INDEX_NONE;
	// Runs Run on each node in the list as the pass begins, in order; see AddSkeletalControl.
	template<typename FRun>
	void RunSkeletalControls(FRun&& Run);
	// The skeletal controls' pose, kept between frames so evaluating allocates nothing.
	FCSPose SkeletalControlPose;
	bool bSkeletalControlPoseFresh = false;
	// Passes over the nodes under way (a node may start another), and whether one removed a node.
	int32 SkeletalControlPasses = 0;
	bool bSkeletalControlRemovedInPass = false;

public:
	// Fires one notify outside playback: a plain notify once, a notify state's begin and end.
	void TriggerSingleAnimNotify(const FAnimNotifyEvent* AnimNotifyEvent);
};

/*
 * Runs the montages of one skeletal mesh component: starts and stops plays, advances them each
 * update, fires their notifies, and gathers curves, root motion and bone rotations from them. It
 * owns the plays as raw pointers, and a terminated one stays in the list until no update, stop or
 * event handler is under way. BusyDepth and bDispatchingEvents enforce this: blend-out and end
 * events are queued first, then delivered by DispatchQueuedEventsIfIdle, which deletes the
 * terminated plays last. Code that raises BusyDepth must lower it again and then call that method,
 * or events and deletions stall.
 */
#include "Animation/AnimInstance.h"

#include "AnimNotifies/AnimNotify.h"
#include "AnimNotifies/AnimNotifyState.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Pawn.h"
#include "Math/UnrealMathUtility.h"
#include "ReferenceSkeleton.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StructOnScope.h"

DEFINE_LOG_CATEGORY_STATIC(LogAnimInstance, Log, All);

UAnimInstance::UAnimInstance() = default;

UAnimInstance::~UAnimInstance()
{
	// BeginDestroy has normally emptied the list already; this frees the plays when it did not
	// run.
	for (FAnimMontageInstance* Instance : MontageInstances)
	{
		delete Instance;
	}
	MontageInstances.Reset();
}

void UAnimInstance::BeginDestroy()
{
	for (FAnimMontageInstance* Instance : MontageInstances)
	{
		delete Instance;
	}
	MontageInstances.Reset();
	// Open states and queued events are dropped here without NotifyEnd or any delegate being
	// called.
	ActiveNotifyStates.Reset();
	QueuedMontageEvents.Reset();
	Super::BeginDestroy();
}

// The plays are not UObjects, so the garbage collector cannot see the montages they point to
// unless they are reported here. Open notify states are reported for the same reason.
void UAnimInstance::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UAnimInstance* This = static_cast<UAnimInstance*>(InThis);
	for (FAnimMontageInstance* Instance : This->MontageInstances)
	{
		Collector.AddReferencedObject(Instance->Montage, This);
	}
	for (FActiveNotifyState& State : This->ActiveNotifyStates)
	{
		Collector.AddReferencedObject(State.State, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

// ---- Life cycle ----

void UAnimInstance::InitializeAnimation()
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	const USkeletalMesh* Mesh = Component ? Component->GetSkeletalMeshAsset() : nullptr;
	CurrentSkeleton = Mesh ? Mesh->GetSkeleton() : nullptr;
	bInitialized = true;
	NativeInitializeAnimation();
	BlueprintInitializeAnimation();
}

void UAnimInstance::UninitializeAnimation()
{
	NativeUninitializeAnimation();
	// Holds the events back until all plays have been told to stop, so no handler runs in the
	// middle of the loop.
	++BusyDepth;
	StopAllMontagesInternal(0.f, true);
	--BusyDepth;
	DispatchQueuedEventsIfIdle();
	PoseSnapshots.Reset();
	bInitialized = false;
}

void UAnimInstance::DispatchBeginPlay()
{
	// The flag is not cleared by UninitializeAnimation, so initializing again does not repeat
	// begin play.
	if (bBegunPlay)
	{
		return;
	}
	bBegunPlay = true;
	NativeBeginPlay();
	BlueprintBeginPlay();
}

void UAnimInstance::NativeInitializeAnimation()
{
}

void UAnimInstance::NativeUpdateAnimation(float /*DeltaSeconds*/)
{
}

void UAnimInstance::NativeBeginPlay()
{
}

void UAnimInstance::NativeUninitializeAnimation()
{
}

void UAnimInstance::UpdateAnimation(float DeltaSeconds, bool /*bNeedsValidRootMotion*/)
{
	// While the depth is above zero no play is deleted, which keeps the pointers copied below
	// valid even if a notify stops a montage.
	++BusyDepth;
	NativeUpdateAnimation(DeltaSeconds);
	BlueprintUpdateAnimation(DeltaSeconds);

	// Plays started from a notify during this update wait for the next one.
	const TArray<FAnimMontageInstance*> Instances = MontageInstances;
	TArray<FAnimMontageInstance::FReachedNotify> Reached;
	struct FInstanceNotify
	{
		// Two plays of one montage share the same event objects, so each reached notify is kept
		// with the ID of its play.
		FAnimMontageInstance::FReachedNotify Notify;
		int32 InstanceID = INDEX_NONE;
	};
	TArray<FInstanceNotify> AllReached;
	// Only one play moves the root: the root-motion play as the update begins.
	ExtractedRootMotion.Clear();
	// Chosen once before the loop, so a play ending while it advances does not hand the root to a
	// second play in the same update.
	const FAnimMontageInstance* RootMotionInstance = GetRootMotionMontageInstance();
	for (FAnimMontageInstance* Instance : Instances)
	{
		// Terminated plays stay listed until ClearTerminatedInstances runs, so they have to be
		// skipped here.
		if (Instance->IsTerminated())
		{
			continue;
		}
		Reached.Reset();
		const int32 InstanceID = Instance->GetInstanceID();
		Instance->Advance(DeltaSeconds, Reached, Instance == RootMotionInstance ? &ExtractedRootMotion : nullptr);
		for (const FAnimMontageInstance::FReachedNotify& Each : Reached)
		{
			AllReached.Add({Each, InstanceID});
		}
	}

	// In this mode the motion is still extracted and then dropped; with NoRootMotionExtraction no
	// play is chosen and nothing is extracted at all.
	if (RootMotionMode == ERootMotionMode::IgnoreRootMotion)
	{
		// Nobody is to move the owner by it.
		ExtractedRootMotion.Clear();
	}

	// Notify states no longer reached end first, then new states begin and notifies fire in the
	// order they were reached, then every state still open ticks.
	auto IsReached = [&AllReached](const FActiveNotifyState& State)
	{
		for (const FInstanceNotify& Each : AllReached)
		{
			if (Each.Notify.Event == State.Event && Each.InstanceID == State.MontageInstanceID)
			{
				return true;
			}
		}
		return false;
	};
	for (int32 Index = 0; Index < ActiveNotifyStates.Num();)
	{
		if (IsReached(ActiveNotifyStates[Index]))
		{
			++Index;
			continue;
		}
		// Copied and removed before the call, so code run by NotifyEnd that reaches
		// EndNotifyStatesOfInstance does not find this state and end it again.
		const FActiveNotifyState Ended = ActiveNotifyStates[Index];
		ActiveNotifyStates.RemoveAt(Index);
		const FAnimNotifyEventReference Reference(Ended.Event, Ended.Source.Get(), Ended.MontageInstanceID);
		Ended.State->NotifyEnd(GetOwningComponent(), Ended.Source.Get(), Reference);
	}
	for (const FInstanceNotify& Each : AllReached)
	{
		const FAnimNotifyEvent& Event = *Each.Notify.Event;
		if (!Event.IsStateNotify())
		{
			FireNotify(Event, Each.Notify.Source, Each.InstanceID);
			continue;
		}
		// A window is reached again on each update it spans; it begins only if this play does not
		// have it open yet.
		bool bAlreadyOpen = false;
		for (const FActiveNotifyState& State : ActiveNotifyStates)
		{
			bAlreadyOpen |= State.Event == &Event && State.MontageInstanceID == Each.InstanceID;
		}
		// Looked up afresh because an earlier notify in this loop may have stopped the play, and a
		// state must not open for a terminated one. One-shot notifies above have no such check and
		// still fire.
		const FAnimMontageInstance* Owner = GetMontageInstanceForID(Each.InstanceID);
		if (bAlreadyOpen || !Owner || Owner->IsTerminated())
		{
			continue;
		}
		// Listed before NotifyBegin runs, so if that handler ends the play,
		// EndNotifyStatesOfInstance can find the state and close it.
		ActiveNotifyStates.Add({&Event, Event.NotifyStateClass, Each.Notify.Source, Each.InstanceID});
		const FAnimNotifyEventReference Reference(&Event, Each.Notify.Source, Each.InstanceID);
		Event.NotifyStateClass->NotifyBegin(GetOwningComponent(), Each.Notify.Source, Event.GetDuration(), Reference);
	}
	// Walks a copy, since a tick handler may change the list. States begun in this update are in
	// it and tick at once.
	const TArray<FActiveNotifyState> Open = ActiveNotifyStates;
	for (const FActiveNotifyState& State : Open)
	{
		const FAnimNotifyEventReference Reference(State.Event, State.Source.Get(), State.MontageInstanceID);
		State.State->NotifyTick(GetOwningComponent(), State.Source.Get(), DeltaSeconds, Reference);
	}

	// Sampled after the notifies, so values their handlers pass to AddCurveValue count in this
	// same update.
	SampleCurves();
	UpdateSkeletalControls(DeltaSeconds);
	// Montage events queued anywhere in the update are delivered from here, once the depth is back
	// to zero.
	--BusyDepth;
	DispatchQueuedEventsIfIdle();
}

void UAnimInstance::EvaluatePose(TArray<FTransform>& InOutLocalPose) const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	if (!Component)
	{
		return;
	}
	const FReferenceSkeleton& RefSkeleton = Component->GetRefSkeleton();
	// The caller's pose may be shorter or longer than the skeleton; bones beyond either one are
	// left alone.
	const int32 NumBones = FMath::Min(InOutLocalPose.Num(), RefSkeleton.GetNum());
	for (const FAnimMontageInstance* Instance : MontageInstances)
	{
		const float Weight = Instance->GetWeight();
		if (Instance->IsTerminated() || Weight <= 0.f)
		{
			continue;
		}
		for (int32 BoneIndex = 0; BoneIndex < NumBones; ++BoneIndex)
		{
			FQuat Rotation;
			// A bone for which the montage gives no rotation keeps what it had. Only rotation is
			// written; translation and scale stay as passed in.
			if (Instance->Montage->GetBoneRotation(RefSkeleton.GetBoneName(BoneIndex), Instance->GetPosition(), Rotation))
			{
				// Later plays blend over the result of earlier ones. From 0 degrees, a play at 90
				// with weight 0.5 gives 45, and a next one at 0 with weight 0.5 brings it to 22.5.
				FQuat Blended = Weight >= 1.f ? Rotation : FQuat::Slerp(InOutLocalPose[BoneIndex].GetRotation(), Rotation, Weight);
				Blended.Normalize();
				InOutLocalPose[BoneIndex].SetRotation(Blended);
			}
		}
	}
}

// ---- Owner ----

USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
	// The owner is taken from the outer object, so an instance created under anything else has no
	// component, actor, pawn or world.
	return Cast<USkeletalMeshComponent>(GetOuter());
}

AActor* UAnimInstance::GetOwningActor() const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	return Component ? Component->GetOwner() : nullptr;
}

APawn* UAnimInstance::TryGetPawnOwner() const
{
	return Cast<APawn>(GetOwningActor());
}

UWorld* UAnimInstance::GetWorld() const
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	return Component ? Component->GetWorld() : nullptr;
}

// ---- Montages ----

float UAnimInstance::Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate, EMontagePlayReturnType ReturnValueType, float InTimeToStartMontageAt,
	bool bStopAllMontages)
{
	// The 0 returned here is the failure signal that PlaySlotAnimationAsDynamicMontage tests for.
	if (!MontageToPlay || MontageToPlay->GetPlayLength() <= 0.f)
	{
		UE_LOG(LogAnimInstance, Warning, TEXT("Montage_Play on %s: %s has nothing to play"), *GetName(), MontageToPlay ? *MontageToPlay->GetName() : TEXT("no montage"));
		return 0.f;
	}
	if (bStopAllMontages)
	{
		// The plays cut short report it before the new one starts.
		++BusyDepth;
		// The old plays blend out over the new montage's blend-in time, so the two fades last
		// equally long.
		StopAllMontagesInternal(MontageToPlay->BlendIn.GetBlendTime(), true);
		--BusyDepth;
		// When called from within an update the depth is still above zero, and these events wait
		// until that update ends.
		DispatchQueuedEventsIfIdle();
	}
	FAnimMontageInstance* Instance = new FAnimMontageInstance(this);
	Instance->Initialize(MontageToPlay);
	Instance->Play(InPlayRate);
	// Zero or a negative time leaves the position as Initialize and Play set it.
	if (InTimeToStartMontageAt > 0.f)
	{
		Instance->SetPosition(InTimeToStartMontageAt);
	}
	MontageInstances.Add(Instance);
	// The play is listed first so that handlers can find it. Instance must not be used after this
	// call: a handler may stop the play, and outside an update that can delete it.
	OnMontageStarted.Broadcast(MontageToPlay);

	const float Length = MontageToPlay->GetPlayLength();
	if (ReturnValueType == EMontagePlayReturnType::Duration)
	{
		// A 3 second montage with rate 1.5 and RateScale 2 gives 3 / 3 = 1 second. The start time
		// is not subtracted, and a rate near zero gives 0.
		const float Rate = FMath::Abs(InPlayRate * MontageToPlay->RateScale);
		return Rate > UE_SMALL_NUMBER ? Length / Rate : 0.f;
	}
	return Length;
}

void UAnimInstance::StopAllMontagesInternal(float BlendOut, bool bInterrupted)
{
	// Plays already blending out are stopped again with the new time, since only terminated ones
	// are skipped.
	const TArray<FAnimMontageInstance*> Instances = MontageInstances;
	for (FAnimMontageInstance* Instance : Instances)
	{
		if (!Instance->IsTerminated())
		{
			Instance->Stop(FAlphaBlend(BlendOut), bInterrupted);
		}
	}
}

void UAnimInstance::Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage)
{
	if (!Montage)
	{
		StopAllMontages(InBlendOutTime);
		return;
	}
	// Stops just the newest active play of this montage; older plays of it carry on.
	if (FAnimMontageInstance* Instance = GetActiveInstanceForMontage(Montage))
	{
		++BusyDepth;
		Instance->Stop(FAlphaBlend(InBlendOutTime), true);
		--BusyDepth;
	}
	DispatchQueuedEventsIfIdle();
}

void UAnimInstance::StopAllMontages(float BlendOut)
{
	++BusyDepth;
	StopAllMontagesInternal(BlendOut, true);
	--BusyDepth;
	DispatchQueuedEventsIfIdle();
}

void UAnimInstance::Montage_StopGroupByName(FName GroupName)
{
	// A copy: a play that blends out at once leaves the list while we walk it.
	const TArray<FAnimMontageInstance*> Instances = MontageInstances;
	++BusyDepth;
	for (int32 Index = Instances.Num() - 1; Index >= 0; --Index)
	{
		FAnimMontageInstance* Instance = Instances[Index];
		// Membership is tested before anything is read through the pointer, because stopping one
		// play may have removed another from the list.
		if (MontageInstances.Contains(Instance) && !Instance->IsTerminated() && Instance->Montage && Instance->Montage->GetGroupName() == GroupName)
		{
			Instance->Stop(FAlphaBlend(Instance->Montage->GetDefaultBlendOutTime()), true);
		}
	}
	--BusyDepth;
	DispatchQueuedEventsIfIdle();
}

void UAnimInstance::Montage_Pause(const UAnimMontage* Montage)
{
	for (FAnimMontageInstance* Instance : MontageInstances)
	{
		// Acts on all matching active plays, and a null montage matches any, unlike the calls that
		// pick only the newest one.
		if (Instance->IsActive() && (!Montage || Instance->Montage == Montage))
		{
			Instance->Pause();
		}
	}
}

void UAnimInstance::Montage_Resume(const UAnimMontage* Montage)
{
	for (FAnimMontageInstance* Instance : MontageInstances)
	{
		if (Instance->IsActive() && (!Montage || Instance->Montage == Montage))
		{
			// Sets the flag directly, so rate, position and blend stay as the pause left them.
			Instance->bPlaying = true;
		}
	}
}

void UAnimInstance::Montage_JumpToSection(FName SectionName, const UAnimMontage* Montage)
{
	FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	// A play running backwards has to enter a section at its end. The direction is the sign of
	// both rates together: -1 * 1 jumps to the end, -1 * -1 to the start.
	if (Instance && !Instance->JumpToSectionName(SectionName, Instance->GetPlayRate() * Instance->Montage->RateScale < 0.f))
	{
		UE_LOG(LogAnimInstance, Warning, TEXT("Montage_JumpToSection: %s has no section '%s'"), *Instance->Montage->GetName(), *SectionName.ToString());
	}
}

void UAnimInstance::Montage_JumpToSectionsEnd(FName SectionName, const UAnimMontage* Montage)
{
	FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	if (Instance)
	{
		// The test is the reverse of the one in Montage_JumpToSection, so a forward play lands on
		// the section's end and a backward play on its start.
		Instance->JumpToSectionName(SectionName, Instance->GetPlayRate() * Instance->Montage->RateScale >= 0.f);
	}
}

void UAnimInstance::Montage_SetNextSection(FName SectionNameToChange, FName NextSection, const UAnimMontage* Montage)
{
	FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	if (Instance && !Instance->SetNextSectionName(SectionNameToChange, NextSection))
	{
		UE_LOG(LogAnimInstance, Warning, TEXT("Montage_SetNextSection: %s has no section '%s' or '%s'"), *Instance->Montage->GetName(),
			*SectionNameToChange.ToString(), *NextSection.ToString());
	}
}

void UAnimInstance::Montage_SetPlayRate(const UAnimMontage* Montage, float NewPlayRate)
{
	for (FAnimMontageInstance* Instance : MontageInstances)
	{
		if (Instance->IsActive() && (!Montage || Instance->Montage == Montage))
		{
			Instance->SetPlayRate(NewPlayRate);
		}
	}
}

float UAnimInstance::Montage_GetPlayRate(const UAnimMontage* Montage) const
{
	// Null means the newest active play, a rule shared by most of the calls around it. A result of
	// 0 can mean no active play as well as a rate of 0.
	const FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	return Instance ? Instance->GetPlayRate() : 0.f;
}

float UAnimInstance::Montage_GetPosition(const UAnimMontage* Montage) const
{
	const FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	return Instance ? Instance->GetPosition() : 0.f;
}

void UAnimInstance::Montage_SetPosition(const UAnimMontage* Montage, float NewPosition)
{
	if (FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance())
	{
		Instance->SetPosition(NewPosition);
	}
}

FName UAnimInstance::Montage_GetCurrentSection(const UAnimMontage* Montage) const
{
	const FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	return Instance ? Instance->GetCurrentSection() : NAME_None;
}

void UAnimInstance::Montage_SetBlendInTime(const UAnimMontage* Montage, float BlendInTime)
{
	// Null means no play here, not the newest one; Montage_SetAutoBlendOut does the same.
	FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : nullptr;
	// A play whose blend is heading for zero is on its way out, and its blend time is left alone.
	if (Instance && Instance->Blend.GetDesiredValue() > 0.f)
	{
		Instance->Blend.SetBlendTime(FMath::Max(BlendInTime, 0.f));
		Instance->Blend.SetDesiredValue(Instance->Blend.GetDesiredValue());
	}
}

void UAnimInstance::Montage_SetAutoBlendOut(const UAnimMontage* Montage, float BlendOutTime, float BlendOutTriggerTime)
{
	if (FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : nullptr)
	{
		// The blend time cannot go below zero, while the trigger time is stored as given, negative
		// values included.
		Instance->BlendOutTimeOverride = FMath::Max(BlendOutTime, 0.f);
		Instance->BlendOutTriggerTimeOverride = BlendOutTriggerTime;
	}
}

float UAnimInstance::Montage_GetBlendTime(const UAnimMontage* Montage) const
{
	const FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	return Instance ? Instance->GetBlendTime() : 0.f;
}

bool UAnimInstance::Montage_IsActive(const UAnimMontage* Montage) const
{
	return (Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance()) != nullptr;
}

bool UAnimInstance::Montage_IsPlaying(const UAnimMontage* Montage) const
{
	for (const FAnimMontageInstance* Instance : MontageInstances)
	{
		// Looks at all the plays, so an older one that is still playing counts even when the
		// newest active one is paused.
		if (!Instance->IsTerminated() && Instance->IsPlaying() && (!Montage || Instance->Montage == Montage))
		{
			return true;
		}
	}
	return false;
}

bool UAnimInstance::Montage_GetIsStopped(const UAnimMontage* Montage) const
{
	return !Montage_IsActive(Montage);
}

bool UAnimInstance::IsAnyMontagePlaying() const
{
	for (const FAnimMontageInstance* Instance : MontageInstances)
	{
		// Anything not terminated counts, including paused plays and those blending out.
		// TriggerQueuedMontageEvents relies on this before announcing that all have ended.
		if (!Instance->IsTerminated())
		{
			return true;
		}
	}
	return false;
}

UAnimMontage* UAnimInstance::GetCurrentActiveMontage() const
{
	const FAnimMontageInstance* Instance = GetActiveMontageInstance();
	return Instance ? Instance->Montage : nullptr;
}

void UAnimInstance::Montage_SetEndDelegate(FOnMontageEnded& InOnMontageEnded, UAnimMontage* Montage)
{
	if (FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance())
	{
		// Binds this play only, not later plays of the montage. The delegate is copied when the
		// end event is queued, so a change after that does not reach the event.
		Instance->OnMontageEnded = InOnMontageEnded;
	}
}

void UAnimInstance::Montage_SetBlendingOutDelegate(FOnMontageBlendingOutStarted& InOnMontageBlendingOut, UAnimMontage* Montage)
{
	if (FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance())
	{
		Instance->OnMontageBlendingOutStarted = InOnMontageBlendingOut;
	}
}

FOnMontageEnded* UAnimInstance::Montage_GetEndedDelegate(UAnimMontage* Montage)
{
	FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	// Points into the play itself, so it is valid only until the play is deleted and must not be
	// stored.
	return Instance ? &Instance->OnMontageEnded : nullptr;
}

FOnMontageBlendingOutStarted* UAnimInstance::Montage_GetBlendingOutDelegate(UAnimMontage* Montage)
{
	FAnimMontageInstance* Instance = Montage ? GetActiveInstanceForMontage(Montage) : GetActiveMontageInstance();
	return Instance ? &Instance->OnMontageBlendingOutStarted : nullptr;
}

FAnimMontageInstance* UAnimInstance::GetActiveMontageInstance() const
{
	// New plays are appended, so walking backwards finds the latest one first.
	for (int32 Index = MontageInstances.Num() - 1; Index >= 0; --Index)
	{
		if (!MontageInstances[Index]->IsTerminated() && MontageInstances[Index]->IsActive())
		{
			return MontageInstances[Index];
		}
	}
	return nullptr;
}

FAnimMontageInstance* UAnimInstance::GetActiveInstanceForMontage(const UAnimMontage* Montage) const
{
	for (int32 Index = MontageInstances.Num() - 1; Index >= 0; --Index)
	{
		FAnimMontageInstance* Instance = MontageInstances[Index];
		if (Instance->Montage == Montage && !Instance->IsTerminated() && Instance->IsActive())
		{
			return Instance;
		}
	}
	return nullptr;
}

FAnimMontageInstance* UAnimInstance::GetMontageInstanceForID(int32 MontageInstanceID) const
{
	// Unlike the searches above, this also returns a terminated play that is still listed, so
	// callers must check for that.
	for (FAnimMontageInstance* Instance : MontageInstances)
	{
		if (Instance->GetInstanceID() == MontageInstanceID)
		{
			return Instance;
		}
	}
	return nullptr;
}

UAnimMontage* UAnimInstance::PlaySlotAnimationAsDynamicMontage(UAnimSequenceBase* Asset, FName SlotNodeName, float BlendInTime, float BlendOutTime,
	float InPlayRate, int32 LoopCount, float BlendOutTriggerTime, float InTimeToStartMontageAt)
{
	// A montage is a UAnimSequenceBase as well and would pass as an argument, so it has to be
	// refused explicitly.
	if (!Asset || Asset->IsA<UAnimMontage>() || Asset->GetPlayLength() <= 0.f)
	{
		UE_LOG(LogAnimInstance, Warning, TEXT("PlaySlotAnimationAsDynamicMontage on %s: needs an animation sequence with a length, got %s"), *GetName(),
			Asset ? *Asset->GetName() : TEXT("none"));
		return nullptr;
	}
	// Owned by this instance so it lives as long as anything can play it.
	UAnimMontage* Montage = UAnimMontage::CreateSlotAnimationAsDynamicMontage(this, Asset, SlotNodeName, BlendInTime, BlendOutTime, LoopCount, BlendOutTriggerTime);
	// Asks for the length and not the duration, because a duration is 0 at a play rate of 0 and
	// would look like a failed start.
	return Montage_Play(Montage, InPlayRate, EMontagePlayReturnType::MontageLength, InTimeToStartMontageAt) > 0.f ? Montage : nullptr;
}

void UAnimInstance::StopSlotAnimation(float InBlendOutTime, FName SlotNodeName)
{
	++BusyDepth;
	const TArray<FAnimMontageInstance*> Instances = MontageInstances;
	for (FAnimMontageInstance* Instance : Instances)
	{
		// No slot name means all slots. Plays already blending out are not active and keep their
		// current fade.
		if (!Instance->IsTerminated() && Instance->IsActive() && (SlotNodeName.IsNone() || Instance->Montage->IsValidSlot(SlotNodeName)))
		{
			Instance->Stop(FAlphaBlend(InBlendOutTime), true);
		}
	}
	--BusyDepth;
	DispatchQueuedEventsIfIdle();
}

bool UAnimInstance::IsPlayingSlotAnimation(const UAnimSequenceBase* Asset, FName SlotNodeName) const
{
	for (const FAnimMontageInstance* Instance : MontageInstances)
	{
		if (Instance->IsTerminated() || !Instance->IsPlaying())
		{
			continue;
		}
		for (const FSlotAnimationTrack& Track : Instance->Montage->SlotAnimTracks)
		{
			// The name must match exactly; None is not a wildcard here as it is in
			// StopSlotAnimation. Any segment of the track counts, wherever the play currently is.
			if (Track.SlotName != SlotNodeName)
			{
				continue;
			}
			for (const FAnimSegment& Segment : Track.AnimTrack.AnimSegments)
			{
				if (Segment.AnimReference == Asset)
				{
					return true;
				}
			}
		}
	}
	return false;
}

// ---- Events ----

void UAnimInstance::QueueMontageBlendingOutEvent(FAnimMontageInstance& Instance, bool bInterrupted)
{
	// Takes copies of what the handlers need, so delivering the event does not depend on the play
	// still existing.
	FQueuedMontageEvent& Event = QueuedMontageEvents.AddDefaulted_GetRef();
	Event.Montage = Instance.Montage;
	Event.bInterrupted = bInterrupted;
	Event.BlendingOutDelegate = Instance.OnMontageBlendingOutStarted;
}

void UAnimInstance::QueueMontageEndedEvent(FAnimMontageInstance& Instance, bool bInterrupted)
{
	FQueuedMontageEvent& Event = QueuedMontageEvents.AddDefaulted_GetRef();
	Event.Montage = Instance.Montage;
	Event.bInterrupted = bInterrupted;
	// Tells the two kinds of event apart on delivery, since both share one queue to keep their
	// order.
	Event.bEnded = true;
	Event.EndedDelegate = Instance.OnMontageEnded;
}

void UAnimInstance::DispatchQueuedEventsIfIdle()
{
	// A handler that calls Montage_Stop gets back here and returns at once; the loop already
	// running in TriggerQueuedMontageEvents picks up the new event.
	if (BusyDepth > 0 || bDispatchingEvents)
	{
		return;
	}
	bDispatchingEvents = true;
	TriggerQueuedMontageEvents();
	bDispatchingEvents = false;
	// Deletion waits until the handlers are done, because the code that called them may still hold
	// pointers to plays.
	ClearTerminatedInstances();
}

void UAnimInstance::TriggerQueuedMontageEvents()
{
	// Handlers may play or stop montages; what they queue is fired in the same pass, in order.
	while (QueuedMontageEvents.Num() > 0)
	{
		// Moved out of the member so that handlers can queue more while this batch is walked;
		// those form the next round of the loop.
		const TArray<FQueuedMontageEvent> Events = MoveTemp(QueuedMontageEvents);
		QueuedMontageEvents.Reset();
		bool bAnyEnded = false;
		bool bLastInterrupted = false;
		for (const FQueuedMontageEvent& Event : Events)
		{
			UAnimMontage* Montage = Event.Montage.Get();
			if (Event.bEnded)
			{
				// The play's own delegate hears of the end before the listeners of the whole
				// instance do.
				Event.EndedDelegate.ExecuteIfBound(Montage, Event.bInterrupted);
				OnMontageEnded.Broadcast(Montage, Event.bInterrupted);
				bAnyEnded = true;
				bLastInterrupted = Event.bInterrupted;
			}
			else
			{
				Event.BlendingOutDelegate.ExecuteIfBound(Montage, Event.bInterrupted);
				OnMontageBlendingOut.Broadcast(Montage, Event.bInterrupted);
			}
		}
		// Checked after the whole batch: if a handler started another montage, nothing is
		// announced. With two ends in a batch, interrupted and then not interrupted, false is
		// passed on.
		if (bAnyEnded && !IsAnyMontagePlaying())
		{
			OnAllMontageInstancesEnded.Broadcast(bLastInterrupted);
		}
	}
}

void UAnimInstance::ClearTerminatedInstances()
{
	// Backwards, so removing an entry does not shift the ones still to be visited.
	for (int32 Index = MontageInstances.Num() - 1; Index >= 0; --Index)
	{
		if (MontageInstances[Index]->IsTerminated())
		{
			delete MontageInstances[Index];
			MontageInstances.RemoveAt(Index);
		}
	}
}

// ---- Notifies ----

void UAnimInstance::FireNotify(const FAnimNotifyEvent& Event, UAnimSequenceBase* Source, int32 MontageInstanceID)
{
	// With a chance of 0.25 a roll of 0.3 is dropped; a chance of 0 never fires, and 1 or more
	// skips the roll. State notifies do not pass through here and are not subject to chance.
	if (Event.NotifyTriggerChance < 1.f && FMath::FRand() >= Event.NotifyTriggerChance)
	{
		return;
	}
	// A notify object takes precedence; the name is used only when there is none.
	if (Event.Notify)
	{
		Event.Notify->Notify(GetOwningComponent(), Source, FAnimNotifyEventReference(&Event, Source, MontageInstanceID));
	}
	else if (!Event.NotifyName.IsNone())
	{
		// The name Footstep calls a function called AnimNotify_Footstep on this instance.
		CallFunctionIfPresent(FString(TEXT("AnimNotify_")) + Event.NotifyName.ToString());
	}
}

void UAnimInstance::HandleBranchingPoint(FAnimMontageInstance& Instance, const FAnimNotifyEvent* NotifyEvent, const FBranchingPoint* BranchingPoint, UAnimSequenceBase* Source)
{
	// The two parts are independent: given both, the notify fires first and the named event
	// follows.
	if (NotifyEvent)
	{
		FireNotify(*NotifyEvent, Source, Instance.GetInstanceID());
	}
	if (BranchingPoint && !BranchingPoint->EventName.IsNone())
	{
		CallFunctionIfPresent(FString(TEXT("MontageBranchingPoint_")) + BranchingPoint->EventName.ToString());
	}
}

void UAnimInstance::CallFunctionIfPresent(const FString& FunctionName)
{
	UFunction* Function = FindFunction(FName(*FunctionName));
	// Having no handler for an event is normal, so this returns without a warning.
	if (!Function)
	{
		return;
	}
	if (Function->NumParms > 0)
	{
		UE_LOG(LogAnimInstance, Warning, TEXT("%s: %s takes parameters; an animation event calls it without any"), *GetName(), *FunctionName);
		return;
	}
	// Supplies the parameter memory for the call and frees it on leaving the scope.
	FStructOnScope Parms(Function);
	ProcessEvent(Function, Parms.GetStructMemory());
}

void UAnimInstance::EndNotifyStatesOfInstance(int32 MontageInstanceID)
{
	for (int32 Index = 0; Index < ActiveNotifyStates.Num();)
	{
		// Matched by play and not by montage, so another play of the same montage keeps its states
		// open.
		if (ActiveNotifyStates[Index].MontageInstanceID != MontageInstanceID)
		{
			++Index;
			continue;
		}
		// Removed before the call for the same reason as in UpdateAnimation: NotifyEnd may lead
		// back into this list.
		const FActiveNotifyState Ended = ActiveNotifyStates[Index];
		ActiveNotifyStates.RemoveAt(Index);
		const FAnimNotifyEventReference Reference(Ended.Event, Ended.Source.Get(), Ended.MontageInstanceID);
		Ended.State->NotifyEnd(GetOwningComponent(), Ended.Source.Get(), Reference);
	}
}

// ---- Curves ----

void UAnimInstance::SampleCurves()
{
	// Rebuilt from nothing on each update, so a curve that no play or code supplies any more
	// disappears.
	CurveValues.Reset();
	for (const FAnimMontageInstance* Instance : MontageInstances)
	{
		if (!Instance->IsTerminated() && Instance->GetWeight() > 0.f)
		{
			// Values are summed by weight without normalizing: 2 at weight 0.5 plus 3 at weight 1
			// gives 4.
			Instance->Montage->EvaluateCurveData(CurveValues, Instance->GetPosition(), Instance->GetWeight());
		}
	}
	// Values from code are added unweighted and then cleared, so they last for one sampling and
	// must be added again for the next.
	for (const TPair<FName, float>& Pending : PendingCodeCurves)
	{
		CurveValues.FindOrAdd(Pending.Key) += Pending.Value;
	}
	PendingCodeCurves.Reset();
}

float UAnimInstance::GetCurveValue(FName CurveName) const
{
	const float* Value = CurveValues.Find(CurveName);
	return Value ? *Value : 0.f;
}

bool UAnimInstance::GetCurveValue(FName CurveName, float& OutValue) const
{
	const float* Value = CurveValues.Find(CurveName);
	// The output is 0 for a missing curve, so only the return value tells it from a curve that is
	// at 0.
	OutValue = Value ? *Value : 0.f;
	return Value != nullptr;
}

float UAnimInstance::GetCurveValueWithDefault(FName CurveName, float DefaultValue) const
{
	const float* Value = CurveValues.Find(CurveName);
	return Value ? *Value : DefaultValue;
}

void UAnimInstance::AddCurveValue(FName CurveName, float Value)
{
	// Repeated adds accumulate, and GetCurveValue does not show them until the next SampleCurves.
	PendingCodeCurves.FindOrAdd(CurveName) += Value;
}

// ---- Poses ----

void UAnimInstance::SavePoseSnapshot(FName SnapshotName)
{
	FPoseSnapshot& Snapshot = PoseSnapshots.FindOrAdd(SnapshotName);
	// Cleared first, so a save without a component does not leave the previous pose under this
	// name.
	Snapshot = FPoseSnapshot();
	Snapshot.SnapshotName = SnapshotName;
	const USkeletalMeshComponent* Component = GetOwningComponent();
	if (!Component)
	{
		return;
	}
	const FReferenceSkeleton& RefSkeleton = Component->GetRefSkeleton();
	const TArray<FTransform>& Current = Component->GetBoneSpaceTransforms();
	// The component's pose is used only if it has one transform per bone; otherwise a pose is
	// built from the reference pose with the montages applied.
	if (Current.Num() == RefSkeleton.GetNum())
	{
		Snapshot.LocalTransforms = Current;
	}
	else
	{
		Snapshot.LocalTransforms = RefSkeleton.GetRefBonePose();
		EvaluatePose(Snapshot.LocalTransforms);
	}
	for (int32 BoneIndex = 0; BoneIndex < RefSkeleton.GetNum(); ++BoneIndex)
	{
		Snapshot.BoneNames.Add(RefSkeleton.GetBoneName(BoneIndex));
	}
	Snapshot.bIsValid = Snapshot.LocalTransforms.Num() > 0;
}

const FPoseSnapshot* UAnimInstance::GetPoseSnapshot(FName SnapshotName) const
{
	// May return a snapshot whose bIsValid is not set. The pointer leads into the map, so saving
	// under a new name can invalidate it.
	return PoseSnapshots.Find(SnapshotName);
}

// ---- Root motion ----

FAnimMontageInstance* UAnimInstance::GetRootMotionMontageInstance() const
{
	if (RootMotionMode == ERootMotionMode::NoRootMotionExtraction)
	{
		return nullptr;
	}
	// A play blending out keeps moving the root until a newer root-motion play takes over.
	FAnimMontageInstance* BlendingOut = nullptr;
	for (int32 Index = MontageInstances.Num() - 1; Index >= 0; --Index)
	{
		FAnimMontageInstance* Instance = MontageInstances[Index];
		// Validity is tested first because the last condition reads through the montage pointer.
		if (!Instance->IsValid() || Instance->IsTerminated() || !Instance->Montage->HasRootMotion())
		{
			continue;
		}
		if (Instance->IsActive())
		{
			return Instance;
		}
		// Keeps the first one met, which is the newest, while the search goes on for an active
		// play.
		BlendingOut = BlendingOut ? BlendingOut : Instance;
	}
	return BlendingOut;
}

bool UAnimInstance::IsPlayingRootMotion() const
{
	// With IgnoreRootMotion a play can still be found for extraction, but it does not count as
	// playing root motion.
	const bool bHandsOn = RootMotionMode == ERootMotionMode::RootMotionFromMontagesOnly || RootMotionMode == ERootMotionMode::RootMotionFromEverything;
	return bHandsOn && GetRootMotionMontageInstance() != nullptr;
}

FRootMotionMovementParams UAnimInstance::ConsumeExtractedRootMotion(float Alpha)
{
	// Below this an alpha moves nothing anyone could see.
	constexpr float ZeroAlpha = 0.00001f;
	// Negative values end here too, and the extracted motion stays in place for a later call.
	if (Alpha < ZeroAlpha)
	{
		return FRootMotionMovementParams();
	}
	return ExtractedRootMotion.ConsumeRootMotion(Alpha);
}


void UAnimInstance::TriggerSingleAnimNotify(const FAnimNotifyEvent* AnimNotifyEvent)
{
	if (!AnimNotifyEvent)
	{
		return;
	}
	if (UAnimNotifyState* State = AnimNotifyEvent->NotifyStateClass)
	{
		// There is no animation or play behind this trigger, so the source is null.
		const FAnimNotifyEventReference Reference(AnimNotifyEvent, nullptr);
		// Begins and ends in one go without entering ActiveNotifyStates, so the state gets no
		// tick.
		State->NotifyBegin(GetOwningComponent(), nullptr, AnimNotifyEvent->GetDuration(), Reference);
		State->NotifyEnd(GetOwningComponent(), nullptr, Reference);
		return;
	}
	// The trigger chance still applies, so even a single explicit trigger may not fire.
	FireNotify(*AnimNotifyEvent, nullptr, INDEX_NONE);
}

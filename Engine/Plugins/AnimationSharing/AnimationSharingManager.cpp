/*
 * Lets many actors share a few animated poses and keeps track of which state each actor is in.
 * Initialise builds, per skeleton, a state processor and a set of shared instances, each with a
 * leader mesh when the setup names one. Registration gives an actor a starting state and points
 * its matching meshes at one of that state's leaders. Tick then drops dead actors, ends one-shot
 * states, asks the processors for new states, advances the shared poses and finally sends the
 * queued changes. Actors refer to skeletons and instances by index, so those tables may only be
 * rebuilt after the actors have been dropped.
 */
#include "AnimationSharingManager.h"

#include "AnimationSharingSetup.h"
#include "AnimationSharingStateProcessor.h"
#include "AnimationSharingWorldSubsystem.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"
#include "UObject/Class.h"

DEFINE_LOG_CATEGORY_STATIC(LogAnimationSharing, Log, All);

namespace
{
FString SharingNameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("(none)"));
}

// Null when the engine, the context object, its world or the subsystem is missing, so callers have
// a single case to test.
UAnimationSharingWorldSubsystem* SubsystemOf(UObject* WorldContextObject)
{
	UWorld* World = GEngine && WorldContextObject ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull) : nullptr;
	return World ? World->GetSubsystem<UAnimationSharingWorldSubsystem>() : nullptr;
}

const USkeleton* SkeletonOf(const USkeletalMeshComponent* Mesh)
{
	const USkeletalMesh* Asset = Mesh ? Mesh->GetSkeletalMeshAsset() : nullptr;
	return Asset ? Asset->GetSkeleton() : nullptr;
}
}

bool UAnimationSharingManager::CreateAnimationSharingManager(UObject* WorldContextObject, const UAnimationSharingSetup* Setup)
{
	UAnimationSharingWorldSubsystem* Subsystem = SubsystemOf(WorldContextObject);
	if (!Subsystem || !Setup || Subsystem->Manager)
	{
		return false;
	}
	// The subsystem must be the outer: GetWorld finds the world through it, and a manager without
	// a world does not tick.
	Subsystem->Manager = NewObject<UAnimationSharingManager>(Subsystem, TEXT("AnimationSharingManager"));
	Subsystem->Manager->Initialise(Setup);
	return true;
}

UAnimationSharingManager* UAnimationSharingManager::GetAnimationSharingManager(UObject* WorldContextObject)
{
	UAnimationSharingWorldSubsystem* Subsystem = SubsystemOf(WorldContextObject);
	return Subsystem ? Subsystem->Manager : nullptr;
}

UWorld* UAnimationSharingManager::GetWorld() const
{
	// The class default object has no such outer, so the cast fails and it reports no world.
	const UAnimationSharingWorldSubsystem* Subsystem = Cast<UAnimationSharingWorldSubsystem>(GetOuter());
	return Subsystem ? Subsystem->GetWorld() : nullptr;
}

void UAnimationSharingManager::BeginDestroy()
{
	// Only the tables are emptied here. The followers' meshes are not touched, since garbage
	// collection may be destroying them in the same pass.
	ReleaseSkeletons();
	Actors.Reset();
	ActorIndices.Reset();
	Super::BeginDestroy();
}

// ---- Setup ----

void UAnimationSharingManager::Initialise(const UAnimationSharingSetup* InSetup)
{
	// Remembers an actor by skeleton rather than by index, because the indexes lose their meaning
	// once the skeletons are rebuilt.
	struct FKept
	{
		TWeakObjectPtr<AActor> Actor;
		const USkeleton* Skeleton;
		FUpdateActorHandle Callback;
	};
	TArray<FKept> Kept;
	for (const FActorData& Data : Actors)
	{
		if (IsValid(Data.Actor.Get()))
		{
			Kept.Add({Data.Actor, Skeletons[Data.SkeletonIndex].Skeleton, Data.Callback});
		}
	}
	// Actors are dropped before ReleaseSkeletons because DropActorAt looks in OwnedObjects to
	// recognise the manager's own leaders; with that list empty, the meshes would stay attached to
	// the old ones. Going from the end means no entry has to be moved.
	for (int32 Index = Actors.Num() - 1; Index >= 0; --Index)
	{
		DropActorAt(Index);
	}
	ReleaseSkeletons();

	Setup = const_cast<UAnimationSharingSetup*>(InSetup);
	if (Setup)
	{
		for (const FPerSkeletonAnimationSharingSetup& SkeletonSetup : Setup->SkeletonSettings)
		{
			BuildSkeleton(SkeletonSetup);
		}
	}
	// Registering again asks the processor for a fresh starting state. The earlier state and any
	// running one-shot are not carried over, and no change is broadcast.
	for (FKept& Entry : Kept)
	{
		RegisterActorWithSkeleton(Entry.Actor.Get(), Entry.Skeleton, MoveTemp(Entry.Callback));
	}
}

void UAnimationSharingManager::BuildSkeleton(const FPerSkeletonAnimationSharingSetup& SkeletonSetup)
{
	if (!SkeletonSetup.Skeleton)
	{
		UE_LOG(LogAnimationSharing, Warning, TEXT("%s: a skeleton entry of %s names no skeleton; left out."), *GetName(), *SharingNameOf(Setup));
		return;
	}
	FSkeletonData& Data = Skeletons.AddDefaulted_GetRef();
	Data.Skeleton = SkeletonSetup.Skeleton;
	// Zero is a valid index into States, so each slot has to be marked as not set up explicitly.
	for (int32& Slot : Data.StateIndex)
	{
		Slot = INDEX_NONE;
	}
	UClass* ProcessorClass = SkeletonSetup.StateProcessorClass ? SkeletonSetup.StateProcessorClass.Get() : UAnimationSharingStateProcessor::StaticClass();
	Data.Processor = NewObject<UAnimationSharingStateProcessor>(this, ProcessorClass);
	// FSkeletonData is a plain struct that garbage collection does not look into, so the reflected
	// OwnedObjects array has to hold the reference.
	OwnedObjects.Add(Data.Processor);

	for (const FAnimationStateEntry& Entry : SkeletonSetup.AnimationStates)
	{
		if (Data.StateIndex[Entry.State] != INDEX_NONE)
		{
			UE_LOG(LogAnimationSharing, Warning, TEXT("%s: state %d of skeleton %s is set up twice; the first entry is used."), *GetName(), int32(Entry.State), *Data.Skeleton->GetName());
			continue;
		}
		// The index is taken before the entry is added, so it is the position the new state is
		// about to get.
		Data.StateIndex[Entry.State] = Data.States.Num();
		FStateData& State = Data.States.AddDefaulted_GetRef();
		State.Entry = Entry;
		for (const FAnimationSetup& Animation : Entry.AnimationSetups)
		{
			// A state whose animations are all skipped still exists. Actors can enter it, but they
			// get no shared instance there.
			if (!Animation.Enabled || !Animation.AnimSequence)
			{
				continue;
			}
			// Zero or negative counts still give one copy. A sequence of length 2 with 4 copies
			// starts them at 0, 0.5, 1 and 1.5.
			const int32 Count = FMath::Max(1, Animation.NumRandomizedInstances);
			const float Length = Animation.AnimSequence->GetPlayLength();
			for (int32 Copy = 0; Copy < Count; ++Copy)
			{
				FSharedInstance& Instance = Data.Instances.AddDefaulted_GetRef();
				Instance.Sequence = Animation.AnimSequence;
				Instance.Length = Length;
				// Copies spread evenly over the sequence; one-shot states start at the beginning.
				Instance.Position = Entry.bOnDemand ? 0.f : Length * float(Copy) / float(Count);
				if (SkeletonSetup.SkeletalMesh)
				{
					USkeletalMeshComponent* Leader = NewObject<USkeletalMeshComponent>(this);
					// Never registered: the manager moves it, so it does not tick on its own.
					Leader->SetSkeletalMesh(SkeletonSetup.SkeletalMesh);
					Leader->SetAnimationMode(EAnimationMode::AnimationSingleNode, false);
					Leader->InitAnim(true);
					Leader->SetAnimation(Animation.AnimSequence);
					Leader->Play(true);
					// At play rate 0 the leader never advances by itself; its position comes only
					// from SetPosition here and in Tick. The zero-length tick and the bone refresh
					// then give it a valid pose before any mesh follows it.
					Leader->SetPlayRate(0.f);
					Leader->SetPosition(Instance.Position, false);
					Leader->TickAnimation(0.f);
					Leader->RefreshBoneTransforms();
					Instance.Leader = Leader;
					OwnedObjects.Add(Leader);
				}
				// Stored as an index because Data.Instances can reallocate while it grows, which
				// would leave a pointer dangling.
				State.Instances.Add(Data.Instances.Num() - 1);
			}
		}
	}
	if (!SkeletonSetup.SkeletalMesh)
	{
		UE_LOG(LogAnimationSharing, Warning, TEXT("%s: skeleton %s has no SkeletalMesh to play the shared poses on; its actors share states and play positions only."),
			*GetName(), *Data.Skeleton->GetName());
	}
}

// This makes the SkeletonIndex and InstanceIndex of every actor meaningless, so both callers empty
// Actors as well. Changes not yet sent are discarded.
void UAnimationSharingManager::ReleaseSkeletons()
{
	Skeletons.Reset();
	OwnedObjects.Reset();
	PendingChanges.Reset();
}

// ---- Registration ----

int32 UAnimationSharingManager::FindActor(const AActor* InActor) const
{
	const int32* Found = InActor ? ActorIndices.Find(InActor) : nullptr;
	return Found ? *Found : INDEX_NONE;
}

int32 UAnimationSharingManager::FindSkeleton(const USkeleton* InSkeleton) const
{
	for (int32 Index = 0; Index < Skeletons.Num(); ++Index)
	{
		// A null skeleton matches nothing. If the setup lists a skeleton twice, the first entry is
		// the one found.
		if (InSkeleton && Skeletons[Index].Skeleton == InSkeleton)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool UAnimationSharingManager::RegisterActor(AActor* InActor, FUpdateActorHandle CallbackDelegate)
{
	if (!IsValid(InActor))
	{
		UE_LOG(LogAnimationSharing, Warning, TEXT("%s: cannot register an actor that is not valid."), *GetName());
		return false;
	}
	TArray<USkeletalMeshComponent*> Meshes;
	InActor->GetComponents(Meshes);
	for (const USkeletalMeshComponent* Mesh : Meshes)
	{
		const USkeleton* Skeleton = SkeletonOf(Mesh);
		// The first mesh with a known skeleton decides. Meshes of the actor that use another
		// skeleton are not shared, even if the setup knows that one too.
		if (FindSkeleton(Skeleton) != INDEX_NONE)
		{
			return RegisterActorWithSkeleton(InActor, Skeleton, MoveTemp(CallbackDelegate));
		}
	}
	UE_LOG(LogAnimationSharing, Warning, TEXT("%s: %s has no skeletal mesh whose skeleton setup %s knows; not registered."),
		*GetName(), *InActor->GetName(), *SharingNameOf(Setup));
	return false;
}

bool UAnimationSharingManager::RegisterActorWithSkeleton(AActor* InActor, const USkeleton* SharingSkeleton, FUpdateActorHandle CallbackDelegate)
{
	if (!IsValid(InActor))
	{
		UE_LOG(LogAnimationSharing, Warning, TEXT("%s: cannot register an actor that is not valid."), *GetName());
		return false;
	}
	const int32 SkeletonIndex = FindSkeleton(SharingSkeleton);
	if (SkeletonIndex == INDEX_NONE)
	{
		UE_LOG(LogAnimationSharing, Warning, TEXT("%s: setup %s has no entry for skeleton %s; %s not registered."),
			*GetName(), *SharingNameOf(Setup), *SharingNameOf(SharingSkeleton), *InActor->GetName());
		return false;
	}
	// Registering twice counts as success but changes nothing: the first callback and the current
	// state stay, and the new delegate is dropped.
	if (IsRegistered(InActor))
	{
		return true;
	}
	FSkeletonData& Skeleton = Skeletons[SkeletonIndex];
	// States[0] is the fallback both below and in Tick, so a registered actor's skeleton must have
	// at least one state.
	if (Skeleton.States.Num() == 0)
	{
		UE_LOG(LogAnimationSharing, Warning, TEXT("%s: skeleton %s has no states; %s not registered."), *GetName(), *Skeleton.Skeleton->GetName(), *InActor->GetName());
		return false;
	}

	// Added before Actors grows, so Num() is the index the new entry will have.
	ActorIndices.Add(InActor, Actors.Num());
	FActorData& Data = Actors.AddDefaulted_GetRef();
	Data.Actor = InActor;
	// The plain pointer is only a map key. It still identifies the entry in ActorIndices after the
	// actor is destroyed and the weak pointer gives null.
	Data.Key = InActor;
	Data.SkeletonIndex = SkeletonIndex;
	Data.Callback = MoveTemp(CallbackDelegate);
	TArray<USkeletalMeshComponent*> Meshes;
	InActor->GetComponents(Meshes);
	for (USkeletalMeshComponent* Mesh : Meshes)
	{
		if (SkeletonOf(Mesh) == Skeleton.Skeleton)
		{
			Data.Meshes.Add(Mesh);
		}
	}

	// The state the processor gives it now, else the first one set up; no event, nothing changed.
	int32 Initial = Skeleton.States[0].Entry.State;
	bool bShouldProcess = false;
	int32 Answer = Initial;
	Skeleton.Processor->ProcessActorState(Answer, InActor, uint8(Initial), NoOnDemandState, bShouldProcess);
	// The range is tested before Answer is used as an index. An answer that is out of range or not
	// set up leaves the first state in place without a warning.
	if (bShouldProcess && Answer >= 0 && Answer < 256 && Skeleton.StateIndex[Answer] != INDEX_NONE)
	{
		Initial = Answer;
	}
	SetActorState(Data, uint8(Initial), false);
	return true;
}

void UAnimationSharingManager::UnregisterActor(AActor* InActor)
{
	const int32 Index = FindActor(InActor);
	if (Index != INDEX_NONE)
	{
		DropActorAt(Index);
	}
}

// Removes in constant time by moving the last actor into the gap, so actor order is not kept and
// any index or reference held across the call may be stale.
void UAnimationSharingManager::DropActorAt(int32 Index)
{
	FActorData& Data = Actors[Index];
	for (const TWeakObjectPtr<USkeletalMeshComponent>& Mesh : Data.Meshes)
	{
		if (USkeletalMeshComponent* Component = Mesh.Get())
		{
			// Only a leader made by this manager is detached; one that other code has assigned to
			// the mesh since then is left alone.
			if (Component->GetLeaderPoseComponent() && OwnedObjects.Contains(Component->GetLeaderPoseComponent()))
			{
				Component->SetLeaderPoseComponent(nullptr);
			}
		}
	}
	ActorIndices.Remove(Data.Key);
	const int32 Last = Actors.Num() - 1;
	// Dropping index 1 of 5 moves entry 4 into slot 1, and adding its key again overwrites the
	// mapped 4 with 1. When the dropped entry is the last, there is nothing to move.
	if (Index != Last)
	{
		Actors[Index] = MoveTemp(Actors[Last]);
		ActorIndices.Add(Actors[Index].Key, Index);
	}
	Actors.RemoveAt(Last);
}

void UAnimationSharingManager::DropDestroyedActors()
{
	// Walking backwards means the entry swapped into a gap has already been checked.
	for (int32 Index = Actors.Num() - 1; Index >= 0; --Index)
	{
		if (!IsValid(Actors[Index].Actor.Get()))
		{
			DropActorAt(Index);
		}
	}
}

// ---- States ----

void UAnimationSharingManager::SetActorState(FActorData& Data, uint8 NewState, bool bBroadcast)
{
	// NewState must be set up for this skeleton, since its StateIndex is used without a test.
	// Callers check it or fall back to the first state.
	FSkeletonData& Skeleton = Skeletons[Data.SkeletonIndex];
	FStateData& State = Skeleton.States[Skeleton.StateIndex[NewState]];
	const uint8 Previous = Data.State;
	// If a one-shot interrupts state 1 and a second one-shot interrupts the first, ReturnState
	// stays 1, so the actor does not go back to the interrupted one-shot.
	if (State.Entry.bOnDemand)
	{
		// Coming from another one-shot, return to where that one would have gone.
		Data.ReturnState = Data.OnDemandState != NoOnDemandState ? Data.ReturnState : Previous;
		Data.OnDemandState = NewState;
		Data.OnDemandTime = 0.f;
	}
	else
	{
		Data.OnDemandState = NoOnDemandState;
	}
	Data.State = NewState;
	if (State.Instances.Num() > 0)
	{
		// Copies are handed out in turn to spread the actors over them: with 3 copies, successive
		// arrivals get the first, second, third and then the first again.
		Data.InstanceIndex = State.Instances[State.NextInstance % State.Instances.Num()];
		State.NextInstance = (State.NextInstance + 1) % State.Instances.Num();
	}
	else
	{
		Data.InstanceIndex = INDEX_NONE;
	}
	FollowInstance(Data);
	if (bBroadcast)
	{
		// Queued rather than sent, because a handler that registers or removes actors would alter
		// Actors while Tick is looping over it.
		PendingChanges.Add({Data.Actor, Previous, NewState});
	}
}

void UAnimationSharingManager::FollowInstance(FActorData& Data)
{
	USkeletalMeshComponent* Leader = Data.InstanceIndex != INDEX_NONE ? Skeletons[Data.SkeletonIndex].Instances[Data.InstanceIndex].Leader : nullptr;
	// Without an instance, or without a SkeletalMesh in the setup, there is no leader and the
	// meshes are left as they are.
	if (!Leader)
	{
		return;
	}
	for (const TWeakObjectPtr<USkeletalMeshComponent>& Mesh : Data.Meshes)
	{
		if (USkeletalMeshComponent* Component = Mesh.Get())
		{
			Component->SetLeaderPoseComponent(Leader, true);
		}
	}
}

void UAnimationSharingManager::Tick(float DeltaTime)
{
	// Comes first so the loop below does not ask a processor about an actor that is already gone.
	DropDestroyedActors();

	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		FActorData& Data = Actors[Index];
		FSkeletonData& Skeleton = Skeletons[Data.SkeletonIndex];
		if (Data.OnDemandState != NoOnDemandState)
		{
			const FStateData& State = Skeleton.States[Skeleton.StateIndex[Data.OnDemandState]];
			const float Length = Data.InstanceIndex != INDEX_NONE ? Skeleton.Instances[Data.InstanceIndex].Length : 0.f;
			Data.OnDemandTime += DeltaTime;
			// Each actor keeps its own one-shot clock. With length 0.5 and frames of 0.2 it reads
			// 0.2, 0.4 and 0.6, so the state ends on the third frame. Without an instance the
			// length is 0 and it ends on the first.
			if (Data.OnDemandTime >= Length)
			{
				uint8 Next = State.Entry.bSetNextState ? State.Entry.NextState : Data.ReturnState;
				// The chosen state may have no entry in the setup, and SetActorState needs one
				// that has.
				if (Skeleton.StateIndex[Next] == INDEX_NONE)
				{
					Next = Skeleton.States[0].Entry.State;
				}
				Data.OnDemandState = NoOnDemandState;
				SetActorState(Data, Next, true);
			}
		}

		// This also runs for an actor whose one-shot has just ended, so one frame can queue two
		// changes for it. Answer starts as the current state, so a processor that leaves it alone
		// changes nothing.
		int32 Answer = Data.State;
		bool bShouldProcess = false;
		Skeleton.Processor->ProcessActorState(Answer, Data.Actor.Get(), Data.State, Data.OnDemandState, bShouldProcess);
		if (!bShouldProcess || Answer == Data.State)
		{
			continue;
		}
		if (Answer < 0 || Answer > 255 || Skeleton.StateIndex[Answer] == INDEX_NONE)
		{
			bool bWarned = false;
			// Add reports through bWarned whether the value was already in the set, so a state is
			// warned about once per skeleton and not once per actor or frame.
			Skeleton.WarnedStates.Add(Answer, &bWarned);
			if (!bWarned)
			{
				UE_LOG(LogAnimationSharing, Warning, TEXT("%s: state %d is not set up for skeleton %s; %s keeps state %d."),
					*GetName(), Answer, *Skeleton.Skeleton->GetName(), *SharingNameOf(Data.Actor.Get()), int32(Data.State));
			}
			continue;
		}
		SetActorState(Data, uint8(Answer), true);
	}

	// The shared poses move on; their followers take the new pose with them.
	for (FSkeletonData& Skeleton : Skeletons)
	{
		for (FSharedInstance& Instance : Skeleton.Instances)
		{
			// Skips empty sequences, which would make Fmod divide by zero. Otherwise the position
			// wraps: 1.9 plus 0.3 in a sequence of length 2 gives 0.2.
			if (Instance.Length > 0.f)
			{
				Instance.Position = FMath::Fmod(Instance.Position + DeltaTime, Instance.Length);
			}
			if (Instance.Leader)
			{
				// Moves the pose without firing animation notifies. The bones must be refreshed by
				// hand because an unregistered leader is not updated by the engine.
				Instance.Leader->SetPosition(Instance.Position, false);
				Instance.Leader->RefreshBoneTransforms();
			}
		}
	}

	// Handlers may register, unregister or destroy actors; a destroyed one is never named.
	TArray<FPendingChange> Changes = MoveTemp(PendingChanges);
	PendingChanges.Reset();
	for (const FPendingChange& Change : Changes)
	{
		AActor* Actor = Change.Actor.Get();
		if (!IsValid(Actor))
		{
			continue;
		}
		// Looked up anew for each change, as an earlier handler may have shifted the indexes. An
		// actor unregistered meanwhile gets no callback, but the change is still broadcast.
		const int32 Index = FindActor(Actor);
		if (Index != INDEX_NONE)
		{
			Actors[Index].Callback.ExecuteIfBound(Change.NewState);
		}
		OnStateChanged.Broadcast(Actor, Change.PreviousState, Change.NewState);
	}
}

// ---- Queries ----

int32 UAnimationSharingManager::GetActorState(const AActor* InActor) const
{
	const int32 Index = FindActor(InActor);
	return Index != INDEX_NONE ? int32(Actors[Index].State) : INDEX_NONE;
}

bool UAnimationSharingManager::GetActorSharedPosition(const AActor* InActor, const UAnimSequence*& OutSequence, float& OutPosition) const
{
	const int32 Index = FindActor(InActor);
	// On false the output arguments are left untouched.
	if (Index == INDEX_NONE || Actors[Index].InstanceIndex == INDEX_NONE)
	{
		return false;
	}
	const FActorData& Data = Actors[Index];
	const FSharedInstance& Instance = Skeletons[Data.SkeletonIndex].Instances[Data.InstanceIndex];
	OutSequence = Instance.Sequence;
	// A one-shot reports the time since this actor entered it, capped at the sequence length;
	// other states report the position of the shared copy.
	OutPosition = Data.OnDemandState != NoOnDemandState ? FMath::Min(Data.OnDemandTime, Instance.Length) : Instance.Position;
	return true;
}

// InstanceIndex counts within the state and is translated to the skeleton's own list. The result
// points into that list, so it must not be kept past the next Initialise.
const UAnimationSharingManager::FSharedInstance* UAnimationSharingManager::FindStateInstance(const USkeleton* InSkeleton, uint8 State, int32 InstanceIndex) const
{
	const int32 SkeletonIndex = FindSkeleton(InSkeleton);
	if (SkeletonIndex == INDEX_NONE || Skeletons[SkeletonIndex].StateIndex[State] == INDEX_NONE)
	{
		return nullptr;
	}
	const FSkeletonData& Skeleton = Skeletons[SkeletonIndex];
	const FStateData& Data = Skeleton.States[Skeleton.StateIndex[State]];
	return Data.Instances.IsValidIndex(InstanceIndex) ? &Skeleton.Instances[Data.Instances[InstanceIndex]] : nullptr;
}

float UAnimationSharingManager::GetStatePlayPosition(const USkeleton* InSkeleton, uint8 State, int32 InstanceIndex) const
{
	const FSharedInstance* Instance = FindStateInstance(InSkeleton, State, InstanceIndex);
	// Real positions are never below zero, so -1 cannot be mistaken for one.
	return Instance ? Instance->Position : -1.f;
}

USkeletalMeshComponent* UAnimationSharingManager::GetStateLeader(const USkeleton* InSkeleton, uint8 State, int32 InstanceIndex) const
{
	const FSharedInstance* Instance = FindStateInstance(InSkeleton, State, InstanceIndex);
	return Instance ? Instance->Leader : nullptr;
}

int32 UAnimationSharingManager::FindStateByName(const USkeleton* InSkeleton, FName StateName) const
{
	const int32 SkeletonIndex = FindSkeleton(InSkeleton);
	UEnum* Enum = SkeletonIndex != INDEX_NONE ? Skeletons[SkeletonIndex].Processor->GetAnimationStateEnum() : nullptr;
	const int64 Value = Enum ? Enum->GetValueByName(StateName) : INDEX_NONE;
	// Without a skeleton or an enumeration Value is INDEX_NONE, so the first test stops before
	// Skeletons is indexed. A name the enumeration knows is still refused if its state has no
	// entry in the setup.
	if (Value < 0 || Value > 255 || Skeletons[SkeletonIndex].StateIndex[Value] == INDEX_NONE)
	{
		UE_LOG(LogAnimationSharing, Warning, TEXT("%s: no state named %s is set up for skeleton %s."), *GetName(), *StateName.ToString(), *SharingNameOf(InSkeleton));
		return INDEX_NONE;
	}
	return int32(Value);
}

/*
 * Turns registration, game events and timers into spoken lines for groups of AI actors.
 * RegisterActor puts actors into group slots and binds handlers; those handlers and the looping
 * idle and combat timers end up in RequestTalk, which picks a speaker, plays the sound on a pooled
 * or new audio component and starts two timers. The first announces the end of the sound, the
 * second ends the silence after it and frees the group to talk again. Group state is keyed by tag
 * and speaker state by weak actor pointer. SetBarksForGroup has to run before a group's members
 * register, because the event bindings depend on its entry.
 */
#include "AI/AITalkManager.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Throwing/AIThrowingMechanicReceiverComponent.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Sound/SoundBase.h"
#include "TimerManager.h"

namespace AITalkManagerPrivate
{
// A pawn speaks for the group of its controller, anything else for its instigator's.
AController* FindTalkController(const AActor* Actor)
{
	if (const APawn* Pawn = Cast<APawn>(Actor))
	{
		// A pawn without a controller yields null here; its instigator is not tried, so such a
		// pawn counts as having no group.
		return Pawn->GetController();
	}
	return Actor ? Actor->GetInstigatorController() : nullptr;
}

UAIGroupComponent* FindGroupComponent(const AActor* Actor)
{
	const AController* Controller = FindTalkController(Actor);
	return Controller ? Controller->FindComponentByClass<UAIGroupComponent>() : nullptr;
}

// The C library draw: an index below Num.
int32 RandomIndex(int32 Num)
{
	// The mask keeps 15 bits, so R runs from 0 to 1 with both ends included. With Num 4, a draw of
	// 16384 gives index 2, while 32767 gives 4 and needs the clamp down to 3. Num must be above 0,
	// since 0 would return -1.
	const float R = float(FMath::Rand() & 0x7fff) / 32767.f;
	return FMath::Min(int32(R * float(Num)), Num - 1);
}
}

UAITalkManager::UAITalkManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The manager has no per-frame work: it runs from timers and delegates.
	PrimaryComponentTick.bCanEverTick = false;
}

// Interpolates between X and Y with both ends reachable: for (1, 2) a draw of 0 gives 1, 16384
// about 1.5 and 32767 gives 2. Equal ends give a fixed value.
float UAITalkManager::DrawInRange(const FVector2D& Range) const
{
	const float R = float(FMath::Rand() & 0x7fff) / 32767.f;
	return float(Range.X + (Range.Y - Range.X) * double(R));
}

// Cancels the timer and leaves the handle empty. Without a world there is no timer manager to ask,
// and the handle is still invalidated.
void UAITalkManager::ClearTimer(FTimerHandle& Handle)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(Handle);
	}
	Handle.Invalidate();
}

// Goes from the actor to its controller, the controller's group component and that component's
// tag, then takes the first slot with the tag. It does not look into Members, so the answer
// follows the controller the actor has at this moment.
int32 UAITalkManager::FindGroupSlot(const AActor* Actor) const
{
	const UAIGroupComponent* Group = AITalkManagerPrivate::FindGroupComponent(Actor);
	if (!Group)
	{
		return INDEX_NONE;
	}
	const FName Tag = Group->GroupTag;
	return RegisteredGroups.IndexOfByPredicate([Tag](const FTalkGroup& Each) { return Each.GroupTag == Tag; });
}

bool UAITalkManager::IsGroupTalking(FName GroupTag) const
{
	const bool* Talking = TalkingGroups.Find(GroupTag);
	// A missing entry and a false one both mean silence; FreeAudioComponent removes the entry
	// instead of writing false.
	return Talking && *Talking;
}

// Follows the end-notice timer, so it covers the sound but not the silence after it. For a 2
// second line with 1.5 seconds of silence this turns false at 2, while FindActiveTalk still finds
// the talk until 3.5. The cast serves just to build the map key; the actor is not changed.
bool UAITalkManager::IsSpeaking(const AActor* Actor) const
{
	return TalkEndTimers.Contains(TWeakObjectPtr<AActor>(const_cast<AActor*>(Actor)));
}

// The result points into ActiveTalks, so it must not be kept across a call that adds or removes
// talks.
const FActiveTalk* UAITalkManager::FindActiveTalk(const AActor* Actor) const
{
	return ActiveTalks.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(Actor)));
}

// Returns null for a group without barks, for a kind that has no cue field, such as Idle, and for
// a cue that is not in memory. Callers hand that null to RequestTalk, which then falls back to
// TalkData.
USoundBase* UAITalkManager::ResolveCue(FName GroupTag, ETalkType TalkType) const
{
	const FBarksStruct* Barks = GroupBarks.Find(GroupTag);
	if (!Barks)
	{
		return nullptr;
	}
	const TSoftObjectPtr<USoundBase>* Cue = nullptr;
	switch (TalkType)
	{
	case ETalkType::TargetSpotted: Cue = &Barks->TargetSpottedCue; break;
	case ETalkType::TargetUnseen: Cue = &Barks->TargetUnseenCue; break;
	case ETalkType::TargetCombat: Cue = &Barks->TargetCombatCue; break;
	case ETalkType::ManDown: Cue = &Barks->ManDownCue; break;
	case ETalkType::TakingCover: Cue = &Barks->TakingCoverCue; break;
	case ETalkType::TargetLost: Cue = &Barks->TargetLostCue; break;
	case ETalkType::ThrowingGrenade: Cue = &Barks->ThrowingGrenadeCue; break;
	default: return nullptr;
	}
	// Only what is loaded already: a bark never loads from disk.
	return Cast<USoundBase>(Cue->Get());
}

// Mirrors the choice RequestTalk makes later: the group's own cue first, then the default of the
// kind. It is asked at registration, so it judges by the cues loaded at that moment.
bool UAITalkManager::HasLineFor(FName GroupTag, ETalkType TalkType) const
{
	return ResolveCue(GroupTag, TalkType) || TalkData.Contains(TalkType);
}

// ---- Registration ----

void UAITalkManager::RegisterActor(AActor* Actor, FName GroupTag, bool bTalkOnTargetSeen, bool bTalkOnTargetUnseen, bool bTalkOnEnemySpotted,
	bool bTalkOnEnemyLost, bool bTalkOnAllyDeath, bool bTalkOnApproachingCover, bool bTalkOnThrowingGrenade)
{
	if (!Actor)
	{
		return;
	}
	// The slot is found through the actor's own group component. The GroupTag argument names a
	// newly made slot and is the key for the barks and the idle timer.
	const int32 ExistingSlot = RegisteredGroups.IsEmpty() ? INDEX_NONE : FindGroupSlot(Actor);
	if (ExistingSlot != INDEX_NONE)
	{
		RegisteredGroups[ExistingSlot].Members.Add(Actor);
	}
	else
	{
		FTalkGroup& Group = RegisteredGroups.AddDefaulted_GetRef();
		Group.GroupTag = GroupTag;
		Group.Members.Add(Actor);
		UWorld* World = GetWorld();
		if (TalkData.Contains(ETalkType::Idle) && World)
		{
			// The slot is taken as it resolves now; a timer keeps it when slots move later.
			const int32 Slot = FindGroupSlot(Actor);
			// One handle per tag: SetTimer on a handle already in use replaces its timer, so a tag
			// keeps a single idle loop. The delay is drawn once and then repeats, so a draw of 6
			// means an attempt every 6 seconds.
			FTimerHandle& Handle = IdleConversationTimers.FindOrAdd(GroupTag);
			World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateUObject(this, &UAITalkManager::OnIdleConversation, Slot),
				DrawInRange(MinMaxDelayForIdleConversation), true);
		}
	}

	APawn* Pawn = Cast<APawn>(Actor);
	AController* Controller = AITalkManagerPrivate::FindTalkController(Actor);
	// Event handlers are bound just for groups that already have barks at this point.
	if (GroupBarks.Contains(GroupTag))
	{
		// A handler needs both its switch and a line to say; otherwise events would arrive for
		// which RequestTalk finds no sound.
		const auto Wants = [this, GroupTag](bool bSwitch, ETalkType TalkType) { return bSwitch && HasLineFor(GroupTag, TalkType); };
		if (UHealthComponent* Health = Actor->FindComponentByClass<UHealthComponent>(); Health && Wants(bTalkOnAllyDeath, ETalkType::ManDown))
		{
			Health->OnDeath.AddUniqueDynamic(this, &UAITalkManager::OnGroupMemberDeath);
		}
		if (UAITargetsComponent* Targets = Controller ? Controller->FindComponentByClass<UAITargetsComponent>() : nullptr)
		{
			// Seeing a target starts the combat loop and says nothing by itself, so the line
			// checked here is TargetCombat.
			if (Wants(bTalkOnTargetSeen, ETalkType::TargetCombat))
			{
				// The unique add keeps one binding when the same actor registers again, so one
				// event leads to one call.
				Targets->OnTargetSeen.AddUniqueDynamic(this, &UAITalkManager::OnTargetSeen);
			}
			if (Wants(bTalkOnTargetUnseen, ETalkType::TargetUnseen))
			{
				Targets->OnTargetUnseen.AddUniqueDynamic(this, &UAITalkManager::OnTargetUnseen);
			}
			if (Wants(bTalkOnEnemySpotted, ETalkType::TargetSpotted))
			{
				Targets->OnTargetSpotted.AddUniqueDynamic(this, &UAITalkManager::OnTargetSpotted);
			}
			if (Wants(bTalkOnEnemyLost, ETalkType::TargetLost))
			{
				Targets->OnTargetLost.AddUniqueDynamic(this, &UAITalkManager::OnTargetLost);
			}
		}
		if (UCoverComponent* Cover = Actor->FindComponentByClass<UCoverComponent>(); Cover && Wants(bTalkOnApproachingCover, ETalkType::TakingCover))
		{
			Cover->OnTakingCover.AddUniqueDynamic(this, &UAITalkManager::OnTakingCover);
		}
		if (UWeaponComponent* Weapons = Actor->FindComponentByClass<UWeaponComponent>(); Weapons && Wants(bTalkOnThrowingGrenade, ETalkType::ThrowingGrenade))
		{
			Weapons->OnGrenadeThrown.AddUniqueDynamic(this, &UAITalkManager::OnGrenadeThrown);
		}
	}

	const UAIGroupComponent* GroupComponent = Controller ? Controller->FindComponentByClass<UAIGroupComponent>() : nullptr;
	// Stands outside the barks check because priorities also apply to lines from TalkData. Members
	// with the same leader share one binding through the unique add.
	if (AAIGroupLeader* Leader = GroupComponent ? GroupComponent->GetLeader() : nullptr)
	{
		Leader->OnLeaderRemovesTarget.AddUniqueDynamic(this, &UAITalkManager::OnLeaderRemovesTarget);
	}
	if (Pawn)
	{
		// This is how a member that changes controller leaves its group's list.
		Pawn->ReceiveControllerChangedDelegate.AddUniqueDynamic(this, &UAITalkManager::OnGroupMemberControllerChanged);
	}
	// Needed for every registered actor: the handler returns its audio component and cancels its
	// end notice before the actor is gone.
	Actor->OnEndPlay.AddUniqueDynamic(this, &UAITalkManager::OnRegisteredActorEndPlay);
}

// Tries the instigator's controller first and the actor's own second, the reverse of the
// preference for pawns in FindTalkController. An actor that leads to no group component changes
// nothing. RemoveGroupSlot drops the entry, after which the next call for that tag is accepted
// again.
void UAITalkManager::SetBarksForGroup(AActor* ActorToRegister, USoundBase* InTargetSpottedCue, USoundBase* InTargetUnseenCue,
	USoundBase* InTargetCombatCue, USoundBase* InManDownCue, USoundBase* InTakingCoverCue, USoundBase* InTargetLostCue, USoundBase* InThrowingGrenadeCue)
{
	const AController* Controller = ActorToRegister ? ActorToRegister->GetInstigatorController() : nullptr;
	if (!Controller)
	{
		Controller = AITalkManagerPrivate::FindTalkController(ActorToRegister);
	}
	const UAIGroupComponent* Group = Controller ? Controller->FindComponentByClass<UAIGroupComponent>() : nullptr;
	if (!Group || GroupBarks.Contains(Group->GroupTag))
	{
		return;
	}
	FBarksStruct& Barks = GroupBarks.Add(Group->GroupTag);
	// The fields are soft pointers, so storing a cue here does not keep the sound loaded. If it is
	// unloaded later, ResolveCue returns null and the default line takes over.
	Barks.TargetSpottedCue = InTargetSpottedCue;
	Barks.TargetUnseenCue = InTargetUnseenCue;
	Barks.TargetCombatCue = InTargetCombatCue;
	Barks.ManDownCue = InManDownCue;
	Barks.TakingCoverCue = InTakingCoverCue;
	Barks.TargetLostCue = InTargetLostCue;
	Barks.ThrowingGrenadeCue = InThrowingGrenadeCue;
}

// ---- Lines ----

void UAITalkManager::Talk(AActor* Actor, USoundBase* InTalk, bool bOverrideCurrentTalk)
{
	// NotDefined exempts this line from the priority check. An actor without a group passes
	// INDEX_NONE, which RequestTalk rejects.
	RequestTalk(ETalkType::NotDefined, FindGroupSlot(Actor), InTalk, bOverrideCurrentTalk);
}

// The single place where lines start. It settles the sound, tries members in random order, and
// starts at most one speaker per call. A request that can't be met is dropped, not queued; the
// loops simply ask again at their next tick.
void UAITalkManager::RequestTalk(ETalkType TalkType, int32 GroupIndex, USoundBase* Sound, bool bOverrideCurrentTalk)
{
	if (!Sound)
	{
		const TObjectPtr<USoundBase>* Default = TalkData.Find(TalkType);
		Sound = Default ? Default->Get() : nullptr;
		if (!Sound)
		{
			return;
		}
	}
	UWorld* World = GetWorld();
	if (!RegisteredGroups.IsValidIndex(GroupIndex) || !World)
	{
		return;
	}
	const FName GroupTag = RegisteredGroups[GroupIndex].GroupTag;

	// A random order of a random subset of the members: n draws, repeats dropped.
	const int32 NumMembers = RegisteredGroups[GroupIndex].Members.Num();
	// With 4 members the draws 2, 0, 2, 3 give the order 2, 0, 3, and member 1 is not asked this
	// time. An empty group makes no draws and stays silent.
	TArray<int32> Candidates;
	for (int32 Draw = 0; Draw < NumMembers; ++Draw)
	{
		Candidates.AddUnique(AITalkManagerPrivate::RandomIndex(NumMembers));
	}
	for (const int32 Candidate : Candidates)
	{
		AActor* Speaker = RegisteredGroups.IsValidIndex(GroupIndex) && RegisteredGroups[GroupIndex].Members.IsValidIndex(Candidate)
			? RegisteredGroups[GroupIndex].Members[Candidate].Get()
			: nullptr;
		// Members are weak pointers, so a destroyed actor can still occupy an entry; the next
		// candidate is tried.
		if (!Speaker)
		{
			continue;
		}
		if (IsGroupTalking(GroupTag))
		{
			if (!bOverrideCurrentTalk)
			{
				return;
			}
			// The running lines stop; their end notices still come when first scheduled.
			TArray<TWeakObjectPtr<AActor>> Speakers;
			for (const TPair<TWeakObjectPtr<AActor>, FActiveTalk>& Active : ActiveTalks)
			{
				if (Active.Value.GroupTag == GroupTag)
				{
					Speakers.Add(Active.Key);
				}
			}
			for (const TWeakObjectPtr<AActor>& Each : Speakers)
			{
				// Stops the sound, cancels the release timer and clears the group's talking flag.
				// The explicit removal after it also drops entries whose actor is gone, for which
				// Get returns null.
				FreeAudioComponent(Each.Get());
				ActiveTalks.Remove(Each);
			}
		}
		if (bRespectPriority && TalkType != ETalkType::NotDefined)
		{
			if (const uint8* Priority = PriorityTalkData.Find(TalkType))
			{
				const uint8* Stored = GroupPriorities.Find(GroupTag);
				// Equal priority passes. With 5 stored, a request of 3 is dropped, another 5 goes
				// through, and a 7 goes through and becomes the new threshold.
				if (Stored && *Priority < *Stored)
				{
					return;
				}
				GroupPriorities.Add(GroupTag, *Priority);
			}
		}
		const UAiHealthComponent* Health = Speaker->FindComponentByClass<UAiHealthComponent>();
		const UAIThrowingMechanicReceiverComponent* Thrown = Speaker->FindComponentByClass<UAIThrowingMechanicReceiverComponent>();
		const UGameplayActivationComponent* Activation = Speaker->FindComponentByClass<UGameplayActivationComponent>();
		// A component that is missing does not rule the speaker out; only one that is present and
		// reports an unfit state does. The loop then moves on to the next candidate.
		if ((Health && Health->IsFainted()) || (Thrown && Thrown->GetThrowingState() != EThrowingState::IDLE) || (Activation && !Activation->IsOwnerActive()))
		{
			continue;
		}
		USkeletalMeshComponent* Mesh = Speaker->FindComponentByClass<USkeletalMeshComponent>();
		UAudioComponent* Audio = nullptr;
		TWeakObjectPtr<UAudioComponent> Pooled;
		if (FreeAudioComponents.Dequeue(Pooled))
		{
			// The queue offers no count of its own, so this one is kept by hand and must change
			// with each enqueue and dequeue. It drops even if the pooled component has been
			// destroyed, in which case a new one is spawned below.
			--NumFreeAudioComponents;
			Audio = Pooled.Get();
		}
		if (Audio)
		{
			Audio->SetSound(Sound);
			Audio->Play(0.f);
			if (Mesh)
			{
				Audio->AttachToComponent(Mesh, FAttachmentTransformRules::SnapToTargetIncludingScale, TEXT("Head"));
			}
		}
		else
		{
			// The last argument turns auto-destroy off; otherwise the component would destroy
			// itself after its first sound and could not go back into the pool.
			Audio = UGameplayStatics::SpawnSoundAttached(Sound, Mesh, TEXT("Head"), AudioOffsetLocation, FRotator::ZeroRotator,
				EAttachLocation::SnapToTargetIncludingScale, false, 1.f, 1.f, 0.f, AttenuationSettings, ConcurrencySettings, false);
			if (Audio)
			{
				// The pool queue holds weak pointers, so this array is the manager's strong
				// reference against garbage collection.
				CreatedAudioComponents.Add(Audio);
			}
		}
		const float Duration = Sound->GetDuration();
		FActiveTalk Active;
		Active.AudioComponent = Audio;
		Active.GroupTag = GroupTag;
		const TWeakObjectPtr<AActor> WeakSpeaker(Speaker);
		FTimerManager& Timers = World->GetTimerManager();
		// For a 2.5 second sound and a drawn silence of 1.5, the end notice comes at 2.5 seconds
		// and the release at 4. Until the release the group counts as talking, and requests
		// without override are dropped.
		Timers.SetTimer(Active.ReleaseTimer, FTimerDelegate::CreateUObject(this, &UAITalkManager::FreeAudioComponentTimerCallback, WeakSpeaker),
			DrawInRange(MinMaxConversationCooldownInFight) + Duration, false);
		// A speaker picked again after being cut off may still have a notice pending. SetTimer on
		// the same handle replaces it, so the two lines end in one OnTalkEnd.
		FTimerHandle& EndTimer = TalkEndTimers.FindOrAdd(WeakSpeaker);
		Timers.SetTimer(EndTimer, FTimerDelegate::CreateUObject(this, &UAITalkManager::BroadcastEndTalk, Speaker, true), Duration, false);
		if (bDebugInformation && GEngine)
		{
			GEngine->AddOnScreenDebugMessage(-1, 1.f, FColor(46, 204, 113), FString::Printf(TEXT("%s is playing %s"), *Speaker->GetName(), *Sound->GetName()));
		}
		// The map stores a copy, so this has to follow the SetTimer call that fills ReleaseTimer;
		// an earlier copy would hold an empty handle that FreeAudioComponent could not cancel.
		ActiveTalks.Add(WeakSpeaker, Active);
		TalkingGroups.Add(GroupTag, true);
		// Broadcast last, so that a listener asking IsSpeaking or IsGroupTalking already gets the
		// new state.
		OnTalkBegin.Broadcast(Speaker);
		return;
	}
}

// Serves both the normal end, from the release timer, and interruptions by an override, a death or
// the actor's end play. TalkEndTimers stays untouched, so the end notice is a separate matter for
// BroadcastEndTalk. An actor without a talk is ignored.
void UAITalkManager::FreeAudioComponent(AActor* Actor)
{
	const TWeakObjectPtr<AActor> Key(Actor);
	if (FActiveTalk* Active = ActiveTalks.Find(Key))
	{
		// After an interruption the old release timer would otherwise still fire and cut short a
		// later line of the same speaker.
		ClearTimer(Active->ReleaseTimer);
		if (UAudioComponent* Audio = Active->AudioComponent.Get())
		{
			Audio->Stop();
			Audio->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
			FreeAudioComponents.Enqueue(Active->AudioComponent);
			++NumFreeAudioComponents;
		}
		// Active points into the map, so its tag is read before the entry is removed below.
		TalkingGroups.Remove(Active->GroupTag);
	}
	ActiveTalks.Remove(Key);
}

void UAITalkManager::FreeAudioComponentTimerCallback(TWeakObjectPtr<AActor> ActorWeakPtr)
{
	if (AActor* Actor = ActorWeakPtr.Get())
	{
		FreeAudioComponent(Actor);
	}
}

// Handles the end notice. The timer passes true; a caller passing false cancels the notice without
// telling listeners. The entry is removed after the broadcast, so IsSpeaking is still true inside
// OnTalkEnd handlers.
void UAITalkManager::BroadcastEndTalk(AActor* Actor, bool bBroadcast)
{
	const TWeakObjectPtr<AActor> Key(Actor);
	if (FTimerHandle* Handle = TalkEndTimers.Find(Key))
	{
		ClearTimer(*Handle);
		if (bBroadcast)
		{
			OnTalkEnd.Broadcast(Actor);
		}
	}
	TalkEndTimers.Remove(Key);
}

// ---- Timers ----

void UAITalkManager::CombatLoop(int32 Index, FName GroupTag)
{
	// A group without barks skips combat lines even if TalkData has one; with barks, an unresolved
	// cue falls back to TalkData. A tick that meets a running line is dropped and the loop goes
	// on.
	if (GroupBarks.Contains(GroupTag))
	{
		RequestTalk(ETalkType::TargetCombat, Index, ResolveCue(GroupTag, ETalkType::TargetCombat), false);
	}
}

// Idle talk takes at least two members. Null is passed because barks hold no idle cue, so the
// sound comes from TalkData.
void UAITalkManager::OnIdleConversation(int32 Index)
{
	if (RegisteredGroups.IsValidIndex(Index) && RegisteredGroups[Index].Members.Num() > 1)
	{
		RequestTalk(ETalkType::Idle, Index, nullptr, false);
	}
}

// ---- Events ----

void UAITalkManager::RequestEventTalk(const AActor* Pawn, ETalkType TalkType)
{
	if (RegisteredGroups.IsEmpty())
	{
		return;
	}
	const int32 Slot = FindGroupSlot(Pawn);
	// The group in slot 0 never says event lines, as the game has always had it.
	if (Slot < 1 || RegisteredGroups[Slot].Members.Num() < 2)
	{
		return;
	}
	const FName GroupTag = RegisteredGroups[Slot].GroupTag;
	if (GroupBarks.Contains(GroupTag))
	{
		RequestTalk(TalkType, Slot, ResolveCue(GroupTag, TalkType), false);
	}
}

void UAITalkManager::OnTargetSpotted(APawn* /*SpottedTarget*/, APawn* ControlledPawn)
{
	RequestEventTalk(ControlledPawn, ETalkType::TargetSpotted);
}

void UAITalkManager::OnTargetUnseen(APawn* /*UnseenTarget*/, APawn* ControlledPawn)
{
	RequestEventTalk(ControlledPawn, ETalkType::TargetUnseen);
}

void UAITalkManager::OnTargetLost(APawn* ControlledPawn)
{
	RequestEventTalk(ControlledPawn, ETalkType::TargetLost);
}

void UAITalkManager::OnTakingCover(UCoverComponent* AIRefPointComponent)
{
	// The event brings the component, while the group lookup needs the actor that owns it.
	RequestEventTalk(AIRefPointComponent ? AIRefPointComponent->GetOwner() : nullptr, ETalkType::TakingCover);
}

void UAITalkManager::OnGrenadeThrown(AActor* ComponentOwner)
{
	RequestEventTalk(ComponentOwner, ETalkType::ThrowingGrenade);
}

// Starts the group's combat loop instead of speaking. The first line is therefore tried after one
// drawn delay, not at once, and the same delay then repeats.
void UAITalkManager::OnTargetSeen(APawn* /*SeenTarget*/, APawn* ControlledPawn, bool /*bTargetSeeUs*/)
{
	UWorld* World = GetWorld();
	const int32 Slot = RegisteredGroups.IsEmpty() ? INDEX_NONE : FindGroupSlot(ControlledPawn);
	if (Slot == INDEX_NONE || !World)
	{
		return;
	}
	const FName GroupTag = RegisteredGroups[Slot].GroupTag;
	// One loop per tag: further sightings by other members change nothing while the entry exists.
	// It is removed when a death leaves one member or when the manager ends play.
	if (CombatLoopTimers.Contains(GroupTag) || RegisteredGroups[Slot].Members.Num() < 2)
	{
		return;
	}
	FTimerHandle& Handle = CombatLoopTimers.Add(GroupTag);
	World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateUObject(this, &UAITalkManager::CombatLoop, Slot, GroupTag),
		DrawInRange(MinMaxConversationCooldownInFight), true);
}

void UAITalkManager::RemoveGroupSlot(int32 Slot)
{
	// The barks go first, because the tag is read from the slot that the next statement removes.
	// Higher slots then move down by one: with slots 0, 1 and 2, removing 1 turns 2 into 1.
	GroupBarks.Remove(RegisteredGroups[Slot].GroupTag);
	RegisteredGroups.RemoveAt(Slot);
}

// Takes the dead out of the group, then acts on the number left: going from 3 to 2 asks for a
// ManDown line, from 2 to 1 ends the loops, and from 1 to 0 removes the group. The pawn must still
// have its controller here, since both the slot lookup and UnbindMember go through it.
void UAITalkManager::OnGroupMemberDeath(APawn* PossessedPawn)
{
	// Cutting off the dead speaker first also clears the group's talking flag; otherwise the
	// survivors' ManDown line would be dropped as an interruption.
	if (ActiveTalks.Contains(TWeakObjectPtr<AActor>(PossessedPawn)))
	{
		FreeAudioComponent(PossessedPawn);
	}
	const int32 Slot = FindGroupSlot(PossessedPawn);
	if (Slot != INDEX_NONE)
	{
		FTalkGroup& Group = RegisteredGroups[Slot];
		const FName GroupTag = Group.GroupTag;
		// Removed before the request below, so the dead pawn can't be drawn as the speaker.
		Group.Members.Remove(TWeakObjectPtr<AActor>(PossessedPawn));
		const int32 Left = Group.Members.Num();
		if (Left >= 2)
		{
			if (GroupBarks.Contains(GroupTag))
			{
				RequestTalk(ETalkType::ManDown, Slot, ResolveCue(GroupTag, ETalkType::ManDown), false);
			}
		}
		else if (Left == 1)
		{
			// CombatLoop does not check the number of members itself, so its timer has to end here
			// or the last survivor would keep chatting alone.
			if (FTimerHandle* Idle = IdleConversationTimers.Find(GroupTag))
			{
				ClearTimer(*Idle);
			}
			IdleConversationTimers.Remove(GroupTag);
			if (FTimerHandle* Combat = CombatLoopTimers.Find(GroupTag))
			{
				ClearTimer(*Combat);
			}
			CombatLoopTimers.Remove(GroupTag);
		}
		else
		{
			RemoveGroupSlot(Slot);
		}
	}
	UnbindMember(PossessedPawn);
}

void UAITalkManager::UnbindMember(APawn* Pawn)
{
	if (!Pawn)
	{
		return;
	}
	// The removals need no record of which switches were on: removing a binding that was not made
	// does nothing.
	if (UHealthComponent* Health = Pawn->FindComponentByClass<UHealthComponent>())
	{
		Health->OnDeath.RemoveDynamic(this, &UAITalkManager::OnGroupMemberDeath);
	}
	AController* Controller = Pawn->GetController();
	if (UAITargetsComponent* Targets = Controller ? Controller->FindComponentByClass<UAITargetsComponent>() : nullptr)
	{
		Targets->OnTargetSeen.RemoveDynamic(this, &UAITalkManager::OnTargetSeen);
		Targets->OnTargetUnseen.RemoveDynamic(this, &UAITalkManager::OnTargetUnseen);
		Targets->OnTargetSpotted.RemoveDynamic(this, &UAITalkManager::OnTargetSpotted);
		Targets->OnTargetLost.RemoveDynamic(this, &UAITalkManager::OnTargetLost);
	}
	if (UWeaponComponent* Weapons = Pawn->FindComponentByClass<UWeaponComponent>())
	{
		Weapons->OnGrenadeThrown.RemoveDynamic(this, &UAITalkManager::OnGrenadeThrown);
	}
	const UAIGroupComponent* Group = Controller ? Controller->FindComponentByClass<UAIGroupComponent>() : nullptr;
	if (AAIGroupLeader* Leader = Group ? Group->GetLeader() : nullptr)
	{
		Leader->OnLeaderRemovesTarget.RemoveDynamic(this, &UAITalkManager::OnLeaderRemovesTarget);
	}
	// OnEndPlay stays bound, since OnRegisteredActorEndPlay still has to cancel an end notice
	// pending for the dead pawn.
	Pawn->ReceiveControllerChangedDelegate.RemoveDynamic(this, &UAITalkManager::OnGroupMemberControllerChanged);
}

// The pawn already has its new controller when this arrives, so the group is found through the old
// one; FindGroupSlot would look in the wrong place. A first possession has no old controller and
// nothing to leave. Joining the new controller's group takes another RegisterActor call.
void UAITalkManager::OnGroupMemberControllerChanged(APawn* Pawn, AController* OldController, AController* /*NewController*/)
{
	if (!OldController || RegisteredGroups.IsEmpty())
	{
		return;
	}
	const UAIGroupComponent* Group = OldController->FindComponentByClass<UAIGroupComponent>();
	if (!Group)
	{
		return;
	}
	const FName Tag = Group->GroupTag;
	const int32 Slot = RegisteredGroups.IndexOfByPredicate([Tag](const FTalkGroup& Each) { return Each.GroupTag == Tag; });
	if (Slot == INDEX_NONE)
	{
		return;
	}
	RegisteredGroups[Slot].Members.Remove(TWeakObjectPtr<AActor>(Pawn));
	if (RegisteredGroups[Slot].Members.IsEmpty())
	{
		RemoveGroupSlot(Slot);
	}
}

void UAITalkManager::OnLeaderRemovesTarget(AActor* /*TargetToRemove*/, AAIGroupLeader* Leader)
{
	// The only way down for a group's priority: its leader has no targets left.
	if (Leader && Leader->GetNumTargets() == 0 && !GroupPriorities.IsEmpty())
	{
		// No uint8 lies below 0, so after this a line of any priority passes again. The key is
		// built from the leader's GroupName, so the reset reaches the group whose tag has the same
		// text.
		GroupPriorities.Add(FName(*Leader->GroupName), 0);
	}
}

// Cleans up after a speaker that leaves the world in mid-line: the audio component is detached and
// pooled, and the end notice is cancelled without a broadcast. The notice's timer carries a plain
// actor pointer, so it must not outlive the actor.
void UAITalkManager::OnRegisteredActorEndPlay(AActor* Actor, EEndPlayReason::Type /*EndPlayReason*/)
{
	if (!Actor)
	{
		return;
	}
	Actor->OnEndPlay.RemoveDynamic(this, &UAITalkManager::OnRegisteredActorEndPlay);
	const TWeakObjectPtr<AActor> Key(Actor);
	if (ActiveTalks.Contains(Key))
	{
		FreeAudioComponent(Actor);
	}
	if (TalkEndTimers.Contains(Key))
	{
		BroadcastEndTalk(Actor, false);
	}
}

void UAITalkManager::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	// The tags in the slots lead to the loop timers, so the slots are emptied only after this
	// pass.
	for (const FTalkGroup& Group : RegisteredGroups)
	{
		if (FTimerHandle* Idle = IdleConversationTimers.Find(Group.GroupTag))
		{
			ClearTimer(*Idle);
		}
		IdleConversationTimers.Remove(Group.GroupTag);
		if (FTimerHandle* Combat = CombatLoopTimers.Find(Group.GroupTag))
		{
			ClearTimer(*Combat);
		}
		CombatLoopTimers.Remove(Group.GroupTag);
	}
	RegisteredGroups.Empty();
	for (TPair<TWeakObjectPtr<AActor>, FActiveTalk>& Active : ActiveTalks)
	{
		// Running components are stopped and deactivated but not pooled, as nothing will reuse
		// them.
		ClearTimer(Active.Value.ReleaseTimer);
		if (UAudioComponent* Audio = Active.Value.AudioComponent.Get())
		{
			Audio->Stop();
			Audio->Deactivate();
		}
	}
	ActiveTalks.Empty();
	TWeakObjectPtr<UAudioComponent> Free;
	while (FreeAudioComponents.Dequeue(Free))
	{
		if (UAudioComponent* Audio = Free.Get())
		{
			Audio->Deactivate();
		}
	}
	NumFreeAudioComponents = 0;
	GroupPriorities.Empty();
	// Pending end notices are dropped here, so listeners get no OnTalkEnd for lines cut off by the
	// manager's end.
	for (TPair<TWeakObjectPtr<AActor>, FTimerHandle>& End : TalkEndTimers)
	{
		ClearTimer(End.Value);
	}
	TalkEndTimers.Empty();
	CreatedAudioComponents.Empty();
}

/*
 * Runs one ability's life on its component: the check before activation, the set-up of the running
 * state, the commit of cooldown and cost, and the end. CallActivateAbility goes through
 * PreActivate to ActivateAbility, and a cancel finishes through EndAbility, which takes back the
 * tags and blocks PreActivate added. Getters without arguments rely on CurrentSpecHandle and
 * CurrentActorInfo, written by OnGiveAbility and again by PreActivate. No timer is kept here: a
 * cooldown is an effect on the component, recognised by the tags it grants. Specs are looked up by
 * handle each time, not held as pointers.
 */
#include "Abilities/GameplayAbility.h"

#include "AbilitySystemComponent.h"
#include "AbilitySystemGlobals.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "GameplayEffect.h"
#include "GameplayEffectQuery.h"
#include "GameplayTask.h"

UGameplayAbility::UGameplayAbility(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bIsActive(false)
	, bIsAbilityEnding(false)
	, bIsCancelable(true)
	, bHasCurrentEventData(false)
{
}

// Null actor info, an empty reference and a component already marked for destruction all come back
// as null, so callers need only one test.
UAbilitySystemComponent* UGameplayAbility::GetAbilitySystemComponent(const FGameplayAbilityActorInfo* ActorInfo)
{
	UAbilitySystemComponent* Component = ActorInfo ? ActorInfo->AbilitySystemComponent.Get() : nullptr;
	return IsValid(Component) ? Component : nullptr;
}

// ---- Activation ---------------------------------------------------------------------------------

namespace
{
void AddFailureTag(FGameplayTagContainer* OptionalRelevantTags, const FGameplayTag& Tag)
{
	// A caller may pass no container and a globals tag may be unset; the refusal then stands
	// without a reason.
	if (OptionalRelevantTags && Tag.IsValid())
	{
		OptionalRelevantTags->AddTag(Tag);
	}
}
}

// The checks stop at the first failure, so the container names one reason at most: an ability both
// on cooldown and too expensive reports only the cooldown. Nothing is applied here; paying is left
// to the commit methods.
bool UGameplayAbility::CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayTagContainer* SourceTags, const FGameplayTagContainer* TargetTags, FGameplayTagContainer* OptionalRelevantTags) const
{
	UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	// The component test must come first: a component implies non-null ActorInfo, which the next
	// operand dereferences. These failures add no tag.
	if (!Component || !ActorInfo->AvatarActor.IsValid() || !Component->FindAbilitySpecFromHandle(Handle))
	{
		return false;
	}
	if (!CheckCooldown(Handle, ActorInfo, OptionalRelevantTags))
	{
		return false;
	}
	if (!CheckCost(Handle, ActorInfo, OptionalRelevantTags))
	{
		return false;
	}
	return DoesAbilitySatisfyTagRequirements(*Component, SourceTags, TargetTags, OptionalRelevantTags);
}

// The base ignores the source and target tags. An empty blocked or required container sets no
// condition. Blocks are tested before requirements, so an ability that fails both reports only the
// blocked tag.
bool UGameplayAbility::DoesAbilitySatisfyTagRequirements(const UAbilitySystemComponent& AbilitySystemComponent, const FGameplayTagContainer* /*SourceTags*/,
	const FGameplayTagContainer* /*TargetTags*/, FGameplayTagContainer* OptionalRelevantTags) const
{
	const UAbilitySystemGlobals& Globals = UAbilitySystemGlobals::Get();
	if (AbilitySystemComponent.AreAbilityTagsBlocked(AbilityTags)
		|| (!ActivationBlockedTags.IsEmpty() && AbilitySystemComponent.HasAnyMatchingGameplayTags(ActivationBlockedTags)))
	{
		AddFailureTag(OptionalRelevantTags, Globals.ActivateFailTagsBlockedTag);
		return false;
	}
	if (!ActivationRequiredTags.IsEmpty() && !AbilitySystemComponent.HasAllMatchingGameplayTags(ActivationRequiredTags))
	{
		AddFailureTag(OptionalRelevantTags, Globals.ActivateFailTagsMissingTag);
		return false;
	}
	return true;
}

// The state has to be in place first because ActivateAbility may commit or end at once:
// K2_EndAbility reads the current handle and infos, and EndAbility does nothing unless bIsActive
// is set.
void UGameplayAbility::CallActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	PreActivate(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
}

void UGameplayAbility::PreActivate(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	bIsActive = true;
	bIsAbilityEnding = false;
	// Taken afresh from the class default, so a SetCanBeCanceled call made during one activation
	// does not carry over to the next.
	bIsCancelable = GetClass()->GetDefaultObject<UGameplayAbility>()->bIsCancelable;
	CurrentSpecHandle = Handle;
	CurrentActorInfo = ActorInfo;
	CurrentActivationInfo = ActivationInfo;
	// The flag tells an activation without an event from one whose event is merely empty. The
	// payload itself is copied, so GetCurrentEventData does not depend on the caller's event
	// staying alive.
	bHasCurrentEventData = TriggerEventData != nullptr;
	CurrentEventData = TriggerEventData ? *TriggerEventData : FGameplayEventData();

	if (FGameplayAbilitySpec* Spec = Component ? Component->FindAbilitySpecFromHandle(Handle) : nullptr)
	{
		// Counted before the cancel step below, so code run by the cancelled abilities already
		// finds this spec active.
		++Spec->ActiveCount;
	}
	if (Component)
	{
		// EndAbility removes this same container, so its contents must not change while the
		// ability runs, or the owner's tags would no longer balance.
		Component->AddLooseGameplayTags(ActivationOwnedTags);
		// Cancelling others runs their end code, which may activate or end anything.
		Component->ApplyAbilityBlockAndCancelTags(AbilityTags, this, true, BlockAbilitiesWithTag, true, CancelAbilitiesWithTag);
		// Comes last, so whoever is notified finds the tags and blocks already applied.
		Component->NotifyAbilityActivated(Handle, this);
	}
}

void UGameplayAbility::ActivateAbility(const FGameplayAbilitySpecHandle /*Handle*/, const FGameplayAbilityActorInfo* /*ActorInfo*/,
	const FGameplayAbilityActivationInfo /*ActivationInfo*/, const FGameplayEventData* /*TriggerEventData*/)
{
	// Returning from here does not end the ability; it stays active until something calls
	// EndAbility or CancelAbility. An override that skips the base also skips the blueprint event.
	K2_ActivateAbility();
}

bool UGameplayAbility::IsEndAbilityValid(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo) const
{
	if (!bIsActive || bIsAbilityEnding || !ActorInfo)
	{
		return false;
	}
	const UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	// Without a component the end still goes ahead, so the instance can close its tasks and reset
	// its state. With one, the handle must still name a spec there.
	return !Component || Component->FindAbilitySpecFromHandle(Handle) != nullptr;
}

void UGameplayAbility::EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo /*ActivationInfo*/, bool /*bReplicateEndAbility*/, bool bWasCancelled)
{
	if (!IsEndAbilityValid(Handle, ActorInfo))
	{
		return;
	}
	// Raised before any callback: a nested EndAbility or CancelAbility from the blueprint event, a
	// listener or a task then fails IsEndAbilityValid instead of running the end twice.
	bIsAbilityEnding = true;

	K2_OnEndAbility(bWasCancelled);

	// Listeners hear the end once; they bind again for the next activation.
	const FOnGameplayAbilityEnded Ended = OnGameplayAbilityEnded;
	// Cleared before the copy is broadcast, so a binding added from inside a listener lands in the
	// fresh list and is kept for the next end.
	OnGameplayAbilityEnded.Clear();
	Ended.Broadcast(this);
	// A normal end does not fire this delegate, so its unused bindings are dropped here rather
	// than left for a later activation.
	OnGameplayAbilityCancelled.Clear();

	bIsActive = false;
	// Tasks end with the ability; each takes itself off the list.
	const TArray<TObjectPtr<UGameplayTask>> Tasks = ActiveTasks;
	// Walks a copy because ending a task can call OnGameplayTaskDeactivated, which removes it from
	// ActiveTasks during the loop. The newest goes first: tasks listed as 1, 2, 3 end as 3, 2, 1.
	for (int32 Index = Tasks.Num() - 1; Index >= 0; --Index)
	{
		if (UGameplayTask* Task = Tasks[Index]; IsValid(Task))
		{
			Task->TaskOwnerEnded();
		}
	}
	// Drops what the loop leaves behind, such as entries it skipped as no longer valid.
	ActiveTasks.Reset();

	// Looked up only after the callbacks, since they may have destroyed the component.
	if (UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo))
	{
		Component->RemoveLooseGameplayTags(ActivationOwnedTags);
		// PreActivate passes true for both switches; false here lifts this ability's blocks and
		// cancels nobody.
		Component->ApplyAbilityBlockAndCancelTags(AbilityTags, this, false, BlockAbilitiesWithTag, false, CancelAbilitiesWithTag);
		Component->ClearAnimatingAbility(this);
		Component->NotifyAbilityEnded(Handle, this, bWasCancelled);
	}
	// Lowered only after the callbacks, so they can still read the triggering event through
	// GetCurrentEventData.
	bHasCurrentEventData = false;
	bIsAbilityEnding = false;
}

void UGameplayAbility::CancelAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateCancelAbility)
{
	if (!CanBeCanceled() || !IsEndAbilityValid(Handle, ActorInfo))
	{
		return;
	}
	// Listeners run while the ability is still fully active, with its tags and tasks in place.
	// Copying and clearing first keeps a nested cancel from calling them again.
	const FOnGameplayAbilityCancelled Cancelled = OnGameplayAbilityCancelled;
	OnGameplayAbilityCancelled.Clear();
	Cancelled.Broadcast();
	// If a listener has already ended the ability, this call finds it inactive and returns.
	EndAbility(Handle, ActorInfo, ActivationInfo, bReplicateCancelAbility, true);
}

// ---- Commit -------------------------------------------------------------------------------------

bool UGameplayAbility::CommitAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, FGameplayTagContainer* OptionalRelevantTags)
{
	// Both checks pass before either effect is applied, so an unaffordable cost cannot leave a
	// cooldown behind. They are repeated here because the owner's tags and attributes may have
	// changed since CanActivateAbility.
	if (!CheckCooldown(Handle, ActorInfo, OptionalRelevantTags) || !CheckCost(Handle, ActorInfo, OptionalRelevantTags))
	{
		return false;
	}
	ApplyCooldown(Handle, ActorInfo, ActivationInfo);
	ApplyCost(Handle, ActorInfo, ActivationInfo);
	if (UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo))
	{
		// Only the full commit notifies the component; CommitAbilityCooldown and CommitAbilityCost
		// do not.
		Component->NotifyAbilityCommit(this);
	}
	return true;
}

bool UGameplayAbility::CommitAbilityCooldown(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const bool ForceCooldown, FGameplayTagContainer* OptionalRelevantTags)
{
	// With ForceCooldown the check is skipped altogether, so the call returns true and adds no
	// failure tag.
	if (!ForceCooldown && !CheckCooldown(Handle, ActorInfo, OptionalRelevantTags))
	{
		return false;
	}
	ApplyCooldown(Handle, ActorInfo, ActivationInfo);
	return true;
}

bool UGameplayAbility::CommitAbilityCost(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, FGameplayTagContainer* OptionalRelevantTags)
{
	if (!CheckCost(Handle, ActorInfo, OptionalRelevantTags))
	{
		return false;
	}
	ApplyCost(Handle, ActorInfo, ActivationInfo);
	return true;
}

// Looks only at tags, whatever put them on the owner, so two abilities whose cooldown effects
// grant the same tag share a cooldown. An effect that grants no tags never holds the ability back
// here.
bool UGameplayAbility::CheckCooldown(const FGameplayAbilitySpecHandle /*Handle*/, const FGameplayAbilityActorInfo* ActorInfo,
	FGameplayTagContainer* OptionalRelevantTags) const
{
	const FGameplayTagContainer* CooldownTags = GetCooldownTags();
	const UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	if (!CooldownTags || CooldownTags->IsEmpty() || !Component || !Component->HasAnyMatchingGameplayTags(*CooldownTags))
	{
		return true;
	}
	AddFailureTag(OptionalRelevantTags, UAbilitySystemGlobals::Get().ActivateFailCooldownTag);
	return false;
}

bool UGameplayAbility::CheckCost(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	FGameplayTagContainer* OptionalRelevantTags) const
{
	const UGameplayEffect* CostEffect = GetCostGameplayEffect();
	const UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	// Asks with the same effect and level that ApplyCost uses, so the amount checked matches the
	// amount paid. No cost effect, or no component, counts as affordable.
	if (!CostEffect || !Component
		|| Component->CanApplyAttributeModifiers(CostEffect, float(GetAbilityLevel(Handle, ActorInfo)), Component->MakeEffectContext()))
	{
		return true;
	}
	AddFailureTag(OptionalRelevantTags, UAbilitySystemGlobals::Get().ActivateFailCostTag);
	return false;
}

void UGameplayAbility::ApplyCooldown(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo /*ActivationInfo*/) const
{
	UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	// Having no cooldown effect is a normal case: nothing is applied, and the commit still
	// succeeds.
	if (const UGameplayEffect* Cooldown = GetCooldownGameplayEffect(); Cooldown && Component)
	{
		Component->ApplyGameplayEffectToSelf(Cooldown, float(GetAbilityLevel(Handle, ActorInfo)), Component->MakeEffectContext());
	}
}

void UGameplayAbility::ApplyCost(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo /*ActivationInfo*/) const
{
	UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	if (const UGameplayEffect* Cost = GetCostGameplayEffect(); Cost && Component)
	{
		Component->ApplyGameplayEffectToSelf(Cost, float(GetAbilityLevel(Handle, ActorInfo)), Component->MakeEffectContext());
	}
}

// Hands out the shared class default object, not a copy, so callers must treat it as read-only.
UGameplayEffect* UGameplayAbility::GetCooldownGameplayEffect() const
{
	return CooldownGameplayEffectClass ? CooldownGameplayEffectClass->GetDefaultObject<UGameplayEffect>() : nullptr;
}

UGameplayEffect* UGameplayAbility::GetCostGameplayEffect() const
{
	return CostGameplayEffectClass ? CostGameplayEffectClass->GetDefaultObject<UGameplayEffect>() : nullptr;
}

const FGameplayTagContainer* UGameplayAbility::GetCooldownTags() const
{
	const UGameplayEffect* Cooldown = GetCooldownGameplayEffect();
	// Points into the effect's own container; the caller does not own it.
	return Cooldown ? &Cooldown->GetGrantedTags() : nullptr;
}

float UGameplayAbility::GetCooldownTimeRemaining() const
{
	return GetCooldownTimeRemaining(CurrentActorInfo);
}

float UGameplayAbility::GetCooldownTimeRemaining(const FGameplayAbilityActorInfo* ActorInfo) const
{
	float TimeRemaining = 0.f;
	float Duration = 0.f;
	GetCooldownTimeRemainingAndDuration(CurrentSpecHandle, ActorInfo, TimeRemaining, Duration);
	return TimeRemaining;
}

void UGameplayAbility::GetCooldownTimeRemainingAndDuration(FGameplayAbilitySpecHandle /*Handle*/, const FGameplayAbilityActorInfo* ActorInfo,
	float& TimeRemaining, float& CooldownDuration) const
{
	// Zeroed first, so each early return, and a query that matches nothing, reports 0 and 0.
	TimeRemaining = 0.f;
	CooldownDuration = 0.f;
	const FGameplayTagContainer* CooldownTags = GetCooldownTags();
	const UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	if (!CooldownTags || CooldownTags->IsEmpty() || !Component)
	{
		return;
	}
	// The longest of the effects that grant a cooldown tag.
	const FGameplayEffectQuery Query = FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(*CooldownTags);
	for (const TPair<float, float>& Each : Component->GetActiveEffectsTimeRemainingAndDuration(Query))
	{
		// Key is the time left and Value the full duration, and both are taken from the same
		// effect. For (2, 10) and (5, 6) the result is 5 left of 6, not 5 of 10. On a tie the
		// first one stays.
		if (Each.Key > TimeRemaining)
		{
			TimeRemaining = Each.Key;
			CooldownDuration = Each.Value;
		}
	}
}

// ---- Events, given and removed ------------------------------------------------------------------

void UGameplayAbility::SendGameplayEvent(FGameplayTag EventTag, FGameplayEventData Payload)
{
	if (UAbilitySystemComponent* Component = GetAbilitySystemComponent(CurrentActorInfo))
	{
		// Payload is this call's own copy, so the pointer is good only until the call returns.
		Component->HandleGameplayEvent(EventTag, &Payload);
	}
}

// An override should call the base, or the getters without arguments keep their fallback answers
// until PreActivate sets the same fields.
void UGameplayAbility::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	// The instance knows its spec and actors from the grant on, before its first activation.
	CurrentSpecHandle = Spec.Handle;
	CurrentActorInfo = ActorInfo;
	// Without an avatar at grant time, OnAvatarSet is not called from here.
	if (ActorInfo && ActorInfo->AvatarActor.IsValid())
	{
		OnAvatarSet(ActorInfo, Spec);
	}
}

// ---- State --------------------------------------------------------------------------------------

FGameplayAbilitySpec* UGameplayAbility::GetCurrentAbilitySpec() const
{
	UAbilitySystemComponent* Component = GetAbilitySystemComponent(CurrentActorInfo);
	// Points into the component's specs; fetch it again after anything that may give or remove
	// abilities.
	return Component ? Component->FindAbilitySpecFromHandle(CurrentSpecHandle) : nullptr;
}

FGameplayAbilityActorInfo UGameplayAbility::GetActorInfo() const
{
	return CurrentActorInfo ? *CurrentActorInfo : FGameplayAbilityActorInfo();
}

int32 UGameplayAbility::GetAbilityLevel() const
{
	return GetAbilityLevel(CurrentSpecHandle, CurrentActorInfo);
}

int32 UGameplayAbility::GetAbilityLevel(FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo) const
{
	const UAbilitySystemComponent* Component = GetAbilitySystemComponent(ActorInfo);
	const FGameplayAbilitySpec* Spec = Component ? Component->FindAbilitySpecFromHandle(Handle) : nullptr;
	// Falls back to 1, so cooldown and cost effects still get a usable level when no spec is
	// found.
	return Spec ? Spec->Level : 1;
}

AActor* UGameplayAbility::GetOwningActorFromActorInfo() const
{
	return CurrentActorInfo ? CurrentActorInfo->OwnerActor.Get() : nullptr;
}

AActor* UGameplayAbility::GetAvatarActorFromActorInfo() const
{
	return CurrentActorInfo ? CurrentActorInfo->AvatarActor.Get() : nullptr;
}

UAbilitySystemComponent* UGameplayAbility::GetAbilitySystemComponentFromActorInfo() const
{
	return GetAbilitySystemComponent(CurrentActorInfo);
}

USkeletalMeshComponent* UGameplayAbility::GetOwningComponentFromActorInfo() const
{
	return CurrentActorInfo ? CurrentActorInfo->SkeletalMeshComponent.Get() : nullptr;
}

UObject* UGameplayAbility::GetCurrentSourceObject() const
{
	const FGameplayAbilitySpec* Spec = GetCurrentAbilitySpec();
	return Spec ? Spec->SourceObject.Get() : nullptr;
}

// Tries the avatar, then the owner, then the outer. A class default object is kept from the last
// step because its outer is a package, not something living in a world.
UWorld* UGameplayAbility::GetWorld() const
{
	if (const AActor* Avatar = GetAvatarActorFromActorInfo())
	{
		return Avatar->GetWorld();
	}
	if (const AActor* Owner = GetOwningActorFromActorInfo())
	{
		return Owner->GetWorld();
	}
	const UObject* Outer = GetOuter();
	return Outer && !HasAnyFlags(RF_ClassDefaultObject) ? Outer->GetWorld() : nullptr;
}

// ---- Ability tasks ------------------------------------------------------------------------------

UGameplayTasksComponent* UGameplayAbility::GetGameplayTasksComponent(const UGameplayTask& /*Task*/) const
{
	// The ability system component is itself a tasks component, so the ability's tasks run on it.
	return GetAbilitySystemComponentFromActorInfo();
}

void UGameplayAbility::OnGameplayTaskInitialized(UGameplayTask& Task)
{
	// Known from the start, so a task made but never started still ends with the ability.
	ActiveTasks.AddUnique(&Task);
}

void UGameplayAbility::OnGameplayTaskActivated(UGameplayTask& Task)
{
	// Usually listed already since initialisation; AddUnique then changes nothing.
	ActiveTasks.AddUnique(&Task);
}

void UGameplayAbility::OnGameplayTaskDeactivated(UGameplayTask& Task)
{
	// An empty list does not end the ability; it stays active until EndAbility is called.
	ActiveTasks.Remove(&Task);
}

AActor* UGameplayAbility::GetGameplayTaskOwner(const UGameplayTask* /*Task*/) const
{
	return GetOwningActorFromActorInfo();
}

AActor* UGameplayAbility::GetGameplayTaskAvatar(const UGameplayTask* /*Task*/) const
{
	return GetAvatarActorFromActorInfo();
}

// ---- Blueprint ----------------------------------------------------------------------------------

bool UGameplayAbility::K2_CommitAbility()
{
	// Passes no tag container, so a blueprint learns only whether the commit succeeded, not why it
	// failed.
	return CommitAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo);
}

void UGameplayAbility::K2_EndAbility()
{
	EndAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo, true, false);
}

void UGameplayAbility::K2_CancelAbility()
{
	// Does nothing while CanBeCanceled is false, whereas K2_EndAbility ignores that setting.
	CancelAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo, true);
}

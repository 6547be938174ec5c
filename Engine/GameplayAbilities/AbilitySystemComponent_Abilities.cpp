// The ability side of UAbilitySystemComponent: actor info, given abilities, activation, input ids,
// cancelling and blocking by tag, the ability callbacks, ability montages and gameplay events.
//
// Abilities call back into the component from inside every step (an activation may give, clear,
// cancel or end others), so loops walk a copy of the spec handles and look each spec up again;
// no spec reference is held across a call into an ability.

#include "AbilitySystemComponent.h"

#include "Abilities/GameplayAbility.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "GameFramework/Actor.h"
#include "GameplayEffect.h"

// ---- Actor info ---------------------------------------------------------------------------------

void UAbilitySystemComponent::InitAbilityActorInfo(AActor* InOwnerActor, AActor* InAvatarActor)
{
	// The old avatar has to be read before InitFromActor overwrites it. Calling this again with
	// the same avatar refreshes the actor info but sends no OnAvatarSet; the first call with a
	// real avatar counts as a change from null.
	const bool bAvatarChanged = AbilityActorInfo->AvatarActor.Get() != InAvatarActor;
	AbilityActorInfo->InitFromActor(InOwnerActor, InAvatarActor, this);
	bAbilityActorInfoSet = true;
	if (bAvatarChanged)
	{
		for (const FGameplayAbilitySpecHandle& Handle : GetSpecHandles())
		{
			// OnAvatarSet may give or clear abilities, so a handle from the copied list can be
			// gone by its turn; it is then skipped.
			const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
			if (UGameplayAbility* Instance = Spec ? Spec->GetPrimaryInstance() : nullptr)
			{
				Instance->OnAvatarSet(AbilityActorInfo.Get(), *Spec);
			}
		}
	}
}

void UAbilitySystemComponent::SetAvatarActor(AActor* InAvatarActor)
{
	// Only the avatar changes. The owner is fed back in from the current actor info, so that must
	// already hold the right owner.
	InitAbilityActorInfo(GetOwnerActor(), InAvatarActor);
}

// ---- Given abilities ----------------------------------------------------------------------------

FGameplayAbilitySpecHandle UAbilitySystemComponent::GiveAbility(const FGameplayAbilitySpec& AbilitySpec)
{
	// Every refusal below returns a default handle and leaves the ability list untouched, so
	// callers can test the returned handle for validity.
	const UGameplayAbility* Definition = AbilitySpec.Ability;
	if (!IsValid(Definition))
	{
		UE_LOG(LogAbilitySystem, Error, TEXT("%s: GiveAbility called without an ability class (None); nothing was granted"), *GetReadableName());
		return FGameplayAbilitySpecHandle();
	}
	if (Definition->GetInstancingPolicy() != EGameplayAbilityInstancingPolicy::InstancedPerActor)
	{
		UE_LOG(LogAbilitySystem, Error, TEXT("%s: GiveAbility refused %s: only abilities instanced per actor are supported; nothing was granted"),
			*GetReadableName(), *Definition->GetClass()->GetName());
		return FGameplayAbilitySpecHandle();
	}
	if (!bAbilityActorInfoSet)
	{
		// Without earlier setup the component's owner serves as both owner and avatar. This runs
		// before the new spec is added, so the OnAvatarSet pass reaches only abilities given
		// earlier.
		InitAbilityActorInfo(GetOwner(), GetOwner());
	}

	FGameplayAbilitySpec& Added = ActivatableAbilities.Add_GetRef(AbilitySpec);
	// The lookup returns the first spec with this handle. If an earlier grant already uses it, the
	// result is that earlier spec and not Added, so the new one gets a fresh handle. Handles must
	// stay unique because all later lookups and removals go by them.
	if (!Added.Handle.IsValid() || FindAbilitySpecFromHandle(Added.Handle) != &Added)
	{
		// A default-made spec, or the same spec given twice: each grant is its own.
		Added.Handle.GenerateNewHandle();
	}
	// The caller's spec may be a copy of one in use, so its run state is wiped. Dropping the
	// copied instances keeps two grants from sharing one ability object.
	Added.ActiveCount = 0;
	Added.InputPressed = false;
	Added.PendingRemove = false;
	Added.NonReplicatedInstances.Reset();
	UObject* Outer = GetOwner() ? static_cast<UObject*>(GetOwner()) : static_cast<UObject*>(this);
	// The instance is made from the definition's class, with the owning actor as outer where there
	// is one. It becomes the spec's only entry after the reset above.
	Added.NonReplicatedInstances.Add(NewObject<UGameplayAbility>(Outer, Definition->GetClass()));
	// Take the handle now: OnGiveAbility calls into the ability, which may change the array and
	// leave Added dangling.
	const FGameplayAbilitySpecHandle Handle = Added.Handle;

	OnGiveAbility(Added);
	return Handle;
}

void UAbilitySystemComponent::OnGiveAbility(FGameplayAbilitySpec& AbilitySpec)
{
	// Triggers go in before the ability hears of its grant, so an event sent from its
	// OnGiveAbility can already find it.
	RegisterAbilityTriggers(AbilitySpec);
	if (UGameplayAbility* Instance = AbilitySpec.GetPrimaryInstance())
	{
		// The ability may give or clear abilities here: hand it a copy that cannot move.
		const FGameplayAbilitySpec Given = AbilitySpec;
		Instance->OnGiveAbility(AbilityActorInfo.Get(), Given);
	}
}

void UAbilitySystemComponent::ClearAbility(const FGameplayAbilitySpecHandle& Handle)
{
	FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
	// PendingRemove stops re-entry. Ending the ability in OnRemoveAbility can lead back here
	// through NotifyAbilityEnded when RemoveAfterActivation is set, and that inner call must do
	// nothing.
	if (!Spec || Spec->PendingRemove)
	{
		return;
	}
	Spec->PendingRemove = true;
	OnRemoveAbility(*Spec);
	// Removal goes by handle and not through Spec, since the array may have been reallocated while
	// the ability ended. The spec stays findable until this point, so the end callbacks can still
	// look it up.
	ActivatableAbilities.RemoveAll([&Handle](const FGameplayAbilitySpec& Each) { return Each.Handle == Handle; });
}

void UAbilitySystemComponent::ClearAllAbilities()
{
	// Abilities given while others are being cleared are not in this copied list and survive the
	// call.
	for (const FGameplayAbilitySpecHandle& Handle : GetSpecHandles())
	{
		ClearAbility(Handle);
	}
}

void UAbilitySystemComponent::OnRemoveAbility(FGameplayAbilitySpec& AbilitySpec)
{
	// Ending the ability may give abilities and move the spec: work from a copy.
	FGameplayAbilitySpec Removed = AbilitySpec;
	const FGameplayAbilitySpecHandle Handle = Removed.Handle;
	// Triggers go first, so that nothing fired while the ability is ending can start it again
	// through an event or an owned tag.
	UnregisterAbilityTriggers(Removed);
	const TArray<TObjectPtr<UGameplayAbility>> Instances = Removed.NonReplicatedInstances;
	for (UGameplayAbility* Instance : Instances)
	{
		if (IsValid(Instance) && Instance->IsActive())
		{
			// The last two arguments are false for replicating the end and true for cancelled, so
			// a removed ability reports that it was cut short.
			Instance->EndAbility(Handle, AbilityActorInfo.Get(), Instance->GetCurrentActivationInfo(), false, true);
		}
	}
	// Ending may have changed the live spec, for example its ActiveCount, so the copy is refreshed
	// before OnRemoveAbility sees it. If the spec is already gone, the earlier copy is used.
	if (const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle))
	{
		Removed = *Spec;
	}
	for (UGameplayAbility* Instance : Instances)
	{
		if (IsValid(Instance))
		{
			Instance->OnRemoveAbility(AbilityActorInfo.Get(), Removed);
			// This comes after the ability's own OnRemoveAbility, which still needs a valid
			// object. From here on the IsValid checks elsewhere reject the instance.
			Instance->MarkAsGarbage();
		}
	}
}

FGameplayAbilitySpec* UAbilitySystemComponent::FindAbilitySpecFromHandle(FGameplayAbilitySpecHandle Handle) const
{
	// An invalid handle never matches, even if a spec were to hold one. Specs marked PendingRemove
	// are still returned, so callers that must not use a dying ability check that themselves. The
	// pointer is good only until the ability list changes.
	if (!Handle.IsValid())
	{
		return nullptr;
	}
	for (const FGameplayAbilitySpec& Spec : ActivatableAbilities)
	{
		if (Spec.Handle == Handle)
		{
			return const_cast<FGameplayAbilitySpec*>(&Spec);
		}
	}
	return nullptr;
}

FGameplayAbilitySpec* UAbilitySystemComponent::FindAbilitySpecFromClass(TSubclassOf<UGameplayAbility> InAbilityClass) const
{
	const UClass* Class = InAbilityClass.Get();
	for (const FGameplayAbilitySpec& Spec : ActivatableAbilities)
	{
		// The class must match exactly: asking for a base class does not find an ability of a
		// derived class. A null class finds nothing, and with several grants of one class the
		// first is returned.
		if (Class && Spec.Ability && Spec.Ability->GetClass() == Class && !Spec.PendingRemove)
		{
			return const_cast<FGameplayAbilitySpec*>(&Spec);
		}
	}
	return nullptr;
}

FGameplayAbilitySpec* UAbilitySystemComponent::FindAbilitySpecFromInputID(int32 InputID) const
{
	// INDEX_NONE marks a spec with no input bound, so it must not match all the unbound abilities.
	if (InputID == INDEX_NONE)
	{
		return nullptr;
	}
	for (const FGameplayAbilitySpec& Spec : ActivatableAbilities)
	{
		if (Spec.InputID == InputID && !Spec.PendingRemove)
		{
			return const_cast<FGameplayAbilitySpec*>(&Spec);
		}
	}
	return nullptr;
}

void UAbilitySystemComponent::GetActivatableGameplayAbilitySpecsByAllMatchingTags(const FGameplayTagContainer& GameplayTagContainer,
	TArray<FGameplayAbilitySpec*>& MatchingGameplayAbilities, bool bOnlyAbilitiesThatSatisfyTagRequirements) const
{
	for (const FGameplayAbilitySpec& Spec : ActivatableAbilities)
	{
		if (!Spec.Ability || Spec.PendingRemove)
		{
			continue;
		}
		// Tags is a local copy, so adding the spec's dynamic tags does not alter the ability
		// itself. HasAll is true for an empty container, so an empty query matches every usable
		// spec. Results are appended; the caller's array is not emptied first.
		FGameplayTagContainer Tags = Spec.Ability->GetAssetTags();
		Tags.AppendTags(Spec.DynamicAbilityTags);
		if (Tags.HasAll(GameplayTagContainer)
			&& (!bOnlyAbilitiesThatSatisfyTagRequirements || Spec.Ability->DoesAbilitySatisfyTagRequirements(*this)))
		{
			MatchingGameplayAbilities.Add(const_cast<FGameplayAbilitySpec*>(&Spec));
		}
	}
}

TArray<FGameplayAbilitySpecHandle> UAbilitySystemComponent::GetSpecHandles() const
{
	TArray<FGameplayAbilitySpecHandle> Handles;
	// Handles are plain values, so this list stays usable while abilities are added and removed. A
	// handle in it may go stale, which is why callers look each one up again.
	Handles.Reserve(ActivatableAbilities.Num());
	for (const FGameplayAbilitySpec& Spec : ActivatableAbilities)
	{
		Handles.Add(Spec.Handle);
	}
	return Handles;
}

// ---- Activation ---------------------------------------------------------------------------------

bool UAbilitySystemComponent::TryActivateAbility(FGameplayAbilitySpecHandle AbilityToActivate, bool /*bAllowRemoteActivation*/)
{
	return InternalTryActivateAbility(AbilityToActivate);
}

bool UAbilitySystemComponent::TryActivateAbilityByClass(TSubclassOf<UGameplayAbility> InAbilityToActivate, bool bAllowRemoteActivation)
{
	const FGameplayAbilitySpec* Spec = FindAbilitySpecFromClass(InAbilityToActivate);
	return Spec && TryActivateAbility(Spec->Handle, bAllowRemoteActivation);
}

bool UAbilitySystemComponent::TryActivateAbilitiesByTag(const FGameplayTagContainer& GameplayTagContainer, bool bAllowRemoteActivation)
{
	TArray<FGameplayAbilitySpec*> Matching;
	// Tag requirements are left out of the search because CanActivateAbility decides on each
	// ability later, and there a refusal is reported through NotifyAbilityFailed.
	GetActivatableGameplayAbilitySpecsByAllMatchingTags(GameplayTagContainer, Matching, false);
	TArray<FGameplayAbilitySpecHandle> Handles;
	// The pointers are turned into handles before the first activation, since any activation may
	// move the specs they point to.
	for (const FGameplayAbilitySpec* Spec : Matching)
	{
		Handles.Add(Spec->Handle);
	}
	bool bAnyActivated = false;
	for (const FGameplayAbilitySpecHandle& Handle : Handles)
	{
		// The compound assignment does not short-circuit, so the remaining abilities are still
		// tried after one has succeeded.
		bAnyActivated |= TryActivateAbility(Handle, bAllowRemoteActivation);
	}
	return bAnyActivated;
}

bool UAbilitySystemComponent::InternalTryActivateAbility(FGameplayAbilitySpecHandle AbilityToActivate, UGameplayAbility** OutInstancedAbility,
	const FGameplayEventData* TriggerEventData)
{
	if (OutInstancedAbility)
	{
		*OutInstancedAbility = nullptr;
	}
	FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(AbilityToActivate);
	// A spec on its way out is still findable, so it has to be refused here or it could start
	// again during its own removal.
	if (!Spec || Spec->PendingRemove)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: no ability to activate for handle %s"), *GetReadableName(), *AbilityToActivate.ToString());
		return false;
	}
	const FGameplayAbilityActorInfo* ActorInfo = AbilityActorInfo.Get();
	// Both actors are held weakly and can be destroyed while the component keeps its specs;
	// activation then fails without a failure callback.
	if (!ActorInfo->OwnerActor.IsValid() || !ActorInfo->AvatarActor.IsValid())
	{
		return false;
	}
	UGameplayAbility* Instance = Spec->GetPrimaryInstance();
	if (!IsValid(Instance))
	{
		return false;
	}

	if (Instance->IsActive())
	{
		// By default a running ability refuses a second activation, and no failure callback is
		// sent. Only bRetriggerInstancedAbility allows the restart below.
		if (!Instance->bRetriggerInstancedAbility)
		{
			return false;
		}
		// A retrigger ends the running activation; it may have cleared the spec meanwhile.
		Instance->EndAbility(AbilityToActivate, ActorInfo, Instance->GetCurrentActivationInfo(), true, false);
		// The instance is checked again too: clearing the ability marks it as garbage, and a
		// callback during the end may have started it anew.
		Spec = FindAbilitySpecFromHandle(AbilityToActivate);
		if (!Spec || Spec->PendingRemove || !IsValid(Instance) || Instance->IsActive())
		{
			return false;
		}
	}

	FGameplayTagContainer FailureTags;
	// Tags come only with an event. A plain activation passes null for both, which is different
	// from passing empty containers.
	const FGameplayTagContainer* SourceTags = TriggerEventData ? &TriggerEventData->InstigatorTags : nullptr;
	const FGameplayTagContainer* TargetTags = TriggerEventData ? &TriggerEventData->TargetTags : nullptr;
	if (!Instance->CanActivateAbility(AbilityToActivate, ActorInfo, SourceTags, TargetTags, &FailureTags))
	{
		NotifyAbilityFailed(AbilityToActivate, Instance, FailureTags);
		return false;
	}

	FGameplayAbilityActivationInfo ActivationInfo;
	ActivationInfo.ActivationMode = EGameplayAbilityActivationMode::Authority;
	Spec->ActivationInfo = ActivationInfo;
	if (OutInstancedAbility)
	{
		*OutInstancedAbility = Instance;
	}
	// The ability runs inside this call and may have ended, or even been removed, when it returns.
	// Hence the out pointer is set beforehand, Spec is not touched afterwards, and true means
	// started, not still running.
	Instance->CallActivateAbility(AbilityToActivate, ActorInfo, ActivationInfo, TriggerEventData);
	return true;
}

bool UAbilitySystemComponent::TriggerAbilityFromGameplayEvent(FGameplayAbilitySpecHandle AbilityToTrigger, FGameplayAbilityActorInfo* /*ActorInfo*/,
	FGameplayTag Tag, const FGameplayEventData* Payload, UAbilitySystemComponent& /*Component*/)
{
	const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(AbilityToTrigger);
	if (!Spec || !Spec->Ability)
	{
		return false;
	}
	// The payload is copied so the tag can be set without changing the caller's data. The ability
	// then sees the tag passed in, whatever the payload held.
	FGameplayEventData EventData = Payload ? *Payload : FGameplayEventData();
	EventData.EventTag = Tag;
	return InternalTryActivateAbility(AbilityToTrigger, nullptr, &EventData);
}

// ---- Input ids ----------------------------------------------------------------------------------

void UAbilitySystemComponent::PressInputID(int32 InputID)
{
	for (const FGameplayAbilitySpecHandle& Handle : GetSpecHandles())
	{
		FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
		if (!Spec || Spec->InputID != InputID || !Spec->Ability)
		{
			continue;
		}
		// Set before activating, so an ability that starts from this press can already see its
		// input as held. A running ability gets the press passed on instead of a new activation.
		Spec->InputPressed = true;
		if (Spec->IsActive())
		{
			AbilitySpecInputPressed(*Spec);
		}
		else
		{
			TryActivateAbility(Handle);
		}
	}
}

void UAbilitySystemComponent::ReleaseInputID(int32 InputID)
{
	for (const FGameplayAbilitySpecHandle& Handle : GetSpecHandles())
	{
		FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
		// A release counts only after a recorded press, so a second release in a row is ignored.
		if (!Spec || Spec->InputID != InputID || !Spec->InputPressed)
		{
			continue;
		}
		// The flag is cleared even if the ability has ended meanwhile; otherwise the input would
		// still look held at the next activation.
		Spec->InputPressed = false;
		if (Spec->Ability && Spec->IsActive())
		{
			AbilitySpecInputReleased(*Spec);
		}
	}
}

void UAbilitySystemComponent::AbilitySpecInputPressed(FGameplayAbilitySpec& Spec)
{
	UGameplayAbility* Instance = Spec.GetPrimaryInstance();
	if (IsValid(Instance) && Instance->IsActive())
	{
		Instance->InputPressed(Spec.Handle, AbilityActorInfo.Get(), Spec.ActivationInfo);
	}
}

void UAbilitySystemComponent::AbilitySpecInputReleased(FGameplayAbilitySpec& Spec)
{
	UGameplayAbility* Instance = Spec.GetPrimaryInstance();
	if (IsValid(Instance) && Instance->IsActive())
	{
		Instance->InputReleased(Spec.Handle, AbilityActorInfo.Get(), Spec.ActivationInfo);
	}
}

// ---- Cancelling and blocking --------------------------------------------------------------------

void UAbilitySystemComponent::CancelAbilities(const FGameplayTagContainer* WithTags, const FGameplayTagContainer* WithoutTags, UGameplayAbility* Ignore)
{
	for (const FGameplayAbilitySpecHandle& Handle : GetSpecHandles())
	{
		const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
		if (!Spec || !Spec->Ability || !Spec->IsActive())
		{
			continue;
		}
		FGameplayTagContainer Tags = Spec->Ability->GetAssetTags();
		Tags.AppendTags(Spec->DynamicAbilityTags);
		// A null WithTags means no restriction, while an empty container matches nothing, as
		// HasAny is false for it. Matching includes parents: asking for "A" also cancels an
		// ability tagged "A.B". WithoutTags wins when both match.
		const bool bWithTagPass = !WithTags || Tags.HasAny(*WithTags);
		const bool bWithoutTagPass = !WithoutTags || !Tags.HasAny(*WithoutTags);
		if (bWithTagPass && bWithoutTagPass)
		{
			CancelAbilitySpec(Handle, Ignore);
		}
	}
}

void UAbilitySystemComponent::CancelAllAbilities(UGameplayAbility* Ignore)
{
	for (const FGameplayAbilitySpecHandle& Handle : GetSpecHandles())
	{
		CancelAbilitySpec(Handle, Ignore);
	}
}

void UAbilitySystemComponent::CancelAbility(UGameplayAbility* Ability)
{
	if (!Ability)
	{
		return;
	}
	for (const FGameplayAbilitySpecHandle& Handle : GetSpecHandles())
	{
		const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
		// Either the definition or a live instance is accepted. A definition can match several
		// specs, and each of them is cancelled; an instance matches only the spec that holds it.
		if (Spec && (Spec->Ability == Ability || Spec->NonReplicatedInstances.Contains(Ability)))
		{
			CancelAbilitySpec(Handle, nullptr);
		}
	}
}

void UAbilitySystemComponent::CancelAbilityHandle(const FGameplayAbilitySpecHandle& AbilityHandle)
{
	CancelAbilitySpec(AbilityHandle, nullptr);
}

void UAbilitySystemComponent::CancelAbilitySpec(FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ignore)
{
	const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
	if (!Spec)
	{
		return;
	}
	// The instance list is copied because cancelling may clear the spec and free its own list in
	// the middle of the loop.
	const TArray<TObjectPtr<UGameplayAbility>> Instances = Spec->NonReplicatedInstances;
	for (UGameplayAbility* Instance : Instances)
	{
		if (IsValid(Instance) && Instance != Ignore && Instance->IsActive())
		{
			Instance->CancelAbility(Handle, AbilityActorInfo.Get(), Instance->GetCurrentActivationInfo(), true);
		}
	}
}

void UAbilitySystemComponent::BlockAbilitiesWithTags(const FGameplayTagContainer& Tags)
{
	// Blocks are counted, so each needs its own unblock. If two abilities block "A" and one of
	// them ends, the count drops from 2 to 1 and "A" stays blocked.
	BlockedAbilityTags.UpdateTagCount(Tags, 1);
}

void UAbilitySystemComponent::UnBlockAbilitiesWithTags(const FGameplayTagContainer& Tags)
{
	BlockedAbilityTags.UpdateTagCount(Tags, -1);
}

bool UAbilitySystemComponent::AreAbilityTagsBlocked(const FGameplayTagContainer& Tags) const
{
	// Only explicitly blocked tags are tested. Blocking "A.B" stops an ability tagged "A.B.C" but
	// not one tagged "A.D", which would be hit if the implied parent "A" were counted as well.
	return Tags.HasAny(BlockedAbilityTags.GetExplicitGameplayTags());
}

void UAbilitySystemComponent::ApplyAbilityBlockAndCancelTags(const FGameplayTagContainer& /*AbilityTags*/, UGameplayAbility* RequestingAbility,
	bool bEnableBlockTags, const FGameplayTagContainer& BlockTags, bool bExecuteCancelTags, const FGameplayTagContainer& CancelTags)
{
	if (bEnableBlockTags)
	{
		// Blocking comes before cancelling, so the new block already stands when cancelled
		// abilities run their end code.
		BlockAbilitiesWithTags(BlockTags);
	}
	else
	{
		UnBlockAbilitiesWithTags(BlockTags);
	}
	if (bExecuteCancelTags && !CancelTags.IsEmpty())
	{
		// The requesting ability is passed as the one to ignore, so it does not cancel itself when
		// its own tags match.
		CancelAbilities(&CancelTags, nullptr, RequestingAbility);
	}
}

bool UAbilitySystemComponent::CanApplyAttributeModifiers(const UGameplayEffect* GameplayEffect, float Level, const FGameplayEffectContextHandle& EffectContext) const
{
	if (!GameplayEffect)
	{
		// No effect means nothing to pay, so the check passes.
		return true;
	}
	FGameplayEffectSpec Spec(GameplayEffect, EffectContext, Level);
	// The magnitudes must be worked out before GetModifierMagnitude reads them. The spec is local
	// and never applied, so this is a pure check.
	Spec.CalculateModifierMagnitudes();
	for (int32 Index = 0; Index < GameplayEffect->Modifiers.Num(); ++Index)
	{
		const FGameplayModifierInfo& Modifier = GameplayEffect->Modifiers[Index];
		// Only added amounts can overdraw; an attribute without a set is skipped when applied anyway.
		if (Modifier.ModifierOp != EGameplayModOp::Additive || !HasAttributeSetForAttribute(Modifier.Attribute))
		{
			continue;
		}
		// Costs are negative amounts. With 30 in the attribute, a modifier of -30 gives 0 and
		// passes, while -31 gives -1 and is refused.
		if (GetNumericAttribute(Modifier.Attribute) + Spec.GetModifierMagnitude(Index) < 0.f)
		{
			return false;
		}
	}
	return true;
}

// ---- Callbacks ----------------------------------------------------------------------------------

void UAbilitySystemComponent::NotifyAbilityActivated(const FGameplayAbilitySpecHandle /*Handle*/, UGameplayAbility* Ability)
{
	AbilityActivatedCallbacks.Broadcast(Ability);
}

void UAbilitySystemComponent::NotifyAbilityFailed(const FGameplayAbilitySpecHandle /*Handle*/, UGameplayAbility* Ability, const FGameplayTagContainer& FailureReason)
{
	AbilityFailedCallbacks.Broadcast(Ability, FailureReason);
}

void UAbilitySystemComponent::NotifyAbilityCommit(UGameplayAbility* Ability)
{
	AbilityCommittedCallbacks.Broadcast(Ability);
}

void UAbilitySystemComponent::NotifyAbilityEnded(FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ability, bool bWasCancelled)
{
	if (FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle))
	{
		// The guard keeps the count from dropping below zero. It is lowered before the broadcasts,
		// so listeners see the spec's updated count.
		if (Spec->ActiveCount > 0)
		{
			--Spec->ActiveCount;
		}
	}
	AbilityEndedCallbacks.Broadcast(Ability);
	FAbilityEndedData Data;
	Data.AbilityThatEnded = Ability;
	Data.AbilitySpecHandle = Handle;
	Data.bWasCancelled = bWasCancelled;
	OnAbilityEnded.Broadcast(Data);

	// Listeners may have cleared the ability or started it again, so the spec is looked up afresh
	// and removed only if it is not active now.
	const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
	if (Spec && Spec->RemoveAfterActivation && !Spec->IsActive())
	{
		ClearAbility(Handle);
	}
}

// ---- Montages -----------------------------------------------------------------------------------

float UAbilitySystemComponent::PlayMontage(UGameplayAbility* InAnimatingAbility, FGameplayAbilityActivationInfo /*ActivationInfo*/, UAnimMontage* Montage,
	float InPlayRate, FName StartSectionName, float StartTimeSeconds)
{
	UAnimInstance* AnimInstance = AbilityActorInfo->GetAnimInstance();
	if (!AnimInstance || !Montage)
	{
		return 0.f;
	}
	// MontageLength asks for the unscaled length: a two second montage played at rate 2 still
	// returns 2.
	const float Duration = AnimInstance->Montage_Play(Montage, InPlayRate, EMontagePlayReturnType::MontageLength, StartTimeSeconds);
	// Nothing was started, so the record of the previous montage and its ability is left as it
	// was.
	if (Duration <= 0.f)
	{
		return Duration;
	}
	// The ability that lost the montage must forget it, or it would go on treating the new owner's
	// playback as its own. An ability replacing its own montage skips this.
	if (UGameplayAbility* Previous = AnimatingAbility.Get(); Previous && Previous != InAnimatingAbility)
	{
		Previous->SetCurrentMontage(nullptr);
	}
	LocalAnimMontage = Montage;
	AnimatingAbility = InAnimatingAbility;
	if (InAnimatingAbility)
	{
		InAnimatingAbility->SetCurrentMontage(Montage);
	}
	if (!StartSectionName.IsNone())
	{
		// The jump needs a playing montage to act on, so it can only follow Montage_Play.
		AnimInstance->Montage_JumpToSection(StartSectionName, Montage);
	}
	return Duration;
}

void UAbilitySystemComponent::CurrentMontageStop(float OverrideBlendOutTime)
{
	UAnimInstance* AnimInstance = AbilityActorInfo->GetAnimInstance();
	UAnimMontage* Montage = LocalAnimMontage.Get();
	// The null test on Montage matters: Montage_IsActive and Montage_Stop take null to mean any
	// montage, so without it unrelated animations could be stopped.
	if (AnimInstance && Montage && AnimInstance->Montage_IsActive(Montage))
	{
		// A negative time asks for the montage's own blend out, while 0 is a real value and stops
		// it at once.
		const float BlendOut = OverrideBlendOutTime >= 0.f ? OverrideBlendOutTime : Montage->GetDefaultBlendOutTime();
		AnimInstance->Montage_Stop(BlendOut, Montage);
	}
}

UAnimMontage* UAbilitySystemComponent::GetCurrentMontage() const
{
	const UAnimInstance* AnimInstance = AbilityActorInfo->GetAnimInstance();
	UAnimMontage* Montage = LocalAnimMontage.Get();
	// LocalAnimMontage is not reset when playback ends, so the stored pointer counts only while
	// the animation instance reports it as active.
	return AnimInstance && Montage && AnimInstance->Montage_IsActive(Montage) ? Montage : nullptr;
}

void UAbilitySystemComponent::ClearAnimatingAbility(UGameplayAbility* Ability)
{
	// Only the ability recorded now may clear the record. One that was already replaced by a newer
	// PlayMontage call changes nothing here.
	if (AnimatingAbility.Get() == Ability)
	{
		if (Ability)
		{
			Ability->SetCurrentMontage(nullptr);
		}
		AnimatingAbility = nullptr;
	}
}

// ---- Triggers -----------------------------------------------------------------------------------

void UAbilitySystemComponent::RegisterAbilityTriggers(const FGameplayAbilitySpec& Spec)
{
	if (!Spec.Ability)
	{
		return;
	}
	for (const FAbilityTriggerData& Trigger : Spec.Ability->AbilityTriggers)
	{
		if (!Trigger.TriggerTag.IsValid())
		{
			continue;
		}
		if (Trigger.TriggerSource == EGameplayAbilityTriggerSource::GameplayEvent)
		{
			// AddUnique keeps an ability that lists the same tag twice from being triggered twice
			// by one event.
			GameplayEventTriggeredAbilities.FindOrAdd(Trigger.TriggerTag).AddUnique(Spec.Handle);
			continue;
		}
		OwnedTagTriggeredAbilities.FindOrAdd(Trigger.TriggerTag).AddUnique(Spec.Handle);
		// One listener per tag serves all abilities triggered by it. A second one would run
		// MonitoredTagChanged twice for each change.
		if (!MonitoredTagEvents.Contains(Trigger.TriggerTag))
		{
			MonitoredTagEvents.Add(Trigger.TriggerTag,
				RegisterGameplayTagEvent(Trigger.TriggerTag, EGameplayTagEventType::NewOrRemoved).AddUObject(this, &UAbilitySystemComponent::MonitoredTagChanged));
		}
	}
}

void UAbilitySystemComponent::UnregisterAbilityTriggers(const FGameplayAbilitySpec& Spec)
{
	if (!Spec.Ability)
	{
		return;
	}
	for (const FAbilityTriggerData& Trigger : Spec.Ability->AbilityTriggers)
	{
		TMap<FGameplayTag, TArray<FGameplayAbilitySpecHandle>>& Triggered =
			Trigger.TriggerSource == EGameplayAbilityTriggerSource::GameplayEvent ? GameplayEventTriggeredAbilities : OwnedTagTriggeredAbilities;
		if (TArray<FGameplayAbilitySpecHandle>* Handles = Triggered.Find(Trigger.TriggerTag))
		{
			Handles->Remove(Spec.Handle);
			// Empty lists are dropped from the map. The tag listener in MonitoredTagEvents stays,
			// so a later grant with the same tag reuses it and does not bind another.
			if (Handles->Num() == 0)
			{
				Triggered.Remove(Trigger.TriggerTag);
			}
		}
	}
}

void UAbilitySystemComponent::MonitoredTagChanged(const FGameplayTag Tag, int32 NewCount)
{
	// Finding nothing is normal, as the listener can outlive the last ability that used this tag.
	const TArray<FGameplayAbilitySpecHandle>* Found = OwnedTagTriggeredAbilities.Find(Tag);
	if (!Found)
	{
		return;
	}
	// Activating or cancelling can register or unregister triggers and so change the map, which
	// would invalidate Found.
	const TArray<FGameplayAbilitySpecHandle> Handles = *Found;
	for (const FGameplayAbilitySpecHandle& Handle : Handles)
	{
		const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
		if (!Spec || !Spec->Ability)
		{
			continue;
		}
		for (const FAbilityTriggerData& Trigger : Spec->Ability->AbilityTriggers)
		{
			if (Trigger.TriggerTag != Tag || Trigger.TriggerSource == EGameplayAbilityTriggerSource::GameplayEvent)
			{
				continue;
			}
			// NewOrRemoved fires only when the tag appears or goes entirely, so a count rising
			// from 1 to 2 does not come here. Every owned-tag trigger starts its ability when the
			// tag appears, but only OwnedTagPresent cancels it when the tag goes.
			if (NewCount > 0)
			{
				FGameplayEventData EventData;
				EventData.EventTag = Tag;
				TriggerAbilityFromGameplayEvent(Handle, AbilityActorInfo.Get(), Tag, &EventData, *this);
			}
			else if (Trigger.TriggerSource == EGameplayAbilityTriggerSource::OwnedTagPresent)
			{
				CancelAbilitySpec(Handle, nullptr);
			}
			// Only the first matching trigger acts for each ability. Leaving here also avoids
			// using Spec after the ability has run and may have moved it.
			break;
		}
	}
}

// ---- Gameplay events ----------------------------------------------------------------------------

int32 UAbilitySystemComponent::HandleGameplayEvent(FGameplayTag EventTag, const FGameplayEventData* Payload)
{
	int32 Activated = 0;
	FGameplayEventData EventData = Payload ? *Payload : FGameplayEventData();
	EventData.EventTag = EventTag;

	// The event's own tag, then each parent: a trigger on "A.B" hears "A.B.C".
	for (FGameplayTag CurrentTag = EventTag; CurrentTag.IsValid(); CurrentTag = CurrentTag.RequestDirectParent())
	{
		const TArray<FGameplayAbilitySpecHandle>* Found = GameplayEventTriggeredAbilities.Find(CurrentTag);
		if (!Found)
		{
			// In this loop continue still steps to the parent tag, so a tag without triggers does
			// not end the search.
			continue;
		}
		const TArray<FGameplayAbilitySpecHandle> Handles = *Found;
		for (const FGameplayAbilitySpecHandle& Handle : Handles)
		{
			// EventTag is passed and not CurrentTag, so an ability listening on "A.B" learns that
			// "A.B.C" was sent. If separate abilities on "A.B" and "A" both start, the result is
			// 2; the listeners below are not counted.
			if (TriggerAbilityFromGameplayEvent(Handle, AbilityActorInfo.Get(), EventTag, &EventData, *this))
			{
				++Activated;
			}
		}
	}

	// Copies: a listener may add or remove listeners while it hears the event.
	if (const FGameplayEventMulticastDelegate* Exact = GenericGameplayEventCallbacks.Find(EventTag))
	{
		const FGameplayEventMulticastDelegate Copy = *Exact;
		Copy.Broadcast(&EventData);
	}
	const TArray<TPair<FGameplayTagContainer, FGameplayEventTagMulticastDelegate>> Filtered = GameplayEventTagContainerDelegates;
	for (const TPair<FGameplayTagContainer, FGameplayEventTagMulticastDelegate>& Pair : Filtered)
	{
		// An empty filter hears every event, and a filter on "A" also hears "A.B". The callbacks
		// in GenericGameplayEventCallbacks above need the exact tag.
		if (Pair.Key.IsEmpty() || EventTag.MatchesAny(Pair.Key))
		{
			Pair.Value.Broadcast(EventTag, &EventData);
		}
	}
	return Activated;
}

FDelegateHandle UAbilitySystemComponent::AddGameplayEventTagContainerDelegate(const FGameplayTagContainer& TagFilter,
	const FGameplayEventTagMulticastDelegate::FDelegate& Delegate)
{
	for (TPair<FGameplayTagContainer, FGameplayEventTagMulticastDelegate>& Pair : GameplayEventTagContainerDelegates)
	{
		// Listeners with an equal filter share one entry, so the filter is tested once for all of
		// them. Removal relies on this and stops at the first equal filter.
		if (Pair.Key == TagFilter)
		{
			return Pair.Value.Add(Delegate);
		}
	}
	TPair<FGameplayTagContainer, FGameplayEventTagMulticastDelegate>& Added = GameplayEventTagContainerDelegates.Emplace_GetRef();
	Added.Key = TagFilter;
	// The caller must keep both the filter and this handle, as removal needs the two together.
	return Added.Value.Add(Delegate);
}

void UAbilitySystemComponent::RemoveGameplayEventTagContainerDelegate(const FGameplayTagContainer& TagFilter, FDelegateHandle DelegateHandle)
{
	for (int32 Index = 0; Index < GameplayEventTagContainerDelegates.Num(); ++Index)
	{
		TPair<FGameplayTagContainer, FGameplayEventTagMulticastDelegate>& Pair = GameplayEventTagContainerDelegates[Index];
		if (Pair.Key == TagFilter)
		{
			Pair.Value.Remove(DelegateHandle);
			if (!Pair.Value.IsBound())
			{
				// Pair refers to the removed element from here on, so the function returns without
				// touching it or the index again.
				GameplayEventTagContainerDelegates.RemoveAt(Index);
			}
			return;
		}
	}
}

// ---- The component going -------------------------------------------------------------------------

void UAbilitySystemComponent::DestroyActiveState()
{
	// Abilities get a normal cancel first, while their specs, triggers and listeners are all still
	// in place.
	CancelAllAbilities();
	for (const FGameplayAbilitySpecHandle& Handle : GetSpecHandles())
	{
		const FGameplayAbilitySpec* Spec = FindAbilitySpecFromHandle(Handle);
		if (!Spec)
		{
			continue;
		}
		for (UGameplayAbility* Instance : Spec->NonReplicatedInstances)
		{
			if (IsValid(Instance))
			{
				// Cancelling may be refused; the ability still ends with its component.
				if (Instance->IsActive())
				{
					Instance->EndAbility(Handle, AbilityActorInfo.Get(), Instance->GetCurrentActivationInfo(), false, true);
				}
				Instance->MarkAsGarbage();
			}
		}
	}
	// The lists and delegates are emptied only after every ability has been dealt with, so end
	// callbacks can still find their specs and listeners still hear the last endings.
	ActivatableAbilities.Reset();
	GameplayEventTriggeredAbilities.Reset();
	OwnedTagTriggeredAbilities.Reset();
	GenericGameplayEventCallbacks.Reset();
	GameplayEventTagContainerDelegates.Reset();
	AbilityActivatedCallbacks.Clear();
	AbilityCommittedCallbacks.Clear();
	AbilityFailedCallbacks.Clear();
	AbilityEndedCallbacks.Clear();
	OnAbilityEnded.Clear();
}

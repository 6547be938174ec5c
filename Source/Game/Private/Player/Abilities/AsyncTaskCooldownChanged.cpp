/*
 * Turns two kinds of ability system notifications into begin and end broadcasts for the watched
 * cooldown tags. ListenForCooldownChange binds one handler to applied effects and another to the
 * count of each tag, and EndTask undoes the same bindings, so the stored tags must still be those
 * that were bound. A begin looks up times on the component, while an end relies on the tag count
 * alone.
 */
#include "Player/Abilities/AsyncTaskCooldownChanged.h"

#include "AbilitySystemComponent.h"
#include "GameplayEffectQuery.h"
#include "GameplayEffectSpec.h"
#include "UObject/Package.h"

UAsyncTaskCooldownChanged* UAsyncTaskCooldownChanged::ListenForCooldownChange(UAbilitySystemComponent* InAbilitySystemComponent, FGameplayTagContainer InCooldownTags)
{
	if (!IsValid(InAbilitySystemComponent) || InCooldownTags.IsEmpty())
	{
		return nullptr;
	}
	UAsyncTaskCooldownChanged* Task = NewObject<UAsyncTaskCooldownChanged>(GetTransientPackage());
	// Kept alive by the game instance until EndTask.
	Task->RegisterWithGameInstance(InAbilitySystemComponent);
	Task->AbilitySystem = InAbilitySystemComponent;
	Task->WatchedCooldownTags = InCooldownTags;
	InAbilitySystemComponent->OnActiveGameplayEffectAddedDelegateToSelf.AddUObject(Task, &UAsyncTaskCooldownChanged::HandleEffectApplied);
	for (const FGameplayTag& Tag : InCooldownTags)
	{
		InAbilitySystemComponent->RegisterGameplayTagEvent(Tag, EGameplayTagEventType::NewOrRemoved).AddUObject(Task, &UAsyncTaskCooldownChanged::HandleCooldownTagCountChanged);
	}
	return Task;
}

void UAsyncTaskCooldownChanged::EndTask()
{
	if (UAbilitySystemComponent* Component = AbilitySystem.Get())
	{
		Component->OnActiveGameplayEffectAddedDelegateToSelf.RemoveAll(this);
		for (const FGameplayTag& Tag : WatchedCooldownTags)
		{
			Component->RegisterGameplayTagEvent(Tag, EGameplayTagEventType::NewOrRemoved).RemoveAll(this);
		}
	}
	SetReadyToDestroy();
	MarkAsGarbage();
}

void UAsyncTaskCooldownChanged::HandleEffectApplied(UAbilitySystemComponent* /*Target*/, const FGameplayEffectSpec& SpecApplied, FActiveGameplayEffectHandle /*ActiveHandle*/)
{
	FGameplayTagContainer AssetTags;
	SpecApplied.GetAllAssetTags(AssetTags);
	FGameplayTagContainer GrantedTags;
	SpecApplied.GetAllGrantedTags(GrantedTags);

	// Loops over a copy, so whatever a listener does during the broadcast cannot disturb the
	// iteration.
	for (const FGameplayTag& CooldownTag : FGameplayTagContainer(WatchedCooldownTags))
	{
		// Exact matching: a watched parent such as Cooldown is not matched here by an effect
		// carrying only Cooldown.Dash.
		if (!AssetTags.HasTagExact(CooldownTag) && !GrantedTags.HasTagExact(CooldownTag))
		{
			continue;
		}
		// The effect's first granted tag is the one its cooldown is asked by.
		const FGameplayTag QueryTag = GrantedTags.First();
		float TimeRemaining = 0.f;
		float Duration = 0.f;
		const UAbilitySystemComponent* Component = AbilitySystem.Get();
		// An effect that matched by asset tag alone may grant no tag; the query is then skipped
		// and the begin goes out with both times 0.
		if (Component && QueryTag.IsValid())
		{
			FGameplayTagContainer QueryTags;
			QueryTags.AddTag(QueryTag);
			const TArray<TPair<float, float>> Effects = Component->GetActiveEffectsTimeRemainingAndDuration(FGameplayEffectQuery::MakeQuery_MatchAnyOwningTags(QueryTags));
			// The longest of them; the first of equal ones.
			for (int32 Index = 0; Index < Effects.Num(); ++Index)
			{
				// Remaining time decides and its duration comes along: (3, 10) and (7, 8) give 7
				// and 8, not the longer duration 10.
				if (Index == 0 || Effects[Index].Key > TimeRemaining)
				{
					TimeRemaining = Effects[Index].Key;
					Duration = Effects[Index].Value;
				}
			}
		}
		OnCooldownBegin.Broadcast(CooldownTag, TimeRemaining, Duration);
	}
}

void UAsyncTaskCooldownChanged::HandleCooldownTagCountChanged(const FGameplayTag CooldownTag, int32 NewCount)
{
	if (NewCount == 0)
	{
		OnCooldownEnd.Broadcast(CooldownTag, -1.f, -1.f);
	}
}

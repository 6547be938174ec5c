/*
 * Listens for gameplay events on one ability system component and passes their payloads to script.
 * Activate binds either to the delegate of the exact tag or to the tag container delegates, and
 * both routes meet in GameplayEventContainerCallback. OnDestroy takes the same branch to unbind,
 * so Tag and OnlyMatchExact must keep their values while the task runs.
 */
#include "Abilities/Tasks/AbilityTask_WaitGameplayEvent.h"

#include "AbilitySystemComponent.h"
#include "AbilitySystemGlobals.h"

UAbilityTask_WaitGameplayEvent::UAbilityTask_WaitGameplayEvent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UAbilityTask_WaitGameplayEvent* UAbilityTask_WaitGameplayEvent::WaitGameplayEvent(UGameplayAbility* OwningAbility, FGameplayTag EventTag,
	AActor* InOptionalExternalTarget, bool InOnlyTriggerOnce, bool InOnlyMatchExact)
{
	UAbilityTask_WaitGameplayEvent* Task = NewAbilityTask<UAbilityTask_WaitGameplayEvent>(OwningAbility);
	if (!Task)
	{
		return nullptr;
	}
	Task->Tag = EventTag;
	if (InOptionalExternalTarget)
	{
		// Set even when the target has no ability system. GetTargetASC then returns null and does
		// not fall back to the ability's own component.
		Task->bUseExternalTarget = true;
		Task->OptionalExternalTarget = UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(InOptionalExternalTarget);
	}
	Task->OnlyTriggerOnce = InOnlyTriggerOnce;
	Task->OnlyMatchExact = InOnlyMatchExact;
	return Task;
}

UAbilitySystemComponent* UAbilityTask_WaitGameplayEvent::GetTargetASC() const
{
	UAbilitySystemComponent* Component = bUseExternalTarget ? OptionalExternalTarget.Get() : GetAbilitySystemComponent();
	return IsValid(Component) ? Component : nullptr;
}

void UAbilityTask_WaitGameplayEvent::Activate()
{
	UAbilitySystemComponent* Component = GetTargetASC();
	if (!Component)
	{
		return;
	}
	ListenedComponent = Component;
	if (OnlyMatchExact)
	{
		MyHandle = Component->GenericGameplayEventCallbacks.FindOrAdd(Tag).AddUObject(this, &UAbilityTask_WaitGameplayEvent::GameplayEventCallback);
	}
	else
	{
		MyHandle = Component->AddGameplayEventTagContainerDelegate(FGameplayTagContainer(Tag),
			FGameplayEventTagMulticastDelegate::FDelegate::CreateUObject(this, &UAbilityTask_WaitGameplayEvent::GameplayEventContainerCallback));
	}
}

void UAbilityTask_WaitGameplayEvent::GameplayEventCallback(const FGameplayEventData* Payload)
{
	// The exact-match delegate passes no tag, so the task supplies the one it bound with.
	GameplayEventContainerCallback(Tag, Payload);
}

void UAbilityTask_WaitGameplayEvent::GameplayEventContainerCallback(FGameplayTag MatchingTag, const FGameplayEventData* Payload)
{
	// A copy of the listeners may still reach a task that ended during the same event.
	if (!ShouldBroadcastAbilityTaskDelegates())
	{
		return;
	}
	// The payload is const, so the tag is written to a copy. A null payload becomes a default one
	// that carries only the tag.
	FGameplayEventData Received = Payload ? *Payload : FGameplayEventData();
	Received.EventTag = MatchingTag;
	EventReceived.Broadcast(Received);
	// Ending comes after the broadcast, because OnDestroy clears EventReceived.
	if (OnlyTriggerOnce)
	{
		EndTask();
	}
}

void UAbilityTask_WaitGameplayEvent::OnDestroy(bool bInOwnerFinished)
{
	if (UAbilitySystemComponent* Component = ListenedComponent.Get(); IsValid(Component) && MyHandle.IsValid())
	{
		if (OnlyMatchExact)
		{
			// Find, not FindOrAdd, so that unbinding does not create an entry.
			if (FGameplayEventMulticastDelegate* Delegate = Component->GenericGameplayEventCallbacks.Find(Tag))
			{
				Delegate->Remove(MyHandle);
			}
		}
		else
		{
			Component->RemoveGameplayEventTagContainerDelegate(FGameplayTagContainer(Tag), MyHandle);
		}
	}
	MyHandle.Reset();
	EventReceived.Clear();
	Super::OnDestroy(bInOwnerFinished);
}

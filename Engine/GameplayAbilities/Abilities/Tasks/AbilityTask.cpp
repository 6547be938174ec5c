/*
 * Ties a task to its ability and decides when its listeners may be told.
 */
#include "Abilities/Tasks/AbilityTask.h"

#include "Abilities/GameplayAbility.h"
#include "AbilitySystemComponent.h"

UAbilityTask::UAbilityTask(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAbilityTask::InitTask(IGameplayTaskOwnerInterface& InTaskOwner, uint8 InPriority)
{
	Ability = Cast<UGameplayAbility>(InTaskOwner._getUObject());
	// An owner that is not an ability leaves both members null, and the broadcast check then
	// fails.
	AbilitySystemComponent = Ability ? Ability->GetAbilitySystemComponentFromActorInfo() : nullptr;
	Super::InitTask(InTaskOwner, InPriority);
}

bool UAbilityTask::ShouldBroadcastAbilityTaskDelegates() const
{
	return !IsFinished() && IsValid(Ability) && Ability->IsActive();
}

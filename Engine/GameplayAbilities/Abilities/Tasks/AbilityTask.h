#pragma once

// UAbilityTask: a gameplay task that belongs to an ability. The ability is its owner and its
// ability system component ticks it; the task ends when the ability ends, and tells its listeners
// only while the ability is active.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "GameplayTask.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AbilityTask.generated.h"

class UAbilitySystemComponent;

UCLASS(Abstract)
class UAbilityTask : public UGameplayTask
{
	GENERATED_BODY()

public:
	UAbilityTask(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A new task of class T owned by the ability; null without an ability.
	template<class T>
	static T* NewAbilityTask(UGameplayAbility* ThisAbility, FName InstanceName = FName())
	{
		if (!ThisAbility)
		{
			return nullptr;
		}
		T* Task = NewObject<T>(ThisAbility);
		Task->InstanceName = InstanceName;
		Task->InitTask(*ThisAbility, ThisAbility->GetGameplayTaskDefaultPriority());
		return Task;
	}

	void InitTask(IGameplayTaskOwnerInterface& InTaskOwner, uint8 InPriority) override;

	// Listeners are told only while the owning ability runs.
	bool ShouldBroadcastAbilityTaskDelegates() const;

	UGameplayAbility* GetAbility() const { return Ability; }
	UAbilitySystemComponent* GetAbilitySystemComponent() const { return AbilitySystemComponent.Get(); }

protected:
	UPROPERTY()
	TObjectPtr<UGameplayAbility> Ability;

	TWeakObjectPtr<UAbilitySystemComponent> AbilitySystemComponent;
};

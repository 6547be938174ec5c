#pragma once

// UAbilityTask_WaitGameplayEvent: waits for gameplay events of a tag on the ability's own ability
// system (or on an external target's) and tells EventReceived with each payload. OnlyMatchExact
// hears only that tag; otherwise child tags too. OnlyTriggerOnce ends the task after the first.

#include "CoreMinimal.h"
#include "Abilities/GameplayEventData.h"
#include "Abilities/Tasks/AbilityTask.h"
#include "GameplayTagContainer.h"
#include "UObject/ScriptDelegates.h"

#include "AbilityTask_WaitGameplayEvent.generated.h"

class AActor;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FWaitGameplayEventDelegate, FGameplayEventData, Payload);

UCLASS()
class UAbilityTask_WaitGameplayEvent : public UAbilityTask
{
	GENERATED_BODY()

public:
	UAbilityTask_WaitGameplayEvent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Ability|Tasks")
	static UAbilityTask_WaitGameplayEvent* WaitGameplayEvent(UGameplayAbility* OwningAbility, FGameplayTag EventTag,
		AActor* OptionalExternalTarget = nullptr, bool OnlyTriggerOnce = false, bool OnlyMatchExact = true);

	// The ability system listened to: the external target's when one was given, else the ability's.
	UAbilitySystemComponent* GetTargetASC() const;

	UPROPERTY(BlueprintAssignable)
	FWaitGameplayEventDelegate EventReceived;

	void Activate() override;

protected:
	void OnDestroy(bool bInOwnerFinished) override;

	void GameplayEventCallback(const FGameplayEventData* Payload);
	void GameplayEventContainerCallback(FGameplayTag MatchingTag, const FGameplayEventData* Payload);

	FGameplayTag Tag;
	TWeakObjectPtr<UAbilitySystemComponent> OptionalExternalTarget;
	bool bUseExternalTarget = false;
	bool OnlyTriggerOnce = false;
	bool OnlyMatchExact = true;

private:
	// The component the binding was made on, to take it off again.
	TWeakObjectPtr<UAbilitySystemComponent> ListenedComponent;
	FDelegateHandle MyHandle;
};

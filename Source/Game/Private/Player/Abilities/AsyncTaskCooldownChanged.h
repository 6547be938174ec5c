#pragma once

// UAsyncTaskCooldownChanged: watches an ability system for cooldowns of the given tags: tells when
// an effect carrying one is applied (with its time remaining and duration) and when a tag's count
// drops to 0. The HUD shows the ability cooldowns with it. It listens until EndTask.

#include "CoreMinimal.h"
#include "ActiveGameplayEffectHandle.h"
#include "GameplayTagContainer.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AsyncTaskCooldownChanged.generated.h"

class UAbilitySystemComponent;
struct FGameplayEffectSpec;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnCooldownChanged, FGameplayTag, CooldownTag, float, TimeRemaining, float, Duration);

UCLASS(BlueprintType, meta = (ExposedAsyncProxy = AsyncTask))
class UAsyncTaskCooldownChanged : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()

public:
	// A cooldown of a watched tag started.
	UPROPERTY(BlueprintAssignable, Category = "Abilities|Cooldown")
	FOnCooldownChanged OnCooldownBegin;

	// A watched tag's count dropped to 0; time remaining and duration are -1.
	UPROPERTY(BlueprintAssignable, Category = "Abilities|Cooldown")
	FOnCooldownChanged OnCooldownEnd;

	// A task watching these tags on the component; null (nothing made) without a component or tags.
	UFUNCTION(BlueprintCallable, Category = "Abilities|Cooldown", meta = (BlueprintInternalUseOnly = "true"))
	static UAsyncTaskCooldownChanged* ListenForCooldownChange(UAbilitySystemComponent* InAbilitySystemComponent, FGameplayTagContainer InCooldownTags);

	// Stops listening and lets the task go.
	UFUNCTION(BlueprintCallable, Category = "Abilities|Cooldown")
	void EndTask();

protected:
	void HandleEffectApplied(UAbilitySystemComponent* Target, const FGameplayEffectSpec& SpecApplied, FActiveGameplayEffectHandle ActiveHandle);
	void HandleCooldownTagCountChanged(const FGameplayTag CooldownTag, int32 NewCount);

	// Held weakly: a component that goes first leaves nothing to unbind.
	TWeakObjectPtr<UAbilitySystemComponent> AbilitySystem;
	FGameplayTagContainer WatchedCooldownTags;
};

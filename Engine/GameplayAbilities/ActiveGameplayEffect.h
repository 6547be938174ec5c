#pragma once

// FActiveGameplayEffect: an applied duration or infinite effect on a component: its spec, when it
// started and the world timers that end it and run its periods.

#include "CoreTypes.h"
#include "ActiveGameplayEffectHandle.h"
#include "Engine/TimerHandle.h"
#include "GameplayAbilitySpecHandle.h"
#include "GameplayEffectSpec.h"
#include "UObject/ObjectMacros.h"

#include "ActiveGameplayEffect.generated.h"

USTRUCT(BlueprintType)
struct FActiveGameplayEffect
{
	GENERATED_BODY()

	// Seconds of game time left (from the duration timer); -1 for an infinite effect.
	float GetTimeRemaining(const class FTimerManager* TimerManager) const;
	// Seconds; -1 for an infinite effect.
	float GetDuration() const { return Spec.GetDuration(); }
	float GetPeriod() const { return Spec.GetPeriod(); }

	UPROPERTY()
	FActiveGameplayEffectHandle Handle;

	UPROPERTY()
	FGameplayEffectSpec Spec;

	// World game time when it was applied.
	UPROPERTY()
	float StartWorldTime = 0.f;

	FTimerHandle DurationHandle;
	FTimerHandle PeriodHandle;
	// Its owned tags and dynamic granted tags, counted on the target while it is active.
	FGameplayTagContainer GrantedTags;
	// The specs its definition's GrantedAbilities gave, index for index (invalid where none was).
	TArray<FGameplayAbilitySpecHandle> GrantedAbilityHandles;
	bool bIsPendingRemove = false;
};

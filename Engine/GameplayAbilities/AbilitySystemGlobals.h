#pragma once

// UAbilitySystemGlobals: process-wide ability-system helpers.

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "AbilitySystemGlobals.generated.h"

class AActor;
class UAbilitySystemComponent;

UCLASS()
class UAbilitySystemGlobals : public UObject
{
	GENERATED_BODY()

public:
	// The ability system the actor names through IAbilitySystemInterface, else (when
	// bLookForComponent) its first ability system component; null for no actor.
	static UAbilitySystemComponent* GetAbilitySystemComponentFromActor(const AActor* Actor, bool bLookForComponent = true);
};

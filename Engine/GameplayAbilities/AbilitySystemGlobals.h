#pragma once

// UAbilitySystemGlobals: process-wide ability-system helpers and settings. The tags an ability
// reports when it fails to activate are named in the game ini:
//   [/Script/GameplayAbilities.AbilitySystemGlobals]
//   ActivateFailCooldownName=Ability.ActivateFail.Cooldown
// A name that is not a registered tag (or none) leaves that reason without a tag.

#include "CoreTypes.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "AbilitySystemGlobals.generated.h"

class AActor;
class UAbilitySystemComponent;

UCLASS(Config = Game)
class UAbilitySystemGlobals : public UObject
{
	GENERATED_BODY()

public:
	// The settings object (the class default object); its failure tags are looked up on first use.
	static UAbilitySystemGlobals& Get();

	// Looks the failure tag names up again (after tags or names changed).
	void InitGlobalTags();

	// The ability system the actor names through IAbilitySystemInterface, else (when
	// bLookForComponent) its first ability system component; null for no actor.
	static UAbilitySystemComponent* GetAbilitySystemComponentFromActor(const AActor* Actor, bool bLookForComponent = true);

	// Failure reasons of CanActivateAbility: on cooldown, cost not payable, blocked by tags,
	// missing required tags.
	UPROPERTY(Config)
	FName ActivateFailCooldownName;
	UPROPERTY(Config)
	FName ActivateFailCostName;
	UPROPERTY(Config)
	FName ActivateFailTagsBlockedName;
	UPROPERTY(Config)
	FName ActivateFailTagsMissingName;

	FGameplayTag ActivateFailCooldownTag;
	FGameplayTag ActivateFailCostTag;
	FGameplayTag ActivateFailTagsBlockedTag;
	FGameplayTag ActivateFailTagsMissingTag;

private:
	bool bGlobalTagsInitialized = false;
};

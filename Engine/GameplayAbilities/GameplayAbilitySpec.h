#pragma once

// FGameplayAbilitySpec: one ability given to an ability system component: which ability (its
// class default object), at what level, on which input id, from what source, and the one instance
// made for the actor when it was given. ActiveCount counts running activations.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbilityActivationInfo.h"
#include "GameplayAbilitySpecHandle.h"
#include "GameplayTagContainer.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayAbilitySpec.generated.h"

class UGameplayAbility;

USTRUCT(BlueprintType)
struct FGameplayAbilitySpec
{
	GENERATED_BODY()

	FGameplayAbilitySpec() = default;
	FGameplayAbilitySpec(TSubclassOf<UGameplayAbility> InAbilityClass, int32 InLevel = 1, int32 InInputID = INDEX_NONE, UObject* InSourceObject = nullptr);
	FGameplayAbilitySpec(UGameplayAbility* InAbility, int32 InLevel = 1, int32 InInputID = INDEX_NONE, UObject* InSourceObject = nullptr);

	// The instance made for this spec's actor; null before the spec is given.
	UGameplayAbility* GetPrimaryInstance() const;
	const TArray<TObjectPtr<UGameplayAbility>>& GetAbilityInstances() const { return NonReplicatedInstances; }
	bool IsActive() const { return ActiveCount > 0; }

	UPROPERTY()
	FGameplayAbilitySpecHandle Handle;

	// The ability's class default object: its definition.
	UPROPERTY()
	TObjectPtr<UGameplayAbility> Ability;

	UPROPERTY()
	int32 Level = 1;

	// The input id PressInputID and ReleaseInputID act on; INDEX_NONE for none.
	UPROPERTY()
	int32 InputID = INDEX_NONE;

	// What granted the ability (an item, an effect), if anything.
	UPROPERTY()
	TWeakObjectPtr<UObject> SourceObject;

	// Running activations (0 or 1 for an instance per actor).
	UPROPERTY(NotReplicated)
	uint8 ActiveCount = 0;

	// The spec's input is held down.
	UPROPERTY(NotReplicated)
	uint8 InputPressed : 1 = false;

	// Cleared once the current activation ends.
	UPROPERTY(NotReplicated)
	uint8 RemoveAfterActivation : 1 = false;

	// Cleared by ClearAbility while the list was busy; it goes when the list is free.
	UPROPERTY(NotReplicated)
	uint8 PendingRemove : 1 = false;

	// The activation running now.
	UPROPERTY(NotReplicated)
	FGameplayAbilityActivationInfo ActivationInfo;

	// Tags given to this spec in addition to the ability's own.
	UPROPERTY()
	FGameplayTagContainer DynamicAbilityTags;

	UPROPERTY()
	TArray<TObjectPtr<UGameplayAbility>> NonReplicatedInstances;
};

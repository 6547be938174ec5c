#pragma once

// FGameplayEventData: the payload of a gameplay event sent to an actor's ability system. It reaches
// the abilities the event triggers and the tasks waiting for it.

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/ObjectPtr.h"

#include "GameplayEventData.generated.h"

class AActor;
class UObject;

USTRUCT(BlueprintType)
struct FGameplayEventData
{
	GENERATED_BODY()

	// The tag of the event that was sent (set by the receiver to the tag that matched).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameplayAbilityTriggerPayload")
	FGameplayTag EventTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameplayAbilityTriggerPayload")
	TObjectPtr<const AActor> Instigator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameplayAbilityTriggerPayload")
	TObjectPtr<const AActor> Target;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameplayAbilityTriggerPayload")
	TObjectPtr<const UObject> OptionalObject;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameplayAbilityTriggerPayload")
	TObjectPtr<const UObject> OptionalObject2;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameplayAbilityTriggerPayload")
	FGameplayTagContainer InstigatorTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameplayAbilityTriggerPayload")
	FGameplayTagContainer TargetTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameplayAbilityTriggerPayload")
	float EventMagnitude = 0.f;
};

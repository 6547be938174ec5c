#pragma once

// FAbilityTriggerData: a tag that activates an ability by itself, and which kind of tag change
// counts as the trigger.

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"

#include "AbilityTriggerData.generated.h"

UENUM(BlueprintType)
namespace EGameplayAbilityTriggerSource
{
enum Type : uint8
{
	// A gameplay event with the tag (or a child of it) was sent to the owner.
	GameplayEvent,
	// The owner gained the tag; losing it later does nothing.
	OwnedTagAdded,
	// The owner gained the tag; losing it cancels the ability.
	OwnedTagPresent,
};
}

USTRUCT(BlueprintType)
struct FAbilityTriggerData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "TriggerData")
	FGameplayTag TriggerTag;

	UPROPERTY(EditAnywhere, Category = "TriggerData")
	TEnumAsByte<EGameplayAbilityTriggerSource::Type> TriggerSource = EGameplayAbilityTriggerSource::GameplayEvent;
};

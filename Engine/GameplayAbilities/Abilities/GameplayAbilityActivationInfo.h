#pragma once

// FGameplayAbilityActivationInfo: how one activation of an ability runs. The game is single
// player, so every activation runs with authority.

#include "CoreMinimal.h"

#include "GameplayAbilityActivationInfo.generated.h"

UENUM(BlueprintType)
namespace EGameplayAbilityActivationMode
{
enum Type : uint8
{
	Authority,
	NonAuthority,
	Predicting,
	Confirmed,
	Rejected,
};
}

USTRUCT(BlueprintType)
struct FGameplayAbilityActivationInfo
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "ActorInfo")
	TEnumAsByte<EGameplayAbilityActivationMode::Type> ActivationMode = EGameplayAbilityActivationMode::Authority;
};

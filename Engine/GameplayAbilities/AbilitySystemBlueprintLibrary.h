#pragma once

// UAbilitySystemBlueprintLibrary: ability-system calls for blueprints and game code.

#include "CoreMinimal.h"
#include "Abilities/GameplayEventData.h"
#include "GameplayTagContainer.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "AbilitySystemBlueprintLibrary.generated.h"

class AActor;

UCLASS()
class UAbilitySystemBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Hands the event to the actor's ability system (HandleGameplayEvent); an actor without one
	// gets nothing and an error says so.
	UFUNCTION(BlueprintCallable, Category = "Ability|GameplayEvent")
	static void SendGameplayEventToActor(AActor* Actor, FGameplayTag EventTag, FGameplayEventData Payload);
};

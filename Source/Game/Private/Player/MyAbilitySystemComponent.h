#pragma once

// UMyAbilitySystemComponent: the game's ability system component (the player's skills and
// attributes).

#include "CoreMinimal.h"
#include "AbilitySystemComponent.h"
#include "GameplayEffect.h"

#include "MyAbilitySystemComponent.generated.h"

class UAttributeSetBase;

DECLARE_MULTICAST_DELEGATE(FOnShockwaveAnticipationEndDelegate);

UCLASS(ClassGroup = AbilitySystem, meta = (BlueprintSpawnableComponent))
class UMyAbilitySystemComponent : public UAbilitySystemComponent
{
	GENERATED_BODY()

public:
	// The player's attribute set among the sets this component owns; null when it has none.
	const UAttributeSetBase* GetAttributeSetBase() const;

	// The shock-wave animation reached the moment the wave goes off.
	FOnShockwaveAnticipationEndDelegate ShockwaveAnticipationEndDelegate;

	// The owner's attributes as the game starts them (the skill reset of the console).
	UFUNCTION(BlueprintCallable, Category = "Attributes")
	void ApplyDefaultAttributes();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Attributes")
	TSubclassOf<UGameplayEffect> DefaultAttributesEffect;
};

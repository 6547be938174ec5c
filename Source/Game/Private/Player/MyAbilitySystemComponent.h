#pragma once

// UMyAbilitySystemComponent: the game's ability system component (the player's skills and
// attributes).

#include "CoreMinimal.h"
#include "AbilitySystemComponent.h"

#include "MyAbilitySystemComponent.generated.h"

class UAttributeSetBase;

UCLASS(ClassGroup = AbilitySystem, meta = (BlueprintSpawnableComponent))
class UMyAbilitySystemComponent : public UAbilitySystemComponent
{
	GENERATED_BODY()

public:
	// The player's attribute set among the sets this component owns; null when it has none.
	const UAttributeSetBase* GetAttributeSetBase() const;
};

#pragma once

// UAttributeSet: a group of gameplay attributes an ability system component owns.

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "AttributeSet.generated.h"

class AActor;
class UAbilitySystemComponent;

UCLASS(Abstract, BlueprintType)
class UAttributeSet : public UObject
{
	GENERATED_BODY()

public:
	// The actor whose ability system owns this set: the outer actor, else the component's owner.
	AActor* GetOwningActor() const;
	UAbilitySystemComponent* GetOwningAbilitySystemComponent() const;
};

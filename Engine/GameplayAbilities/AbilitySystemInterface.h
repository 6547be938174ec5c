#pragma once

// IAbilitySystemInterface: an actor that names its ability system component (often one its
// player state owns) instead of carrying it.

#include "CoreTypes.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "AbilitySystemInterface.generated.h"

class UAbilitySystemComponent;

UINTERFACE(MinimalAPI)
class UAbilitySystemInterface : public UInterface
{
	GENERATED_BODY()
};

class IAbilitySystemInterface
{
	GENERATED_BODY()

public:
	virtual UAbilitySystemComponent* GetAbilitySystemComponent() const = 0;
};

#pragma once

// UFireDamageType: the damage of fire, dealt by burning flammables to their owners.

#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"

#include "FireDamageType.generated.h"

UCLASS(Blueprintable, Const)
class UFireDamageType : public UDamageType
{
	GENERATED_BODY()
};

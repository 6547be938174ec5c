#pragma once

// UAIThrowDamageType: the damage of an AI thrown into something; its hard push comes from the
// impulse.

#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"

#include "AIThrowDamageType.generated.h"

UCLASS(Blueprintable, Const)
class UAIThrowDamageType : public UDamageType
{
	GENERATED_BODY()

public:
	UAIThrowDamageType();
};

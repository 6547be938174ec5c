#pragma once

// UKillZDamageType: the damage of falling below a world's KillZ; caused by the world itself.

#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"

#include "KillZDamageType.generated.h"

UCLASS()
class UKillZDamageType : public UDamageType
{
	GENERATED_BODY()

public:
	UKillZDamageType();
};

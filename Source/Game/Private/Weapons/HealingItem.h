#pragma once

// UHealingItem: a healing item as the repair window shows it.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "HealingItem.generated.h"

UCLASS(Blueprintable)
class UHealingItem : public UObject
{
	GENERATED_BODY()
};

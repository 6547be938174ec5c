#pragma once

// UAttributeSetBase: the player's gameplay attributes.

#include "CoreMinimal.h"
#include "AttributeSet.h"

#include "AttributeSetBase.generated.h"

UCLASS(BlueprintType)
class UAttributeSetBase : public UAttributeSet
{
	GENERATED_BODY()
};

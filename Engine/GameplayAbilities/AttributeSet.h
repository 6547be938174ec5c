#pragma once

// UAttributeSet: a group of gameplay attributes an ability system component owns.

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "AttributeSet.generated.h"

UCLASS(Abstract, BlueprintType)
class UAttributeSet : public UObject
{
	GENERATED_BODY()
};

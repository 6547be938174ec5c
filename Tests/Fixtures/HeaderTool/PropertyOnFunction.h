#pragma once

// UPROPERTY put on a function.

#include "UObject/Object.h"
#include "PropertyOnFunction.generated.h"

UCLASS()
class UPropertyOnFunction : public UObject
{
	GENERATED_BODY()
	UPROPERTY()
	int32 GetValue() const;
};

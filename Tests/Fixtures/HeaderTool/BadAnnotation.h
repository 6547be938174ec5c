#pragma once

// A header the tool must refuse: the UPROPERTY's argument list is never closed.

#include "UObject/Object.h"
#include "BadAnnotation.generated.h"

UCLASS()
class UBadAnnotation : public UObject
{
	GENERATED_BODY()
	UPROPERTY(EditAnywhere, meta = (ClampMin = "0")
	int32 Value;
};

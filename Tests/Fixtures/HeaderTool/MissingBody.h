#pragma once

// A reflected class without GENERATED_BODY().

#include "UObject/Object.h"

UCLASS()
class UMissingBody : public UObject
{
	UPROPERTY()
	int32 Value;
};

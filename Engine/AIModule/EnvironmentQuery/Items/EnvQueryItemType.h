#pragma once

// UEnvQueryItemType: what a query's items are. Each type packs one value per item into the
// query's raw data; ValueSize says how many bytes.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "EnvQueryItemType.generated.h"

UCLASS(Abstract)
class UEnvQueryItemType : public UObject
{
	GENERATED_BODY()

public:
	int32 GetValueSize() const { return ValueSize; }

protected:
	int32 ValueSize = 0;
};

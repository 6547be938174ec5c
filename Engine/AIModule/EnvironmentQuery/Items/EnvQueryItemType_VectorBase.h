#pragma once

// Items that have a place in the world: a location and a rotation per item.

#include "CoreMinimal.h"
#include "EnvironmentQuery/Items/EnvQueryItemType.h"

#include "EnvQueryItemType_VectorBase.generated.h"

UCLASS(Abstract)
class UEnvQueryItemType_VectorBase : public UEnvQueryItemType
{
	GENERATED_BODY()

public:
	virtual FVector GetItemLocation(const uint8* RawData) const;
	virtual FRotator GetItemRotation(const uint8* RawData) const;
};

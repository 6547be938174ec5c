#pragma once

// Items that are points (a location, and the navigation polygon it was projected onto).

#include "CoreMinimal.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_VectorBase.h"
#include "NavMesh/NavLocation.h"

#include "EnvQueryItemType_Point.generated.h"

struct FEnvQueryContextData;

UCLASS()
class UEnvQueryItemType_Point : public UEnvQueryItemType_VectorBase
{
	GENERATED_BODY()

public:
	using FValueType = FNavLocation;

	UEnvQueryItemType_Point();

	static FNavLocation GetValue(const uint8* RawData);
	static void SetValue(uint8* RawData, const FNavLocation& Value);

	// A context of one point, or of several.
	static void SetContextHelper(FEnvQueryContextData& ContextData, const FVector& SinglePoint);
	static void SetContextHelper(FEnvQueryContextData& ContextData, const TArray<FVector>& MultiplePoints);

	FVector GetItemLocation(const uint8* RawData) const override;
};

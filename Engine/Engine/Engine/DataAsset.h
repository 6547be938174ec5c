#pragma once

// UDataAsset: a content asset that is only data (its class's properties set from its file).
// UPrimaryDataAsset: one the game can name by a primary asset id ("Class:AssetName").

#include "CoreTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/PrimaryAssetId.h"

#include "DataAsset.generated.h"

UCLASS(Abstract, BlueprintType)
class UDataAsset : public UObject
{
	GENERATED_BODY()
};

UCLASS(Abstract, BlueprintType)
class UPrimaryDataAsset : public UDataAsset
{
	GENERATED_BODY()

public:
	// The nearest native class's name as the type, the asset's name as the name; a class default
	// object gives an invalid id.
	virtual FPrimaryAssetId GetPrimaryAssetId() const;
};

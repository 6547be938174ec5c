#pragma once

// UArticyStoryData: one story data asset: story objects of the game's story classes, as the
// content loader built them from the asset's JSON ("Type": "ArticyStoryData"). The database of a
// world indexes the objects of the assets it loads.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "ArticyStoryData.generated.h"

UCLASS(BlueprintType)
class UArticyStoryData : public UObject
{
	GENERATED_BODY()

public:
	// In file order; objects the file described wrongly are not here.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TArray<TObjectPtr<UArticyObject>> Objects;
};

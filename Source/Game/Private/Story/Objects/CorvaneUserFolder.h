/*
 * Extends the articy user folder with four editable values and one articy interface per value, so
 * code holding a folder can ask for an interface instead of depending on this class.
 */
#pragma once

// UCorvaneUserFolder: a folder of the story project, with the properties the story export fills.

#include "CoreMinimal.h"
#include "Interfaces/ArticyObjectWithDisplayName.h"
#include "Interfaces/ArticyObjectWithExternalId.h"
#include "Interfaces/ArticyObjectWithShortId.h"
#include "Interfaces/ArticyObjectWithZIndex.h"
#include "Objects/ArticyUserFolder.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneUserFolder.generated.h"

UCLASS(BlueprintType)
class UCorvaneUserFolder : public UArticyUserFolder, public IArticyObjectWithDisplayName, public IArticyObjectWithExternalId,
	public IArticyObjectWithShortId, public IArticyObjectWithZIndex
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText DisplayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString ExternalId;

	// Zero until filled, so a folder without a number still holds a defined value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 ShortId = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float ZIndex = 0.f;
};

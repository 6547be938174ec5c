#pragma once

// UArticyFlowPin: a connection point of a flow node; Owner is the node's id.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyFlowPin.generated.h"

UCLASS(BlueprintType)
class UArticyFlowPin : public UArticyObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FArticyId Owner;
};

#pragma once

// UArticyInputPin: where the flow enters a node; its Text is the condition that lets it in
// (none: always open).

#include "CoreMinimal.h"
#include "Objects/ArticyFlowPin.h"
#include "Scripts/ArticyScriptCondition.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "ArticyInputPin.generated.h"

UCLASS(BlueprintType)
class UArticyInputPin : public UArticyFlowPin
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyScriptCondition> Text;
};

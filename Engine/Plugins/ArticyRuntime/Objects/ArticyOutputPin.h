#pragma once

// UArticyOutputPin: where the flow leaves a node; its Text is the instruction run on the way out
// (none: nothing to run). Connections are the ids of the input pins it leads to.

#include "CoreMinimal.h"
#include "Objects/ArticyFlowPin.h"
#include "Scripts/ArticyScriptInstruction.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "ArticyOutputPin.generated.h"

UCLASS(BlueprintType)
class UArticyOutputPin : public UArticyFlowPin
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UArticyScriptInstruction> Text;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FArticyId> Connections;
};

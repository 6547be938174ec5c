#pragma once

// An implementable event must leave its body to the tool.

#include "UObject/Object.h"
#include "EventWithBody.generated.h"

UCLASS()
class UEventWithBody : public UObject
{
	GENERATED_BODY()
	UFUNCTION(BlueprintImplementableEvent)
	void OnUsed() {}
};

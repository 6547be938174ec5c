#pragma once

// UCorvaneCustomTemplate: a dialogue of the custom template.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneDialogue.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneCustomTemplate.generated.h"

UCLASS(BlueprintType)
class UCorvaneCustomTemplate : public UCorvaneDialogue
{
	GENERATED_BODY()
};

#pragma once

// UCorvaneCustomTemplate_02: a dialogue fragment of the second custom template.

#include "CoreMinimal.h"
#include "Story/Objects/CorvaneDialogueFragment.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneCustomTemplate_02.generated.h"

UCLASS(BlueprintType)
class UCorvaneCustomTemplate_02 : public UCorvaneDialogueFragment
{
	GENERATED_BODY()
};

#pragma once

// UArticyDialogueFragment: One line of a dialogue, spoken by its speaker. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyDialogueFragment.generated.h"

UCLASS(BlueprintType)
class UArticyDialogueFragment : public UArticyObject
{
	GENERATED_BODY()
};

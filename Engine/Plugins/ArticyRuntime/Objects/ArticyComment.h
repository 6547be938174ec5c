#pragma once

// UArticyComment: A writer's comment on the story canvas. The game's story classes derive from it and add
// the exported properties; the runtime itself adds nothing.

#include "CoreMinimal.h"
#include "Objects/ArticyObject.h"
#include "UObject/ObjectMacros.h"

#include "ArticyComment.generated.h"

UCLASS(BlueprintType)
class UArticyComment : public UArticyObject
{
	GENERATED_BODY()
};

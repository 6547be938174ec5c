#pragma once

// UCorvaneMethodsProvider: the interface the story runtime offers for user methods of this story.
// The game implements none: its two user methods are members of the compiled scripts.

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneMethodsProvider.generated.h"

UINTERFACE(MinimalAPI, BlueprintType)
class UCorvaneMethodsProvider : public UInterface
{
	GENERATED_BODY()
};

class ICorvaneMethodsProvider
{
	GENERATED_BODY()
};

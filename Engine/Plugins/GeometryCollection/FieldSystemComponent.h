#pragma once

// UFieldSystemComponent: where a field system actor's fields act from. It holds no fields of its
// own here: a field is known by its actor and its place in the world.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "FieldSystemComponent.generated.h"

UCLASS(meta = (BlueprintSpawnableComponent))
class UFieldSystemComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UFieldSystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

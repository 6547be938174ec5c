#pragma once

// UThrowingMechanicReceiverComponent: the side of a grab-and-throw that is grabbed and thrown.

#include "CoreMinimal.h"
#include "Interaction/ThrowingMechanic.h"

#include "ThrowingMechanicReceiverComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UThrowingMechanicReceiverComponent : public UThrowingMechanic
{
	GENERATED_BODY()

public:
	UThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

#pragma once

// UFPPThrowingMechanicReceiverComponent: the player's own receiver, used while an enemy grabs and
// throws the player.

#include "CoreMinimal.h"
#include "Interaction/ThrowingMechanicReceiverComponent.h"

#include "FPPThrowingMechanicReceiverComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UFPPThrowingMechanicReceiverComponent : public UThrowingMechanicReceiverComponent
{
	GENERATED_BODY()

public:
	UFPPThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

#pragma once

// UInteractiveComponent: makes its owner something a pawn can interact with.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "InteractiveComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UInteractiveComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInteractiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

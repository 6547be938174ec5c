#pragma once

// UDialogueInteractiveComponent: an interaction that starts a conversation.

#include "CoreMinimal.h"
#include "Interaction/InteractiveComponent.h"

#include "DialogueInteractiveComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialogueInteractiveComponent : public UInteractiveComponent
{
	GENERATED_BODY()

public:
	UDialogueInteractiveComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

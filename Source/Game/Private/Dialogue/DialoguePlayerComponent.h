#pragma once

// UDialoguePlayerComponent: plays dialogue sequences; the game mode's subobject "DialoguePlayer".

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "DialoguePlayerComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialoguePlayerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDialoguePlayerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

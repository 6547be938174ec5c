#pragma once

// AInteractiveDialogueData: the data of one interactive dialogue; the game state creates one per class and keeps it.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "InteractiveDialogueData.generated.h"

UCLASS(Blueprintable)
class AInteractiveDialogueData : public AActor
{
	GENERATED_BODY()

public:
	AInteractiveDialogueData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

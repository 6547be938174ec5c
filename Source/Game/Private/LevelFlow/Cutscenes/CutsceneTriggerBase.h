#pragma once

// ACutsceneTriggerBase: the ready-made cutscene place: an actor carrying one cutscene trigger.
// Its blueprints add the shape that starts it on overlap.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "CutsceneTriggerBase.generated.h"

class UCutsceneTrigger;

UCLASS(Blueprintable)
class ACutsceneTriggerBase : public AActor
{
	GENERATED_BODY()

public:
	ACutsceneTriggerBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Cutscene")
	TObjectPtr<UCutsceneTrigger> CutsceneTrigger;
};

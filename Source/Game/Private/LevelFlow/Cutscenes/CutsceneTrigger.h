#pragma once

// UCutsceneTrigger: the cutscene component of a cutscene place. It tells listeners when the
// place's cutscene starts and when it finishes, once per played sequence.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "CutsceneTrigger.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCutsceneTriggerEvent);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UCutsceneTrigger : public UActorComponent
{
	GENERATED_BODY()

public:
	UCutsceneTrigger(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable, Category = "Cutscene")
	FOnCutsceneTriggerEvent OnCutsceneStarted;

	UPROPERTY(BlueprintAssignable, Category = "Cutscene")
	FOnCutsceneTriggerEvent OnCutsceneFinished;
};

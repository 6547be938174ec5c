#pragma once

// A listener for the audio components' finish event and an actor to attach sounds to.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"

#include "AudioTestTypes.generated.h"

class USceneComponent;

UCLASS()
class UAudioTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleFinished();

	int32 NumFinished = 0;
};

UCLASS()
class AAudioTestEmitter : public AActor
{
	GENERATED_BODY()

public:
	AAudioTestEmitter();

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;
};

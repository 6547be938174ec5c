#pragma once

// A box actor for the asynchronous query and trace helper suites.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"

#include "AsyncTraceTestTypes.generated.h"

UCLASS()
class AAsyncTraceBox : public AActor
{
	GENERATED_BODY()

public:
	AAsyncTraceBox();

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

#pragma once

// A blocking box for the query trace suite.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "EQTraceTestTypes.generated.h"

class UBoxComponent;

UCLASS()
class AEQTraceTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AEQTraceTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

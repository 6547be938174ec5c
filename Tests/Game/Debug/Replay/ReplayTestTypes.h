#pragma once

// The replay suites' floor: a wide box the player walks on.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "ReplayTestTypes.generated.h"

class UBoxComponent;

UCLASS()
class AReplayTestFloor : public AActor
{
	GENERATED_BODY()

public:
	AReplayTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

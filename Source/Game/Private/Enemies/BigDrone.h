#pragma once

// ABigDrone: the large drone. So far its rocket salvos; its flight and attacks come with the drone's own behaviour.

#include "CoreMinimal.h"
#include "Characters/FloatingPawn.h"

#include "BigDrone.generated.h"

class URocketsShootingComponent;

UCLASS(Blueprintable)
class ABigDrone : public AFloatingPawn
{
	GENERATED_BODY()

public:
	ABigDrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rockets")
	TObjectPtr<URocketsShootingComponent> RocketsShootingComponent;
};

#pragma once

// UMyPawnNoiseEmitterComponent: the player's noise emitter; with the noise debug switch on it shows
// the volumes of its last local and remote noise while they last.

#include "CoreMinimal.h"
#include "Components/PawnNoiseEmitterComponent.h"

#include "MyPawnNoiseEmitterComponent.generated.h"

UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent))
class UMyPawnNoiseEmitterComponent : public UPawnNoiseEmitterComponent
{
	GENERATED_BODY()

public:
	UMyPawnNoiseEmitterComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

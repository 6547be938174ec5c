#pragma once

// UDroneHealthComponent: the drones' AI health. A death montage always ends through the anim
// instance's montage-ended event (never a timer): then the after-death actions run, or the
// ragdoll starts when the component uses one.

#include "CoreMinimal.h"
#include "Characters/Components/Health/AiHealthComponent.h"

#include "DroneHealthComponent.generated.h"

class UAnimMontage;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UDroneHealthComponent : public UAiHealthComponent
{
	GENERATED_BODY()

public:
	void PlayMontage(UAnimMontage* Montage) override;

protected:
	UFUNCTION()
	void OnDroneMontageEnded(UAnimMontage* Montage, bool bInterrupted);
};

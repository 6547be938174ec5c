#pragma once

// USkarnTankLookAtControlComponent: the look-at control of the tracked heavy machine. Out of a
// fight the machine's turret turns back to face along the body, offset by the turret yaw it was
// left at. Still partial: the side parts, scanning and the reset rules come with the machine.

#include "CoreMinimal.h"
#include "AI/AILookAtControlComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SkarnTankLookAtControlComponent.generated.h"

class UAIStatesComponent;

UCLASS(ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USkarnTankLookAtControlComponent : public UAILookAtControlComponent
{
	GENERATED_BODY()

public:
	USkarnTankLookAtControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The turret's yaw away from the body, degrees.
	float TurretYawOffset = 0.f;

	// The controller's states component, once the machine's controller hands it over.
	TWeakObjectPtr<UAIStatesComponent> StatesComponent;

	// The tracked machine's turret looks straight along the body's yaw plus TurretYawOffset, level,
	// turning at its own pace. Nothing for any other pawn.
	void LookAtDefaultRotation();
};

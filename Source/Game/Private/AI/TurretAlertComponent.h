#pragma once

// UTurretAlertComponent: the turret's alert; its start-up is the turret's own.

#include "CoreMinimal.h"
#include "AI/AIAlertComponent.h"

#include "TurretAlertComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UTurretAlertComponent : public UAIAlertComponent
{
	GENERATED_BODY()

public:
	UTurretAlertComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

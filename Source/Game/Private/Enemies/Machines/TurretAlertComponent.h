#pragma once

// UTurretAlertComponent: a turret's alert: it raises its visual alert, and alerts with the target
// it sees, only at full visual alert (level 2).

#include "CoreMinimal.h"
#include "AI/AIAlertComponent.h"

#include "TurretAlertComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UTurretAlertComponent : public UAIAlertComponent
{
	GENERATED_BODY()

public:
	UTurretAlertComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
};

#pragma once

// USuicideDroneAlertComponent: a drone that has spotted its enemy takes no more alerts; an
// alerted drone passes the alert on directly to one idle drone near it at a time, so the alert
// runs from drone to drone.

#include "CoreMinimal.h"
#include "AI/AIAlertComponent.h"
#include "Engine/TimerHandle.h"

#include "SuicideDroneAlertComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USuicideDroneAlertComponent : public UAIAlertComponent
{
	GENERATED_BODY()

public:
	USuicideDroneAlertComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void AlertWithInstigator(APawn* InstigPawn, float LifetimeInSec, bool bAlertAllies, EInstigatorAlertType AlertType) override;
	void AlertAllies(APawn* InstigPawn, bool bDirect) override;

	bool IsDroneAlerted() const { return bDroneAlerted; }

protected:
	bool bDroneAlerted = false;
	FTimerHandle ChainTimer;
};

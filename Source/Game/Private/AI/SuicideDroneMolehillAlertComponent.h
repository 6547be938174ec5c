#pragma once

// USuicideDroneMolehillAlertComponent: the alert of a drone nest; what it does with noises is
// the nest's own.

#include "CoreMinimal.h"
#include "AI/AIAlertComponent.h"

#include "SuicideDroneMolehillAlertComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class USuicideDroneMolehillAlertComponent : public UAIAlertComponent
{
	GENERATED_BODY()

public:
	USuicideDroneMolehillAlertComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Noises wake the nest.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	bool bReactToNoises = true;
};

#pragma once

// UFriendlyTurretLookAtControlComponent: the look-at control of the allied tripod gunner. Still
// partial: the turret's own aiming within its mount comes with the gunner.

#include "CoreMinimal.h"
#include "AI/AILookAtControlComponent.h"

#include "FriendlyTurretLookAtControlComponent.generated.h"

UCLASS(ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UFriendlyTurretLookAtControlComponent : public UAILookAtControlComponent
{
	GENERATED_BODY()

public:
	UFriendlyTurretLookAtControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

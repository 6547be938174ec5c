#pragma once

// UNavigationSystemBase: what the world knows of its navigation system (the concrete system,
// UNavigationSystemV1, builds and queries the navigation data).

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "NavigationSystemBase.generated.h"

class UWorld;

UCLASS(Abstract)
class UNavigationSystemBase : public UObject
{
	GENERATED_BODY()

public:
	// Called by the world once its actors are initialised for play.
	virtual void OnInitializeActors() {}
	// The world is being cleaned up.
	virtual void CleanUp() {}
	virtual void Tick(float /*DeltaSeconds*/) {}
};

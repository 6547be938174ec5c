#pragma once

// UMyActivityManager: the platform activity manager the game instance creates and holds. The PC
// build has no platform activities, so its hooks do nothing; console builds subclass it.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "MyActivityManager.generated.h"

UCLASS(Blueprintable)
class UMyActivityManager : public UObject
{
	GENERATED_BODY()

public:
	virtual void TerminateActivities() {}

	// Bound to the game instance's OnLoadingScreenClosed.
	UFUNCTION()
	virtual void OnGameLoaded() {}
};

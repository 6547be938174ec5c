#pragma once

// UMyActivityManager: the platform activity manager the game instance creates and holds. The PC
// build has no platform activities, so its hooks do nothing; console builds subclass it.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"

#include "MyActivityManager.generated.h"

class AObjective;

UCLASS(Blueprintable)
class UMyActivityManager : public UObject
{
	GENERATED_BODY()

public:
	virtual void TerminateActivities() {}

	// An objective became active, and its activity ended (bFailed when it failed).
	virtual void StartActivityByObjective(TSubclassOf<AObjective> /*ObjectiveClass*/) {}
	virtual void EndActivityByObjective(TSubclassOf<AObjective> /*ObjectiveClass*/, bool /*bFailed*/) {}

	// Bound to the game instance's OnLoadingScreenClosed.
	UFUNCTION()
	virtual void OnGameLoaded() {}
};

#pragma once

// UHeadMountedDisplayFunctionLibrary: what the game asks about the head-mounted display. This
// machine has none, so the display reads as switched off until a test (or a device layer) says
// otherwise.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "HeadMountedDisplayFunctionLibrary.generated.h"

UCLASS()
class UHeadMountedDisplayFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// True while a head-mounted display is connected and drawing the game.
	UFUNCTION(BlueprintPure, Category = "Input|HeadMountedDisplay")
	static bool IsHeadMountedDisplayEnabled();

	// Switches the answer above (false at start-up).
	static void SetHeadMountedDisplayEnabled(bool bEnabled);
};

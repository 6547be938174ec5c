#pragma once

// UZelvanOSBlueprintLibrary: the game's entry points into the publisher's telemetry client.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "ZelvanOSBlueprintLibrary.generated.h"

UCLASS()
class UZelvanOSBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Destroys the telemetry client and releases its delegate manager; safe to call when no
	// client was started. Counts the calls, so shut-down can be followed.
	UFUNCTION(BlueprintCallable, Category = "ZelvanOS")
	static void ShutdownZelvanOS();

	static int32 GetShutdownCount();
};

#pragma once

// UDLSSLibrary: the upscaler plugin's blueprint library as the settings call it. A stand-in: no
// adapter here supports it until a test says so (FDLSSStandIn).

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Vector2D.h"

#include "DLSSLibrary.generated.h"

UENUM(BlueprintType)
enum class UDLSSMode : uint8
{
	Off = 0,
	Auto = 1,
	DLAA = 2,
	UltraQuality = 3,
	Quality = 4,
	Balanced = 5,
	Performance = 6,
	UltraPerformance = 7,
};

UCLASS()
class UDLSSLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, Category = "DLSS")
	static bool IsDLSSSupported();

	// Whether Mode can run at ScreenResolution, and the screen percentage it renders at.
	UFUNCTION(BlueprintPure, Category = "DLSS")
	static void GetDLSSModeInformation(UDLSSMode Mode, FVector2D ScreenResolution, bool& bIsSupported, float& OptimalScreenPercentage);

	// Switches the upscaler on or off; nothing changes where it is not supported.
	UFUNCTION(BlueprintCallable, Category = "DLSS")
	static void EnableDLSS(bool bEnabled);

	UFUNCTION(BlueprintPure, Category = "DLSS")
	static bool IsDLSSEnabled();
};

#pragma once

// UXeSSBlueprintLibrary: the vendor's upscaler as the settings call it. A stand-in: not supported
// until a test says so (FXeSSStandIn).

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/IntPoint.h"

#include "XeSSBlueprintLibrary.generated.h"

UENUM(BlueprintType)
enum class EXeSSQualityMode : uint8
{
	Off = 0,
	UltraPerformance = 1,
	Performance = 2,
	Balanced = 3,
	Quality = 4,
	UltraQuality = 5,
	UltraQualityPlus = 6,
	AntiAliasing = 7,
};

UCLASS()
class UXeSSBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, Category = "XeSS")
	static bool IsXeSSSupported();

	UFUNCTION(BlueprintCallable, Category = "XeSS")
	static void SetXeSSQualityMode(EXeSSQualityMode QualityMode);

	UFUNCTION(BlueprintPure, Category = "XeSS")
	static EXeSSQualityMode GetXeSSQualityMode();

	// The mode the plugin suggests for a screen: sharper on small screens, faster on large ones.
	UFUNCTION(BlueprintPure, Category = "XeSS")
	static EXeSSQualityMode GetDefaultXeSSQualityMode(FIntPoint ScreenResolution);
};

#pragma once

// UXeLLBlueprintLibrary: the vendor's low latency as the settings call it. A stand-in: not
// supported until a test says so (FXeLLStandIn).

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "XeLLBlueprintLibrary.generated.h"

UENUM(BlueprintType)
enum class EXeLLMode : uint8
{
	Off = 0,
	On = 1,
};

UCLASS()
class UXeLLBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, Category = "XeLL")
	static bool IsXeLLSupported();

	UFUNCTION(BlueprintCallable, Category = "XeLL")
	static void SetXeLLMode(EXeLLMode Mode);

	UFUNCTION(BlueprintPure, Category = "XeLL")
	static EXeLLMode GetXeLLMode();
};

#pragma once

// UXeFGBlueprintLibrary: the vendor's frame generation as the settings call it. A stand-in: not
// supported until a test says so (FXeFGStandIn).

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "XeFGBlueprintLibrary.generated.h"

UENUM(BlueprintType)
enum class EXeFGMode : uint8
{
	Off = 0,
	On = 1,
};

UCLASS()
class UXeFGBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, Category = "XeFG")
	static bool IsXeFGSupported();

	UFUNCTION(BlueprintCallable, Category = "XeFG")
	static void SetXeFGMode(EXeFGMode Mode);

	UFUNCTION(BlueprintPure, Category = "XeFG")
	static EXeFGMode GetXeFGMode();
};

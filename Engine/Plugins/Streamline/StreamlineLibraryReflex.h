#pragma once

// UStreamlineLibraryReflex: low latency of the vendor's streamline plugin. A stand-in: not
// supported until a test says so (FStreamlineStandIn).

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "StreamlineLibraryReflex.generated.h"

UENUM(BlueprintType)
enum class EStreamlineReflexMode : uint8
{
	Off = 0,
	Enabled = 1,
	Boost = 3,
};

UCLASS()
class UStreamlineLibraryReflex : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, Category = "Streamline")
	static bool IsReflexSupported();

	UFUNCTION(BlueprintCallable, Category = "Streamline")
	static void SetReflexMode(EStreamlineReflexMode Mode);

	UFUNCTION(BlueprintPure, Category = "Streamline")
	static EStreamlineReflexMode GetReflexMode();
};

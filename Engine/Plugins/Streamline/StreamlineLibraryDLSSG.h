#pragma once

// UStreamlineLibraryDLSSG: frame generation of the vendor's streamline plugin. A stand-in: not
// supported until a test says so (FStreamlineStandIn).

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "StreamlineLibraryDLSSG.generated.h"

// The plugin's own enumerator values.
UENUM(BlueprintType)
enum class EStreamlineDLSSGMode : uint8
{
	Off = 0,
	On2X = 17,
	On3X = 23,
	On4X = 31,
	Auto = 251,
};

UCLASS()
class UStreamlineLibraryDLSSG : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, Category = "Streamline")
	static bool IsDLSSGSupported();

	UFUNCTION(BlueprintPure, Category = "Streamline")
	static bool IsDLSSGModeSupported(EStreamlineDLSSGMode Mode);

	UFUNCTION(BlueprintCallable, Category = "Streamline")
	static void SetDLSSGMode(EStreamlineDLSSGMode Mode);

	UFUNCTION(BlueprintPure, Category = "Streamline")
	static EStreamlineDLSSGMode GetDLSSGMode();
};

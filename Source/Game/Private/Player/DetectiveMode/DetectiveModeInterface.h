#pragma once

// IDetectiveModeInterface: an actor that takes part in the detective mode (outlined, looked at,
// photographed).

#include "CoreMinimal.h"
#include "Player/DetectiveMode/DetectiveModeTypes.h"
#include "UObject/Interface.h"

#include "DetectiveModeInterface.generated.h"

UINTERFACE(BlueprintType)
class UDetectiveModeInterface : public UInterface
{
	GENERATED_BODY()
};

class IDetectiveModeInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "DetectiveMode")
	EDetectiveModeType GetDetectiveModeType();

	// The meshes to outline now; with bIgnoreAllConditions every mesh that could ever be outlined.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "DetectiveMode")
	void GetOutlineData(TArray<FDetectiveModeMeshData>& Data, bool bIgnoreAllConditions);

	// The outline came (true) or went (false).
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "DetectiveMode")
	void OnDetectiveMode(bool bActivated);
};

#pragma once

// IPostProcessEffectInterface: an actor that owns a screen or monitor effect and exposes its float
// parameters by name, so gameplay can drive the effect without knowing its material.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "PostProcessEffectInterface.generated.h"

UINTERFACE(BlueprintType)
class UPostProcessEffectInterface : public UInterface
{
	GENERATED_BODY()
};

class IPostProcessEffectInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "PostProcess")
	float GetFloatParameterValue(FName ParameterName);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "PostProcess")
	void SetFloatParameterValue(FName ParameterName, float Value);
};

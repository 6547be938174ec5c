#pragma once

// ULocalLightComponent: a light placed in the world that reaches only so far (point and spot lights).

#include "CoreMinimal.h"
#include "Components/LightComponent.h"

#include "LocalLightComponent.generated.h"

UCLASS(Abstract)
class ULocalLightComponent : public ULightComponent
{
	GENERATED_BODY()

public:
	ULocalLightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetAttenuationRadius(float NewRadius) { AttenuationRadius = NewRadius; }

	// Beyond this distance the light has no effect.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	float AttenuationRadius = 1000.0f;
};

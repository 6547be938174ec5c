#pragma once

// UPointLightComponent: a light shining in every direction from its location.

#include "CoreMinimal.h"
#include "Components/LocalLightComponent.h"

#include "PointLightComponent.generated.h"

UCLASS(Blueprintable)
class UPointLightComponent : public ULocalLightComponent
{
	GENERATED_BODY()

public:
	UPointLightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetSourceRadius(float NewValue) { SourceRadius = NewValue; }

	// Radius of the light's emitting sphere.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	float SourceRadius = 0.0f;
};

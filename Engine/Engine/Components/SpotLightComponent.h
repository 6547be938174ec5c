#pragma once

// USpotLightComponent: a point light shining only into a cone along its forward axis; full
// brightness inside the inner cone, fading out to the outer one.

#include "CoreMinimal.h"
#include "Components/PointLightComponent.h"

#include "SpotLightComponent.generated.h"

UCLASS(Blueprintable)
class USpotLightComponent : public UPointLightComponent
{
	GENERATED_BODY()

public:
	USpotLightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Half-angles in degrees, kept within [0, 89] like the values the editor accepts.
	void SetInnerConeAngle(float NewInnerConeAngle);
	void SetOuterConeAngle(float NewOuterConeAngle);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	float InnerConeAngle = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	float OuterConeAngle = 44.0f;
};

#pragma once

// USkyLightComponent: light from the distant surroundings, taken from a capture of the scene or
// from a given cube map. Headless nothing is captured; recaptures are counted so code that asks
// for one (after changing the source) can be checked.

#include "CoreMinimal.h"
#include "Components/LightComponentBase.h"

#include "SkyLightComponent.generated.h"

class UTextureCube;

UENUM(BlueprintType)
enum ESkyLightSourceType
{
	SLS_CapturedScene,
	SLS_SpecifiedCubemap,
	SLS_MAX,
};

UCLASS(ClassGroup = Lights, meta = (BlueprintSpawnableComponent))
class USkyLightComponent : public ULightComponentBase
{
	GENERATED_BODY()

public:
	USkyLightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes the lighting again from the current source.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|SkyLight")
	void RecaptureSky();

	// The cube map used while SourceType is SLS_SpecifiedCubemap; the sky is recaptured when it changes.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|SkyLight")
	void SetCubemap(UTextureCube* NewCubemap);

	// Recaptures since the component was made.
	int32 GetRecaptureCount() const { return RecaptureCount; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Light")
	TEnumAsByte<ESkyLightSourceType> SourceType = SLS_CapturedScene;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	TObjectPtr<UTextureCube> Cubemap;

private:
	int32 RecaptureCount = 0;
};

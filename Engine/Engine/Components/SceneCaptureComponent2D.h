#pragma once

// USceneCaptureComponent2D: a camera that renders into a texture target instead of the screen
// (menu model pictures, photographs). Headless there is no scene renderer: a capture paints the
// target with the synthetic picture (FSyntheticPicture) and is counted, so code that waits for a
// filled target works and tests can see how often it was captured. Show flags are kept as set.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "SceneCaptureComponent2D.generated.h"

class UTextureRenderTarget2D;

// One show flag by name ("Fog", "PostProcessing", ...) switched on or off for a capture.
USTRUCT(BlueprintType)
struct FEngineShowFlagsSetting
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SceneCapture")
	FString ShowFlagName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SceneCapture")
	bool Enabled = false;
};

UCLASS(ClassGroup = Rendering, meta = (BlueprintSpawnableComponent))
class USceneCaptureComponent2D : public USceneComponent
{
	GENERATED_BODY()

public:
	USceneCaptureComponent2D(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Captures now into TextureTarget. False, with nothing drawn and a warning, without a target
	// or with a target of no pixels.
	UFUNCTION(BlueprintCallable, Category = "Rendering|SceneCapture")
	bool CaptureScene();

	// Replaces the show flag settings (a later entry for the same name wins when read).
	UFUNCTION(BlueprintCallable, Category = "Rendering|SceneCapture")
	void SetShowFlagSettings(const TArray<FEngineShowFlagsSetting>& InShowFlagSettings) { ShowFlagSettings = InShowFlagSettings; }
	// The setting for a flag by name; false when it was never set.
	bool GetShowFlagSetting(const FString& ShowFlagName, bool& bOutEnabled) const;

	// Captures that filled the target since the component was made.
	int32 GetCaptureCount() const { return CaptureCount; }

	// Where the picture goes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SceneCapture")
	TObjectPtr<UTextureRenderTarget2D> TextureTarget;

	// Horizontal field of view, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projection", meta = (UIMin = "5.0", UIMax = "170"))
	float FOVAngle = 90.0f;

	// Captures in every frame this component ticks; off, only CaptureScene captures.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SceneCapture")
	bool bCaptureEveryFrame = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SceneCapture")
	TArray<FEngineShowFlagsSetting> ShowFlagSettings;

private:
	int32 CaptureCount = 0;
};

#pragma once

// FPostProcessSettings: the post-process values a view, a camera, a volume or a post-process
// component carries. A value counts only when its bOverride_ flag is set, so settings layer: each
// layer blends in only what it overrides. Nothing is rendered; the game reads and writes these.

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "UObject/ObjectMacros.h"

#include "Scene.generated.h"

class UObject;

// One post-process material (or other blendable) and how much of it is applied.
USTRUCT(BlueprintType)
struct FWeightedBlendable
{
	GENERATED_BODY()

	// 0: off, 1: full.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessSettings", meta = (ClampMin = "0.0", ClampMax = "1.0"))
	float Weight = -1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessSettings")
	UObject* Object = nullptr;

	FWeightedBlendable() = default;
	FWeightedBlendable(float InWeight, UObject* InObject) : Weight(InWeight), Object(InObject) {}
};

USTRUCT(BlueprintType)
struct FWeightedBlendables
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcessSettings")
	TArray<FWeightedBlendable> Array;
};

USTRUCT(BlueprintType)
struct FPostProcessSettings
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_MotionBlurAmount : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_MotionBlurMax : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_MotionBlurPerObjectSize : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_SceneFringeIntensity : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_VignetteIntensity : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_AutoExposureBias : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_FilmGrainIntensity : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_FilmGrainIntensityShadows : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_BloomIntensity : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_SceneColorTint : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_ColorSaturation : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_DepthOfFieldFocalDistance : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overrides")
	uint8 bOverride_HighQualityTranslucencyReflections : 1 = 0;

	// Strength of motion blur, 0 is off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Motion Blur", meta = (ClampMin = "0.0", ClampMax = "1.0"))
	float MotionBlurAmount = 0.5f;

	// Largest blur as a percentage of the screen width.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Motion Blur", meta = (ClampMin = "0.0", ClampMax = "100.0"))
	float MotionBlurMax = 5.0f;

	// Objects smaller than this percentage of the screen are not blurred.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Motion Blur", meta = (ClampMin = "0.0", ClampMax = "100.0"))
	float MotionBlurPerObjectSize = 0.0f;

	// Chromatic aberration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float SceneFringeIntensity = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float VignetteIntensity = 0.4f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Lens")
	float BloomIntensity = 0.675f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Exposure")
	float AutoExposureBias = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Film Grain", meta = (ClampMin = "0.0", ClampMax = "1.0"))
	float FilmGrainIntensity = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Film Grain", meta = (ClampMin = "0.0", ClampMax = "1.0"))
	float FilmGrainIntensityShadows = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Color Grading")
	FLinearColor SceneColorTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	// Per channel, W for all channels together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Color Grading")
	FLinearColor ColorSaturation = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Depth of Field")
	float DepthOfFieldFocalDistance = 0.0f;

	// Reflections on translucent surfaces at full quality. A switch: a layer blended in gives its
	// value once its weight reaches one half.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Reflections")
	uint8 bHighQualityTranslucencyReflections : 1 = 1;

	// Post-process materials with their weights.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rendering Features")
	FWeightedBlendables WeightedBlendables;

	// Sets every override flag, so the settings stand on their own as a base.
	void SetBaseValues();

	// Adds InBlendableObject with InWeight, or gives an entry that already holds it that weight.
	void AddBlendable(UObject* InBlendableObject, float InWeight);
	// Removes every entry holding InBlendableObject.
	void RemoveBlendable(UObject* InBlendableObject);

	// Layers Src over these settings at Weight (0..1): each value Src overrides moves that far
	// towards Src's and becomes overridden here; Src's blendables are added at their weight
	// times Weight.
	void BlendIn(const FPostProcessSettings& Src, float Weight);
};

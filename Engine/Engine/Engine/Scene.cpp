/*
 * Layers one set of post-process settings over another. BlendIn moves each value the source
 * overrides towards the source's by a weight, and the helper returns the source's flag so that the
 * destination's flags accumulate. Blendables go through AddBlendable, which reweights an object
 * already listed instead of adding it again. Each blend starts from the result so far, so the
 * order of layers matters.
 */
#include "Engine/Scene.h"

namespace ScenePrivate
{
// Src's value counts when it overrides: Dest moves towards it by Weight.
template<typename ValueType>
bool BlendOverridden(bool bSrcOverride, ValueType& Dest, const ValueType& Src, float Weight)
{
	if (bSrcOverride)
	{
		// With Dest 0.4, Src 1.0 and Weight 0.5 the result is 0.7.
		Dest = Dest + (Src - Dest) * Weight;
	}
	return bSrcOverride;
}
}

void FPostProcessSettings::SetBaseValues()
{
	// Only the flags change; the values stay as they are. A new overridable value needs its flag
	// here and a line in BlendIn.
	bOverride_MotionBlurAmount = 1;
	bOverride_MotionBlurMax = 1;
	bOverride_MotionBlurPerObjectSize = 1;
	bOverride_SceneFringeIntensity = 1;
	bOverride_VignetteIntensity = 1;
	bOverride_AutoExposureBias = 1;
	bOverride_FilmGrainIntensity = 1;
	bOverride_FilmGrainIntensityShadows = 1;
	bOverride_BloomIntensity = 1;
	bOverride_SceneColorTint = 1;
	bOverride_ColorSaturation = 1;
	bOverride_DepthOfFieldFocalDistance = 1;
	bOverride_HighQualityTranslucencyReflections = 1;
}

void FPostProcessSettings::AddBlendable(UObject* InBlendableObject, float InWeight)
{
	if (!InBlendableObject)
	{
		return;
	}
	for (FWeightedBlendable& Blendable : WeightedBlendables.Array)
	{
		if (Blendable.Object == InBlendableObject)
		{
			Blendable.Weight = InWeight;
			return;
		}
	}
	WeightedBlendables.Array.Add(FWeightedBlendable(InWeight, InBlendableObject));
}

void FPostProcessSettings::RemoveBlendable(UObject* InBlendableObject)
{
	WeightedBlendables.Array.RemoveAll([InBlendableObject](const FWeightedBlendable& Blendable) { return Blendable.Object == InBlendableObject; });
}

void FPostProcessSettings::BlendIn(const FPostProcessSettings& Src, float Weight)
{
	using ScenePrivate::BlendOverridden;
	Weight = FMath::Clamp(Weight, 0.0f, 1.0f);
	// Stopping here keeps the override flags untouched as well; the lines below would set them
	// even at weight 0.
	if (Weight <= 0.0f)
	{
		return;
	}
	bOverride_MotionBlurAmount |= BlendOverridden(Src.bOverride_MotionBlurAmount, MotionBlurAmount, Src.MotionBlurAmount, Weight);
	bOverride_MotionBlurMax |= BlendOverridden(Src.bOverride_MotionBlurMax, MotionBlurMax, Src.MotionBlurMax, Weight);
	bOverride_MotionBlurPerObjectSize |= BlendOverridden(Src.bOverride_MotionBlurPerObjectSize, MotionBlurPerObjectSize, Src.MotionBlurPerObjectSize, Weight);
	bOverride_SceneFringeIntensity |= BlendOverridden(Src.bOverride_SceneFringeIntensity, SceneFringeIntensity, Src.SceneFringeIntensity, Weight);
	bOverride_VignetteIntensity |= BlendOverridden(Src.bOverride_VignetteIntensity, VignetteIntensity, Src.VignetteIntensity, Weight);
	bOverride_AutoExposureBias |= BlendOverridden(Src.bOverride_AutoExposureBias, AutoExposureBias, Src.AutoExposureBias, Weight);
	bOverride_FilmGrainIntensity |= BlendOverridden(Src.bOverride_FilmGrainIntensity, FilmGrainIntensity, Src.FilmGrainIntensity, Weight);
	bOverride_FilmGrainIntensityShadows |= BlendOverridden(Src.bOverride_FilmGrainIntensityShadows, FilmGrainIntensityShadows, Src.FilmGrainIntensityShadows, Weight);
	bOverride_BloomIntensity |= BlendOverridden(Src.bOverride_BloomIntensity, BloomIntensity, Src.BloomIntensity, Weight);
	bOverride_SceneColorTint |= BlendOverridden(Src.bOverride_SceneColorTint, SceneColorTint, Src.SceneColorTint, Weight);
	bOverride_ColorSaturation |= BlendOverridden(Src.bOverride_ColorSaturation, ColorSaturation, Src.ColorSaturation, Weight);
	bOverride_DepthOfFieldFocalDistance |= BlendOverridden(Src.bOverride_DepthOfFieldFocalDistance, DepthOfFieldFocalDistance, Src.DepthOfFieldFocalDistance, Weight);
	if (Src.bOverride_HighQualityTranslucencyReflections)
	{
		bOverride_HighQualityTranslucencyReflections = 1;
		// A switch cannot be mixed. At weight 0.3 the old value stays, yet it now counts as
		// overridden; at 0.5 the source's value is taken.
		if (Weight >= 0.5f)
		{
			bHighQualityTranslucencyReflections = Src.bHighQualityTranslucencyReflections;
		}
	}

	for (const FWeightedBlendable& Blendable : Src.WeightedBlendables.Array)
	{
		// A default entry has weight -1 and no object, so it is skipped.
		if (Blendable.Object && Blendable.Weight > 0.0f)
		{
			// Weight 0.5 layered at 0.5 is stored as 0.25, and it replaces a weight the object
			// already had here.
			AddBlendable(Blendable.Object, Blendable.Weight * Weight);
		}
	}
}

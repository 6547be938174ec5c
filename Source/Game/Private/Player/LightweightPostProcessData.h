/*
 * Carries the settings, priority, blend values and flags that ULightweightPostProcess::Apply takes
 * over field by field, which it does only while the object is inactive.
 */
#pragma once

// FLightweightPostProcessData: what a lightweight post-process object is made from.

#include "CoreMinimal.h"
#include "Engine/Scene.h"

#include "LightweightPostProcessData.generated.h"

USTRUCT(BlueprintType)
struct FLightweightPostProcessData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	FPostProcessSettings Settings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	float Priority = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	float BlendRadius = 0.0f;

	// Zero by default, and both flags below are off, so data left at its defaults hands over no
	// blend weight.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	float BlendWeight = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	bool bIsEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PostProcess")
	bool bIsUnbound = false;
};

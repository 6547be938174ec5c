#pragma once

// FAlphaBlend: a weight that moves linearly from where it is to a desired value over a blend
// time. Montages blend in and out with it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "AlphaBlend.generated.h"

USTRUCT(BlueprintType)
struct FAlphaBlend
{
	GENERATED_BODY()

	FAlphaBlend() = default;
	explicit FAlphaBlend(float NewBlendTime);

	float GetBlendTime() const { return BlendTime; }
	// Takes effect from the current value at the next SetDesiredValue.
	void SetBlendTime(float InBlendTime);

	// Starts a blend from the current value to InDesired over the blend time (at once when it is 0).
	void SetDesiredValue(float InDesired);
	// Jumps straight to Value with nothing left to blend.
	void SetValueAndDesired(float Value);
	// Moves the value towards the desired one; returns the time not used by the blend.
	float Update(float InDeltaTime);

	float GetBlendedValue() const { return BlendedValue; }
	float GetDesiredValue() const { return DesiredValue; }
	bool IsComplete() const { return BlendedValue == DesiredValue; }

	UPROPERTY(EditAnywhere, Category = "Blend")
	float BlendTime = 0.25f;

private:
	float BeginValue = 0.f;
	float DesiredValue = 0.f;
	float BlendedValue = 0.f;
	float Elapsed = 0.f;
	// Blend time captured when the blend started, so a later SetBlendTime does not jerk it.
	float ActiveBlendTime = 0.f;
};

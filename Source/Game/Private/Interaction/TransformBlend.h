#pragma once

// FTransformBlend: a timed blend between two transforms, shaped by an optional curve over the
// blend's 0..1 progress. Inactive until Init; inactive again once its duration has run.

#include "CoreMinimal.h"
#include "Curves/CurveFloat.h"
#include "Math/Transform.h"

#include "TransformBlend.generated.h"

USTRUCT(BlueprintType)
struct FTransformBlend
{
	GENERATED_BODY()

	// Starts a blend from Start towards Target (offset by RelativeOffset in the target's frame).
	void Init(const FTransform& Start, const FTransform& Target, const FTransform& RelativeOffset, float InDuration, UCurveFloat* InCurve)
	{
		StartTransform = Start;
		TargetTransform = Target;
		Offset = RelativeOffset;
		Duration = InDuration;
		Curve = InCurve;
		Elapsed = 0.f;
		bActive = true;
	}

	// Advances the blend (clamped to its duration) and yields the blended transform.
	FTransform Tick(float DeltaTime)
	{
		Elapsed = FMath::Min(Elapsed + FMath::Max(DeltaTime, 0.f), Duration);
		if (Elapsed >= Duration)
		{
			bActive = false;
		}
		return GetBlendedTransform();
	}

	FTransform GetBlendedTransform() const
	{
		float Alpha = Duration > 0.f ? Elapsed / Duration : 1.f;
		if (Curve)
		{
			Alpha = Curve->GetFloatValue(Alpha);
		}
		FTransform Result;
		Result.Blend(StartTransform, Offset * TargetTransform, Alpha);
		return Result;
	}

	void SetTarget(const FTransform& Target) { TargetTransform = Target; }
	bool IsActive() const { return bActive; }
	float GetElapsed() const { return Elapsed; }

private:
	FTransform StartTransform = FTransform::Identity;
	FTransform TargetTransform = FTransform::Identity;
	FTransform Offset = FTransform::Identity;
	float Duration = 0.f;
	float Elapsed = 0.f;
	bool bActive = false;

	UPROPERTY()
	TObjectPtr<UCurveFloat> Curve;
};

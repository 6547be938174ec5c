#pragma once

// UAnimSequenceBase: a timeline with a length, notifies and float curves; sequences and montages
// build on it.

#include "CoreMinimal.h"
#include "Animation/AnimCurveTypes.h"
#include "Animation/AnimTypes.h"
#include "Animation/AnimationAsset.h"

#include "AnimSequenceBase.generated.h"

UCLASS(Abstract, BlueprintType)
class UAnimSequenceBase : public UAnimationAsset
{
	GENERATED_BODY()

public:
	float GetPlayLength() const override { return SequenceLength; }
	// Length scaled by RateScale: how long one play at rate 1 takes.
	float GetRateScaledLength() const;

	// Keeps Notifies in trigger-time order (content and code call it after editing them).
	void SortNotifies();
	// Notifies reached moving from PreviousTime to CurrentTime (backwards when CurrentTime is
	// smaller): plain notifies in (Previous, Current] (inclusive of Previous when bIncludeStart),
	// notify states whose window overlaps the range. In the order reached.
	void GetAnimNotifies(float PreviousTime, float CurrentTime, bool bIncludeStart, TArray<const FAnimNotifyEvent*>& OutNotifies) const;

	// Every curve at the time, times Weight, added into OutCurves.
	virtual void EvaluateCurveData(TMap<FName, float>& OutCurves, float CurrentTime, float Weight = 1.f) const;
	// The bone's local rotation at the time; false when this animation does not move it.
	virtual bool GetBoneRotation(FName BoneName, float Time, FQuat& OutRotation) const;

	// ---- Root motion ----

	// Whether the animation moves its root (a base timeline does not).
	virtual bool HasRootMotion() const { return false; }
	// The root's movement from StartTime over DeltaTime (negative plays backwards), in the root's
	// frame at StartTime. With bAllowLooping the play wraps at the ends; without, it stops there.
	virtual FTransform ExtractRootMotion(float StartTime, float DeltaTime, bool bAllowLooping) const;
	// The root's movement from StartTime to EndTime without wrapping, in its frame at StartTime.
	virtual FTransform ExtractRootMotionFromRange(float StartTime, float EndTime) const;

	UPROPERTY(EditAnywhere, Category = "Animation")
	float SequenceLength = 0.f;

	// Multiplies every play rate of this animation.
	UPROPERTY(EditAnywhere, Category = "Animation")
	float RateScale = 1.f;

	UPROPERTY(EditAnywhere, Category = "Animation")
	TArray<FAnimNotifyEvent> Notifies;

	UPROPERTY(EditAnywhere, Category = "Animation")
	FRawCurveTracks RawCurveData;
};

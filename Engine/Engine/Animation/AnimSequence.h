#pragma once

// UAnimSequence: keyed bone rotations over time (sampled with shortest-path interpolation between
// keys, held before the first and after the last) plus the base's notifies and curves.

#include "CoreMinimal.h"
#include "Animation/AnimSequenceBase.h"

#include "AnimSequence.generated.h"

USTRUCT(BlueprintType)
struct FAnimRotationKey
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Key")
	float Time = 0.f;

	UPROPERTY(EditAnywhere, Category = "Key")
	FRotator Rotation = FRotator::ZeroRotator;
};

// The keys of one bone, in time order.
USTRUCT(BlueprintType)
struct FAnimBoneTrack
{
	GENERATED_BODY()

	FQuat Evaluate(float Time) const;

	UPROPERTY(EditAnywhere, Category = "Track")
	FName BoneName;

	UPROPERTY(EditAnywhere, Category = "Track")
	TArray<FAnimRotationKey> Keys;
};

UCLASS(BlueprintType)
class UAnimSequence : public UAnimSequenceBase
{
	GENERATED_BODY()

public:
	bool GetBoneRotation(FName BoneName, float Time, FQuat& OutRotation) const override;
	// The bone's local transform at the time: its rotation from the track over RefLocalTransform.
	void GetBoneTransform(FTransform& InOutLocalTransform, FName BoneName, float Time) const;
	const FAnimBoneTrack* FindTrack(FName BoneName) const;
	// Sorts each track's keys by time.
	void SortKeys();

	int32 GetNumberOfSampledKeys() const;
	float GetSamplingFrameRate() const { return FrameRate; }

	// Frames per second the animation was sampled at.
	UPROPERTY(EditAnywhere, Category = "Animation")
	float FrameRate = 30.f;

	UPROPERTY(EditAnywhere, Category = "Animation")
	TArray<FAnimBoneTrack> BoneTracks;
};

#pragma once

// UAnimSequence: keyed bone rotations over time (sampled with shortest-path interpolation between
// keys, held before the first and after the last) plus the base's notifies and curves, and
// optionally a root-motion track: where the root stands and which way it faces over time.

#include "CoreMinimal.h"
#include "Animation/AnimSequenceBase.h"

#include "AnimSequence.generated.h"

class FBoneContainer;
class FCSPose;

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

// Where the root stands (mesh space) and its yaw in degrees at a time. Keys are interpolated
// linearly, yaw included, so a key of 180 after one of 0 is a half turn to the right and -180 one
// to the left.
USTRUCT(BlueprintType)
struct FAnimRootMotionKey
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Key")
	float Time = 0.f;

	UPROPERTY(EditAnywhere, Category = "Key")
	FVector Translation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "Key")
	float Yaw = 0.f;
};

UCLASS(BlueprintType)
class UAnimSequence : public UAnimSequenceBase
{
	GENERATED_BODY()

public:
	bool GetBoneRotation(FName BoneName, float Time, FQuat& OutRotation) const override;
	// The bone's local transform at the time: its rotation from the track over RefLocalTransform.
	void GetBoneTransform(FTransform& InOutLocalTransform, FName BoneName, float Time) const;
	// The whole pose at the time for the container's bones (those without a track keep their
	// reference pose), readable in component space. The pose refers to the container, which must
	// outlive it.
	void GetBonePose(FCSPose& OutPose, const FBoneContainer& RequiredBones, float Time) const;
	const FAnimBoneTrack* FindTrack(FName BoneName) const;
	// Sorts each track's keys by time.
	void SortKeys();

	// Root motion: present when the track has keys.
	bool HasRootMotion() const override { return RootMotionKeys.Num() > 0; }
	FTransform ExtractRootMotionFromRange(float StartTime, float EndTime) const override;
	// The root's transform at the time (held before the first key and after the last).
	FTransform GetRootTransform(float Time) const;

	int32 GetNumberOfSampledKeys() const;
	float GetSamplingFrameRate() const { return FrameRate; }

	// Frames per second the animation was sampled at.
	UPROPERTY(EditAnywhere, Category = "Animation")
	float FrameRate = 30.f;

	UPROPERTY(EditAnywhere, Category = "Animation")
	TArray<FAnimBoneTrack> BoneTracks;

	// In time order (SortKeys keeps them so).
	UPROPERTY(EditAnywhere, Category = "RootMotion")
	TArray<FAnimRootMotionKey> RootMotionKeys;
};

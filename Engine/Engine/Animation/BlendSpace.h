#pragma once

// UBlendSpace: animations placed at points of a two-axis parameter space (direction and speed,
// say). Here it is data that anim instances hold and hand around; nothing samples it.

#include "CoreMinimal.h"
#include "Animation/AnimationAsset.h"

#include "BlendSpace.generated.h"

class UAnimSequence;

// One axis of the space.
USTRUCT(BlueprintType)
struct FBlendParameter
{
	GENERATED_BODY()

	float GetRange() const { return Max - Min; }
	// Width of one grid cell.
	float GetGridSize() const { return GridNum > 0 ? GetRange() / float(GridNum) : GetRange(); }

	UPROPERTY(EditAnywhere, Category = "BlendParameter")
	FString DisplayName = TEXT("None");

	UPROPERTY(EditAnywhere, Category = "BlendParameter")
	float Min = 0.f;

	UPROPERTY(EditAnywhere, Category = "BlendParameter")
	float Max = 100.f;

	// Grid cells along the axis.
	UPROPERTY(EditAnywhere, Category = "BlendParameter")
	int32 GridNum = 4;

	UPROPERTY(EditAnywhere, Category = "BlendParameter")
	bool bSnapToGrid = false;

	// The axis wraps (a direction from -180 to 180).
	UPROPERTY(EditAnywhere, Category = "BlendParameter")
	bool bWrapInput = false;
};

// An animation at a point of the space (X: the first axis, Y: the second).
USTRUCT(BlueprintType)
struct FBlendSample
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "BlendSample")
	UAnimSequence* Animation = nullptr;

	UPROPERTY(EditAnywhere, Category = "BlendSample")
	FVector SampleValue = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, Category = "BlendSample")
	float RateScale = 1.f;
};

UCLASS(BlueprintType)
class UBlendSpace : public UAnimationAsset
{
	GENERATED_BODY()

public:
	// Axes this kind of space has.
	virtual int32 GetNumAxes() const { return 2; }
	// The axis, or a default one for an index the space does not have.
	const FBlendParameter& GetBlendParameter(int32 Index) const;
	const TArray<FBlendSample>& GetBlendSamples() const { return SampleData; }
	int32 GetNumberOfBlendSamples() const { return SampleData.Num(); }
	// The sample at that index, or null.
	const FBlendSample* GetBlendSample(int32 Index) const { return SampleData.IsValidIndex(Index) ? &SampleData[Index] : nullptr; }
	// The longest sample animation.
	float GetPlayLength() const override;

	UPROPERTY(EditAnywhere, Category = "BlendSpace")
	TArray<FBlendParameter> BlendParameters;

	UPROPERTY(EditAnywhere, Category = "BlendSpace")
	TArray<FBlendSample> SampleData;
};

#pragma once

// UAnimationAsset: anything that can be played on a skeleton.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "AnimationAsset.generated.h"

class USkeleton;

UCLASS(Abstract)
class UAnimationAsset : public UObject
{
	GENERATED_BODY()

public:
	// Seconds at rate 1.
	UFUNCTION(BlueprintCallable, Category = "Animation")
	virtual float GetPlayLength() const { return 0.f; }

	USkeleton* GetSkeleton() const { return Skeleton; }
	void SetSkeleton(USkeleton* NewSkeleton) { Skeleton = NewSkeleton; }

protected:
	UPROPERTY(EditAnywhere, Category = "Animation")
	USkeleton* Skeleton = nullptr;
};

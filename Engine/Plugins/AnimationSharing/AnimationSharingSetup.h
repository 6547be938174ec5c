#pragma once

// UAnimationSharingSetup: the asset a world's sharing manager is made from, one entry per skeleton.

#include "CoreMinimal.h"
#include "AnimationSharingTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "AnimationSharingSetup.generated.h"

UCLASS(BlueprintType)
class UAnimationSharingSetup : public UObject
{
	GENERATED_BODY()

public:
	// The entry of the skeleton; null when the setup has none.
	const FPerSkeletonAnimationSharingSetup* FindSkeletonSetup(const USkeleton* Skeleton) const;

	UPROPERTY(EditAnywhere, Category = "Animation")
	TArray<FPerSkeletonAnimationSharingSetup> SkeletonSettings;
};

#pragma once

// UBoneHierarchyUtils: the reference-pose transform of a bone in component space, optionally kept
// per mesh asset so that a chain walked once is not walked again. The kept transforms live for the
// whole process and are filled and read on the game thread only.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "BoneHierarchyUtils.generated.h"

class USkeletalMeshComponent;

UCLASS()
class UBoneHierarchyUtils : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Identity without a component or for a bone its asset lacks (virtual bones count as bones).
	// With bOptimizeWithDataCache a transform worked out before for the asset is returned as it was.
	UFUNCTION(BlueprintCallable, Category = "Bones")
	static FTransform GetRefSkeletonBoneTransform(USkeletalMeshComponent* SkeletalMeshComponent, FName BoneName, bool bOptimizeWithDataCache);
};

#pragma once

// FDynamicSequenceConfig: what a dynamic level sequence is played with: the actors bound to its
// binding tags at run time and the camera bindings it cuts between.

#include "CoreMinimal.h"

#include "DynamicSequenceConfig.generated.h"

class AActor;

USTRUCT(BlueprintType)
struct FDynamicBinding
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	FName BindingTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	TObjectPtr<AActor> ActorRef = nullptr;
};

USTRUCT(BlueprintType)
struct FDynamicSequenceConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	TArray<FDynamicBinding> DynamicBindings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	TArray<FName> CameraBindingTags;
};

#pragma once

// UDetectiveModeTargetComponent: makes its owner something detective mode outlines. An outline is
// a primitive of the owner drawn into custom depth with the target's stencil value; the component
// remembers what it outlined so that it can take every outline away again.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DetectiveModeTargetComponent.generated.h"

class UPrimitiveComponent;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UDetectiveModeTargetComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDetectiveModeTargetComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Outlines one primitive (once).
	UFUNCTION(BlueprintCallable, Category = "Detective Mode")
	void AddOutline(UPrimitiveComponent* Component);

	UFUNCTION(BlueprintCallable, Category = "Detective Mode")
	void RemoveAllOutlines();

	UFUNCTION(BlueprintPure, Category = "Detective Mode")
	bool IsOutlined() const { return bIsOutlined; }

	// The custom-depth stencil the outline post process draws with.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Detective Mode")
	int32 OutlineStencilValue = 1;

private:
	bool bIsOutlined = false;
	TArray<TWeakObjectPtr<UPrimitiveComponent>> OutlinedComponents;
};

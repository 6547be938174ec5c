#pragma once

// UMaterialOverrideComponent: keeps a list of its owner's primitives and switches their
// custom-depth rendering (outlines) for several callers at once: the first enable switches it on,
// the last disable off.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MaterialOverrideComponent.generated.h"

class UMeshComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UMaterialOverrideComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMaterialOverrideComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Registers a primitive for overrides (once).
	UFUNCTION(BlueprintCallable, Category = "MaterialOverride")
	void AddNewPrimitiveComponent(UMeshComponent* MeshComponent);

	// Counts one enable or disable request; false for a refused request (an excluded caller class,
	// or a disable with nothing enabled).
	UFUNCTION(BlueprintCallable, Category = "MaterialOverride")
	bool OverrideRenderCustomDepth(bool bEnable, TSubclassOf<UActorComponent> CallerComponentClass);

	UFUNCTION(BlueprintPure, Category = "MaterialOverride")
	int32 GetCustomDepthRequestCount() const { return CustomDepthRequests; }

	// Requests from callers of these classes (and their subclasses) are ignored.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverride")
	TArray<TSubclassOf<UActorComponent>> ExcludedCallerComponentClasses;

private:
	void ApplyRenderCustomDepth(bool bEnable);

	TArray<TWeakObjectPtr<UMeshComponent>> PrimitiveComponents;
	int32 CustomDepthRequests = 0;
};

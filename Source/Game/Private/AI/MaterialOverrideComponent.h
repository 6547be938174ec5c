#pragma once

// UMaterialOverrideComponent: the owner's outline switch. It keeps the primitives registered with
// it and counts the requests for their custom-depth pass, so several systems (targeting, the
// detective mode, effects) can ask for an outline at once and it goes off only after the last
// one lets go.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MaterialOverrideComponent.generated.h"

class UPrimitiveComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UMaterialOverrideComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMaterialOverrideComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Requests from callers of these classes are ignored.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverride")
	TArray<TObjectPtr<UClass>> IgnoreObjectClasses;

	// Each primitive once.
	UFUNCTION(BlueprintCallable, Category = "MaterialOverride")
	void AddNewPrimitiveComponent(UPrimitiveComponent* MeshComponent);

	// False when inactive or the caller's class is ignored; otherwise the request is counted: the
	// first enable (or one after new primitives came) switches custom depth on for all, and the
	// count returning to 0 switches it off.
	UFUNCTION(BlueprintCallable, Category = "MaterialOverride")
	bool OverrideRenderCustomDepth(bool bEnable, UClass* CallerComponentClass);

	int32 GetCustomDepthRequestCount() const { return CustomDepthRequestCount; }

private:
	void SetCustomDepthOnPrimitives(bool bEnable);

	int32 CustomDepthRequestCount = 0;
	TArray<TWeakObjectPtr<UPrimitiveComponent>, TInlineAllocator<24>> Primitives;
	bool bPrimitivesChanged = false;
};

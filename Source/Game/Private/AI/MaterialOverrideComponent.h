#pragma once

// UMaterialOverrideComponent: the owner's outline switch. It keeps the primitives registered with
// it and counts the requests for their custom-depth pass, so several systems (targeting, the
// detective mode, effects) can ask for an outline at once and it goes off only after the last
// one lets go. It also sets their custom-depth stencil value (outline colours), absolutely or a step
// at a time, and switches everything off when the owner dies or the component is deactivated.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MaterialOverrideComponent.generated.h"

class APawn;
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

	// Only while active: every primitive's stencil value becomes Value.
	UFUNCTION(BlueprintCallable, Category = "MaterialOverride")
	void OverrideCustomDepthStencilValue(int32 Value);

	// Only while active: every primitive's stencil value one step up (or down, not below 0).
	UFUNCTION(BlueprintCallable, Category = "MaterialOverride")
	void EnableCustomDepthStencilValue(bool bEnable);

	UFUNCTION()
	void OnOwnerDeath(APawn* Pawn);

	void InitializeComponent() override;
	// Custom depth off and stencil 0 on every primitive.
	void Deactivate() override;

	int32 GetCustomDepthRequestCount() const { return CustomDepthRequestCount; }
	// The registered primitives still alive, in order.
	TArray<UPrimitiveComponent*> GetPrimitives() const;
	// A static mesh whose mesh has sections keeps no non-zero stencil value of its own.
	static bool IsStencilExempt(const UPrimitiveComponent* Primitive);
	// What a stencil write of Value leaves on Primitive.
	static int32 StencilValueFor(const UPrimitiveComponent* Primitive, int32 Value);

private:
	void SetCustomDepthOnPrimitives(bool bEnable);

	int32 CustomDepthRequestCount = 0;
	TArray<TWeakObjectPtr<UPrimitiveComponent>, TInlineAllocator<24>> Primitives;
	bool bPrimitivesChanged = false;
};

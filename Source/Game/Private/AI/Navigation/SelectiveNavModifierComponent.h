#pragma once

// USelectiveNavModifierComponent: a navigation modifier whose volumes come from a chosen list of
// primitive components (one box per collision element of each) instead of every colliding
// component of its owner; the failsafe box round the owner when none of them gives one. Doors and
// walls that change their area after a breach call RefreshBoundsAndApply.

#include "CoreMinimal.h"
#include "NavModifierComponent.h"

#include "SelectiveNavModifierComponent.generated.h"

class UPrimitiveComponent;

UCLASS(Blueprintable, ClassGroup = "Navigation", meta = (BlueprintSpawnableComponent))
class USelectiveNavModifierComponent : public UNavModifierComponent
{
	GENERATED_BODY()

public:
	// Recomputes the volumes and, while registered, has the navigation under them rebuilt.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	void RefreshBoundsAndApply();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Instanced, Category = "Navigation")
	TArray<TObjectPtr<UPrimitiveComponent>> PrimComponents;

	// The volumes last computed: boxes each in the frame of its rotation.
	int32 GetNumComponentBounds() const { return ComponentBounds.Num(); }
	FBox GetComponentBoundsBox(int32 Index) const { return ComponentBounds[Index].Box; }
	FQuat GetComponentBoundsQuat(int32 Index) const { return ComponentBounds[Index].Quat; }
	FBox GetCachedBounds() const { return Bounds; }

protected:
	void CalcAndCacheBounds() const override;
};

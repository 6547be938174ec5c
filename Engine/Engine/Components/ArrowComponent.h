/*
 * Declares the arrow's display settings; the size and length setters refresh the bounds, while the
 * colour setter only stores its value.
 */
#pragma once

// UArrowComponent: an arrow showing a direction (spawn points, facing); hidden in game.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "ArrowComponent.generated.h"

UCLASS(Blueprintable)
class UArrowComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UArrowComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetArrowColor(FLinearColor NewColor);
	// CalcBounds reads ArrowSize, so the bounds are rebuilt at once; a direct write to the field
	// does not do that.
	void SetArrowSize(float NewSize) { ArrowSize = NewSize; UpdateBounds(); }
	void SetArrowLength(float NewLength) { ArrowLength = NewLength; UpdateBounds(); }

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	FColor ArrowColor = FColor(255, 0, 0, 255);

	// Scales length and thickness together, whereas ArrowLength stretches the X axis alone.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	float ArrowSize = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	float ArrowLength = 80.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	float ScreenSize = 0.0025f;

	// This flag and bTreatAsASprite have no initialiser here; the constructor's list sets both to
	// false.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	uint8 bIsScreenSizeScaled : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ArrowComponent")
	uint8 bTreatAsASprite : 1;
};

/*
 * Declares the marker's texture rectangle and screen-size settings; only the latter, with the
 * world transform, influence the bounds.
 */
#pragma once

// UBillboardComponent: an editor marker sprite; hidden in game.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "BillboardComponent.generated.h"

UCLASS(Blueprintable)
class UBillboardComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UBillboardComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Stores the four values as floats without touching the bounds, which do not depend on them.
	void SetUV(int32 NewU, int32 NewUL, int32 NewV, int32 NewVL);

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	UPROPERTY(EditAnywhere, Category = "Sprite")
	uint8 bIsScreenSizeScaled : 1;

	// Multiplies the bounds only while bIsScreenSizeScaled is set; otherwise the factor is 1.
	UPROPERTY(EditAnywhere, Category = "Sprite")
	float ScreenSize = 0.0025f;

	UPROPERTY(EditAnywhere, Category = "Sprite")
	float U = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Sprite")
	float UL = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Sprite")
	float V = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Sprite")
	float VL = 0.0f;
};

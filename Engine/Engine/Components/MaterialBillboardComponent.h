/*
 * Holds a list of sprite descriptions in drawing-independent form. AddElement appends one entry,
 * SetElements replaces the list, and readers go straight to Elements.
 */
#pragma once

// UMaterialBillboardComponent: camera-facing material sprites. Nothing is drawn on this machine;
// the elements are kept so what would be drawn can be read.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "MaterialBillboardComponent.generated.h"

class UCurveFloat;
class UMaterialInterface;

USTRUCT(BlueprintType)
struct FMaterialSpriteElement
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sprite")
	TObjectPtr<UMaterialInterface> Material;

	// Being a property, the pointer is seen by the garbage collector, so the curve stays alive
	// while the element refers to it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sprite")
	TObjectPtr<UCurveFloat> DistanceToOpacityCurve;

	// Chooses the space in which BaseSizeX and BaseSizeY are measured, so changing it alone gives
	// the same numbers another meaning.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sprite")
	bool bSizeIsInScreenSpace = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sprite")
	float BaseSizeX = 32.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sprite")
	float BaseSizeY = 32.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sprite")
	TObjectPtr<UCurveFloat> DistanceToSizeCurve;
};

UCLASS(Blueprintable, ClassGroup = Rendering, meta = (BlueprintSpawnableComponent))
class UMaterialBillboardComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMaterialBillboardComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Sprite")
	TArray<FMaterialSpriteElement> Elements;

	// Repeated calls with the same arguments add repeated elements; nothing is merged.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|MaterialSprite")
	void AddElement(UMaterialInterface* Material, UCurveFloat* DistanceToOpacityCurve, bool bSizeIsInScreenSpace, float BaseSizeX, float BaseSizeY, UCurveFloat* DistanceToSizeCurve);

	// Copies the given array over the old one, so an empty array removes the sprites and later
	// changes to the caller's array have no effect here.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|MaterialSprite")
	void SetElements(const TArray<FMaterialSpriteElement>& NewElements) { Elements = NewElements; }

};

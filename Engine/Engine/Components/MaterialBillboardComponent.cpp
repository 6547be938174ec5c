/*
 * Builds the sprite list one element at a time, on a component that takes no part in collision.
 */
#include "Components/MaterialBillboardComponent.h"

UMaterialBillboardComponent::UMaterialBillboardComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void UMaterialBillboardComponent::AddElement(UMaterialInterface* Material, UCurveFloat* DistanceToOpacityCurve, bool bSizeIsInScreenSpace, float BaseSizeX, float BaseSizeY, UCurveFloat* DistanceToSizeCurve)
{
	// The reference points into the array, so it must be filled before anything else is added to
	// Elements.
	FMaterialSpriteElement& Element = Elements.AddDefaulted_GetRef();
	Element.Material = Material;
	Element.DistanceToOpacityCurve = DistanceToOpacityCurve;
	Element.bSizeIsInScreenSpace = bSizeIsInScreenSpace;
	Element.BaseSizeX = BaseSizeX;
	Element.BaseSizeY = BaseSizeY;
	Element.DistanceToSizeCurve = DistanceToSizeCurve;
}

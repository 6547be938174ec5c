/*
 * Keeps the render phase and the effect material, hands out a dynamic instance of that material on
 * demand, and lays its single child out over the whole box. The instance is cached and tied to the
 * material it was made from.
 */
#include "Components/RetainerBox.h"

#include "Layout/PanelLayout.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"

URetainerBox::URetainerBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void URetainerBox::SetRenderingPhase(int32 RenderPhase, int32 TotalPhases)
{
	// The count comes first because it bounds the phase: phase 5 of 3 becomes 2, and a total of 0
	// becomes 1 with phase 0.
	PhaseCount = FMath::Max(1, TotalPhases);
	Phase = FMath::Clamp(RenderPhase, 0, PhaseCount - 1);
}

UMaterialInstanceDynamic* URetainerBox::GetEffectMaterial()
{
	if (EffectMaterial == nullptr)
	{
		return nullptr;
	}
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(EffectMaterial.Get()))
	{
		return Dynamic;
	}
	// The parent test catches an EffectMaterial that was assigned directly, without
	// SetEffectMaterial; the cached instance would otherwise belong to the old material.
	if (EffectMaterialInstance == nullptr || EffectMaterialInstance->GetParent() != EffectMaterial)
	{
		EffectMaterialInstance = UMaterialInstanceDynamic::Create(EffectMaterial, this);
	}
	return EffectMaterialInstance;
}

void URetainerBox::SetEffectMaterial(UMaterialInterface* InEffectMaterial)
{
	EffectMaterial = InEffectMaterial;
	// The next GetEffectMaterial call makes a new instance, so parameters set on the old one do
	// not carry over.
	EffectMaterialInstance = nullptr;
}

FName URetainerBox::GetScreenWidgetType() const
{
	return FName(TEXT("SRetainerWidget"));
}

FVector2D URetainerBox::ComputeDesiredSize() const
{
	return FPanelLayout::SingleChildDesiredSize(GetContent(), FMargin());
}

void URetainerBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	FPanelLayout::ArrangeSingleChild(GetContent(), AllottedGeometry, FMargin(), HAlign_Fill, VAlign_Fill);
}

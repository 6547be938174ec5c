/*
 * Draws and lays out one child inside a brush. Padding and alignment live both on the border and
 * on its content slot: a new slot copies the border's values, the setters here write both, and
 * arranging reads the slot. Code that changes one copy must keep the other in step.
 */
#include "Components/Border.h"

#include "Engine/Texture2D.h"
#include "Layout/PanelLayout.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialInterface.h"

UBorder::UBorder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBorder::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	// The slot's field is written directly, because the slot's own setter would write back to this
	// border. Without content there is no slot, and the stored value waits for OnSlotAdded.
	if (UBorderSlot* BorderSlot = Cast<UBorderSlot>(GetContentSlot()))
	{
		BorderSlot->Padding = InPadding;
	}
}

void UBorder::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	if (UBorderSlot* BorderSlot = Cast<UBorderSlot>(GetContentSlot()))
	{
		BorderSlot->HorizontalAlignment = InHorizontalAlignment;
	}
}

void UBorder::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	if (UBorderSlot* BorderSlot = Cast<UBorderSlot>(GetContentSlot()))
	{
		BorderSlot->VerticalAlignment = InVerticalAlignment;
	}
}

void UBorder::SetBrushFromTexture(UTexture2D* Texture)
{
	Background.SetResourceObject(Texture);
}

void UBorder::SetBrushFromMaterial(UMaterialInterface* Material)
{
	Background.SetResourceObject(Material);
}

UMaterialInstanceDynamic* UBorder::GetDynamicMaterial()
{
	UObject* Resource = Background.GetResourceObject();
	// After the first call the resource is itself the dynamic instance, so later calls return the
	// same one and its parameters persist. Setting another material on the brush makes the next
	// call create a new instance.
	if (UMaterialInstanceDynamic* Dynamic = Cast<UMaterialInstanceDynamic>(Resource))
	{
		return Dynamic;
	}
	UMaterialInterface* Material = Cast<UMaterialInterface>(Resource);
	if (Material == nullptr)
	{
		return nullptr;
	}
	UMaterialInstanceDynamic* Dynamic = UMaterialInstanceDynamic::Create(Material, this);
	Background.SetResourceObject(Dynamic);
	return Dynamic;
}

UClass* UBorder::GetSlotClass() const
{
	return UBorderSlot::StaticClass();
}

void UBorder::OnSlotAdded(UPanelSlot* InSlot)
{
	// The new slot starts from the border's values.
	if (UBorderSlot* BorderSlot = Cast<UBorderSlot>(InSlot))
	{
		BorderSlot->Padding = Padding;
		BorderSlot->HorizontalAlignment = HorizontalAlignment;
		BorderSlot->VerticalAlignment = VerticalAlignment;
	}
}

FName UBorder::GetScreenWidgetType() const
{
	return FName(TEXT("SBorder"));
}

FVector2D UBorder::ComputeDesiredSize() const
{
	const UBorderSlot* BorderSlot = Cast<UBorderSlot>(GetContentSlot());
	// The border's own padding stands in while there is no slot. With padding (4, 2), content of
	// 100 x 20 asks for 108 x 24, and a DesiredSizeScale of (2, 1) turns that into 216 x 24.
	const FVector2D Desired = FPanelLayout::SingleChildDesiredSize(GetContent(), BorderSlot != nullptr ? BorderSlot->Padding : Padding);
	return Desired * DesiredSizeScale;
}

void UBorder::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	// The slot holds the values in effect (it may have been edited directly).
	if (const UBorderSlot* BorderSlot = Cast<UBorderSlot>(GetContentSlot()))
	{
		// DesiredSizeScale plays no part here: it changes the size asked for, not how the content
		// is placed in the size received.
		FPanelLayout::ArrangeSingleChild(BorderSlot->Content, AllottedGeometry, BorderSlot->Padding, BorderSlot->HorizontalAlignment,
			BorderSlot->VerticalAlignment);
	}
}

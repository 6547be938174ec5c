/*
 * Measures and places the single child of a panel, using whatever padding and alignment its slot
 * class happens to declare. ComputeDesiredSize and ArrangeChildren both read the slot through
 * ReadPlacement, so the padding asked for is the padding later applied. Content that takes no
 * space is skipped in both passes, and its padding goes with it.
 */
#include "Components/ContentWidget.h"

#include "Layout/ArrangeUtils.h"
#include "Layout/Margin.h"
#include "UObject/UnrealType.h"

namespace ContentWidgetPrivate
{
// What the content's slot says about placing it, read by property name so that every slot class
// with "Padding", "HorizontalAlignment" and "VerticalAlignment" is placed alike.
struct FSlotPlacement
{
	// These defaults stand for each property the slot class lacks: no padding, and fill on both
	// axes.
	FMargin Padding;
	EHorizontalAlignment HAlign = HAlign_Fill;
	EVerticalAlignment VAlign = VAlign_Fill;
};

// Reads an enum property stored in either form: an enum class property, or a plain integer such as
// the byte behind TEnumAsByte. On false, OutValue is left untouched.
bool ReadEnumValue(const UObject* Object, const TCHAR* Name, int64& OutValue)
{
	const FProperty* Property = FindFProperty<FProperty>(Object->GetClass(), FName(Name));
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		OutValue = EnumProperty->GetUnderlyingProperty()->GetSignedIntPropertyValue(EnumProperty->ContainerPtrToValuePtr<void>(Object));
		return true;
	}
	if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
	{
		if (Numeric->IsInteger())
		{
			OutValue = Numeric->GetSignedIntPropertyValue(Numeric->ContainerPtrToValuePtr<void>(Object));
			return true;
		}
	}
	return false;
}

FSlotPlacement ReadPlacement(const UPanelSlot* PanelSlot)
{
	FSlotPlacement Placement;
	if (!PanelSlot)
	{
		return Placement;
	}
	const FStructProperty* PaddingProperty = FindFProperty<FStructProperty>(PanelSlot->GetClass(), FName(TEXT("Padding")));
	// The struct type is compared before the raw memory is read as FMargin; a "Padding" of another
	// type is ignored.
	if (PaddingProperty && PaddingProperty->Struct == FMargin::StaticStruct())
	{
		Placement.Padding = *PaddingProperty->ContainerPtrToValuePtr<FMargin>(PanelSlot);
	}
	int64 Value = 0;
	// A stored number outside the enum's range keeps Fill, so AlignChild gets only known
	// alignments.
	if (ReadEnumValue(PanelSlot, TEXT("HorizontalAlignment"), Value) && Value >= HAlign_Fill && Value <= HAlign_Right)
	{
		Placement.HAlign = EHorizontalAlignment(Value);
	}
	if (ReadEnumValue(PanelSlot, TEXT("VerticalAlignment"), Value) && Value >= VAlign_Fill && Value <= VAlign_Bottom)
	{
		Placement.VAlign = EVerticalAlignment(Value);
	}
	return Placement;
}
}

UContentWidget::UContentWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bCanHaveMultipleChildren = false;
}

UPanelSlot* UContentWidget::GetContentSlot() const
{
	// Null while the panel is empty, which ReadPlacement accepts.
	return Slots.Num() > 0 ? Slots[0].Get() : nullptr;
}

UWidget* UContentWidget::GetContent() const
{
	return GetChildAt(0);
}

UPanelSlot* UContentWidget::SetContent(UWidget* Content)
{
	// Setting the same widget again keeps its slot, and with it the padding and alignment already
	// set there.
	if (Content && Content == GetContent())
	{
		return GetContentSlot();
	}
	// The old child must go first, since the panel is marked as holding only one. Null content
	// stops after this step and returns no slot.
	ClearChildren();
	return Content ? AddChild(Content) : nullptr;
}

FVector2D UContentWidget::ComputeDesiredSize() const
{
	const UWidget* Content = GetContent();
	if (!Content || !UMGVisibility::TakesSpace(Content->GetVisibility()))
	{
		return FVector2D::ZeroVector;
	}
	return Content->GetDesiredSize() + ContentWidgetPrivate::ReadPlacement(GetContentSlot()).Padding.GetDesiredSize();
}

void UContentWidget::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	UWidget* Content = GetContent();
	if (!Content || !UMGVisibility::TakesSpace(Content->GetVisibility()))
	{
		return;
	}
	const ContentWidgetPrivate::FSlotPlacement Placement = ContentWidgetPrivate::ReadPlacement(GetContentSlot());
	FVector2D Offset;
	FVector2D Size;
	FArrangeUtils::AlignChild(AllottedGeometry.GetLocalSize(), Content->GetDesiredSize(), Placement.Padding, Placement.HAlign, Placement.VAlign, Offset, Size);
	Content->ArrangeWidget(AllottedGeometry.MakeChild(Offset, Size));
}

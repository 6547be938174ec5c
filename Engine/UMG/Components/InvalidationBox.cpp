/*
 * Measures and arranges its single child with an empty margin and fill alignment, so the child
 * gets the whole geometry and the box adds no size of its own.
 */
#include "Components/InvalidationBox.h"

#include "Layout/PanelLayout.h"

UInvalidationBox::UInvalidationBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FName UInvalidationBox::GetScreenWidgetType() const
{
	return FName(TEXT("SInvalidationPanel"));
}

FVector2D UInvalidationBox::ComputeDesiredSize() const
{
	return FPanelLayout::SingleChildDesiredSize(GetContent(), FMargin());
}

void UInvalidationBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	FPanelLayout::ArrangeSingleChild(GetContent(), AllottedGeometry, FMargin(), HAlign_Fill, VAlign_Fill);
}

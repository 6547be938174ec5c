/*
 * Clamps cell positions and spans as they are set, so values given through these setters already
 * satisfy the grid's index rules.
 */
#include "Components/GridSlot.h"

UGridSlot::UGridSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGridSlot::SetRow(int32 InRow)
{
	Row = FMath::Max(0, InRow);
}

void UGridSlot::SetRowSpan(int32 InRowSpan)
{
	RowSpan = FMath::Max(1, InRowSpan);
}

void UGridSlot::SetColumn(int32 InColumn)
{
	Column = FMath::Max(0, InColumn);
}

void UGridSlot::SetColumnSpan(int32 InColumnSpan)
{
	ColumnSpan = FMath::Max(1, InColumnSpan);
}

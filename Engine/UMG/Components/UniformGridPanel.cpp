/*
 * Lays children out in equal cells in two passes that share CountCells. ComputeDesiredSize asks
 * for the largest child's cell times the counts; ArrangeChildren then divides the space actually
 * given by the same counts, so real cells may be larger or smaller than desired. Both must apply
 * the same TakesPart test, or the counts and the placed children would disagree.
 */
#include "Components/UniformGridPanel.h"

#include "Layout/ArrangeUtils.h"
#include "Layout/PanelLayout.h"

UUniformGridPanel::UUniformGridPanel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UUniformGridSlot* UUniformGridPanel::AddChildToUniformGrid(UWidget* Content, int32 InRow, int32 InColumn)
{
	UUniformGridSlot* GridSlot = Cast<UUniformGridSlot>(AddChild(Content));
	// A null result from AddChild, or a slot of another type, is passed on as null and no cell is
	// set.
	if (GridSlot != nullptr)
	{
		GridSlot->SetRow(InRow);
		GridSlot->SetColumn(InColumn);
	}
	return GridSlot;
}

// Must stay the type that AddChildToUniformGrid casts to.
UClass* UUniformGridPanel::GetSlotClass() const
{
	return UUniformGridSlot::StaticClass();
}

FName UUniformGridPanel::GetScreenWidgetType() const
{
	return FName(TEXT("SUniformGridPanel"));
}

void UUniformGridPanel::CountCells(int32& OutRows, int32& OutColumns) const
{
	OutRows = 0;
	OutColumns = 0;
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		const UUniformGridSlot* GridSlot = Cast<UUniformGridSlot>(PanelSlot.Get());
		if (GridSlot != nullptr && FPanelLayout::TakesPart(GridSlot->Content))
		{
			// Indices start at 0, so the count is the highest index plus one; negative ones count
			// as 0. Children in columns 0 and 2 make three columns, and the empty one keeps its
			// width.
			OutRows = FMath::Max(OutRows, FMath::Max(0, GridSlot->Row) + 1);
			OutColumns = FMath::Max(OutColumns, FMath::Max(0, GridSlot->Column) + 1);
		}
	}
}

FVector2D UUniformGridPanel::ComputeDesiredSize() const
{
	int32 NumRows = 0;
	int32 NumColumns = 0;
	CountCells(NumRows, NumColumns);
	if (NumRows == 0 || NumColumns == 0)
	{
		return FVector2D::ZeroVector;
	}
	// Starting from the minimum size makes it a floor for every cell.
	FVector2D Cell(MinDesiredSlotWidth, MinDesiredSlotHeight);
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		const UUniformGridSlot* GridSlot = Cast<UUniformGridSlot>(PanelSlot.Get());
		if (GridSlot != nullptr && FPanelLayout::TakesPart(GridSlot->Content))
		{
			const FVector2D ChildSize = FPanelLayout::SingleChildDesiredSize(GridSlot->Content, SlotPadding);
			Cell.X = FMath::Max(Cell.X, ChildSize.X);
			Cell.Y = FMath::Max(Cell.Y, ChildSize.Y);
		}
	}
	return FVector2D(Cell.X * NumColumns, Cell.Y * NumRows);
}

void UUniformGridPanel::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	int32 NumRows = 0;
	int32 NumColumns = 0;
	CountCells(NumRows, NumColumns);
	// The check avoids dividing by zero when no child takes part.
	const FVector2D Cell = NumRows > 0 && NumColumns > 0
		? FVector2D(AllottedGeometry.GetLocalSize().X / NumColumns, AllottedGeometry.GetLocalSize().Y / NumRows)
		: FVector2D::ZeroVector;
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		const UUniformGridSlot* GridSlot = Cast<UUniformGridSlot>(PanelSlot.Get());
		if (GridSlot == nullptr)
		{
			continue;
		}
		UWidget* Child = GridSlot->Content;
		// A child left out of the count must not be placed, so it is handed to SkipChild instead.
		if (!FPanelLayout::TakesPart(Child))
		{
			FPanelLayout::SkipChild(Child);
			continue;
		}
		FVector2D Offset;
		FVector2D Size;
		FArrangeUtils::AlignChild(Cell, Child->GetDesiredSize(), SlotPadding, GridSlot->HorizontalAlignment, GridSlot->VerticalAlignment, Offset, Size);
		// Uses the same floor of 0 as CountCells. With 300 units over three columns, column 2
		// starts at 200. Children sharing a cell are placed over each other.
		const FVector2D CellStart(Cell.X * FMath::Max(0, GridSlot->Column), Cell.Y * FMath::Max(0, GridSlot->Row));
		Child->ArrangeWidget(AllottedGeometry.MakeChild(CellStart + Offset, Size));
	}
}

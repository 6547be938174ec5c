/*
 * Lays children out in a grid whose track sizes are worked out anew for each measure and each
 * arrange. ComputeTrackSizes finds the desired size of each column and row; ComputeDesiredSize
 * adds these up, while ArrangeChildren first widens them with ResolveTracks and then turns each
 * slot's cells into a rectangle with TrackRange. Slot values are clamped on every read by
 * FirstCell and Span, and both passes must use the same clamping for their indices to agree.
 */
#include "Components/GridPanel.h"

#include "Layout/ArrangeUtils.h"
#include "Layout/PanelLayout.h"

namespace GridPanelPrivate
{
// Sanitised cell of a slot (values set as properties bypass the setters' checks).
int32 FirstCell(int32 Value)
{
	// A row or column of -2 is placed in track 0.
	return FMath::Max(0, Value);
}

int32 Span(int32 Value)
{
	// At least 1, which also keeps the division by the span in ComputeTrackSizes valid.
	return FMath::Max(1, Value);
}

// Final track sizes: desired sizes, with the room beyond them shared by the tracks' fill coefficients.
void ResolveTracks(const TArray<float>& Desired, const TArray<float>& Fill, double Allotted, TArray<double>& OutFinal)
{
	// Desired sizes 50 and 30 with coefficients 1 and 3 in 200 leave 120 extra, shared as 30 and
	// 90, so the tracks become 80 and 120.
	double DesiredTotal = 0.0;
	double FillTotal = 0.0;
	for (int32 Index = 0; Index < Desired.Num(); ++Index)
	{
		DesiredTotal += Desired[Index];
		FillTotal += Fill.IsValidIndex(Index) ? FMath::Max(0.0f, Fill[Index]) : 0.0f;
	}
	// Tracks never shrink: when the room is too small, Extra is 0 and they keep their desired
	// sizes, running past the panel's edge.
	const double Extra = FMath::Max(0.0, Allotted - DesiredTotal);
	OutFinal.Reset();
	for (int32 Index = 0; Index < Desired.Num(); ++Index)
	{
		const double Coefficient = Fill.IsValidIndex(Index) ? FMath::Max(0.0f, Fill[Index]) : 0.0f;
		// Without any fill the extra stays unused at the end, and the test avoids dividing by
		// zero.
		OutFinal.Add(Desired[Index] + (FillTotal > 0.0 ? Extra * Coefficient / FillTotal : 0.0));
	}
}

// Start of track First and the length of Count tracks from there.
void TrackRange(const TArray<double>& Tracks, int32 First, int32 Count, double& OutStart, double& OutLength)
{
	// For tracks 50, 30 and 20, First 1 and Count 2 give start 50 and length 50. Tracks past the
	// end add nothing.
	OutStart = 0.0;
	OutLength = 0.0;
	for (int32 Index = 0; Index < Tracks.Num() && Index < First + Count; ++Index)
	{
		(Index < First ? OutStart : OutLength) += Tracks[Index];
	}
}
} // namespace GridPanelPrivate

UGridPanel::UGridPanel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UGridSlot* UGridPanel::AddChildToGrid(UWidget* Content, int32 InRow, int32 InColumn)
{
	UGridSlot* GridSlot = Cast<UGridSlot>(AddChild(Content));
	// Null when no grid slot could be made; callers must check the result before using it.
	if (GridSlot != nullptr)
	{
		GridSlot->SetRow(InRow);
		GridSlot->SetColumn(InColumn);
	}
	return GridSlot;
}

void UGridPanel::SetColumnFill(int32 ColumnIndex, float Coefficient)
{
	if (ColumnIndex < 0)
	{
		return;
	}
	// Gaps are filled with 0: setting column 2 on an empty list gives 0, 0, 1. The list's length
	// also sets a minimum number of columns, even if no child sits in them.
	while (ColumnFill.Num() <= ColumnIndex)
	{
		ColumnFill.Add(0.0f);
	}
	ColumnFill[ColumnIndex] = FMath::Max(0.0f, Coefficient);
}

void UGridPanel::SetRowFill(int32 RowIndex, float Coefficient)
{
	if (RowIndex < 0)
	{
		return;
	}
	// As for columns, the rows in between get 0 and count as rows of the grid.
	while (RowFill.Num() <= RowIndex)
	{
		RowFill.Add(0.0f);
	}
	RowFill[RowIndex] = FMath::Max(0.0f, Coefficient);
}

void UGridPanel::GetScreenChildren(TArray<UWidget*>& OutChildren) const
{
	TArray<const UGridSlot*> Sorted;
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (const UGridSlot* GridSlot = Cast<UGridSlot>(PanelSlot.Get()))
		{
			// Stable insertion by layer.
			int32 Insert = Sorted.Num();
			// Stopping at an equal layer keeps slot order among equals: layers 0, 2, 1, 0 come out
			// as 0, 0, 1, 2, with the first 0 still ahead of the last.
			while (Insert > 0 && Sorted[Insert - 1]->Layer > GridSlot->Layer)
			{
				--Insert;
			}
			Sorted.Insert(GridSlot, Insert);
		}
	}
	for (const UGridSlot* GridSlot : Sorted)
	{
		if (GridSlot->Content != nullptr)
		{
			OutChildren.Add(GridSlot->Content);
		}
	}
}

UClass* UGridPanel::GetSlotClass() const
{
	// Makes added children get a UGridSlot, which the cast in AddChildToGrid relies on.
	return UGridSlot::StaticClass();
}

FName UGridPanel::GetScreenWidgetType() const
{
	return FName(TEXT("SGridPanel"));
}

void UGridPanel::ComputeTrackSizes(TArray<float>& OutColumns, TArray<float>& OutRows) const
{
	using namespace GridPanelPrivate;
	// The first pass only counts tracks, so the arrays have their full size before the second pass
	// indexes them.
	int32 NumColumns = ColumnFill.Num();
	int32 NumRows = RowFill.Num();
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (const UGridSlot* GridSlot = Cast<UGridSlot>(PanelSlot.Get()); GridSlot != nullptr && FPanelLayout::TakesPart(GridSlot->Content))
		{
			NumColumns = FMath::Max(NumColumns, FirstCell(GridSlot->Column) + Span(GridSlot->ColumnSpan));
			NumRows = FMath::Max(NumRows, FirstCell(GridSlot->Row) + Span(GridSlot->RowSpan));
		}
	}
	OutColumns.Init(0.0f, NumColumns);
	OutRows.Init(0.0f, NumRows);
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		const UGridSlot* GridSlot = Cast<UGridSlot>(PanelSlot.Get());
		// Must match the filter of the counting pass; a child left out there could index past the
		// arrays here.
		if (GridSlot == nullptr || !FPanelLayout::TakesPart(GridSlot->Content))
		{
			continue;
		}
		const FVector2D Desired = GridSlot->Content->GetDesiredSize() + GridSlot->Padding.GetDesiredSize();
		const int32 ColumnSpan = Span(GridSlot->ColumnSpan);
		const int32 RowSpan = Span(GridSlot->RowSpan);
		for (int32 Offset = 0; Offset < ColumnSpan; ++Offset)
		{
			float& Column = OutColumns[FirstCell(GridSlot->Column) + Offset];
			// A child 90 wide over three columns asks 30 of each. If another child needs 50 in the
			// first, the columns become 50, 30 and 30.
			Column = FMath::Max(Column, float(Desired.X / ColumnSpan));
		}
		for (int32 Offset = 0; Offset < RowSpan; ++Offset)
		{
			float& Row = OutRows[FirstCell(GridSlot->Row) + Offset];
			Row = FMath::Max(Row, float(Desired.Y / RowSpan));
		}
	}
}

FVector2D UGridPanel::ComputeDesiredSize() const
{
	TArray<float> Columns;
	TArray<float> Rows;
	ComputeTrackSizes(Columns, Rows);
	FVector2D Desired = FVector2D::ZeroVector;
	for (float Column : Columns)
	{
		Desired.X += Column;
	}
	for (float Row : Rows)
	{
		Desired.Y += Row;
	}
	return Desired;
}

void UGridPanel::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	using namespace GridPanelPrivate;
	TArray<float> DesiredColumns;
	TArray<float> DesiredRows;
	ComputeTrackSizes(DesiredColumns, DesiredRows);
	TArray<double> Columns;
	TArray<double> Rows;
	// Final sizes depend on the allotted space, so they are resolved here and not in
	// ComputeTrackSizes.
	ResolveTracks(DesiredColumns, ColumnFill, AllottedGeometry.GetLocalSize().X, Columns);
	ResolveTracks(DesiredRows, RowFill, AllottedGeometry.GetLocalSize().Y, Rows);

	TArray<UWidget*> Ordered;
	GetScreenChildren(Ordered);
	for (UWidget* Child : Ordered)
	{
		const UGridSlot* GridSlot = Cast<UGridSlot>(Child->Slot.Get());
		if (GridSlot == nullptr || !FPanelLayout::TakesPart(Child))
		{
			// Children without a part in the layout are passed to SkipChild and not arranged.
			FPanelLayout::SkipChild(Child);
			continue;
		}
		double X, Width, Y, Height;
		TrackRange(Columns, FirstCell(GridSlot->Column), Span(GridSlot->ColumnSpan), X, Width);
		TrackRange(Rows, FirstCell(GridSlot->Row), Span(GridSlot->RowSpan), Y, Height);
		FVector2D Offset;
		FVector2D Size;
		// Alignment works within the whole spanned area, not just the first cell.
		FArrangeUtils::AlignChild(FVector2D(Width, Height), Child->GetDesiredSize(), GridSlot->Padding, GridSlot->HorizontalAlignment,
			GridSlot->VerticalAlignment, Offset, Size);
		// The nudge is added after alignment, so it moves the child without changing its size or
		// any track, and can push it over its neighbours.
		Child->ArrangeWidget(AllottedGeometry.MakeChild(FVector2D(X, Y) + Offset + GridSlot->Nudge, Size));
	}
}

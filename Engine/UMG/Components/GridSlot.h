/*
 * Stores where one child sits in a UGridPanel; the panel reads the fields directly while measuring
 * and arranging. The setters for cells and spans clamp their input, but the fields are also
 * writable as properties, so the panel clamps them again on reading. The setters only store values
 * and do not start a new layout themselves.
 */
#pragma once

// The slot of a grid panel: the cell (row, column) and how many it spans, the layer (higher is
// drawn above), a nudge in slate units, padding and alignment inside the cells.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "GridSlot.generated.h"

UCLASS()
class UGridSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UGridSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetPadding(FMargin InPadding) { Padding = InPadding; }
	const FMargin& GetPadding() const { return Padding; }
	// Negative rows and columns are taken as 0, spans below 1 as 1.
	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetRow(int32 InRow);
	int32 GetRow() const { return Row; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetRowSpan(int32 InRowSpan);
	int32 GetRowSpan() const { return RowSpan; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetColumn(int32 InColumn);
	int32 GetColumn() const { return Column; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetColumnSpan(int32 InColumnSpan);
	int32 GetColumnSpan() const { return ColumnSpan; }
	// Not clamped: a negative layer is valid and sorts below the default 0.
	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetLayer(int32 InLayer) { Layer = InLayer; }
	int32 GetLayer() const { return Layer; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetNudge(FVector2D InNudge) { Nudge = InNudge; }
	FVector2D GetNudge() const { return Nudge; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment) { HorizontalAlignment = InHorizontalAlignment; }
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Grid Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment) { VerticalAlignment = InVerticalAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	// Added to the child's desired size when tracks are measured, then applied again inside the
	// cell when the child is aligned.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	FMargin Padding;

	// Counted from 0. A row beyond those in use makes the grid grow, with empty rows of height 0
	// unless they have a fill coefficient.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	int32 Row = 0;

	// Row 1 with a span of 2 covers rows 1 and 2, and the child's height is split evenly between
	// them when measuring.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	int32 RowSpan = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	int32 Column = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	int32 ColumnSpan = 1;

	// Children on the same layer keep their slot order, the later one coming above.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	int32 Layer = 0;

	// Ignored when tracks are measured, so a nudged child may leave its cell without the grid
	// making room.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	FVector2D Nudge = FVector2D::ZeroVector;

	// Fill stretches the child over all the columns it spans, less the padding.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Grid Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;
};

#pragma once

// Children in rows and columns. A column is as wide as its widest child (a spanning child's
// width is shared evenly by the columns it spans), a row as tall as its tallest; columns and
// rows with a fill coefficient share the room the others leave, by coefficient.

#include "CoreMinimal.h"
#include "Components/GridSlot.h"
#include "Components/PanelWidget.h"

#include "GridPanel.generated.h"

UCLASS()
class UGridPanel : public UPanelWidget
{
	GENERATED_BODY()

public:
	UGridPanel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UGridSlot* AddChildToGrid(UWidget* Content, int32 InRow = 0, int32 InColumn = 0);

	// The fill coefficient of a column or row (the lists grow as needed; negative is taken as 0).
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetColumnFill(int32 ColumnIndex, float Coefficient);
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRowFill(int32 RowIndex, float Coefficient);

	// The children by layer, bottom first (what the screen walks: layout, hit tests).
	void GetScreenChildren(TArray<UWidget*>& OutChildren) const override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fill Rules")
	TArray<float> ColumnFill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fill Rules")
	TArray<float> RowFill;

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;

	// The desired width of each column and height of each row.
	void ComputeTrackSizes(TArray<float>& OutColumns, TArray<float>& OutRows) const;
};

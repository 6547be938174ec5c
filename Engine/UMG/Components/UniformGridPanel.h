#pragma once

// Children in a grid of equal cells: every cell is as big as the biggest child (plus the slot
// padding, at least the minimum slot size); the grid has as many rows and columns as the
// highest row and column used.

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "Components/UniformGridSlot.h"
#include "Layout/Margin.h"

#include "UniformGridPanel.generated.h"

UCLASS()
class UUniformGridPanel : public UPanelWidget
{
	GENERATED_BODY()

public:
	UUniformGridPanel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UUniformGridSlot* AddChildToUniformGrid(UWidget* Content, int32 InRow = 0, int32 InColumn = 0);

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetSlotPadding(FMargin InSlotPadding) { SlotPadding = InSlotPadding; }
	const FMargin& GetSlotPadding() const { return SlotPadding; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetMinDesiredSlotWidth(float InMinDesiredSlotWidth) { MinDesiredSlotWidth = InMinDesiredSlotWidth; }
	float GetMinDesiredSlotWidth() const { return MinDesiredSlotWidth; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetMinDesiredSlotHeight(float InMinDesiredSlotHeight) { MinDesiredSlotHeight = InMinDesiredSlotHeight; }
	float GetMinDesiredSlotHeight() const { return MinDesiredSlotHeight; }

	// Space around every child inside its cell.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout")
	FMargin SlotPadding;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout")
	float MinDesiredSlotWidth = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Child Layout")
	float MinDesiredSlotHeight = 0.0f;

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;

	// Rows and columns in use (at least one each when there are children).
	void CountCells(int32& OutRows, int32& OutColumns) const;
};

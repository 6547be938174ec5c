/*
 * Holds where one child of a uniform grid sits and how it is aligned within its cell. The setters
 * only store values: nothing here starts a layout, so a change shows once the slot is next read.
 */
#pragma once

// The slot of a uniform grid panel: its cell and its alignment inside the cell.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Types/SlateEnums.h"

#include "UniformGridSlot.generated.h"

UCLASS()
class UUniformGridSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UUniformGridSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Negative rows and columns are taken as 0.
	UFUNCTION(BlueprintCallable, Category = "Layout|Uniform Grid Slot")
	void SetRow(int32 InRow);
	int32 GetRow() const { return Row; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Uniform Grid Slot")
	void SetColumn(int32 InColumn);
	int32 GetColumn() const { return Column; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Uniform Grid Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment) { HorizontalAlignment = InHorizontalAlignment; }
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Uniform Grid Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment) { VerticalAlignment = InVerticalAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	// Left and top by default, so a child is not stretched over its cell unless Fill is chosen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Uniform Grid Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Left;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Uniform Grid Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Top;

	// Counted from 0. The clamp is in SetRow; a value written directly to the property does not
	// pass through it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Uniform Grid Slot")
	int32 Row = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Uniform Grid Slot")
	int32 Column = 0;
};

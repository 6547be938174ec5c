/*
 * Holds the settings UScaleBox reads directly from the public fields: padding counts both in its
 * desired size and in the room left for the child, while the alignments matter only when
 * arranging.
 */
#pragma once

// The slot of a scale box: padding and alignment of the scaled child inside the box.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "ScaleBoxSlot.generated.h"

UCLASS()
class UScaleBoxSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UScaleBoxSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Scale Box Slot")
	void SetPadding(FMargin InPadding);
	const FMargin& GetPadding() const { return Padding; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Scale Box Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Scale Box Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	// In the box's own units; the child's scale does not affect it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Scale Box Slot")
	FMargin Padding;

	// Decides how spare room or overflow is split between the sides; not used under
	// EStretch::Fill, where the child gets the whole room.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Scale Box Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Center;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Scale Box Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Center;
};

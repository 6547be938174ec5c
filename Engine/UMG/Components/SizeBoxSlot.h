/*
 * Carries the layout values of a size box's child: the padding counts in both measuring and
 * arranging, the alignments in arranging only.
 */
#pragma once

// The slot of a size box: padding and alignment of the child inside the box.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "SizeBoxSlot.generated.h"

UCLASS()
class USizeBoxSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	USizeBoxSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box Slot")
	void SetPadding(FMargin InPadding);
	// The reference is to the slot's own member, so it follows later changes and must not outlive
	// the slot.
	const FMargin& GetPadding() const { return Padding; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Size Box Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	// Added to the child's desired size before the box's minimum and maximum apply, so a tight
	// maximum has to hold the padding too.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Size Box Slot")
	FMargin Padding;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Size Box Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Size Box Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;
};

/*
 * Carries the layout values of one scroll box child, which UScrollBox copies into its layout
 * entries whenever it measures or arranges, so a change shows from the next such pass.
 */
#pragma once

// The slot of a scroll box: padding, and alignment across the scrolling axis.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "ScrollBoxSlot.generated.h"

UCLASS()
class UScrollBoxSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UScrollBoxSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Scroll Box Slot")
	void SetPadding(FMargin InPadding);
	// The reference is to the slot's own member, so it follows later changes and must not outlive
	// the slot.
	const FMargin& GetPadding() const { return Padding; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Scroll Box Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Scroll Box Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Scroll Box Slot")
	FMargin Padding;

	// Both alignments are passed on whatever the orientation; in a vertical box this is the one
	// across the scroll axis.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Scroll Box Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Scroll Box Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;
};

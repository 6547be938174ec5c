/*
 * Carries the layout settings of one child in a vertical box. The box hands its slots to the panel
 * layout code for both measuring and arranging, so a setting can change the size the box asks for
 * as well as where the child ends up. The setters only store: nothing is invalidated, and a change
 * takes effect at the next pass.
 */
#pragma once

// The slot of a vertical box: padding, size rule (automatic or a fill share) and alignment.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Components/SlateWrapperTypes.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "VerticalBoxSlot.generated.h"

UCLASS()
class UVerticalBoxSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UVerticalBoxSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Vertical Box Slot")
	void SetPadding(FMargin InPadding) { Padding = InPadding; }
	const FMargin& GetPadding() const { return Padding; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Vertical Box Slot")
	void SetSize(FSlateChildSize InSize) { Size = InSize; }
	const FSlateChildSize& GetSize() const { return Size; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Vertical Box Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment) { HorizontalAlignment = InHorizontalAlignment; }
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Vertical Box Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment) { VerticalAlignment = InVerticalAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Vertical Box Slot")
	FMargin Padding;

	// Automatic keeps the child at its desired height. A fill value is a weight: fills of 1 and 3
	// split 400 spare units into 100 and 300.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Vertical Box Slot")
	FSlateChildSize Size;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Vertical Box Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Vertical Box Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;
};

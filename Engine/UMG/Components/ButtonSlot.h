/*
 * Stores the padding and alignment that UButton reads from its content slot each time it measures
 * or arranges. Unlike a border's slot, it keeps no second copy on the parent, so the setters only
 * store the value.
 */
#pragma once

// The slot of a button: padding and alignment of its content (centred by default).

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "ButtonSlot.generated.h"

UCLASS()
class UButtonSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UButtonSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Button Slot")
	void SetPadding(FMargin InPadding) { Padding = InPadding; }
	const FMargin& GetPadding() const { return Padding; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Button Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment) { HorizontalAlignment = InHorizontalAlignment; }
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Button Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment) { VerticalAlignment = InVerticalAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	// 4 units left and right, 2 above and below, added to the padding of the button's style.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Button Slot")
	FMargin Padding = FMargin(4.f, 2.f);

	// Centred content keeps its desired size; HAlign_Fill would stretch it to the padded width.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Button Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Center;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Button Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Center;
};

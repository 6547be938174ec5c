/*
 * Holds the three values an overlay reads for a child: the padding counts both when it measures
 * and when it arranges, the alignments only when it arranges.
 */
#pragma once

// The slot of an overlay: padding and alignment of the child in the overlay's full room.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "OverlaySlot.generated.h"

// The panel makes these itself, from the class UOverlay::GetSlotClass returns, and links them to
// parent and content.
UCLASS()
class UOverlaySlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UOverlaySlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Overlay Slot")
	void SetPadding(FMargin InPadding);
	// A reference into the slot, so it shows later SetPadding calls and must not outlive the slot.
	const FMargin& GetPadding() const { return Padding; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Overlay Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Overlay Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	// Part of the size the overlay asks for, so a larger padding can make the overlay itself
	// larger.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Overlay Slot")
	FMargin Padding;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Overlay Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	// Moves or stretches the child within the overlay but never changes the overlay's desired
	// size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Overlay Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;
};

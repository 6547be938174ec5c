/*
 * Carries layout settings to UWidgetSwitcher, which reads the fields directly instead of calling
 * the getters. Padding goes into both the desired size and the arrangement, while the alignments
 * matter only when arranging.
 */
#pragma once

// The slot of a widget switcher: padding and alignment of the page when it is active.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

#include "WidgetSwitcherSlot.generated.h"

UCLASS()
class UWidgetSwitcherSlot : public UPanelSlot
{
	GENERATED_BODY()

public:
	UWidgetSwitcherSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Layout|Widget Switcher Slot")
	void SetPadding(FMargin InPadding);
	// Refers to the member itself, so a later SetPadding shows through a reference that was kept.
	const FMargin& GetPadding() const { return Padding; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Widget Switcher Slot")
	void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment);
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	UFUNCTION(BlueprintCallable, Category = "Layout|Widget Switcher Slot")
	void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment);
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

	// Public and writable from Blueprint, so a value can change without SetPadding running; the
	// same holds for both alignments.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Widget Switcher Slot")
	FMargin Padding;

	// Fill stretches the page over the width left inside the padding.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Widget Switcher Slot")
	TEnumAsByte<EHorizontalAlignment> HorizontalAlignment = HAlign_Fill;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Layout|Widget Switcher Slot")
	TEnumAsByte<EVerticalAlignment> VerticalAlignment = VAlign_Fill;
};

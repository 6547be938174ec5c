#pragma once

// Children placed freely by their canvas slots (anchors, offsets, alignment), drawn and hit in
// z-order (equal orders keep the order they were added in).

#include "CoreMinimal.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/PanelWidget.h"

#include "CanvasPanel.generated.h"

UCLASS()
class UCanvasPanel : public UPanelWidget
{
	GENERATED_BODY()

public:
	UCanvasPanel(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UCanvasPanelSlot* AddChildToCanvas(UWidget* Content);

	// The children in z-order, bottom first (what the screen walks: layout, hit tests).
	void GetScreenChildren(TArray<UWidget*>& OutChildren) const override;

	// Where a slot puts its child in a canvas of CanvasSize (offset and size in canvas units).
	static void ComputeChildLayout(const UCanvasPanelSlot& CanvasSlot, const FVector2D& ChildDesiredSize, const FVector2D& CanvasSize,
		FVector2D& OutOffset, FVector2D& OutSize);

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	// The extent the children reach from the top-left (point anchors: position minus pivot plus
	// size; stretched: both margins plus the desired size when auto sized).
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;

	// The canvas slots sorted by z-order, stable.
	void GetSortedSlots(TArray<UCanvasPanelSlot*>& OutSlots) const;
};

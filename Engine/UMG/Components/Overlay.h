#pragma once

// Children stacked on top of each other, each aligned in the overlay's full room; the overlay
// wants the largest of them.

#include "CoreMinimal.h"
#include "Components/OverlaySlot.h"
#include "Components/PanelWidget.h"

#include "Overlay.generated.h"

UCLASS()
class UOverlay : public UPanelWidget
{
	GENERATED_BODY()

public:
	UOverlay(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UOverlaySlot* AddChildToOverlay(UWidget* Content);

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};

#pragma once

// A panel of one child (border, button, size box, ...). Its content fills it, inside the slot's
// padding and alignment where the slot class has them.

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"

#include "ContentWidget.generated.h"

UCLASS(Abstract)
class UContentWidget : public UPanelWidget
{
	GENERATED_BODY()

public:
	UContentWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Panel")
	UPanelSlot* GetContentSlot() const;
	UFUNCTION(BlueprintCallable, Category = "Panel")
	UWidget* GetContent() const;
	// Replaces the content (null clears it); the new slot.
	UFUNCTION(BlueprintCallable, Category = "Panel")
	UPanelSlot* SetContent(UWidget* Content);

protected:
	// The content's desired size (plus padding, for slot classes with padding).
	FVector2D ComputeDesiredSize() const override;
	// The content fills the geometry (inside padding and alignment where the slot has them).
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};

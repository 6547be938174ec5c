#pragma once

// Children side by side, left to right: automatic slots at their desired width, fill slots
// sharing the width that is left by their fill values.

#include "CoreMinimal.h"
#include "Components/HorizontalBoxSlot.h"
#include "Components/PanelWidget.h"

#include "HorizontalBox.generated.h"

UCLASS()
class UHorizontalBox : public UPanelWidget
{
	GENERATED_BODY()

public:
	UHorizontalBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UHorizontalBoxSlot* AddChildToHorizontalBox(UWidget* Content);

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};

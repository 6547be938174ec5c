#pragma once

// Children stacked, top to bottom: automatic slots at their desired height, fill slots
// sharing the height that is left by their fill values.

#include "CoreMinimal.h"
#include "Components/VerticalBoxSlot.h"
#include "Components/PanelWidget.h"

#include "VerticalBox.generated.h"

UCLASS()
class UVerticalBox : public UPanelWidget
{
	GENERATED_BODY()

public:
	UVerticalBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	UVerticalBoxSlot* AddChildToVerticalBox(UWidget* Content);

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};

#pragma once

// The layout data a panel keeps for one child (padding, alignment, position, ...). Each panel
// has its own slot class; the slot holds both its parent panel and its content.

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "UObject/ObjectPtr.h"

#include "PanelSlot.generated.h"

class UPanelWidget;
class UWidget;

UCLASS(BlueprintType)
class UPanelSlot : public UVisual
{
	GENERATED_BODY()

public:
	UPanelSlot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintReadOnly, Category = "Slot")
	TObjectPtr<UPanelWidget> Parent = nullptr;

	UPROPERTY(BlueprintReadOnly, Category = "Slot")
	TObjectPtr<UWidget> Content = nullptr;

	// Slot properties changed after the child was added; the next layout uses them.
	virtual void SynchronizeProperties() {}
};

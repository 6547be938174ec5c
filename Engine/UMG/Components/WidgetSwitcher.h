#pragma once

// Pages of which one is shown: only the active child counts for the desired size and is laid
// out; the others get no geometry (so they are neither on screen nor hit).

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "Components/WidgetSwitcherSlot.h"

#include "WidgetSwitcher.generated.h"

UCLASS()
class UWidgetSwitcher : public UPanelWidget
{
	GENERATED_BODY()

public:
	UWidgetSwitcher(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Switcher")
	int32 GetNumWidgets() const { return GetChildrenCount(); }
	// The active index, clamped to the children there are (0 without children).
	UFUNCTION(BlueprintCallable, Category = "Switcher")
	int32 GetActiveWidgetIndex() const;
	// Out-of-range indices are clamped to the children there are.
	UFUNCTION(BlueprintCallable, Category = "Switcher")
	virtual void SetActiveWidgetIndex(int32 Index);
	UFUNCTION(BlueprintCallable, Category = "Switcher")
	UWidget* GetActiveWidget() const;
	// Activates Widget when it is a child; otherwise nothing changes.
	UFUNCTION(BlueprintCallable, Category = "Switcher")
	virtual void SetActiveWidget(UWidget* Widget);
	UFUNCTION(BlueprintCallable, Category = "Switcher")
	UWidget* GetWidgetAtIndex(int32 Index) const { return GetChildAt(Index); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Switcher")
	int32 ActiveWidgetIndex = 0;

protected:
	UClass* GetSlotClass() const override;
	FName GetScreenWidgetType() const override;
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};

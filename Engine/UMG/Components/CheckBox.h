#pragma once

// UCheckBox: a box (optionally with content beside it) that is checked, unchecked or
// undetermined. A click (mouse press and release on it) or accept key (pressed and released
// while focused) toggles it and raises OnCheckStateChanged; setting the state from code does not.

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"

#include "CheckBox.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCheckBoxComponentStateChanged, bool, bIsChecked);

UCLASS()
class UCheckBox : public UContentWidget
{
	GENERATED_BODY()

public:
	UCheckBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool IsChecked() const { return CheckedState == ECheckBoxState::Checked; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	ECheckBoxState GetCheckedState() const { return CheckedState; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetIsChecked(bool InIsChecked) { CheckedState = InIsChecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked; }
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetCheckedState(ECheckBoxState InCheckedState) { CheckedState = InCheckedState; }
	// Held down by the mouse or an accept key.
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool IsPressed() const { return bIsPressed; }

	bool SupportsKeyboardFocus() const override { return IsFocusable; }

	FReply HandleKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply HandleKeyUp(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply HandleMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void HandleFocusLost(const FFocusEvent& InFocusEvent) override;
	void ReleaseSlateResources(bool bReleaseChildren) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	ECheckBoxState CheckedState = ECheckBoxState::Unchecked;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FCheckBoxStyle WidgetStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool IsFocusable = true;

	UPROPERTY(BlueprintAssignable, Category = "CheckBox|Event")
	FOnCheckBoxComponentStateChanged OnCheckStateChanged;

protected:
	// Unchecked or undetermined become checked, checked becomes unchecked; raises the event.
	void ToggleCheckedState();
	// The box image beside the content (with padding) or the content alone for a toggle button.
	FVector2D ComputeDesiredSize() const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry) override;

	bool bIsPressed = false;
	bool bPressedByKey = false;
};

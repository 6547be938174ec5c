#pragma once

// USlider: a value between MinValue and MaxValue moved by a handle. Setting the value from code
// raises nothing; a user's change (keys while focused, or the mouse) raises OnValueChanged. With
// RequiresControllerLock an accept key first locks the keys to the slider (and again releases
// them); until then the direction keys move the focus as usual.

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"

#include "Slider.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFloatValueChangedEvent, float, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMouseCaptureBeginEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMouseCaptureEndEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnControllerCaptureBeginEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnControllerCaptureEndEvent);

UCLASS()
class USlider : public UWidget
{
	GENERATED_BODY()

public:
	USlider(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetValue() const { return Value; }
	// Value mapped to 0..1 between MinValue and MaxValue.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetNormalizedValue() const;
	// Clamped to the range; raises nothing.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetValue(float InValue);
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetMinValue(float InValue);
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetMaxValue(float InValue);
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetStepSize(float InValue) { StepSize = InValue; }
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetLocked(bool InValue) { Locked = InValue; }
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetIndentHandle(bool InValue) { IndentHandle = InValue; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetSliderBarColor(FLinearColor InValue) { SliderBarColor = InValue; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetSliderHandleColor(FLinearColor InValue) { SliderHandleColor = InValue; }
	// Whether the keys are locked to the slider.
	bool HasControllerCapture() const { return bControllerInputCaptured; }

	bool SupportsKeyboardFocus() const override { return IsFocusable; }

	FReply HandleKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;
	FReply HandleMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply HandleMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply HandleMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	void HandleFocusLost(const FFocusEvent& InFocusEvent) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Value = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float MinValue = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float MaxValue = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FSliderStyle WidgetStyle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TEnumAsByte<EOrientation> Orientation = Orient_Horizontal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor SliderBarColor = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	FLinearColor SliderHandleColor = FLinearColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool IndentHandle = true;

	// A locked slider ignores the user.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool Locked = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool MouseUsesStep = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	bool RequiresControllerLock = true;

	// How far one key press moves the value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float StepSize = 0.01f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Interaction")
	bool IsFocusable = true;

	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnMouseCaptureBeginEvent OnMouseCaptureBegin;
	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnMouseCaptureEndEvent OnMouseCaptureEnd;
	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnControllerCaptureBeginEvent OnControllerCaptureBegin;
	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnControllerCaptureEndEvent OnControllerCaptureEnd;
	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnFloatValueChangedEvent OnValueChanged;

protected:
	FVector2D ComputeDesiredSize() const override;
	// A user's change: clamped, stored, raised when it changed.
	void CommitValue(float NewValue);
	// The value under a pointer position.
	float ValueAtPosition(const FGeometry& MyGeometry, const FVector2D& AbsolutePosition) const;
	void SetControllerCapture(bool bCaptured);

	bool bMouseCaptured = false;
	bool bControllerInputCaptured = false;
};

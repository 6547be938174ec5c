/*
 * Declares a numeric widget whose state is one float, a set of optional limits and the settings
 * for stepping and showing it. Min and Max bound the value itself, while the slider limits are a
 * separate pair that falls back to them. Every limit is paired with a bOverride flag, and the
 * setters keep the two in step. The properties are public, so code that writes them directly
 * bypasses the clamping and flag handling that the setters do.
 */
#pragma once

// USpinBox: a number changed by steps of Delta, kept inside the optional Min/Max. Setting the
// value from code raises nothing; a user's arrow-key step raises OnValueChanged and commits
// (OnValueCommitted with OnEnter).

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"

#include "SpinBox.generated.h"

// Used both for value changes and for the end of a slider movement.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSpinBoxValueChangedEvent, float, InValue);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSpinBoxValueCommittedEvent, float, InValue, ETextCommit::Type, CommitMethod);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSpinBoxBeginSliderMovement);

UCLASS()
class USpinBox : public UWidget
{
	GENERATED_BODY()

public:
	USpinBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetValue() const { return Value; }
	// Clamped to Min/Max when set; raises nothing.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetValue(float NewValue);
	// Gives the lowest finite float when no minimum is set, not the stored MinValue.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetMinValue() const;
	// Turns the limit on and at once pulls the current value up to it, without raising an event.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetMinValue(float NewValue);
	// Only drops the flag: the stored limit stays but no longer counts, and Value is not moved
	// back to where it was before clamping.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void ClearMinValue() { bOverride_MinValue = false; }
	// Gives the largest finite float when no maximum is set.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetMaxValue() const;
	// Turns the limit on and at once pulls the current value down to it, silently.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetMaxValue(float NewValue);
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void ClearMaxValue() { bOverride_MaxValue = false; }
	// Without a slider minimum of its own this follows GetMinValue, so a MinValue of 5 is reported
	// here as 5.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetMinSliderValue() const;
	// Sets the flag along with the number; unlike SetMinValue it leaves Value alone.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetMinSliderValue(float NewValue) { MinSliderValue = NewValue; bOverride_MinSliderValue = true; }
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetMaxSliderValue() const;
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetMaxSliderValue(float NewValue) { MaxSliderValue = NewValue; bOverride_MaxSliderValue = true; }
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetDelta() const { return Delta; }
	// Does not snap the current value; the next arrow-key step brings it onto a multiple of the
	// new Delta.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetDelta(float NewValue) { Delta = NewValue; }
	// Negative counts become 0. A minimum above the maximum is accepted here and resolved when the
	// text is built.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetMinFractionalDigits(int32 NewValue) { MinFractionalDigits = FMath::Max(0, NewValue); }
	// Stored without an upper bound, but GetDisplayString uses at most 9 decimals.
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetMaxFractionalDigits(int32 NewValue) { MaxFractionalDigits = FMath::Max(0, NewValue); }
	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetAlwaysUsesDeltaSnap(bool bNewValue) { bAlwaysUsesDeltaSnap = bNewValue; }
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetForegroundColor(FSlateColor InForegroundColor) { ForegroundColor = InForegroundColor; }
	// The value as shown: between MinFractionalDigits and MaxFractionalDigits decimals.
	FString GetDisplayString() const;

	bool SupportsKeyboardFocus() const override { return true; }

	// Up and Right step up, Down and Left step down. Other keys, and every key while the widget or
	// an ancestor is disabled, are returned as unhandled.
	FReply HandleKeyDown(const FGeometry& MyGeometry, const FKeyEvent& InKeyEvent) override;

	// Written directly, it is not clamped until the next SetValue, step or limit change.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Content")
	float Value = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FSpinBoxStyle WidgetStyle;

	// Decimals kept even when they are zeros: with 1, the value 2 is shown as 2.0.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	int32 MinFractionalDigits = 1;

	// Decimals the value is rounded to before trailing zeros are trimmed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	int32 MaxFractionalDigits = 6;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	bool bAlwaysUsesDeltaSnap = false;

	// One step; 0 steps by 1 and snaps nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	float Delta = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	float SliderExponent = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Display")
	FSlateFontInfo Font;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Display")
	TEnumAsByte<ETextJustify::Type> Justification = ETextJustify::Left;

	// Lower bound for the desired width only; the height comes from the text and its padding.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Display")
	float MinDesiredWidth = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool ClearKeyboardFocusOnCommit = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool SelectAllTextOnCommit = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Style")
	FSlateColor ForegroundColor = FSlateColor(FLinearColor::Black);

	// Decides whether MinValue counts. Setting the flag directly does not clamp Value, whereas
	// SetMinValue does both.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	uint8 bOverride_MinValue : 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	uint8 bOverride_MaxValue : 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	uint8 bOverride_MinSliderValue : 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	uint8 bOverride_MaxSliderValue : 1;

	// Has no effect while its flag is clear, so the default 0 does not forbid negative values.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	float MinValue = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	float MaxValue = 0.0f;
	// ClampValue does not look at the slider limits, so arrow keys and SetValue can take Value
	// beyond them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	float MinSliderValue = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Slider")
	float MaxSliderValue = 0.0f;

	// Raised by each handled arrow key, even when a limit keeps the value where it was.
	UPROPERTY(BlueprintAssignable, Category = "SpinBox|Events")
	FOnSpinBoxValueChangedEvent OnValueChanged;
	// Follows OnValueChanged within the same step.
	UPROPERTY(BlueprintAssignable, Category = "SpinBox|Events")
	FOnSpinBoxValueCommittedEvent OnValueCommitted;
	UPROPERTY(BlueprintAssignable, Category = "SpinBox|Events")
	FOnSpinBoxBeginSliderMovement OnBeginSliderMovement;
	UPROPERTY(BlueprintAssignable, Category = "SpinBox|Events")
	FOnSpinBoxValueChangedEvent OnEndSliderMovement;

protected:
	FVector2D ComputeDesiredSize() const override;
	// Inside Min/Max when they are set.
	float ClampValue(float InValue) const;
	// A user's step: clamped and snapped to Delta, stored, raised.
	void CommitStep(float Direction);
};

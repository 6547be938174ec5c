/*
 * Steps, clamps and formats the number of a spin box. An arrow key passes through HandleKeyDown to
 * CommitStep, which works out the new value, stores it and raises the events. SetValue and the
 * limit setters use the same ClampValue but stay silent. Each limit counts only while its
 * bOverride flag is set, so the flags and the stored limits must be read together.
 */
#include "Components/SpinBox.h"

#include "Fonts/SlateFontMeasure.h"
#include "InputCoreTypes.h"
#include "Math/NumericLimits.h"
#include "Math/UnrealMathUtility.h"

USpinBox::USpinBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Bit-fields have no initialisers in the class, so the flags must be cleared here; otherwise
	// the stored zeros could act as limits.
	bOverride_MinValue = false;
	bOverride_MaxValue = false;
	bOverride_MinSliderValue = false;
	bOverride_MaxSliderValue = false;
	Font.Size = 12.0f;
}

float USpinBox::ClampValue(float InValue) const
{
	float Result = InValue;
	if (bOverride_MinValue)
	{
		Result = FMath::Max(Result, MinValue);
	}
	// The maximum is applied last, so it wins if the two limits cross.
	if (bOverride_MaxValue)
	{
		Result = FMath::Min(Result, MaxValue);
	}
	return Result;
}

void USpinBox::SetValue(float NewValue)
{
	Value = ClampValue(NewValue);
}

float USpinBox::GetMinValue() const
{
	return bOverride_MinValue ? MinValue : TNumericLimits<float>::Lowest();
}

void USpinBox::SetMinValue(float NewValue)
{
	bOverride_MinValue = true;
	MinValue = NewValue;
	Value = ClampValue(Value);
}

float USpinBox::GetMaxValue() const
{
	return bOverride_MaxValue ? MaxValue : TNumericLimits<float>::Max();
}

void USpinBox::SetMaxValue(float NewValue)
{
	bOverride_MaxValue = true;
	MaxValue = NewValue;
	Value = ClampValue(Value);
}

float USpinBox::GetMinSliderValue() const
{
	return bOverride_MinSliderValue ? MinSliderValue : GetMinValue();
}

float USpinBox::GetMaxSliderValue() const
{
	return bOverride_MaxSliderValue ? MaxSliderValue : GetMaxValue();
}

void USpinBox::CommitStep(float Direction)
{
	// A Delta of 0 moves by 1 and skips the snap below, which would divide by zero.
	const float Step = Delta != 0.0f ? Delta : 1.0f;
	float NewValue = Value + Direction * Step;
	if (Delta != 0.0f)
	{
		// Snaps to a multiple of Delta: 0.3 stepped up by 0.25 gives 0.55, then 2.2 rounds to 2
		// and the result is 0.5.
		NewValue = FMath::RoundToFloat(NewValue / Delta) * Delta;
	}
	// Clamping follows the snap, so a limit that is no multiple of Delta can still be reached.
	NewValue = ClampValue(NewValue);
	Value = NewValue;
	OnValueChanged.Broadcast(Value);
	// Value is read again here, so a change handler that calls SetValue alters what is reported as
	// committed.
	OnValueCommitted.Broadcast(Value, ETextCommit::OnEnter);
}

FReply USpinBox::HandleKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	if (!IsEnabledThroughAncestors())
	{
		return FReply::Unhandled();
	}
	const FKey Key = InKeyEvent.GetKey();
	if (Key == EKeys::Up || Key == EKeys::Right)
	{
		CommitStep(1.0f);
		return FReply::Handled();
	}
	if (Key == EKeys::Down || Key == EKeys::Left)
	{
		CommitStep(-1.0f);
		return FReply::Handled();
	}
	return FReply::Unhandled();
}

FString USpinBox::GetDisplayString() const
{
	const int32 MaxDigits = FMath::Clamp(MaxFractionalDigits, 0, 9);
	// The minimum is capped by the maximum, so the maximum wins when they conflict.
	const int32 MinDigits = FMath::Clamp(MinFractionalDigits, 0, MaxDigits);
	FString Result = FString::Printf(TEXT("%.*f"), MaxDigits, double(Value));
	// Trailing zeros go, down to the minimum number of decimals.
	const int32 Dot = Result.Find(TEXT("."), ESearchCase::CaseSensitive);
	if (Dot != INDEX_NONE)
	{
		int32 Keep = Result.Len();
		while (Keep > Dot + 1 + MinDigits && Result[Keep - 1] == '0')
		{
			--Keep;
		}
		// No decimals are left, so the point goes too: with a minimum of 0, 3.000000 becomes 3;
		// with a minimum of 1 it stays 3.0.
		if (Keep == Dot + 1)
		{
			--Keep;
		}
		Result = Result.Left(Keep);
	}
	return Result;
}

FVector2D USpinBox::ComputeDesiredSize() const
{
	FVector2D Size = FSlateFontMeasure::Get()->Measure(GetDisplayString(), Font) + WidgetStyle.TextPadding.GetDesiredSize();
	// The minimum width covers text and padding together.
	Size.X = FMath::Max(Size.X, double(MinDesiredWidth));
	return Size;
}

#include "Components/TextWidgetTypes.h"

#include "Math/UnrealMathUtility.h"

UTextLayoutWidget::UTextLayoutWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AutoWrapText = false;
}

float UTextLayoutWidget::GetEffectiveWrapWidth() const
{
	float WrapWidth = WrapTextAt > 0.0f ? WrapTextAt : 0.0f;
	if (AutoWrapText && HasValidGeometry())
	{
		// Auto wrap follows the width the last arrangement gave.
		const float Allotted = float(GetCachedGeometry().GetLocalSize().X);
		if (Allotted > 0.0f)
		{
			WrapWidth = WrapWidth > 0.0f ? FMath::Min(WrapWidth, Allotted) : Allotted;
		}
	}
	if (WrapWidth <= 0.0f)
	{
		return 0.0f;
	}
	// At least a sliver, so a margin wider than the widget still wraps rather than not at all.
	return FMath::Max(WrapWidth - Margin.Left - Margin.Right, 1.0f);
}

FTextLayoutSettings UTextLayoutWidget::MakeLayoutSettings(const FSlateFontInfo& DefaultFont) const
{
	FTextLayoutSettings Settings;
	Settings.WrapWidth = GetEffectiveWrapWidth();
	Settings.WrappingPolicy = WrappingPolicy;
	Settings.LineHeightPercentage = LineHeightPercentage;
	Settings.Margin = Margin;
	Settings.DefaultFont = DefaultFont;
	return Settings;
}

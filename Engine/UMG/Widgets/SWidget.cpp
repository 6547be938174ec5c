/*
 * Derives a screen widget's type name, debug text and keyboard focusability: a fixed type takes
 * precedence for the names, otherwise the weakly held owner is asked on each call.
 */
#include "Widgets/SWidget.h"

#include "Components/Widget.h"

SWidget::SWidget(UWidget* InOwner)
	: Owner(InOwner)
{
}

SWidget::SWidget(FName InFixedType)
	: FixedType(InFixedType)
{
}

FName SWidget::GetType() const
{
	if (FixedType != NAME_None)
	{
		return FixedType;
	}
	const UWidget* Widget = Owner.Get();
	return Widget ? Widget->GetScreenWidgetType() : NAME_None;
}

FString SWidget::ToString() const
{
	if (FixedType != NAME_None)
	{
		return FixedType.ToString();
	}
	const UWidget* Widget = Owner.Get();
	if (!Widget)
	{
		return TEXT("[nullptr] [nullptr]");
	}
	return FString::Printf(TEXT("%s [%s]"), *GetType().ToString(), *Widget->GetName());
}

bool SWidget::SupportsKeyboardFocus() const
{
	const UWidget* Widget = Owner.Get();
	// An owner that is gone, or was never given, counts as not focusable.
	return Widget && Widget->SupportsKeyboardFocus();
}

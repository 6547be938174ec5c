#pragma once

// The screen-side handle of a widget. Nothing is drawn headless, so it is thin: it exists once
// the widget's screen widget has been built (UWidget::TakeWidget) and names the widget it
// stands for, which is what focus reports and debug texts show.

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UWidget;

class SWidget : public TSharedFromThis<SWidget>
{
public:
	explicit SWidget(UWidget* InOwner);
	// A screen widget that stands for no widget object (the game viewport: "SViewport").
	explicit SWidget(FName InFixedType);
	virtual ~SWidget() = default;

	// The widget this stands for (null once it is gone).
	UWidget* GetOwnerWidget() const { return Owner.Get(); }
	// The kind of screen widget ("SButton", "SObjectWidget", ...).
	FName GetType() const;
	FString GetTypeAsString() const { return GetType().ToString(); }
	// "<type> [<widget name>]"; "[nullptr]" parts for a widget that is gone; the bare type for
	// a screen widget of no widget object.
	FString ToString() const;
	bool SupportsKeyboardFocus() const;

private:
	TWeakObjectPtr<UWidget> Owner;
	FName FixedType;
};

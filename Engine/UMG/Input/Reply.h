#pragma once

// What a widget answers to an input event: handled or not, and what should happen next
// (focus, mouse capture).

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UWidget;

class FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bIsHandled; }

	// After the event, the widget takes the focus of the event's user.
	FReply& SetUserFocus(UWidget* GiveMeFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	FReply& ClearUserFocus(EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	// Pointer events go to this widget until released.
	FReply& CaptureMouse(UWidget* InMouseCaptor);
	FReply& ReleaseMouseCapture();

	UWidget* GetUserFocusRecepient() const { return FocusRecipient.Get(); }
	bool ShouldSetUserFocus() const { return bSetUserFocus; }
	bool ShouldReleaseUserFocus() const { return bReleaseUserFocus; }
	EFocusCause GetFocusCause() const { return FocusCause; }
	UWidget* GetMouseCaptor() const { return MouseCaptor.Get(); }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }

private:
	explicit FReply(bool bInHandled)
		: bIsHandled(bInHandled)
	{
	}

	TWeakObjectPtr<UWidget> FocusRecipient;
	TWeakObjectPtr<UWidget> MouseCaptor;
	EFocusCause FocusCause = EFocusCause::SetDirectly;
	bool bIsHandled = false;
	bool bSetUserFocus = false;
	bool bReleaseUserFocus = false;
	bool bReleaseMouseCapture = false;
};

/*
 * Records a widget's focus and mouse capture requests in its reply; each call returns the same
 * reply for chaining, and the later of two opposite requests wins.
 */
#include "Input/Reply.h"

#include "Components/Widget.h"

FReply& FReply::SetUserFocus(UWidget* GiveMeFocus, EFocusCause ReasonFocusIsChanging)
{
	// Held weakly: the recipient may read back as null while bSetUserFocus is still true.
	FocusRecipient = GiveMeFocus;
	FocusCause = ReasonFocusIsChanging;
	bSetUserFocus = true;
	bReleaseUserFocus = false;
	return *this;
}

FReply& FReply::ClearUserFocus(EFocusCause ReasonFocusIsChanging)
{
	FocusRecipient = nullptr;
	FocusCause = ReasonFocusIsChanging;
	bSetUserFocus = false;
	bReleaseUserFocus = true;
	return *this;
}

FReply& FReply::CaptureMouse(UWidget* InMouseCaptor)
{
	MouseCaptor = InMouseCaptor;
	bReleaseMouseCapture = false;
	return *this;
}

FReply& FReply::ReleaseMouseCapture()
{
	MouseCaptor = nullptr;
	bReleaseMouseCapture = true;
	return *this;
}

#pragma once

// FSlateEditableTextLayout: the editing behind the single-line editable texts. While its widget
// has the focus, key events type characters at the caret (the key's character, or the character
// of a letter, digit, space or punctuation key, upper case with Shift), BackSpace and Delete
// remove one, Left / Right / Home / End move the caret; Enter commits (OnEnter); Escape reverts
// the text to what it was when focus arrived (when asked to) or gives the focus up. Losing the
// focus commits: OnUserMovedFocus for mouse and navigation, OnCleared when the focus was
// cleared, Default otherwise (not again right after an Enter commit).

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Templates/Function.h"
#include "Types/SlateEnums.h"

class UWidget;

class FSlateEditableTextLayout
{
public:
	struct FSettings
	{
		bool bIsReadOnly = false;
		bool bRevertTextOnEscape = false;
		bool bClearKeyboardFocusOnCommit = true;
		bool bSelectAllTextWhenFocused = false;
		bool bSelectAllTextOnCommit = false;
		bool bIsCaretMovedWhenGainFocus = true;
	};

	// What the owner raises: after every edit, and for every commit.
	struct FEvents
	{
		TFunction<void(const FText&)> OnTextChanged;
		TFunction<void(const FText&, ETextCommit::Type)> OnTextCommitted;
	};

	// A key while the owner has the focus; edits InOutText.
	FReply HandleKeyDown(UWidget& Owner, FText& InOutText, const FKeyEvent& InKeyEvent, const FSettings& Settings, const FEvents& Events);
	void HandleFocusReceived(const FText& CurrentText, const FSettings& Settings);
	void HandleFocusLost(const FText& CurrentText, const FFocusEvent& InFocusEvent, const FSettings& Settings, const FEvents& Events);
	// The text was set from code: the caret goes to its end.
	void HandleTextSetFromCode(const FText& NewText);

	// The settings and events of an editable field widget (UEditableText, UEditableTextBox share
	// the property and event names).
	template<typename WidgetT>
	static FSettings MakeSettings(const WidgetT& Widget)
	{
		FSettings Settings;
		Settings.bIsReadOnly = Widget.IsReadOnly;
		Settings.bRevertTextOnEscape = Widget.RevertTextOnEscape;
		Settings.bClearKeyboardFocusOnCommit = Widget.ClearKeyboardFocusOnCommit;
		Settings.bSelectAllTextWhenFocused = Widget.SelectAllTextWhenFocused;
		Settings.bSelectAllTextOnCommit = Widget.SelectAllTextOnCommit;
		Settings.bIsCaretMovedWhenGainFocus = Widget.IsCaretMovedWhenGainFocus;
		return Settings;
	}
	template<typename WidgetT>
	static FEvents MakeEvents(WidgetT& Widget)
	{
		FEvents Events;
		Events.OnTextChanged = [&Widget](const FText& NewText)
		{
			Widget.OnTextChanged.Broadcast(NewText);
		};
		Events.OnTextCommitted = [&Widget](const FText& CommittedText, ETextCommit::Type CommitMethod)
		{
			Widget.OnTextCommitted.Broadcast(CommittedText, CommitMethod);
		};
		return Events;
	}
	// What a field shows: the hint while empty, one bullet per character for a password.
	static FString MakeDisplayString(const FText& Text, const FText& HintText, bool bIsPassword);

	int32 GetCaretIndex() const { return CaretIndex; }
	bool IsAllTextSelected() const { return bAllSelected; }
	// The character a key types (0: none).
	static uint32 GetTypedCharacter(const FKeyEvent& InKeyEvent);

private:
	void ReplaceText(FText& InOutText, const FString& NewString, int32 NewCaret, const FEvents& Events);

	FText OriginalText;
	int32 CaretIndex = 0;
	bool bAllSelected = false;
	bool bCommittedByEnter = false;
};

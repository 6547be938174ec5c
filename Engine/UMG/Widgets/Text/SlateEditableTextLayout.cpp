/*
 * Edits a single run of text from key events and decides when that text counts as changed or
 * committed. Focus gain stores a baseline, key presses edit the caller's text through ReplaceText,
 * and Enter or focus loss reports a commit. Caret, select-all flag, baseline and the Enter flag
 * persist between calls, while the text itself belongs to the caller and is passed in each time.
 * There is no partial selection: either everything is selected or only the caret counts.
 */
#include "Widgets/Text/SlateEditableTextLayout.h"

#include "Components/Widget.h"
#include "Engine/Font.h"
#include "Framework/Application/SlateApplication.h"
#include "InputCoreTypes.h"
#include "Math/UnrealMathUtility.h"

namespace SlateEditableTextLayoutPrivate
{
// The caret counts characters, as FString indices do.
int32 PreviousCharacterStart(const FString& Text, int32 Index)
{
	// The clamp keeps the caret at 0 when it is already at the start.
	return FMath::Clamp(Index - 1, 0, Text.Len());
}

int32 NextCharacterEnd(const FString& Text, int32 Index)
{
	return FMath::Clamp(Index + 1, 0, Text.Len());
}

// The code point as UTF-8.
FString EncodeCharacter(uint32 CodePoint)
{
	// The lead byte carries the high bits and each following byte six more: 0xE9 becomes 0xC3
	// 0xA9, and 0x20AC becomes 0xE2 0x82 0xAC.
	FString Result;
	if (CodePoint < 0x80)
	{
		Result.AppendChar(TCHAR(CodePoint));
	}
	else if (CodePoint < 0x800)
	{
		Result.AppendChar(TCHAR(0xC0 | (CodePoint >> 6)));
		Result.AppendChar(TCHAR(0x80 | (CodePoint & 0x3F)));
	}
	else if (CodePoint < 0x10000)
	{
		Result.AppendChar(TCHAR(0xE0 | (CodePoint >> 12)));
		Result.AppendChar(TCHAR(0x80 | ((CodePoint >> 6) & 0x3F)));
		Result.AppendChar(TCHAR(0x80 | (CodePoint & 0x3F)));
	}
	else
	{
		Result.AppendChar(TCHAR(0xF0 | (CodePoint >> 18)));
		Result.AppendChar(TCHAR(0x80 | ((CodePoint >> 12) & 0x3F)));
		Result.AppendChar(TCHAR(0x80 | ((CodePoint >> 6) & 0x3F)));
		Result.AppendChar(TCHAR(0x80 | (CodePoint & 0x3F)));
	}
	return Result;
}
} // namespace SlateEditableTextLayoutPrivate

FString FSlateEditableTextLayout::MakeDisplayString(const FText& Text, const FText& HintText, bool bIsPassword)
{
	// Tested before the password case, so a hint shows as readable text even in a password field.
	if (Text.IsEmpty())
	{
		return HintText.ToString();
	}
	if (bIsPassword)
	{
		FString Bullets;
		for (int32 Index = 0; Index < FFontMetric::CountCharacters(Text.ToString()); ++Index)
		{
			Bullets += TEXT("\xE2\x80\xA2");
		}
		return Bullets;
	}
	return Text.ToString();
}

// Returns 0 when the key types nothing. A printable character carried by the event wins; otherwise
// the character is worked out from the key's name and Shift.
uint32 FSlateEditableTextLayout::GetTypedCharacter(const FKeyEvent& InKeyEvent)
{
	if (InKeyEvent.GetCharacter() >= 0x20 && InKeyEvent.GetCharacter() != 0x7F)
	{
		return InKeyEvent.GetCharacter();
	}
	// Without a printable character in the event, a Control or Alt combination is a shortcut, not
	// text.
	if (InKeyEvent.IsControlDown() || InKeyEvent.IsAltDown())
	{
		return 0;
	}
	const FString Name = InKeyEvent.GetKey().GetFName().ToString();
	const bool bShift = InKeyEvent.IsShiftDown();
	if (Name.Len() == 1 && Name[0] >= 'A' && Name[0] <= 'Z')
	{
		// Letter keys are named in upper case, so "Q" without Shift gives 'Q' - 'A' + 'a' = 'q'.
		return bShift ? uint32(Name[0]) : uint32(Name[0] - 'A' + 'a');
	}
	struct FKeyCharacter
	{
		const TCHAR* KeyName;
		TCHAR Plain;
		TCHAR Shifted;
	};
	// Punctuation and digits follow the US layout: "Two" gives '2', or '@' with Shift. Number pad
	// keys give the same character either way.
	static const FKeyCharacter Table[] = {
		{TEXT("Zero"), '0', ')'}, {TEXT("One"), '1', '!'}, {TEXT("Two"), '2', '@'}, {TEXT("Three"), '3', '#'},
		{TEXT("Four"), '4', '$'}, {TEXT("Five"), '5', '%'}, {TEXT("Six"), '6', '^'}, {TEXT("Seven"), '7', '&'},
		{TEXT("Eight"), '8', '*'}, {TEXT("Nine"), '9', '('},
		{TEXT("NumPadZero"), '0', '0'}, {TEXT("NumPadOne"), '1', '1'}, {TEXT("NumPadTwo"), '2', '2'}, {TEXT("NumPadThree"), '3', '3'},
		{TEXT("NumPadFour"), '4', '4'}, {TEXT("NumPadFive"), '5', '5'}, {TEXT("NumPadSix"), '6', '6'}, {TEXT("NumPadSeven"), '7', '7'},
		{TEXT("NumPadEight"), '8', '8'}, {TEXT("NumPadNine"), '9', '9'},
		{TEXT("SpaceBar"), ' ', ' '}, {TEXT("Period"), '.', '>'}, {TEXT("Comma"), ',', '<'}, {TEXT("Hyphen"), '-', '_'},
		{TEXT("Underscore"), '_', '_'}, {TEXT("Equals"), '=', '+'}, {TEXT("Slash"), '/', '?'}, {TEXT("Semicolon"), ';', ':'},
		{TEXT("Apostrophe"), '\'', '"'}, {TEXT("Quote"), '"', '"'}, {TEXT("Backslash"), '\\', '|'}, {TEXT("LeftBracket"), '[', '{'},
		{TEXT("RightBracket"), ']', '}'}, {TEXT("Tilde"), '`', '~'},
		{TEXT("Add"), '+', '+'}, {TEXT("Subtract"), '-', '-'}, {TEXT("Multiply"), '*', '*'}, {TEXT("Divide"), '/', '/'}, {TEXT("Decimal"), '.', '.'},
	};
	for (const FKeyCharacter& Entry : Table)
	{
		if (Name == Entry.KeyName)
		{
			return uint32(uint8(bShift ? Entry.Shifted : Entry.Plain));
		}
	}
	return 0;
}

void FSlateEditableTextLayout::ReplaceText(FText& InOutText, const FString& NewString, int32 NewCaret, const FEvents& Events)
{
	// Caret and selection are updated before the early return and before the event, so a handler
	// already sees the new caret state.
	CaretIndex = FMath::Clamp(NewCaret, 0, NewString.Len());
	bAllSelected = false;
	if (NewString == InOutText.ToString())
	{
		return;
	}
	InOutText = FText::FromString(NewString);
	if (Events.OnTextChanged)
	{
		Events.OnTextChanged(InOutText);
	}
}

FReply FSlateEditableTextLayout::HandleKeyDown(UWidget& Owner, FText& InOutText, const FKeyEvent& InKeyEvent, const FSettings& Settings, const FEvents& Events)
{
	using namespace SlateEditableTextLayoutPrivate;

	const FKey Key = InKeyEvent.GetKey();
	const FString Current = InOutText.ToString();
	// The text may have become shorter since the last key, and the Left and Mid calls below rely
	// on a caret within it.
	CaretIndex = FMath::Clamp(CaretIndex, 0, Current.Len());

	if (Key == EKeys::Enter)
	{
		if (Settings.bIsReadOnly)
		{
			return FReply::Unhandled();
		}
		if (Events.OnTextCommitted)
		{
			Events.OnTextCommitted(InOutText, ETextCommit::OnEnter);
		}
		// Taken after the commit handler has run, so Escape later returns to the text as that
		// handler left it.
		OriginalText = InOutText;
		bAllSelected = Settings.bSelectAllTextOnCommit;
		// The focus check matters: setting the flag with no focus loss to follow would make
		// HandleFocusLost swallow a later commit. The flag is set before the focus is cleared
		// because the loss may arrive during that call.
		if (Settings.bClearKeyboardFocusOnCommit && FSlateApplication::Get().HasUserFocus(&Owner, InKeyEvent.GetUserIndex()))
		{
			// The focus loss that follows is part of this commit.
			bCommittedByEnter = true;
			FSlateApplication::Get().ClearUserFocus(InKeyEvent.GetUserIndex(), EFocusCause::Cleared);
		}
		return FReply::Handled();
	}
	if (Key == EKeys::Escape)
	{
		// Each Escape press does only the first step that applies: drop the selection, restore the
		// baseline, then give up the focus. Leaving this way does not set the Enter flag, so
		// HandleFocusLost still reports a commit.
		if (bAllSelected)
		{
			bAllSelected = false;
			return FReply::Handled();
		}
		if (Settings.bRevertTextOnEscape && !Settings.bIsReadOnly && !InOutText.ToString().Equals(OriginalText.ToString(), ESearchCase::CaseSensitive))
		{
			ReplaceText(InOutText, OriginalText.ToString(), OriginalText.ToString().Len(), Events);
			return FReply::Handled();
		}
		if (Settings.bClearKeyboardFocusOnCommit && FSlateApplication::Get().HasUserFocus(&Owner, InKeyEvent.GetUserIndex()))
		{
			FSlateApplication::Get().ClearUserFocus(InKeyEvent.GetUserIndex(), EFocusCause::Cleared);
			return FReply::Handled();
		}
		return FReply::Unhandled();
	}
	if (Key == EKeys::Left)
	{
		// With everything selected, Left collapses to the start and Right to the end instead of
		// moving one character. Both count as handled even at the ends of the text.
		CaretIndex = bAllSelected ? 0 : PreviousCharacterStart(Current, CaretIndex);
		bAllSelected = false;
		return FReply::Handled();
	}
	if (Key == EKeys::Right)
	{
		CaretIndex = bAllSelected ? Current.Len() : NextCharacterEnd(Current, CaretIndex);
		bAllSelected = false;
		return FReply::Handled();
	}
	if (Key == EKeys::Home || Key == EKeys::End)
	{
		CaretIndex = Key == EKeys::Home ? 0 : Current.Len();
		bAllSelected = false;
		return FReply::Handled();
	}
	if (Key == EKeys::BackSpace || Key == EKeys::Delete)
	{
		if (Settings.bIsReadOnly)
		{
			return FReply::Handled();
		}
		if (bAllSelected)
		{
			ReplaceText(InOutText, FString(), 0, Events);
		}
		else if (Key == EKeys::BackSpace && CaretIndex > 0)
		{
			const int32 Start = PreviousCharacterStart(Current, CaretIndex);
			// With "abcd" and the caret at 2, BackSpace joins "a" and "cd" and puts the caret at
			// 1; Delete joins "ab" and "d" and leaves it at 2.
			ReplaceText(InOutText, Current.Left(Start) + Current.Mid(CaretIndex), Start, Events);
		}
		else if (Key == EKeys::Delete && CaretIndex < Current.Len())
		{
			const int32 End = NextCharacterEnd(Current, CaretIndex);
			ReplaceText(InOutText, Current.Left(CaretIndex) + Current.Mid(End), CaretIndex, Events);
		}
		return FReply::Handled();
	}
	const uint32 Character = GetTypedCharacter(InKeyEvent);
	if (Character == 0)
	{
		// Keys that type nothing, such as Up or Down, are left for others to handle.
		return FReply::Unhandled();
	}
	if (Settings.bIsReadOnly)
	{
		// Typing into a read-only field is consumed without changing anything.
		return FReply::Handled();
	}
	const FString Typed = EncodeCharacter(Character);
	if (bAllSelected)
	{
		ReplaceText(InOutText, Typed, Typed.Len(), Events);
	}
	else
	{
		// Inserting "b" into "ac" with the caret at 1 gives "abc" and moves the caret to 2.
		ReplaceText(InOutText, Current.Left(CaretIndex) + Typed + Current.Mid(CaretIndex), CaretIndex + Typed.Len(), Events);
	}
	return FReply::Handled();
}

void FSlateEditableTextLayout::HandleFocusReceived(const FText& CurrentText, const FSettings& Settings)
{
	// This baseline is what Escape restores until the next Enter replaces it.
	OriginalText = CurrentText;
	bCommittedByEnter = false;
	// Empty text is never marked selected; otherwise the first Escape would be spent on dropping a
	// selection of nothing.
	bAllSelected = Settings.bSelectAllTextWhenFocused && !CurrentText.IsEmpty();
	if (Settings.bIsCaretMovedWhenGainFocus)
	{
		CaretIndex = CurrentText.ToString().Len();
	}
}

void FSlateEditableTextLayout::HandleFocusLost(const FText& CurrentText, const FFocusEvent& InFocusEvent, const FSettings& Settings, const FEvents& Events)
{
	bAllSelected = false;
	// Enter has already reported this text, so the flag is used up here and no second commit is
	// sent.
	if (bCommittedByEnter)
	{
		bCommittedByEnter = false;
		return;
	}
	if (Settings.bIsReadOnly || !Events.OnTextCommitted)
	{
		return;
	}
	// Causes not listed below, such as SetDirectly or WindowActivate, stay Default. The commit is
	// sent whether or not the text differs from the baseline.
	ETextCommit::Type CommitType = ETextCommit::Default;
	switch (InFocusEvent.GetCause())
	{
	case EFocusCause::Mouse:
	case EFocusCause::Navigation:
		CommitType = ETextCommit::OnUserMovedFocus;
		break;
	case EFocusCause::Cleared:
		CommitType = ETextCommit::OnCleared;
		break;
	default:
		break;
	}
	Events.OnTextCommitted(CurrentText, CommitType);
}

void FSlateEditableTextLayout::HandleTextSetFromCode(const FText& NewText)
{
	// The baseline is left alone, so Escape can still go back to the text from before this change.
	CaretIndex = NewText.ToString().Len();
	bAllSelected = false;
}

/*
 * Runs a string drop-down: the option list, the selection, and the open list with its highlighted
 * row. Public calls that touch the options first load the defaults through EnsureOptions, and
 * selection changes after that go through ChangeSelection, the one place that raises the event.
 * The highlight is separate from the selection and becomes one only on accept or a row click. The
 * popup is a viewport widget that reports back through PickFromMenu and HighlightFromMenu, while
 * keys stay with the combo box, which keeps the focus.
 */
#include "Components/ComboBoxString.h"

#include "Blueprint/GameViewportSubsystem.h"
#include "Components/ComboBoxStringMenu.h"
#include "Fonts/SlateFontMeasure.h"
#include "Framework/Application/SlateApplication.h"
#include "Math/UnrealMathUtility.h"

UComboBoxString::UComboBoxString(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Font.Size = 10.0f;
}

void UComboBoxString::EnsureOptions() const
{
	// Const getters call this too, which is why the fields it fills are mutable. Later changes to
	// DefaultOptions have no effect.
	if (bOptionsInitialized)
	{
		return;
	}
	// Defaults are read on first use, after content has set the properties.
	bOptionsInitialized = true;
	for (const FString& Option : DefaultOptions)
	{
		Options.Add(Option);
	}
	// Becomes INDEX_NONE when the text matches no option; no event is raised for this initial
	// selection.
	CurrentIndex = Options.IndexOfByKey(SelectedOption);
}

void UComboBoxString::AddOption(const FString& Option)
{
	EnsureOptions();
	Options.Add(Option);
}

bool UComboBoxString::RemoveOption(const FString& Option)
{
	EnsureOptions();
	const int32 Index = Options.IndexOfByKey(Option);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// The selection is settled before the removal because ChangeSelection reads the old text from
	// Options. When an earlier entry goes, the index follows its option: with index 2 selected,
	// removing entry 0 leaves 1.
	if (Index == CurrentIndex)
	{
		ClearSelection();
	}
	else if (Index < CurrentIndex)
	{
		--CurrentIndex;
	}
	Options.RemoveAt(Index);
	if (bIsOpen)
	{
		// The highlighted row may have been the last: with three options and row 2 highlighted,
		// removing one moves it to row 1.
		HighlightedIndex = FMath::Clamp(HighlightedIndex, 0, Options.Num() - 1);
	}
	return true;
}

int32 UComboBoxString::FindOptionIndex(const FString& Option) const
{
	EnsureOptions();
	return Options.IndexOfByKey(Option);
}

FString UComboBoxString::GetOptionAtIndex(int32 Index) const
{
	EnsureOptions();
	return Options.IsValidIndex(Index) ? Options[Index] : FString();
}

int32 UComboBoxString::GetOptionCount() const
{
	EnsureOptions();
	return Options.Num();
}

void UComboBoxString::ClearOptions()
{
	EnsureOptions();
	// Must come before the reset: with the options already gone the old selection would read as
	// none, and no change would be raised.
	ClearSelection();
	Options.Reset();
	Close();
}

void UComboBoxString::ClearSelection()
{
	EnsureOptions();
	ChangeSelection(INDEX_NONE, ESelectInfo::Direct);
}

void UComboBoxString::SetSelectedOption(FString Option)
{
	const int32 Index = FindOptionIndex(Option);
	if (Index != INDEX_NONE)
	{
		ChangeSelection(Index, ESelectInfo::Direct);
	}
}

void UComboBoxString::SetSelectedIndex(const int32 Index)
{
	EnsureOptions();
	if (Options.IsValidIndex(Index))
	{
		ChangeSelection(Index, ESelectInfo::Direct);
	}
}

FString UComboBoxString::GetSelectedOption() const
{
	EnsureOptions();
	return Options.IsValidIndex(CurrentIndex) ? Options[CurrentIndex] : FString();
}

int32 UComboBoxString::GetSelectedIndex() const
{
	EnsureOptions();
	return Options.IsValidIndex(CurrentIndex) ? CurrentIndex : INDEX_NONE;
}

void UComboBoxString::ChangeSelection(int32 Index, ESelectInfo::Type SelectInfo)
{
	const int32 NewIndex = Options.IsValidIndex(Index) ? Index : INDEX_NONE;
	// The old text and whether anything was selected are read before CurrentIndex is overwritten,
	// since both getters depend on it.
	const FString OldOption = GetSelectedOption();
	const bool bWasSelected = GetSelectedIndex() != INDEX_NONE;
	CurrentIndex = NewIndex;
	SelectedOption = NewIndex != INDEX_NONE ? Options[NewIndex] : FString();
	// Without its screen widget the combo box only remembers the choice; picking the same
	// option again changes nothing.
	const bool bChanged = bWasSelected != (NewIndex != INDEX_NONE) || OldOption != SelectedOption;
	// The comparison is by text, so moving between two options with equal text updates the index
	// but raises nothing.
	if (GetCachedWidget().IsValid() && bChanged)
	{
		OnSelectionChanged.Broadcast(SelectedOption, SelectInfo);
	}
}

float UComboBoxString::GetRowHeight() const
{
	return FSlateFontMeasure::Get()->GetMaxCharacterHeight(Font) + WidgetStyle.MenuRowPadding.Top + WidgetStyle.MenuRowPadding.Bottom;
}

void UComboBoxString::Open()
{
	EnsureOptions();
	if (bIsOpen)
	{
		return;
	}
	// Raised before the highlight and list height are worked out, so options added by a listener
	// are counted. IsOpen still returns false during this call.
	OnOpening.Broadcast();
	bIsOpen = true;
	HighlightedIndex = GetSelectedIndex() != INDEX_NONE ? GetSelectedIndex() : (Options.Num() > 0 ? 0 : INDEX_NONE);
	// The list goes on the viewport right below the combo box, above everything.
	UGameViewportSubsystem* Viewport = UGameViewportSubsystem::Get();
	// Without a viewport or a geometry there is nowhere to show the list, yet it still counts as
	// open and the keys keep working on the highlight.
	if (!Viewport || !HasValidGeometry())
	{
		return;
	}
	// The menu is created once and reused by later openings; Close only takes it off the viewport.
	if (!Menu)
	{
		Menu = NewObject<UComboBoxStringMenu>(this, UComboBoxStringMenu::StaticClass());
		Menu->SetOwnerComboBox(this);
	}
	const FGeometry ViewportGeometry = UGameViewportSubsystem::MakeViewportGeometry(UGameViewportSubsystem::GetGameViewportSize());
	const FGeometry& MyGeometry = GetCachedGeometry();
	const FVector2D TopLeft = ViewportGeometry.AbsoluteToLocal(MyGeometry.GetAbsolutePosition());
	FGameViewportWidgetSlot Slot;
	Slot.Anchors = FAnchors(0.f, 0.f, 0.f, 0.f);
	// With rows 20 high and the default limit of 450, five options give 100, while thirty would
	// need 600 and get 450.
	const float ListHeight = FMath::Min(MaxListHeight, GetRowHeight() * float(Options.Num()));
	// Point anchors make these offsets a position and a size: the combo box's lower left corner in
	// viewport units, its own width and the list height.
	Slot.Offsets = FMargin(float(TopLeft.X), float(TopLeft.Y + MyGeometry.GetLocalSize().Y), float(MyGeometry.GetLocalSize().X), ListHeight);
	Slot.ZOrder = 10000;
	Viewport->AddWidget(Menu, Slot);
}

void UComboBoxString::Close()
{
	bIsOpen = false;
	HighlightedIndex = INDEX_NONE;
	UGameViewportSubsystem* Viewport = UGameViewportSubsystem::Get();
	// Closing an already closed list is harmless, which the focus, release and clear paths rely
	// on.
	if (Menu && Viewport && Viewport->IsWidgetAdded(Menu))
	{
		Viewport->RemoveWidget(Menu);
	}
}

void UComboBoxString::PickFromMenu(int32 Row)
{
	if (!bIsOpen)
	{
		return;
	}
	// Closed before the selection changes, so OnSelectionChanged listeners find the list shut. An
	// invalid row just closes it.
	Close();
	if (Options.IsValidIndex(Row))
	{
		ChangeSelection(Row, ESelectInfo::OnMouseClick);
	}
}

void UComboBoxString::HighlightFromMenu(int32 Row)
{
	if (bIsOpen && Options.IsValidIndex(Row))
	{
		HighlightedIndex = Row;
	}
}

void UComboBoxString::MoveHighlight(int32 Step)
{
	if (Options.Num() == 0)
	{
		HighlightedIndex = INDEX_NONE;
		return;
	}
	// The highlight stops at both ends instead of wrapping: with three rows, a step down from row
	// 2 stays on row 2.
	HighlightedIndex = FMath::Clamp(HighlightedIndex + Step, 0, Options.Num() - 1);
}

FReply UComboBoxString::HandleKeyDown(const FGeometry& /*MyGeometry*/, const FKeyEvent& InKeyEvent)
{
	if (!IsEnabledThroughAncestors())
	{
		return FReply::Unhandled();
	}
	FSlateApplication& SlateApp = FSlateApplication::Get();
	const EUINavigationAction Action = SlateApp.GetNavigationActionFromKey(InKeyEvent);
	if (!bIsOpen)
	{
		if (Action == EUINavigationAction::Accept)
		{
			// Repeats are consumed without opening, so a key still held after a pick does not open
			// the list again.
			if (!InKeyEvent.IsRepeat())
			{
				Open();
			}
			return FReply::Handled();
		}
		return FReply::Unhandled();
	}
	if (Action == EUINavigationAction::Accept)
	{
		// Copied first because Close resets HighlightedIndex.
		const int32 Picked = HighlightedIndex;
		Close();
		if (Options.IsValidIndex(Picked))
		{
			ChangeSelection(Picked, ESelectInfo::OnKeyPress);
		}
		return FReply::Handled();
	}
	if (Action == EUINavigationAction::Back)
	{
		Close();
		return FReply::Handled();
	}
	// The open list keeps the focus: up and down move its highlight, nothing else moves the focus.
	const EUINavigation Direction = SlateApp.GetNavigationDirectionFromKey(InKeyEvent);
	if (Direction == EUINavigation::Up || Direction == EUINavigation::Previous)
	{
		MoveHighlight(-1);
		return FReply::Handled();
	}
	if (Direction == EUINavigation::Down || Direction == EUINavigation::Next)
	{
		MoveHighlight(1);
		return FReply::Handled();
	}
	// Left, right and other directions are swallowed while the list is open; keys that are not
	// navigation pass on.
	return Direction != EUINavigation::Invalid ? FReply::Handled() : FReply::Unhandled();
}

FReply UComboBoxString::HandleNavigation(const FGeometry& /*MyGeometry*/, const FNavigationEvent& InNavigationEvent)
{
	if (!bIsOpen)
	{
		return FReply::Unhandled();
	}
	// Stick navigation arrives here rather than as keys.
	const EUINavigation Direction = InNavigationEvent.GetNavigationType();
	if (Direction == EUINavigation::Up || Direction == EUINavigation::Previous)
	{
		MoveHighlight(-1);
	}
	else if (Direction == EUINavigation::Down || Direction == EUINavigation::Next)
	{
		MoveHighlight(1);
	}
	// Handled for every direction, so the focus stays here while the list is open.
	return FReply::Handled();
}

FReply UComboBoxString::HandleMouseButtonDown(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !IsEnabledThroughAncestors())
	{
		return FReply::Unhandled();
	}
	// A click on the combo box itself toggles the list.
	if (bIsOpen)
	{
		Close();
	}
	else
	{
		Open();
	}
	// Taking the focus lets the keys drive the list, and losing it later closes the list without a
	// pick.
	return FReply::Handled().SetUserFocus(this, EFocusCause::Mouse);
}

void UComboBoxString::HandleFocusLost(const FFocusEvent& /*InFocusEvent*/)
{
	Close();
}

void UComboBoxString::ReleaseSlateResources(bool bReleaseChildren)
{
	Super::ReleaseSlateResources(bReleaseChildren);
	Close();
}

FVector2D UComboBoxString::ComputeDesiredSize() const
{
	EnsureOptions();
	const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Get();
	// All options are measured, not just the selected one, so the width does not jump when the
	// selection changes.
	FVector2D Widest = Measure->Measure(GetSelectedOption(), Font);
	for (const FString& Option : Options)
	{
		const FVector2D Size = Measure->Measure(Option, Font);
		Widest.X = FMath::Max(Widest.X, Size.X);
		Widest.Y = FMath::Max(Widest.Y, Size.Y);
	}
	FVector2D Size = Widest + ContentPadding.GetDesiredSize() + WidgetStyle.ContentPadding.GetDesiredSize();
	if (HasDownArrow)
	{
		const FVector2D& Arrow = WidgetStyle.ComboButtonStyle.DownArrowImage.ImageSize;
		// The arrow sits beside the text, so it adds to the width but only sets a minimum height:
		// text of 80x18 with a 12x20 arrow gives 92x20.
		Size.X += Arrow.X;
		Size.Y = FMath::Max(Size.Y, Arrow.Y);
	}
	return Size;
}

/*
 * A screen with five controls in a vertical box, and a listener that turns their events into lines
 * of text. The screen builds the controls when it is initialised and hands each to the listener,
 * whose handlers append to one shared log in the order events arrive. Tests compare that log as
 * exact text, so the wording, spacing and number format here are part of what they check.
 */
#include "ControlTestTypes.h"

#include "Blueprint/WidgetTree.h"
#include "Components/CheckBox.h"
#include "Components/ComboBoxString.h"
#include "Components/EditableTextBox.h"
#include "Components/Slider.h"
#include "Components/SpinBox.h"
#include "Components/VerticalBox.h"

namespace ControlTestTypesPrivate
{
const TCHAR* SelectInfoName(ESelectInfo::Type Info)
{
	switch (Info)
	{
	case ESelectInfo::OnKeyPress:
		return TEXT("OnKeyPress");
	case ESelectInfo::OnNavigation:
		return TEXT("OnNavigation");
	case ESelectInfo::OnMouseClick:
		return TEXT("OnMouseClick");
	// Direct lands here, and so would any value not listed above.
	default:
		return TEXT("Direct");
	}
}

const TCHAR* CommitName(ETextCommit::Type Commit)
{
	switch (Commit)
	{
	case ETextCommit::OnEnter:
		return TEXT("OnEnter");
	case ETextCommit::OnUserMovedFocus:
		return TEXT("OnUserMovedFocus");
	case ETextCommit::OnCleared:
		return TEXT("OnCleared");
	default:
		return TEXT("Default");
	}
}
} // namespace ControlTestTypesPrivate

void UControlTestListener::ListenTo(UComboBoxString* ComboBox)
{
	ComboBox->OnSelectionChanged.AddDynamic(this, &UControlTestListener::HandleSelectionChanged);
	ComboBox->OnOpening.AddDynamic(this, &UControlTestListener::HandleOpening);
}

void UControlTestListener::ListenTo(UCheckBox* CheckBox)
{
	CheckBox->OnCheckStateChanged.AddDynamic(this, &UControlTestListener::HandleCheckStateChanged);
}

void UControlTestListener::ListenTo(UEditableTextBox* TextBox)
{
	TextBox->OnTextChanged.AddDynamic(this, &UControlTestListener::HandleTextChanged);
	TextBox->OnTextCommitted.AddDynamic(this, &UControlTestListener::HandleTextCommitted);
}

void UControlTestListener::ListenTo(USlider* Slider)
{
	Slider->OnValueChanged.AddDynamic(this, &UControlTestListener::HandleValueChanged);
}

void UControlTestListener::ListenTo(USpinBox* SpinBox)
{
	// Shares its handler with the slider, so a "Value" line does not tell which of the two
	// controls changed.
	SpinBox->OnValueChanged.AddDynamic(this, &UControlTestListener::HandleValueChanged);
	SpinBox->OnValueCommitted.AddDynamic(this, &UControlTestListener::HandleValueCommitted);
}

void UControlTestListener::HandleSelectionChanged(FString SelectedItem, ESelectInfo::Type SelectionType)
{
	// A cleared selection arrives as an empty string and leaves two spaces, as in "Selected
	// Direct".
	Log.Add(FString::Printf(TEXT("Selected %s %s"), *SelectedItem, ControlTestTypesPrivate::SelectInfoName(SelectionType)));
}

void UControlTestListener::HandleOpening()
{
	Log.Add(TEXT("Opening"));
}

void UControlTestListener::HandleCheckStateChanged(bool bIsChecked)
{
	Log.Add(bIsChecked ? TEXT("Checked") : TEXT("Unchecked"));
}

void UControlTestListener::HandleTextChanged(const FText& Text)
{
	Log.Add(FString::Printf(TEXT("Changed %s"), *Text.ToString()));
}

void UControlTestListener::HandleTextCommitted(const FText& Text, ETextCommit::Type CommitMethod)
{
	Log.Add(FString::Printf(TEXT("Committed %s %s"), *Text.ToString(), ControlTestTypesPrivate::CommitName(CommitMethod)));
}

void UControlTestListener::HandleValueChanged(float Value)
{
	// Two decimals always, so 0.5 is logged as "0.50"; finer differences do not show.
	Log.Add(FString::Printf(TEXT("Value %.2f"), Value));
}

void UControlTestListener::HandleValueCommitted(float Value, ETextCommit::Type CommitMethod)
{
	Log.Add(FString::Printf(TEXT("ValueCommitted %.2f %s"), Value, ControlTestTypesPrivate::CommitName(CommitMethod)));
}

void UControlTestScreen::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	// Made before the controls, since each is passed to it below. The screen is its outer.
	Listener = NewObject<UControlTestListener>(this, UControlTestListener::StaticClass());
	Box = WidgetTree->ConstructWidget<UVerticalBox>(UVerticalBox::StaticClass(), TEXT("Box"));
	WidgetTree->RootWidget = Box;

	ComboBox = WidgetTree->ConstructWidget<UComboBoxString>(UComboBoxString::StaticClass(), TEXT("ComboBox"));
	ComboBox->DefaultOptions = {TEXT("A"), TEXT("B"), TEXT("C")};
	// Set as a starting value before the listener is bound, so the initial "A" leaves no line in
	// the log.
	ComboBox->SelectedOption = TEXT("A");
	Listener->ListenTo(ComboBox);
	// The order of the AddChild calls is the order on screen, and navigation follows it: down from
	// the closed combo box reaches the check box, and Tab from the text box reaches the slider.
	Box->AddChild(ComboBox);

	CheckBox = WidgetTree->ConstructWidget<UCheckBox>(UCheckBox::StaticClass(), TEXT("CheckBox"));
	CheckBox->WidgetStyle.UncheckedImage.ImageSize = FVector2D(24.0, 24.0);
	Listener->ListenTo(CheckBox);
	Box->AddChild(CheckBox);

	TextBox = WidgetTree->ConstructWidget<UEditableTextBox>(UEditableTextBox::StaticClass(), TEXT("TextBox"));
	Listener->ListenTo(TextBox);
	Box->AddChild(TextBox);

	Slider = WidgetTree->ConstructWidget<USlider>(USlider::StaticClass(), TEXT("Slider"));
	// From 0.5, three steps right and one left log 0.75, 1.00 and 0.75: the third step right is
	// already at the end and raises nothing.
	Slider->StepSize = 0.25f;
	Listener->ListenTo(Slider);
	Box->AddChild(Slider);

	SpinBox = WidgetTree->ConstructWidget<USpinBox>(USpinBox::StaticClass(), TEXT("SpinBox"));
	// Steps snap to multiples of this: from 0.2 one step up gives 0.7, which becomes 0.5, and the
	// next gives 1.0. A further step is held at the maximum of 1.0 but still logs a change and a
	// commit.
	SpinBox->Delta = 0.5f;
	SpinBox->SetMaxValue(1.0f);
	Listener->ListenTo(SpinBox);
	Box->AddChild(SpinBox);
}

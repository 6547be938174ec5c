// The interactive controls driven the way a player drives them (keys, gamepad and mouse through
// the game viewport) and from code: combo box selection events and their select info, check box
// toggles, editable text typing and commits, slider and spin box steps.

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Components/CheckBox.h"
#include "Components/ComboBoxString.h"
#include "Components/EditableTextBox.h"
#include "Components/Slider.h"
#include "Components/SpinBox.h"
#include "ControlTestTypes.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

class FControlInputTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = std::make_unique<FTestWorld>();
		ASSERT_TRUE(World->IsValid());
		PC = World->GetPlayerController();
		ASSERT_NE(PC, nullptr);
		World->Step(1);
		Screen = CreateWidget<UControlTestScreen>(PC, UControlTestScreen::StaticClass());
		ASSERT_NE(Screen, nullptr);
	}

	void TearDown() override
	{
		Screen = nullptr;
		World.reset();
	}

	// On the viewport, with keys for the UI only (a menu), so navigation keys are not the game's.
	void Show()
	{
		Screen->AddToViewport();
		UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(PC, nullptr);
		World->Step(1);
	}

	void Tap(const FKey& Key)
	{
		World->PressKey(Key);
		World->ReleaseKey(Key);
	}

	// The events logged since the last call, joined by " | ".
	FString TakeLog()
	{
		const FString Log = FString::Join(Screen->Listener->Log, TEXT(" | "));
		Screen->Listener->Log.Reset();
		return Log;
	}

	UWidget* Focused() const { return FSlateApplication::Get().GetUserFocusedUWidget(0); }

	// A point of a widget's last layout (Fraction of its size, may lie outside), in viewport pixels.
	static FVector2D PointOf(const UWidget* Widget, const FVector2D& LocalPoint)
	{
		return Widget->GetCachedGeometry().LocalToAbsolute(LocalPoint);
	}

	std::unique_ptr<FTestWorld> World;
	APlayerController* PC = nullptr;
	UControlTestScreen* Screen = nullptr;
};

TEST_F(FControlInputTest, ComboBoxCodePicksAreDirectOnceBuilt)
{
	UComboBoxString* Combo = Screen->ComboBox;
	EXPECT_EQ(Combo->GetOptionCount(), 3);
	EXPECT_EQ(Combo->GetSelectedOption(), TEXT("A"));
	EXPECT_EQ(Combo->GetSelectedIndex(), 0);

	// Before its screen widget exists a pick is only stored.
	Combo->SetSelectedOption(TEXT("B"));
	EXPECT_EQ(Combo->GetSelectedIndex(), 1);
	EXPECT_TRUE(TakeLog().IsEmpty());

	Show();
	Combo->SetSelectedIndex(2);
	Combo->SetSelectedIndex(2);
	Combo->SetSelectedIndex(7);
	Combo->SetSelectedOption(TEXT("Nope"));
	EXPECT_EQ(TakeLog(), TEXT("Selected C Direct"));
	EXPECT_EQ(Combo->GetSelectedOption(), TEXT("C"));

	// Removing the selected option clears the selection; other removals keep it.
	Combo->AddOption(TEXT("D"));
	EXPECT_TRUE(Combo->RemoveOption(TEXT("A")));
	EXPECT_EQ(Combo->GetSelectedIndex(), 1);
	EXPECT_TRUE(Combo->RemoveOption(TEXT("C")));
	EXPECT_FALSE(Combo->RemoveOption(TEXT("C")));
	EXPECT_EQ(Combo->GetSelectedIndex(), -1);
	EXPECT_EQ(Combo->GetSelectedOption(), TEXT(""));
	EXPECT_EQ(TakeLog(), TEXT("Selected  Direct"));
	EXPECT_EQ(Combo->FindOptionIndex(TEXT("D")), 1);
	EXPECT_EQ(Combo->GetOptionAtIndex(5), TEXT(""));
	Combo->ClearOptions();
	EXPECT_EQ(Combo->GetOptionCount(), 0);
}

TEST_F(FControlInputTest, ComboBoxKeyboardAndGamepadPicksGoThroughTheOpenList)
{
	Show();
	UComboBoxString* Combo = Screen->ComboBox;
	Combo->SetFocus();
	ASSERT_EQ(Focused(), Combo);

	Tap(EKeys::Enter);
	EXPECT_TRUE(Combo->IsOpen());
	EXPECT_EQ(Combo->GetHighlightedIndex(), 0);
	// Navigating the open list only highlights; the focus stays.
	Tap(EKeys::Down);
	Tap(EKeys::Down);
	Tap(EKeys::Down);
	EXPECT_EQ(Combo->GetHighlightedIndex(), 2);
	EXPECT_EQ(Focused(), Combo);
	EXPECT_EQ(TakeLog(), TEXT("Opening"));
	Tap(EKeys::Enter);
	EXPECT_FALSE(Combo->IsOpen());
	EXPECT_EQ(TakeLog(), TEXT("Selected C OnKeyPress"));

	// Back closes without a change; accepting the current option raises nothing.
	Tap(EKeys::Gamepad_FaceButton_Bottom);
	Tap(EKeys::Gamepad_DPad_Up);
	Tap(EKeys::Gamepad_FaceButton_Right);
	EXPECT_FALSE(Combo->IsOpen());
	Tap(EKeys::Gamepad_FaceButton_Bottom);
	EXPECT_EQ(Combo->GetHighlightedIndex(), 2);
	Tap(EKeys::Gamepad_FaceButton_Bottom);
	EXPECT_EQ(TakeLog(), TEXT("Opening | Opening"));
	EXPECT_EQ(Combo->GetSelectedOption(), TEXT("C"));

	// Closed, down moves the focus on.
	Tap(EKeys::Gamepad_DPad_Down);
	EXPECT_EQ(Focused(), Screen->CheckBox) << (Focused() ? *Focused()->GetName() : "none");
}

TEST_F(FControlInputTest, ComboBoxMousePickIsAClickOnARow)
{
	Show();
	UComboBoxString* Combo = Screen->ComboBox;
	const FVector2D Size = Combo->GetCachedGeometry().GetLocalSize();
	World->MoveMouse(PointOf(Combo, Size * 0.5));
	World->ClickMouse();
	EXPECT_TRUE(Combo->IsOpen());
	EXPECT_EQ(Focused(), Combo);
	ASSERT_NE(Combo->GetMenu(), nullptr);
	World->Step(1);

	// The list hangs below the combo box, over what is there: the middle of the second row.
	World->MoveMouse(PointOf(Combo, FVector2D(Size.X * 0.5, Size.Y + Combo->GetRowHeight() * 1.5)));
	EXPECT_EQ(Combo->GetHighlightedIndex(), 1);
	World->ClickMouse();
	EXPECT_FALSE(Combo->IsOpen());
	EXPECT_EQ(Focused(), Combo);
	EXPECT_EQ(TakeLog(), TEXT("Opening | Selected B OnMouseClick"));
	EXPECT_FALSE(Screen->CheckBox->IsChecked());

	// A click elsewhere closes it unchanged, and so does a second click on the combo box.
	World->MoveMouse(PointOf(Combo, Size * 0.5));
	World->ClickMouse();
	World->Step(1);
	World->MoveMouse(PointOf(Combo, FVector2D(Size.X * 0.5, Size.Y * 20.0)));
	World->ClickMouse();
	EXPECT_FALSE(Combo->IsOpen());
	World->MoveMouse(PointOf(Combo, Size * 0.5));
	World->ClickMouse();
	World->ClickMouse();
	EXPECT_FALSE(Combo->IsOpen());
	EXPECT_EQ(TakeLog(), TEXT("Opening | Opening"));
	EXPECT_EQ(Combo->GetSelectedOption(), TEXT("B"));
}

TEST_F(FControlInputTest, CheckBoxTogglesOnAcceptAndClickButNotFromCode)
{
	Show();
	UCheckBox* Check = Screen->CheckBox;
	Check->SetFocus();
	ASSERT_EQ(Focused(), Check);

	World->PressKey(EKeys::SpaceBar);
	EXPECT_TRUE(Check->IsPressed());
	EXPECT_FALSE(Check->IsChecked());
	World->ReleaseKey(EKeys::SpaceBar);
	EXPECT_TRUE(Check->IsChecked());
	Tap(EKeys::Gamepad_FaceButton_Bottom);
	EXPECT_EQ(Check->GetCheckedState(), ECheckBoxState::Unchecked);
	EXPECT_EQ(TakeLog(), TEXT("Checked | Unchecked"));

	Check->SetIsChecked(true);
	Check->SetCheckedState(ECheckBoxState::Undetermined);
	EXPECT_TRUE(TakeLog().IsEmpty());

	// Undetermined becomes checked; a click releases on the box.
	World->MoveMouse(PointOf(Check, Check->GetCachedGeometry().GetLocalSize() * 0.5));
	World->ClickMouse();
	EXPECT_EQ(Check->GetCheckedState(), ECheckBoxState::Checked);
	EXPECT_EQ(TakeLog(), TEXT("Checked"));

	// Disabled, it ignores the player.
	Check->SetIsEnabled(false);
	World->ClickMouse();
	EXPECT_TRUE(Check->IsChecked());
	EXPECT_TRUE(TakeLog().IsEmpty());
}

TEST_F(FControlInputTest, EditableTextTypesAndCommits)
{
	Show();
	UEditableTextBox* TextBox = Screen->TextBox;
	TextBox->SetText(FText::FromString(TEXT("ab")));
	EXPECT_TRUE(TakeLog().IsEmpty());
	TextBox->SetFocus();
	ASSERT_EQ(Focused(), TextBox);

	Tap(EKeys::BackSpace);
	World->PressKey(EKeys::LeftShift);
	Tap(EKeys::H);
	World->ReleaseKey(EKeys::LeftShift);
	Tap(EKeys::I);
	Tap(EKeys::SpaceBar);
	Tap(EKeys::Two);
	EXPECT_EQ(TextBox->GetText().ToString(), TEXT("aHi 2"));
	EXPECT_EQ(TakeLog(), TEXT("Changed a | Changed aH | Changed aHi | Changed aHi  | Changed aHi 2"));

	// Enter commits once and gives the focus up.
	Tap(EKeys::Enter);
	EXPECT_EQ(TakeLog(), TEXT("Committed aHi 2 OnEnter"));
	EXPECT_EQ(Focused(), nullptr);

	// Moving the focus away commits too.
	TextBox->SetFocus();
	Tap(EKeys::Left);
	Tap(EKeys::X);
	Tap(EKeys::Tab);
	EXPECT_EQ(Focused(), Screen->Slider) << (Focused() ? *Focused()->GetName() : "none");
	EXPECT_EQ(TakeLog(), TEXT("Changed aHi x2 | Committed aHi x2 OnUserMovedFocus"));

	// Escape reverts first (when asked to), then gives the focus up.
	TextBox->RevertTextOnEscape = true;
	TextBox->SetFocus();
	Tap(EKeys::Z);
	Tap(EKeys::Escape);
	EXPECT_EQ(TextBox->GetText().ToString(), TEXT("aHi x2"));
	EXPECT_EQ(Focused(), TextBox);
	Tap(EKeys::Escape);
	EXPECT_EQ(Focused(), nullptr);
	EXPECT_EQ(TakeLog(), TEXT("Changed aHi x2z | Changed aHi x2 | Committed aHi x2 OnCleared"));

	// Read-only text takes no typing and commits nothing.
	TextBox->SetIsReadOnly(true);
	TextBox->SetFocus();
	Tap(EKeys::Q);
	Tap(EKeys::Enter);
	EXPECT_EQ(TextBox->GetText().ToString(), TEXT("aHi x2"));
	EXPECT_TRUE(TakeLog().IsEmpty());

	// The caret steps, deletes and inserts by whole characters.
	TextBox->SetIsReadOnly(false);
	TextBox->SetText(FText::FromString(TEXT("Łódź")));
	TextBox->SetFocus();
	Tap(EKeys::BackSpace);
	Tap(EKeys::Left);
	Tap(EKeys::BackSpace);
	Tap(EKeys::X);
	EXPECT_TRUE(TextBox->GetText().ToString().Equals(TEXT("Łxd"), ESearchCase::CaseSensitive));
	Tap(EKeys::Home);
	Tap(EKeys::Delete);
	Tap(EKeys::End);
	Tap(EKeys::Y);
	EXPECT_TRUE(TextBox->GetText().ToString().Equals(TEXT("xdy"), ESearchCase::CaseSensitive));
}

TEST_F(FControlInputTest, SliderAndSpinBoxStepOnKeys)
{
	Show();
	USlider* Slider = Screen->Slider;
	Slider->SetValue(0.5f);
	Slider->SetFocus();
	ASSERT_EQ(Focused(), Slider);
	// Until accept locks the keys to it, right moves nothing on the slider.
	Tap(EKeys::Gamepad_DPad_Right);
	EXPECT_FLOAT_EQ(Slider->GetValue(), 0.5f);
	Slider->SetFocus();
	Tap(EKeys::Gamepad_FaceButton_Bottom);
	EXPECT_TRUE(Slider->HasControllerCapture());
	Tap(EKeys::Gamepad_DPad_Right);
	Tap(EKeys::Gamepad_DPad_Right);
	Tap(EKeys::Gamepad_DPad_Right);
	Tap(EKeys::Gamepad_DPad_Left);
	EXPECT_FLOAT_EQ(Slider->GetValue(), 0.75f);
	EXPECT_EQ(Focused(), Slider);
	EXPECT_EQ(TakeLog(), TEXT("Value 0.75 | Value 1.00 | Value 0.75"));

	USpinBox* Spin = Screen->SpinBox;
	Spin->SetValue(0.2f);
	Spin->SetFocus();
	Tap(EKeys::Up);
	Tap(EKeys::Up);
	Tap(EKeys::Up);
	// Snapped to the delta, held under the maximum.
	EXPECT_FLOAT_EQ(Spin->GetValue(), 1.0f);
	EXPECT_EQ(Spin->GetDisplayString(), TEXT("1.0"));
	Spin->SetValue(0.125f);
	EXPECT_EQ(Spin->GetDisplayString(), TEXT("0.125"));
	EXPECT_EQ(TakeLog(), TEXT("Value 0.50 | ValueCommitted 0.50 OnEnter | Value 1.00 | ValueCommitted 1.00 OnEnter | Value 1.00 | ValueCommitted 1.00 OnEnter"));
}

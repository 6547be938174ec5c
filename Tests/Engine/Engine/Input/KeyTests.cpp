// Keys by name, what kind of input each is, their text form in config and chords.

#include "InputCoreTypes.h"
#include "InputTestTypes.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace KeyTestsPrivate
{
// Checks keys as data, without a player input. One table compares the predicates of FKey with
// expected values per key; further tests cover names and the registry, text import and export
// through reflected properties, and how chords mask one another. The text tests set and read the
// fields of a UInputTextHolder by property name, which sends FKey through the same property code
// that structs and arrays of mappings use. One test adds a key to the registry, which is static
// and therefore outlives that test.
struct FKeyKindCase
{
	FKey Key;
	bool bValid;
	bool bGamepad;
	// Compared with IsMouseButton, which is also true for mouse movement and the wheel axis and
	// not just for buttons.
	bool bMouse;
	bool bModifier;
	// Counts only together with bValid: an unregistered key carries Button here but is expected to
	// be neither digital nor analog.
	EInputAxisType Axis;
	// True for the mouse axes, which have to fall back to zero in a frame without movement. Sticks
	// have false and hold their last position.
	bool bUpdatesWithoutSamples;
	// The 2D key this axis is one half of, or the empty key if it has none. The 2D key itself is
	// not paired.
	FKey PairedKey;
	EPairedAxis PairedAxis;
};

// Returns false both for refused text and for a property name that does not exist. OutError can
// explain only the first case, since nothing is imported in the second.
bool ImportInto(UInputTextHolder* Holder, const TCHAR* PropertyName, const FString& Text, FString& OutError)
{
	FProperty* Property = UInputTextHolder::StaticClass()->FindPropertyByName(FName(PropertyName));
	// ContainerPtrToValuePtr finds the field inside Holder, so the text is written straight into
	// the object. The null check comes first because an unknown name yields no property.
	return Property && Property->ImportTextValue(Text, Property->ContainerPtrToValuePtr(Holder), &OutError, 0, Holder);
}

// An unknown property name gives a default string instead of a crash, and the comparison in the
// calling test then fails.
FString ExportFrom(UInputTextHolder* Holder, const TCHAR* PropertyName)
{
	FProperty* Property = UInputTextHolder::StaticClass()->FindPropertyByName(FName(PropertyName));
	return Property ? Property->ExportTextValue(Property->ContainerPtrToValuePtr(Holder)) : FString();
}
}

TEST(InputKeys, ClassificationTable)
{
	using KeyTestsPrivate::FKeyKindCase;
	// Short local names keep the rows of the table readable.
	const EInputAxisType Button = EInputAxisType::Button;
	const EInputAxisType Axis1D = EInputAxisType::Axis1D;
	const EInputAxisType Axis2D = EInputAxisType::Axis2D;
	// Columns follow the field order of FKeyKindCase, so a new field must be added at the same
	// place in both. The last two rows cover the empty key and a name that is not registered.
	const FKeyKindCase Cases[] = {
		{EKeys::SpaceBar, true, false, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::A, true, false, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::Nine, true, false, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::F12, true, false, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::LeftShift, true, false, false, true, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::RightCommand, true, false, false, true, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::LeftMouseButton, true, false, true, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::ThumbMouseButton, true, false, true, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::MouseX, true, false, true, false, Axis1D, true, EKeys::Mouse2D, EPairedAxis::X},
		{EKeys::MouseY, true, false, true, false, Axis1D, true, EKeys::Mouse2D, EPairedAxis::Y},
		{EKeys::Mouse2D, true, false, true, false, Axis2D, true, FKey(), EPairedAxis::Unpaired},
		{EKeys::MouseWheelAxis, true, false, true, false, Axis1D, true, FKey(), EPairedAxis::Unpaired},
		{EKeys::Gamepad_LeftX, true, true, false, false, Axis1D, false, EKeys::Gamepad_Left2D, EPairedAxis::X},
		{EKeys::Gamepad_RightY, true, true, false, false, Axis1D, false, EKeys::Gamepad_Right2D, EPairedAxis::Y},
		{EKeys::Gamepad_Left2D, true, true, false, false, Axis2D, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::Gamepad_RightTriggerAxis, true, true, false, false, Axis1D, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::Gamepad_RightTrigger, true, true, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::Gamepad_FaceButton_Bottom, true, true, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::Gamepad_DPad_Up, true, true, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::Gamepad_Special_Right, true, true, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::AnyKey, true, false, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{EKeys::Invalid, false, false, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
		{FKey(TEXT("NotAKey")), false, false, false, false, Button, false, FKey(), EPairedAxis::Unpaired},
	};
	for (const FKeyKindCase& Case : Cases)
	{
		// Adds the key's name to a failure message; without it the failing row could not be told
		// from the shared line of code.
		SCOPED_TRACE(*Case.Key.ToString());
		EXPECT_EQ(Case.Key.IsValid(), Case.bValid);
		EXPECT_EQ(Case.Key.IsGamepadKey(), Case.bGamepad);
		// The static function and the member must agree for each row.
		EXPECT_EQ(EKeys::IsGamepadKey(Case.Key), Case.bGamepad);
		EXPECT_EQ(Case.Key.IsMouseButton(), Case.bMouse);
		EXPECT_EQ(Case.Key.IsModifierKey(), Case.bModifier);
		EXPECT_EQ(Case.Key.IsAxis1D(), Case.bValid && Case.Axis == Axis1D);
		EXPECT_EQ(Case.Key.IsFloatAxis(), Case.bValid && Case.Axis == Axis1D);
		EXPECT_EQ(Case.Key.IsAxis2D(), Case.bValid && Case.Axis == Axis2D);
		EXPECT_EQ(Case.Key.IsVectorAxis(), Case.bValid && Case.Axis == Axis2D);
		// Analog is anything but a button. Joined with bValid this makes an invalid key false here
		// and on the next check: for NotAKey both the analog and the digital expectation are
		// false.
		EXPECT_EQ(Case.Key.IsAnalog(), Case.bValid && Case.Axis != Button);
		EXPECT_EQ(Case.Key.IsDigital(), Case.bValid && Case.Axis == Button);
		EXPECT_EQ(Case.Key.ShouldUpdateAxisWithoutSamples(), Case.bUpdatesWithoutSamples);
		// For example, MouseX names Mouse2D and the X half, while MouseWheelAxis is an axis
		// without a partner.
		EXPECT_EQ(Case.Key.GetPairedAxisKey(), Case.PairedKey);
		EXPECT_EQ(Case.Key.GetPairedAxis(), Case.PairedAxis);
	}
}

TEST(InputKeys, NamesDisplayNamesAndRegistry)
{
	// A key is identified by its name, so one built from text equals the constant.
	EXPECT_EQ(FKey(TEXT("SpaceBar")), EKeys::SpaceBar);
	EXPECT_EQ(FKey(FName(TEXT("Gamepad_FaceButton_Bottom"))), EKeys::Gamepad_FaceButton_Bottom);
	EXPECT_EQ(FKey(TEXT("spacebar")), EKeys::SpaceBar) << "key names ignore case like every name";
	EXPECT_NE(EKeys::Gamepad_DPad_Up, EKeys::Gamepad_DPad_Down);
	EXPECT_EQ(EKeys::Gamepad_DPad_Up.ToString(), TEXT("Gamepad_DPad_Up"));
	EXPECT_EQ(EKeys::MouseX.GetFName(), FName(TEXT("MouseX")));
	EXPECT_TRUE(EKeys::Invalid.GetFName().IsNone());
	// A default-constructed key is the invalid key, which code can use to mean no key.
	EXPECT_EQ(FKey(), EKeys::Invalid);

	EXPECT_EQ(EKeys::SpaceBar.GetDisplayName().ToString(), TEXT("Space Bar"));
	// Passing false asks for the short display name.
	EXPECT_EQ(EKeys::SpaceBar.GetDisplayName(false).ToString(), TEXT("Space"));
	EXPECT_EQ(EKeys::Zero.GetDisplayName().ToString(), TEXT("0"));
	EXPECT_EQ(EKeys::A.GetDisplayName(false).ToString(), TEXT("A")) << "no short name falls back to the long one";
	EXPECT_EQ(FKey(TEXT("Activate")).GetDisplayName().ToString(), TEXT("Activate")) << "an unknown key shows its name";
	EXPECT_TRUE(EKeys::Invalid.GetDisplayName().IsEmpty());
	EXPECT_EQ(EKeys::Gamepad_LeftX.GetMenuCategory(), EKeys::NAME_GamepadCategory);

	TArray<FKey> AllKeys;
	EKeys::GetAllKeys(AllKeys);
	EXPECT_TRUE(AllKeys.Contains(EKeys::Gamepad_Right2D));
	EXPECT_TRUE(AllKeys.Contains(EKeys::Backslash));
	// The invalid key is a constant but not a registered key, so the list leaves it out.
	EXPECT_FALSE(AllKeys.Contains(EKeys::Invalid));

	// A key registered later is a real key from then on; a second registration is refused.
	const FKey Custom(TEXT("TestPedal_Axis"));
	// Building a key from a new name does not register it.
	EXPECT_FALSE(Custom.IsValid());
	// The flags decide the later answers: GamepadKey makes IsGamepadKey true and Axis1D makes the
	// key analog. The registry is shared, so other tests must not expect this name to be unknown.
	EKeys::AddKey(FKeyDetails(Custom, FText::FromString(TEXT("Pedal")), FKeyDetails::GamepadKey | FKeyDetails::Axis1D));
	EXPECT_TRUE(Custom.IsValid());
	EXPECT_TRUE(Custom.IsGamepadKey());
	EXPECT_TRUE(Custom.IsAnalog());
	// The second attempt brings another display name and no flags. Reading back Pedal proves that
	// the first entry was kept.
	EKeys::AddKey(FKeyDetails(Custom, FText::FromString(TEXT("Other"))));
	EXPECT_EQ(EKeys::GetKeyDetails(Custom)->GetDisplayName().ToString(), TEXT("Pedal"));
	// An unknown key has no details, so callers have to test the result before they use it.
	EXPECT_FALSE(EKeys::GetKeyDetails(FKey(TEXT("NotAKey"))).IsValid());
}

TEST(InputKeys, TextFormInPropertiesAndConfig)
{
	using namespace KeyTestsPrivate;
	UInputTextHolder* Holder = NewObject<UInputTextHolder>();
	FString Error;

	ASSERT_TRUE(ImportInto(Holder, TEXT("Key"), TEXT("SpaceBar"), Error)) << *Error;
	EXPECT_EQ(Holder->Key, EKeys::SpaceBar);
	EXPECT_EQ(ExportFrom(Holder, TEXT("Key")), TEXT("SpaceBar"));
	// The quoted form is accepted as well and gives the same kind of key as the bare name.
	ASSERT_TRUE(ImportInto(Holder, TEXT("Key"), TEXT("\"Gamepad_LeftX\""), Error)) << *Error;
	EXPECT_EQ(Holder->Key, EKeys::Gamepad_LeftX);

	// Bad text is refused and the previous key stays.
	EXPECT_FALSE(ImportInto(Holder, TEXT("Key"), TEXT("(Space)"), Error));
	// Space Bar is the display name. Text input wants the key name SpaceBar, and quoting does not
	// change that.
	EXPECT_FALSE(ImportInto(Holder, TEXT("Key"), TEXT("\"Space Bar\""), Error));
	// Still the key of the last import that succeeded, so a refused text leaves no half-written
	// value.
	EXPECT_EQ(Holder->Key, EKeys::Gamepad_LeftX);

	ASSERT_TRUE(ImportInto(Holder, TEXT("ActionMapping"), TEXT("(ActionName=\"Jump\",Key=SpaceBar)"), Error)) << *Error;
	EXPECT_EQ(Holder->ActionMapping, FInputActionKeyMapping(TEXT("Jump"), EKeys::SpaceBar));
	// Fields are matched by name: here bShift stands before Key. The target still holds the Jump
	// mapping, which this import replaces.
	ASSERT_TRUE(ImportInto(Holder, TEXT("ActionMapping"), TEXT("(ActionName=\"Dash\",bShift=True,Key=Gamepad_FaceButton_Right)"), Error)) << *Error;
	EXPECT_EQ(Holder->ActionMapping, FInputActionKeyMapping(TEXT("Dash"), EKeys::Gamepad_FaceButton_Right, true));
	const FString Exported = ExportFrom(Holder, TEXT("ActionMapping"));
	// Inside a struct the key is written as its bare name and not as a nested group in
	// parentheses.
	EXPECT_TRUE(Exported.Contains(TEXT("Key=Gamepad_FaceButton_Right"))) << *Exported;

	// The outer parentheses enclose the array and the inner ones an element each.
	ASSERT_TRUE(ImportInto(Holder, TEXT("AxisMappings"), TEXT("((AxisName=\"MoveForward\",Key=W,Scale=1.0),(AxisName=\"MoveForward\",Key=S,Scale=-1.0))"), Error)) << *Error;
	ASSERT_EQ(Holder->AxisMappings.Num(), 2);
	EXPECT_EQ(Holder->AxisMappings[1], FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::S, -1.0f));

	// Exported text reads back to the same values.
	const FString AxisText = ExportFrom(Holder, TEXT("AxisMappings"));
	// A fresh object starts without mappings, so what it holds after the import can only come from
	// the exported text.
	UInputTextHolder* Copy = NewObject<UInputTextHolder>();
	ASSERT_TRUE(ImportInto(Copy, TEXT("AxisMappings"), AxisText, Error)) << *Error << " in " << *AxisText;
	EXPECT_EQ(Copy->AxisMappings, Holder->AxisMappings);
}

// Masking needs the same key and a larger set of modifiers. It decides which binding wins when
// several chords match, as with Shift+S over plain S in the input stack.
TEST(InputKeys, ChordRelationships)
{
	const FInputChord PlainS(EKeys::S);
	const FInputChord ShiftS(EKeys::S, true, false, false, false);
	const FInputChord CtrlS(EKeys::S, false, true, false, false);
	const FInputChord ShiftCtrlS(EKeys::S, true, true, false, false);
	const FInputChord PlainW(EKeys::W);

	EXPECT_EQ(PlainS.GetRelationship(PlainS), FInputChord::Same);
	EXPECT_EQ(ShiftS.GetRelationship(PlainS), FInputChord::Masks);
	EXPECT_EQ(PlainS.GetRelationship(ShiftS), FInputChord::Masked);
	// Shift+Ctrl contains Ctrl, so the larger chord masks the smaller one even though the smaller
	// has a modifier too.
	EXPECT_EQ(ShiftCtrlS.GetRelationship(CtrlS), FInputChord::Masks);
	EXPECT_EQ(ShiftS.GetRelationship(CtrlS), FInputChord::None) << "neither needs all of the other's modifiers";
	// Different keys are unrelated, whatever their modifiers.
	EXPECT_EQ(PlainS.GetRelationship(PlainW), FInputChord::None);

	EXPECT_TRUE(ShiftS.HasAnyModifierKeys());
	EXPECT_FALSE(PlainS.HasAnyModifierKeys());
	EXPECT_TRUE(PlainS.IsValidChord());
	// A chord without a key is not valid.
	EXPECT_FALSE(FInputChord().IsValidChord());
	// The modifiers come first in a fixed order, then the key.
	EXPECT_EQ(ShiftCtrlS.GetInputText().ToString(), TEXT("Shift+Ctrl+S"));
}

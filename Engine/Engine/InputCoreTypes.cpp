// Keys, their details and the key registry.

#include "InputCoreTypes.h"

#include "Containers/Map.h"
#include "Misc/OutputDevice.h"

DEFINE_LOG_CATEGORY(LogInput);

// These constants hold only a name; defining one registers nothing. What a key is (button, axis,
// device, label) is looked up by that name in the registry, so each spelling here has to match the
// table row or the call in Initialize that registers it. A constant with no matching entry would
// fail IsValid and answer false to the type questions.
const FKey EKeys::AnyKey("AnyKey");

const FKey EKeys::MouseX("MouseX");
const FKey EKeys::MouseY("MouseY");
const FKey EKeys::Mouse2D("Mouse2D");
const FKey EKeys::MouseScrollUp("MouseScrollUp");
const FKey EKeys::MouseScrollDown("MouseScrollDown");
const FKey EKeys::MouseWheelAxis("MouseWheelAxis");

const FKey EKeys::LeftMouseButton("LeftMouseButton");
const FKey EKeys::RightMouseButton("RightMouseButton");
const FKey EKeys::MiddleMouseButton("MiddleMouseButton");
const FKey EKeys::ThumbMouseButton("ThumbMouseButton");
const FKey EKeys::ThumbMouseButton2("ThumbMouseButton2");

const FKey EKeys::BackSpace("BackSpace");
const FKey EKeys::Tab("Tab");
const FKey EKeys::Enter("Enter");
const FKey EKeys::Pause("Pause");

const FKey EKeys::CapsLock("CapsLock");
const FKey EKeys::Escape("Escape");
const FKey EKeys::SpaceBar("SpaceBar");
const FKey EKeys::PageUp("PageUp");
const FKey EKeys::PageDown("PageDown");
const FKey EKeys::End("End");
const FKey EKeys::Home("Home");

const FKey EKeys::Left("Left");
const FKey EKeys::Up("Up");
const FKey EKeys::Right("Right");
const FKey EKeys::Down("Down");

const FKey EKeys::Insert("Insert");
const FKey EKeys::Delete("Delete");

const FKey EKeys::Zero("Zero");
const FKey EKeys::One("One");
const FKey EKeys::Two("Two");
const FKey EKeys::Three("Three");
const FKey EKeys::Four("Four");
const FKey EKeys::Five("Five");
const FKey EKeys::Six("Six");
const FKey EKeys::Seven("Seven");
const FKey EKeys::Eight("Eight");
const FKey EKeys::Nine("Nine");

const FKey EKeys::A("A");
const FKey EKeys::B("B");
const FKey EKeys::C("C");
const FKey EKeys::D("D");
const FKey EKeys::E("E");
const FKey EKeys::F("F");
const FKey EKeys::G("G");
const FKey EKeys::H("H");
const FKey EKeys::I("I");
const FKey EKeys::J("J");
const FKey EKeys::K("K");
const FKey EKeys::L("L");
const FKey EKeys::M("M");
const FKey EKeys::N("N");
const FKey EKeys::O("O");
const FKey EKeys::P("P");
const FKey EKeys::Q("Q");
const FKey EKeys::R("R");
const FKey EKeys::S("S");
const FKey EKeys::T("T");
const FKey EKeys::U("U");
const FKey EKeys::V("V");
const FKey EKeys::W("W");
const FKey EKeys::X("X");
const FKey EKeys::Y("Y");
const FKey EKeys::Z("Z");

const FKey EKeys::NumPadZero("NumPadZero");
const FKey EKeys::NumPadOne("NumPadOne");
const FKey EKeys::NumPadTwo("NumPadTwo");
const FKey EKeys::NumPadThree("NumPadThree");
const FKey EKeys::NumPadFour("NumPadFour");
const FKey EKeys::NumPadFive("NumPadFive");
const FKey EKeys::NumPadSix("NumPadSix");
const FKey EKeys::NumPadSeven("NumPadSeven");
const FKey EKeys::NumPadEight("NumPadEight");
const FKey EKeys::NumPadNine("NumPadNine");

const FKey EKeys::Multiply("Multiply");
const FKey EKeys::Add("Add");
const FKey EKeys::Subtract("Subtract");
const FKey EKeys::Decimal("Decimal");
const FKey EKeys::Divide("Divide");

const FKey EKeys::F1("F1");
const FKey EKeys::F2("F2");
const FKey EKeys::F3("F3");
const FKey EKeys::F4("F4");
const FKey EKeys::F5("F5");
const FKey EKeys::F6("F6");
const FKey EKeys::F7("F7");
const FKey EKeys::F8("F8");
const FKey EKeys::F9("F9");
const FKey EKeys::F10("F10");
const FKey EKeys::F11("F11");
const FKey EKeys::F12("F12");

const FKey EKeys::NumLock("NumLock");
const FKey EKeys::ScrollLock("ScrollLock");

const FKey EKeys::LeftShift("LeftShift");
const FKey EKeys::RightShift("RightShift");
const FKey EKeys::LeftControl("LeftControl");
const FKey EKeys::RightControl("RightControl");
const FKey EKeys::LeftAlt("LeftAlt");
const FKey EKeys::RightAlt("RightAlt");
const FKey EKeys::LeftCommand("LeftCommand");
const FKey EKeys::RightCommand("RightCommand");

const FKey EKeys::Semicolon("Semicolon");
const FKey EKeys::Equals("Equals");
const FKey EKeys::Comma("Comma");
const FKey EKeys::Underscore("Underscore");
const FKey EKeys::Hyphen("Hyphen");
const FKey EKeys::Period("Period");
const FKey EKeys::Slash("Slash");
const FKey EKeys::Tilde("Tilde");
const FKey EKeys::LeftBracket("LeftBracket");
const FKey EKeys::Backslash("Backslash");
const FKey EKeys::RightBracket("RightBracket");
const FKey EKeys::Apostrophe("Apostrophe");
const FKey EKeys::Quote("Quote");

const FKey EKeys::Gamepad_Left2D("Gamepad_Left2D");
const FKey EKeys::Gamepad_LeftX("Gamepad_LeftX");
const FKey EKeys::Gamepad_LeftY("Gamepad_LeftY");
const FKey EKeys::Gamepad_Right2D("Gamepad_Right2D");
const FKey EKeys::Gamepad_RightX("Gamepad_RightX");
const FKey EKeys::Gamepad_RightY("Gamepad_RightY");
// The trigger axes are keys apart from Gamepad_LeftTrigger and Gamepad_RightTrigger below: these
// two are flagged Axis1D for the analog amount, those two have no axis flag and count as buttons.
const FKey EKeys::Gamepad_LeftTriggerAxis("Gamepad_LeftTriggerAxis");
const FKey EKeys::Gamepad_RightTriggerAxis("Gamepad_RightTriggerAxis");

const FKey EKeys::Gamepad_LeftThumbstick("Gamepad_LeftThumbstick");
const FKey EKeys::Gamepad_RightThumbstick("Gamepad_RightThumbstick");
const FKey EKeys::Gamepad_Special_Left("Gamepad_Special_Left");
const FKey EKeys::Gamepad_Special_Right("Gamepad_Special_Right");
const FKey EKeys::Gamepad_FaceButton_Bottom("Gamepad_FaceButton_Bottom");
const FKey EKeys::Gamepad_FaceButton_Right("Gamepad_FaceButton_Right");
const FKey EKeys::Gamepad_FaceButton_Left("Gamepad_FaceButton_Left");
const FKey EKeys::Gamepad_FaceButton_Top("Gamepad_FaceButton_Top");
const FKey EKeys::Gamepad_LeftShoulder("Gamepad_LeftShoulder");
const FKey EKeys::Gamepad_RightShoulder("Gamepad_RightShoulder");
const FKey EKeys::Gamepad_LeftTrigger("Gamepad_LeftTrigger");
const FKey EKeys::Gamepad_RightTrigger("Gamepad_RightTrigger");
const FKey EKeys::Gamepad_DPad_Up("Gamepad_DPad_Up");
const FKey EKeys::Gamepad_DPad_Down("Gamepad_DPad_Down");
const FKey EKeys::Gamepad_DPad_Right("Gamepad_DPad_Right");
const FKey EKeys::Gamepad_DPad_Left("Gamepad_DPad_Left");

const FKey EKeys::Gamepad_LeftStick_Up("Gamepad_LeftStick_Up");
const FKey EKeys::Gamepad_LeftStick_Down("Gamepad_LeftStick_Down");
const FKey EKeys::Gamepad_LeftStick_Right("Gamepad_LeftStick_Right");
const FKey EKeys::Gamepad_LeftStick_Left("Gamepad_LeftStick_Left");
const FKey EKeys::Gamepad_RightStick_Up("Gamepad_RightStick_Up");
const FKey EKeys::Gamepad_RightStick_Down("Gamepad_RightStick_Down");
const FKey EKeys::Gamepad_RightStick_Right("Gamepad_RightStick_Right");
const FKey EKeys::Gamepad_RightStick_Left("Gamepad_RightStick_Left");

const FKey EKeys::OculusTouch_Left_Menu_Click("OculusTouch_Left_Menu_Click");

// The empty name marks no key. AddKey refuses it and GetDetails returns null for it without a
// lookup, so it cannot become valid.
const FKey EKeys::Invalid(NAME_None);

const FName EKeys::NAME_KeyboardCategory("Key");
const FName EKeys::NAME_GamepadCategory("Gamepad");
const FName EKeys::NAME_MouseCategory("Mouse");

namespace InputCoreTypesPrivate
{
// The registry, built on first use so keys can be looked up from anywhere after start-up.
struct FKeyRegistry
{
	TMap<FName, TSharedPtr<FKeyDetails>> ByName;
	// Registration order, which the map does not promise; GetAllKeys lists the keys from here.
	TArray<TSharedPtr<FKeyDetails>> InOrder;
	// Set by Initialize and not by AddKey, so registering a custom key first does not stop the
	// built-in ones from being added.
	bool bInitialized = false;
};

// The registry is created on the first call and never deleted, so it stays usable while other
// static objects are destroyed at exit. It may still be empty here: GetDetails, GetKeyDetails and
// GetAllKeys call Initialize before they read it.
FKeyRegistry& GetRegistry()
{
	static FKeyRegistry* Registry = new FKeyRegistry();
	return *Registry;
}

// One row of the key tables below. It holds plain pointers to string literals; AddEntries turns
// each row into names and texts when the registry is filled. Flags of 0 mean a plain button.
struct FKeyEntry
{
	const TCHAR* Name;
	const TCHAR* DisplayName;
	uint32 Flags;
	const TCHAR* ShortDisplayName;
};

using EFlags = FKeyDetails::EKeyFlags;

// Row order is the order GetAllKeys reports, and names must be unique because AddKey refuses a
// second one. The first string is the key's identity, the second only a label: "NumPadZero" is
// shown as "Num 0". Changing a label is harmless to lookups, but changing a name cuts the row off
// from its EKeys constant and from text that ExportTextItem wrote.
const FKeyEntry KeyboardKeys[] = {
	{TEXT("BackSpace"), TEXT("Backspace"), 0, nullptr},
	{TEXT("Tab"), TEXT("Tab"), 0, nullptr},
	{TEXT("Enter"), TEXT("Enter"), 0, nullptr},
	{TEXT("Pause"), TEXT("Pause"), 0, nullptr},
	{TEXT("CapsLock"), TEXT("Caps Lock"), 0, TEXT("Caps")},
	{TEXT("Escape"), TEXT("Escape"), 0, TEXT("Esc")},
	{TEXT("SpaceBar"), TEXT("Space Bar"), 0, TEXT("Space")},
	{TEXT("PageUp"), TEXT("Page Up"), 0, TEXT("PgUp")},
	{TEXT("PageDown"), TEXT("Page Down"), 0, TEXT("PgDn")},
	{TEXT("End"), TEXT("End"), 0, nullptr},
	{TEXT("Home"), TEXT("Home"), 0, nullptr},
	{TEXT("Left"), TEXT("Left"), 0, nullptr},
	{TEXT("Up"), TEXT("Up"), 0, nullptr},
	{TEXT("Right"), TEXT("Right"), 0, nullptr},
	{TEXT("Down"), TEXT("Down"), 0, nullptr},
	{TEXT("Insert"), TEXT("Insert"), 0, TEXT("Ins")},
	{TEXT("Delete"), TEXT("Delete"), 0, TEXT("Del")},
	{TEXT("Zero"), TEXT("0"), 0, nullptr},
	{TEXT("One"), TEXT("1"), 0, nullptr},
	{TEXT("Two"), TEXT("2"), 0, nullptr},
	{TEXT("Three"), TEXT("3"), 0, nullptr},
	{TEXT("Four"), TEXT("4"), 0, nullptr},
	{TEXT("Five"), TEXT("5"), 0, nullptr},
	{TEXT("Six"), TEXT("6"), 0, nullptr},
	{TEXT("Seven"), TEXT("7"), 0, nullptr},
	{TEXT("Eight"), TEXT("8"), 0, nullptr},
	{TEXT("Nine"), TEXT("9"), 0, nullptr},
	{TEXT("A"), TEXT("A"), 0, nullptr},
	{TEXT("B"), TEXT("B"), 0, nullptr},
	{TEXT("C"), TEXT("C"), 0, nullptr},
	{TEXT("D"), TEXT("D"), 0, nullptr},
	{TEXT("E"), TEXT("E"), 0, nullptr},
	{TEXT("F"), TEXT("F"), 0, nullptr},
	{TEXT("G"), TEXT("G"), 0, nullptr},
	{TEXT("H"), TEXT("H"), 0, nullptr},
	{TEXT("I"), TEXT("I"), 0, nullptr},
	{TEXT("J"), TEXT("J"), 0, nullptr},
	{TEXT("K"), TEXT("K"), 0, nullptr},
	{TEXT("L"), TEXT("L"), 0, nullptr},
	{TEXT("M"), TEXT("M"), 0, nullptr},
	{TEXT("N"), TEXT("N"), 0, nullptr},
	{TEXT("O"), TEXT("O"), 0, nullptr},
	{TEXT("P"), TEXT("P"), 0, nullptr},
	{TEXT("Q"), TEXT("Q"), 0, nullptr},
	{TEXT("R"), TEXT("R"), 0, nullptr},
	{TEXT("S"), TEXT("S"), 0, nullptr},
	{TEXT("T"), TEXT("T"), 0, nullptr},
	{TEXT("U"), TEXT("U"), 0, nullptr},
	{TEXT("V"), TEXT("V"), 0, nullptr},
	{TEXT("W"), TEXT("W"), 0, nullptr},
	{TEXT("X"), TEXT("X"), 0, nullptr},
	{TEXT("Y"), TEXT("Y"), 0, nullptr},
	{TEXT("Z"), TEXT("Z"), 0, nullptr},
	{TEXT("NumPadZero"), TEXT("Num 0"), 0, nullptr},
	{TEXT("NumPadOne"), TEXT("Num 1"), 0, nullptr},
	{TEXT("NumPadTwo"), TEXT("Num 2"), 0, nullptr},
	{TEXT("NumPadThree"), TEXT("Num 3"), 0, nullptr},
	{TEXT("NumPadFour"), TEXT("Num 4"), 0, nullptr},
	{TEXT("NumPadFive"), TEXT("Num 5"), 0, nullptr},
	{TEXT("NumPadSix"), TEXT("Num 6"), 0, nullptr},
	{TEXT("NumPadSeven"), TEXT("Num 7"), 0, nullptr},
	{TEXT("NumPadEight"), TEXT("Num 8"), 0, nullptr},
	{TEXT("NumPadNine"), TEXT("Num 9"), 0, nullptr},
	{TEXT("Multiply"), TEXT("Num *"), 0, nullptr},
	{TEXT("Add"), TEXT("Num +"), 0, nullptr},
	{TEXT("Subtract"), TEXT("Num -"), 0, nullptr},
	{TEXT("Decimal"), TEXT("Num ."), 0, nullptr},
	{TEXT("Divide"), TEXT("Num /"), 0, nullptr},
	{TEXT("F1"), TEXT("F1"), 0, nullptr},
	{TEXT("F2"), TEXT("F2"), 0, nullptr},
	{TEXT("F3"), TEXT("F3"), 0, nullptr},
	{TEXT("F4"), TEXT("F4"), 0, nullptr},
	{TEXT("F5"), TEXT("F5"), 0, nullptr},
	{TEXT("F6"), TEXT("F6"), 0, nullptr},
	{TEXT("F7"), TEXT("F7"), 0, nullptr},
	{TEXT("F8"), TEXT("F8"), 0, nullptr},
	{TEXT("F9"), TEXT("F9"), 0, nullptr},
	{TEXT("F10"), TEXT("F10"), 0, nullptr},
	{TEXT("F11"), TEXT("F11"), 0, nullptr},
	{TEXT("F12"), TEXT("F12"), 0, nullptr},
	{TEXT("NumLock"), TEXT("Num Lock"), 0, nullptr},
	{TEXT("ScrollLock"), TEXT("Scroll Lock"), 0, nullptr},
	{TEXT("LeftShift"), TEXT("Left Shift"), EFlags::ModifierKey, nullptr},
	{TEXT("RightShift"), TEXT("Right Shift"), EFlags::ModifierKey, nullptr},
	{TEXT("LeftControl"), TEXT("Left Ctrl"), EFlags::ModifierKey, nullptr},
	{TEXT("RightControl"), TEXT("Right Ctrl"), EFlags::ModifierKey, nullptr},
	{TEXT("LeftAlt"), TEXT("Left Alt"), EFlags::ModifierKey, nullptr},
	{TEXT("RightAlt"), TEXT("Right Alt"), EFlags::ModifierKey, nullptr},
	{TEXT("LeftCommand"), TEXT("Left Cmd"), EFlags::ModifierKey, nullptr},
	{TEXT("RightCommand"), TEXT("Right Cmd"), EFlags::ModifierKey, nullptr},
	{TEXT("Semicolon"), TEXT(";"), 0, nullptr},
	{TEXT("Equals"), TEXT("="), 0, nullptr},
	{TEXT("Comma"), TEXT(","), 0, nullptr},
	{TEXT("Underscore"), TEXT("_"), 0, nullptr},
	{TEXT("Hyphen"), TEXT("-"), 0, nullptr},
	{TEXT("Period"), TEXT("."), 0, nullptr},
	{TEXT("Slash"), TEXT("/"), 0, nullptr},
	{TEXT("Tilde"), TEXT("`"), 0, nullptr},
	{TEXT("LeftBracket"), TEXT("["), 0, nullptr},
	{TEXT("Backslash"), TEXT("\\"), 0, nullptr},
	{TEXT("RightBracket"), TEXT("]"), 0, nullptr},
	{TEXT("Apostrophe"), TEXT("'"), 0, nullptr},
	{TEXT("Quote"), TEXT("\""), 0, nullptr},
};

// The movement and wheel axes carry MouseButton too, so that flag marks a key of the mouse, not
// something that can be clicked. Wheel up and down have ButtonAxis without Axis1D, so their axis
// type comes out as Button. Mouse2D has no row because it can be paired only once MouseX and
// MouseY are registered.
const FKeyEntry MouseKeys[] = {
	{TEXT("MouseX"), TEXT("Mouse X"), EFlags::Axis1D | EFlags::MouseButton | EFlags::UpdateAxisWithoutSamples, nullptr},
	{TEXT("MouseY"), TEXT("Mouse Y"), EFlags::Axis1D | EFlags::MouseButton | EFlags::UpdateAxisWithoutSamples, nullptr},
	{TEXT("MouseWheelAxis"), TEXT("Mouse Wheel Axis"), EFlags::Axis1D | EFlags::MouseButton | EFlags::UpdateAxisWithoutSamples, nullptr},
	{TEXT("MouseScrollUp"), TEXT("Mouse Wheel Up"), EFlags::MouseButton | EFlags::ButtonAxis, nullptr},
	{TEXT("MouseScrollDown"), TEXT("Mouse Wheel Down"), EFlags::MouseButton | EFlags::ButtonAxis, nullptr},
	{TEXT("LeftMouseButton"), TEXT("Left Mouse Button"), EFlags::MouseButton, TEXT("LMB")},
	{TEXT("RightMouseButton"), TEXT("Right Mouse Button"), EFlags::MouseButton, TEXT("RMB")},
	{TEXT("MiddleMouseButton"), TEXT("Middle Mouse Button"), EFlags::MouseButton, nullptr},
	{TEXT("ThumbMouseButton"), TEXT("Thumb Mouse Button"), EFlags::MouseButton, nullptr},
	{TEXT("ThumbMouseButton2"), TEXT("Thumb Mouse Button 2"), EFlags::MouseButton, nullptr},
};

// Gamepad_Left2D and Gamepad_Right2D have no rows for the same reason as Mouse2D: Initialize adds
// them after these. The motion controller's menu click is listed here, so it has the gamepad flag
// and category like the rest.
const FKeyEntry GamepadKeys[] = {
	{TEXT("Gamepad_LeftX"), TEXT("Gamepad Left Thumbstick X-Axis"), EFlags::GamepadKey | EFlags::Axis1D, TEXT("Gamepad Left X")},
	{TEXT("Gamepad_LeftY"), TEXT("Gamepad Left Thumbstick Y-Axis"), EFlags::GamepadKey | EFlags::Axis1D, TEXT("Gamepad Left Y")},
	{TEXT("Gamepad_RightX"), TEXT("Gamepad Right Thumbstick X-Axis"), EFlags::GamepadKey | EFlags::Axis1D, TEXT("Gamepad Right X")},
	{TEXT("Gamepad_RightY"), TEXT("Gamepad Right Thumbstick Y-Axis"), EFlags::GamepadKey | EFlags::Axis1D, TEXT("Gamepad Right Y")},
	{TEXT("Gamepad_LeftTriggerAxis"), TEXT("Gamepad Left Trigger Axis"), EFlags::GamepadKey | EFlags::Axis1D, TEXT("Gamepad LT Axis")},
	{TEXT("Gamepad_RightTriggerAxis"), TEXT("Gamepad Right Trigger Axis"), EFlags::GamepadKey | EFlags::Axis1D, TEXT("Gamepad RT Axis")},
	{TEXT("Gamepad_LeftThumbstick"), TEXT("Gamepad Left Thumbstick Button"), EFlags::GamepadKey, TEXT("Gamepad L3")},
	{TEXT("Gamepad_RightThumbstick"), TEXT("Gamepad Right Thumbstick Button"), EFlags::GamepadKey, TEXT("Gamepad R3")},
	{TEXT("Gamepad_Special_Left"), TEXT("Gamepad Special Left"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_Special_Right"), TEXT("Gamepad Special Right"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_FaceButton_Bottom"), TEXT("Gamepad Face Button Bottom"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_FaceButton_Right"), TEXT("Gamepad Face Button Right"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_FaceButton_Left"), TEXT("Gamepad Face Button Left"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_FaceButton_Top"), TEXT("Gamepad Face Button Top"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_LeftShoulder"), TEXT("Gamepad Left Shoulder"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_RightShoulder"), TEXT("Gamepad Right Shoulder"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_LeftTrigger"), TEXT("Gamepad Left Trigger"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_RightTrigger"), TEXT("Gamepad Right Trigger"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_DPad_Up"), TEXT("Gamepad D-pad Up"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_DPad_Down"), TEXT("Gamepad D-pad Down"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_DPad_Right"), TEXT("Gamepad D-pad Right"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_DPad_Left"), TEXT("Gamepad D-pad Left"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_LeftStick_Up"), TEXT("Gamepad Left Thumbstick Up"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_LeftStick_Down"), TEXT("Gamepad Left Thumbstick Down"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_LeftStick_Right"), TEXT("Gamepad Left Thumbstick Right"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_LeftStick_Left"), TEXT("Gamepad Left Thumbstick Left"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_RightStick_Up"), TEXT("Gamepad Right Thumbstick Up"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_RightStick_Down"), TEXT("Gamepad Right Thumbstick Down"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_RightStick_Right"), TEXT("Gamepad Right Thumbstick Right"), EFlags::GamepadKey, nullptr},
	{TEXT("Gamepad_RightStick_Left"), TEXT("Gamepad Right Thumbstick Left"), EFlags::GamepadKey, nullptr},
	{TEXT("OculusTouch_Left_Menu_Click"), TEXT("Motion Controller (L) Menu"), EFlags::GamepadKey, nullptr},
};

// Registers a table row by row in its order. Count is passed because an array given as a pointer
// loses its length. A row that AddKey refuses is logged and skipped, and the rest still go in.
void AddEntries(const FKeyEntry* Entries, int32 Count, FName Category)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FKeyEntry& Entry = Entries[Index];
		// A null short label becomes an empty text, which FKeyDetails::GetDisplayName takes as the
		// sign to use the long one.
		const FText ShortName = Entry.ShortDisplayName ? FText::FromString(FString(Entry.ShortDisplayName)) : FText();
		EKeys::AddKey(FKeyDetails(FKey(Entry.Name), FText::FromString(FString(Entry.DisplayName)), Entry.Flags, Category, ShortName));
	}
}

// Key names in ini text are bare words; quotes are accepted around them.
bool IsKeyNameChar(TCHAR C)
{
	// Plain ASCII ranges, so the answer does not depend on the locale. The terminating zero is not
	// a name character, which is what stops the scan in ImportTextItem at the end of the text.
	return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
}
}

// ---- FKey ----

FKey::FKey(const FName InName)
	: KeyName(InName)
{
}

FKey::FKey(const TCHAR* InName)
	: KeyName(InName)
{
}

// The questions below get their answers through here. The first call with a name fills the
// registry; null means an empty or unregistered name. The pointer belongs to the registry, whose
// shared pointer keeps the details alive, so callers must not delete it.
const FKeyDetails* FKey::GetDetails() const
{
	if (KeyName.IsNone())
	{
		return nullptr;
	}
	EKeys::Initialize();
	const TSharedPtr<FKeyDetails>* Found = InputCoreTypesPrivate::GetRegistry().ByName.Find(KeyName);
	return Found ? Found->Get() : nullptr;
}

// Valid means registered, not merely named: FKey("Foo") has a name but stays invalid until AddKey
// is given details for it.
bool FKey::IsValid() const
{
	return GetDetails() != nullptr;
}

// This and the type questions after it share one form: look up the details, then ask them. The
// null test comes first, so an unregistered key answers false instead of reading through a null
// pointer.
bool FKey::IsModifierKey() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsModifierKey();
}

bool FKey::IsGamepadKey() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsGamepadKey();
}

bool FKey::IsTouch() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsTouch();
}

bool FKey::IsMouseButton() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsMouseButton();
}

bool FKey::IsButtonAxis() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsButtonAxis();
}

bool FKey::IsAxis1D() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsAxis1D();
}

bool FKey::IsAxis2D() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsAxis2D();
}

bool FKey::IsAxis3D() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsAxis3D();
}

bool FKey::IsAnalog() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsAnalog();
}

// An unregistered key is neither analog nor digital, so do not take a false IsAnalog as proof of a
// digital key.
bool FKey::IsDigital() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsDigital();
}

bool FKey::IsBindableInBlueprints() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsBindableInBlueprints();
}

bool FKey::IsBindableToActions() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsBindableToActions();
}

bool FKey::ShouldUpdateAxisWithoutSamples() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->ShouldUpdateAxisWithoutSamples();
}

bool FKey::IsDeprecated() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsDeprecated();
}

bool FKey::IsGesture() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsGesture();
}

FText FKey::GetDisplayName(bool bLongDisplayName) const
{
	if (const FKeyDetails* Details = GetDetails())
	{
		return Details->GetDisplayName(bLongDisplayName);
	}
	// Unknown keys show their name; the empty key shows nothing.
	return KeyName.IsNone() ? FText() : FText::FromName(KeyName);
}

FName FKey::GetMenuCategory() const
{
	const FKeyDetails* Details = GetDetails();
	return Details ? Details->GetMenuCategory() : FName();
}

// Unpaired covers two cases that the caller cannot tell apart here: a key outside any pair and a
// key that is not registered.
EPairedAxis FKey::GetPairedAxis() const
{
	const FKeyDetails* Details = GetDetails();
	return Details ? Details->GetPairedAxis() : EPairedAxis::Unpaired;
}

// An unregistered key gives the empty key, so test the result with IsValid before using it.
FKey FKey::GetPairedAxisKey() const
{
	const FKeyDetails* Details = GetDetails();
	return Details ? Details->GetPairedAxisKey() : FKey();
}

// Appends the bare name to ValueStr, keeping what is already there, and writes it even when it
// equals the default. No quotes are added, so a key name should keep to letters, digits and
// underscores for ImportTextItem to read it back whole.
bool FKey::ExportTextItem(FString& ValueStr, const FKey& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue;
	(void)Parent;
	(void)PortFlags;
	(void)ExportRootScope;
	ValueStr += KeyName.ToString();
	return true;
}

// Reads one key name at Buffer, bare or quoted, after skipping spaces and tabs. It works on a copy
// of the pointer: on failure Buffer and KeyName stay as they were, on success Buffer stands just
// past the name. From "Tab", with its quotes and a comma after them, it takes Tab and leaves
// Buffer at the comma. The name is not looked up, so success does not mean that the key is
// registered.
bool FKey::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	(void)PortFlags;
	(void)Parent;
	using InputCoreTypesPrivate::IsKeyNameChar;
	const TCHAR* Cursor = Buffer;
	while (*Cursor == ' ' || *Cursor == '\t')
	{
		++Cursor;
	}
	const bool bQuoted = *Cursor == '"';
	if (bQuoted)
	{
		++Cursor;
	}
	const TCHAR* Start = Cursor;
	// Stops at the first character that cannot be in a name. Bare text such as Tab) therefore
	// yields Tab, and the bracket is left for the caller.
	while (IsKeyNameChar(*Cursor))
	{
		++Cursor;
	}
	// Measured before the closing quote is stepped over, so the quote is not counted as part of
	// the name.
	const int32 Length = int32(Cursor - Start);
	if (bQuoted)
	{
		// Catches a missing closing quote and a character not allowed in names alike: "Page Up" in
		// quotes stops at the space and fails.
		if (*Cursor != '"')
		{
			if (ErrorText)
			{
				ErrorText->Log(TEXT("a key name holds only letters, digits and '_'"));
			}
			return false;
		}
		++Cursor;
	}
	else if (Length == 0)
	{
		if (ErrorText)
		{
			ErrorText->Log(TEXT("expected a key name"));
		}
		return false;
	}
	// Empty quotes are accepted and clear the key, while an empty bare word was refused above. The
	// length is passed because the text at Start goes on past the name.
	KeyName = Length == 0 ? FName() : FName(*FString(Length, Start));
	Buffer = Cursor;
	return true;
}

// ---- FKeyDetails ----

FKeyDetails::FKeyDetails(const FKey InKey, const FText& InLongDisplayName, const uint32 InKeyFlags, const FName InMenuCategory, const FText& InShortDisplayName)
	: Key(InKey)
	, MenuCategory(InMenuCategory)
	, LongDisplayName(InLongDisplayName)
	, ShortDisplayName(InShortDisplayName)
	, KeyFlags(InKeyFlags)
{
	// One axis type is picked from the flags, tested in this order, so Axis1D wins if several are
	// set and a key with none is a button. Mouse2D has Axis2D and becomes a 2D axis.
	if ((KeyFlags & Axis1D) != 0)
	{
		AxisType = EInputAxisType::Axis1D;
	}
	else if ((KeyFlags & Axis2D) != 0)
	{
		AxisType = EInputAxisType::Axis2D;
	}
	else if ((KeyFlags & Axis3D) != 0)
	{
		AxisType = EInputAxisType::Axis3D;
	}
	else
	{
		AxisType = EInputAxisType::Button;
	}
}

// An empty short label falls back to the long one: with bLongDisplayName false PageUp gives
// "PgUp", but Tab, which has no short label, still gives "Tab".
FText FKeyDetails::GetDisplayName(const bool bLongDisplayName) const
{
	return (bLongDisplayName || ShortDisplayName.IsEmpty()) ? LongDisplayName : ShortDisplayName;
}

// ---- EKeys ----

void EKeys::Initialize()
{
	using namespace InputCoreTypesPrivate;
	FKeyRegistry& Registry = GetRegistry();
	if (Registry.bInitialized)
	{
		return;
	}
	// Set before the keys go in, so a lookup made during registration would return at once instead
	// of starting a second round over the same keys.
	Registry.bInitialized = true;

	AddKey(FKeyDetails(FKey(TEXT("AnyKey")), FText::FromString(TEXT("Any Key"))));
	AddEntries(MouseKeys, int32(UE_ARRAY_COUNT(MouseKeys)), NAME_MouseCategory);
	// Pairing finds its two axes by name, so MouseX and MouseY must already be in from the table
	// above. The same order holds for the gamepad sticks further down.
	AddPairedVectorKey(FKeyDetails(FKey(TEXT("Mouse2D")), FText::FromString(TEXT("Mouse XY 2D-Axis")), FKeyDetails::MouseButton | FKeyDetails::Axis2D | FKeyDetails::UpdateAxisWithoutSamples, NAME_MouseCategory),
		FKey(TEXT("MouseX")), FKey(TEXT("MouseY")));
	AddEntries(KeyboardKeys, int32(UE_ARRAY_COUNT(KeyboardKeys)), NAME_KeyboardCategory);
	AddEntries(GamepadKeys, int32(UE_ARRAY_COUNT(GamepadKeys)), NAME_GamepadCategory);
	AddPairedVectorKey(FKeyDetails(FKey(TEXT("Gamepad_Left2D")), FText::FromString(TEXT("Gamepad Left Thumbstick 2D-Axis")), FKeyDetails::GamepadKey | FKeyDetails::Axis2D, NAME_GamepadCategory),
		FKey(TEXT("Gamepad_LeftX")), FKey(TEXT("Gamepad_LeftY")));
	AddPairedVectorKey(FKeyDetails(FKey(TEXT("Gamepad_Right2D")), FText::FromString(TEXT("Gamepad Right Thumbstick 2D-Axis")), FKeyDetails::GamepadKey | FKeyDetails::Axis2D, NAME_GamepadCategory),
		FKey(TEXT("Gamepad_RightX")), FKey(TEXT("Gamepad_RightY")));
}

// The first registration of a name wins: a second one is logged and dropped, never merged. That
// holds for the built-in keys too: a custom "Tab" added before the first lookup takes the name,
// and the built-in row is then refused. Calling this does not run Initialize.
void EKeys::AddKey(const FKeyDetails& KeyDetails)
{
	InputCoreTypesPrivate::FKeyRegistry& Registry = InputCoreTypesPrivate::GetRegistry();
	const FName Name = KeyDetails.GetKey().GetFName();
	if (Name.IsNone())
	{
		UE_LOG(LogInput, Warning, TEXT("A key without a name cannot be registered"));
		return;
	}
	if (Registry.ByName.Contains(Name))
	{
		UE_LOG(LogInput, Warning, TEXT("Key '%s' is registered already"), *Name.ToString());
		return;
	}
	// One heap copy goes into both containers, so the caller's object may go away, and a change
	// made to the details through one container is seen through the other.
	TSharedPtr<FKeyDetails> Details = MakeShared<FKeyDetails>(KeyDetails);
	Registry.ByName.Add(Name, Details);
	Registry.InOrder.Add(Details);
}

void EKeys::AddPairedVectorKey(const FKeyDetails& PairedKeyDetails, FKey KeyX, FKey KeyY)
{
	InputCoreTypesPrivate::FKeyRegistry& Registry = InputCoreTypesPrivate::GetRegistry();
	TSharedPtr<FKeyDetails>* DetailsX = Registry.ByName.Find(KeyX.GetFName());
	TSharedPtr<FKeyDetails>* DetailsY = Registry.ByName.Find(KeyY.GetFName());
	// Both axes have to be registered beforehand. With either one missing nothing is added or
	// changed, so the vector key itself stays unregistered.
	if (!DetailsX || !DetailsY)
	{
		UE_LOG(LogInput, Warning, TEXT("Cannot pair '%s' with unregistered keys '%s' and '%s'"), *PairedKeyDetails.GetKey().ToString(), *KeyX.ToString(), *KeyY.ToString());
		return;
	}
	AddKey(PairedKeyDetails);
	(*DetailsX)->PairedAxis = EPairedAxis::X;
	(*DetailsX)->PairedAxisKey = PairedKeyDetails.GetKey();
	(*DetailsY)->PairedAxis = EPairedAxis::Y;
	(*DetailsY)->PairedAxisKey = PairedKeyDetails.GetKey();
}

// Like FKey::GetDetails, but the caller gets a share in the ownership. The object is the
// registry's own and not a copy, so changing it changes the key for everyone. The result is null
// for an unregistered key, and for the empty key too, since AddKey does not let that name in.
TSharedPtr<FKeyDetails> EKeys::GetKeyDetails(const FKey Key)
{
	Initialize();
	const TSharedPtr<FKeyDetails>* Found = InputCoreTypesPrivate::GetRegistry().ByName.Find(Key.GetFName());
	return Found ? *Found : TSharedPtr<FKeyDetails>();
}

// Replaces the contents of OutKeys. With nothing added before the first lookup the order is
// AnyKey, the mouse keys, Mouse2D, the keyboard, the gamepad, its two stick vectors, then custom
// keys.
void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	Initialize();
	OutKeys.Reset();
	for (const TSharedPtr<FKeyDetails>& Details : InputCoreTypesPrivate::GetRegistry().InOrder)
	{
		OutKeys.Add(Details->GetKey());
	}
}

// Only the keyboard category differs from its stored name: "Key" is shown as "Keyboard", while
// "Gamepad", "Mouse" or a custom category show as they are.
FText EKeys::GetMenuCategoryDisplayName(const FName CategoryName)
{
	if (CategoryName == NAME_KeyboardCategory)
	{
		return FText::FromString(TEXT("Keyboard"));
	}
	return FText::FromName(CategoryName);
}

// ---- FInputChord ----

FInputChord::ERelationshipType FInputChord::GetRelationship(const FInputChord& OtherChord) const
{
	// Different keys are unrelated whatever their modifiers; the tests below compare modifiers
	// only.
	if (Key != OtherChord.Key)
	{
		return None;
	}
	// Has to come before the next two tests, because equal modifiers satisfy both of them.
	if (bAlt == OtherChord.bAlt && bCtrl == OtherChord.bCtrl && bShift == OtherChord.bShift && bCmd == OtherChord.bCmd)
	{
		return Same;
	}
	// This chord holds every modifier of the other and at least one more: Ctrl+Shift+S compared
	// with Ctrl+S gives Masks.
	if ((bAlt || !OtherChord.bAlt) && (bCtrl || !OtherChord.bCtrl) && (bShift || !OtherChord.bShift) && (bCmd || !OtherChord.bCmd))
	{
		return Masks;
	}
	// The reverse case: Ctrl+S compared with Ctrl+Shift+S gives Masked.
	if ((!bAlt || OtherChord.bAlt) && (!bCtrl || OtherChord.bCtrl) && (!bShift || OtherChord.bShift) && (!bCmd || OtherChord.bCmd))
	{
		return Masked;
	}
	// Each chord has a modifier the other lacks, as with Ctrl+S and Alt+S.
	return None;
}

// Modifiers are written in a fixed order, Shift, Ctrl, Alt, Cmd, so equal chords give equal text.
// Ctrl and Shift with PageUp give "Shift+Ctrl+PgUp" in the short form.
FText FInputChord::GetInputText(const bool bLongDisplayName) const
{
	FString Text;
	if (bShift)
	{
		Text += TEXT("Shift+");
	}
	if (bCtrl)
	{
		Text += TEXT("Ctrl+");
	}
	if (bAlt)
	{
		Text += TEXT("Alt+");
	}
	if (bCmd)
	{
		Text += TEXT("Cmd+");
	}
	// The empty key adds nothing here, so a chord of modifiers alone ends in a plus sign, such as
	// "Ctrl+".
	Text += Key.GetDisplayName(bLongDisplayName).ToString();
	return FText::FromString(Text);
}

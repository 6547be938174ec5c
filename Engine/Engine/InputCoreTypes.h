#pragma once

// Keys of keyboard, mouse and gamepad by their engine names ("SpaceBar", "MouseX",
// "Gamepad_FaceButton_Bottom"), what kind of input each is, and key chords.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "GenericPlatform/InputDeviceId.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include "InputCoreTypes.generated.h"

class UObject;
class FOutputDevice;
struct FKeyDetails;

DECLARE_LOG_CATEGORY_EXTERN(LogInput, Log, All);

// How many dimensions an input carries.
enum class EInputAxisType : uint8
{
	None,
	Button,
	Axis1D,
	Axis2D,
	Axis3D,
};

// Which component of a 2D key a 1D axis key feeds (MouseX feeds X of Mouse2D).
enum class EPairedAxis : uint8
{
	Unpaired,
	X,
	Y,
	Z,
};

// Which tracked device a motion controller or a haptic effect means.
UENUM(BlueprintType)
enum class EControllerHand : uint8
{
	Left,
	Right,
	AnyHand,
	Pad,
	ExternalCamera,
	Gun,
	HMD,
	Special,
	ControllerHand_Count UMETA(Hidden),
};

USTRUCT(BlueprintType)
struct FKey
{
	GENERATED_BODY()

	FKey() = default;
	FKey(const FName InName);
	FKey(const TCHAR* InName);

	// A key the engine knows (registered in EKeys).
	bool IsValid() const;
	bool IsModifierKey() const;
	bool IsGamepadKey() const;
	bool IsTouch() const;
	bool IsMouseButton() const;
	bool IsButtonAxis() const;
	bool IsAxis1D() const;
	bool IsAxis2D() const;
	bool IsAxis3D() const;
	// Older names of IsAxis1D and "2D or 3D".
	bool IsFloatAxis() const { return IsAxis1D(); }
	bool IsVectorAxis() const { return IsAxis2D() || IsAxis3D(); }
	// Analog keys report values (sticks, triggers, mouse movement); digital keys are up or down.
	bool IsAnalog() const;
	bool IsDigital() const;
	bool IsBindableInBlueprints() const;
	bool IsBindableToActions() const;
	// Mouse movement: no samples in a frame means the value went back to zero.
	bool ShouldUpdateAxisWithoutSamples() const;
	bool IsDeprecated() const;
	bool IsGesture() const;

	FText GetDisplayName(bool bLongDisplayName = true) const;
	FString ToString() const { return KeyName.ToString(); }
	FName GetFName() const { return KeyName; }
	FName GetMenuCategory() const;
	EPairedAxis GetPairedAxis() const;
	FKey GetPairedAxisKey() const;

	// Text form in config and structs: the bare key name ("Key=SpaceBar"), quotes allowed.
	bool ExportTextItem(FString& ValueStr, const FKey& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	friend bool operator==(const FKey& KeyA, const FKey& KeyB) { return KeyA.KeyName == KeyB.KeyName; }
	friend bool operator!=(const FKey& KeyA, const FKey& KeyB) { return KeyA.KeyName != KeyB.KeyName; }
	friend bool operator<(const FKey& KeyA, const FKey& KeyB) { return KeyA.KeyName.LexicalLess(KeyB.KeyName); }
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

private:
	friend struct EKeys;

	const FKeyDetails* GetDetails() const;

	UPROPERTY()
	FName KeyName;
};

// What the engine knows about one key: its kind, display names and paired 2D key.
struct FKeyDetails
{
	enum EKeyFlags : uint32
	{
		GamepadKey = 1 << 0,
		Touch = 1 << 1,
		MouseButton = 1 << 2,
		ModifierKey = 1 << 3,
		NotBlueprintBindableKey = 1 << 4,
		Axis1D = 1 << 5,
		Axis3D = 1 << 6,
		UpdateAxisWithoutSamples = 1 << 7,
		NotActionBindableKey = 1 << 8,
		Deprecated = 1 << 9,
		ButtonAxis = 1 << 10,
		Axis2D = 1 << 11,
		Gesture = 1 << 12,

		NoFlags = 0,
	};

	FKeyDetails(const FKey InKey, const FText& InLongDisplayName, const uint32 InKeyFlags = 0, const FName InMenuCategory = NAME_None, const FText& InShortDisplayName = FText());

	bool IsModifierKey() const { return (KeyFlags & ModifierKey) != 0; }
	bool IsGamepadKey() const { return (KeyFlags & GamepadKey) != 0; }
	bool IsTouch() const { return (KeyFlags & Touch) != 0; }
	bool IsMouseButton() const { return (KeyFlags & MouseButton) != 0; }
	bool IsButtonAxis() const { return AxisType == EInputAxisType::Button; }
	bool IsAxis1D() const { return AxisType == EInputAxisType::Axis1D; }
	bool IsAxis2D() const { return AxisType == EInputAxisType::Axis2D; }
	bool IsAxis3D() const { return AxisType == EInputAxisType::Axis3D; }
	bool IsAnalog() const { return IsAxis1D() || IsAxis2D() || IsAxis3D(); }
	bool IsDigital() const { return !IsAnalog(); }
	bool IsBindableInBlueprints() const { return (KeyFlags & NotBlueprintBindableKey) == 0; }
	bool IsBindableToActions() const { return (KeyFlags & NotActionBindableKey) == 0; }
	bool ShouldUpdateAxisWithoutSamples() const { return (KeyFlags & UpdateAxisWithoutSamples) != 0; }
	bool IsDeprecated() const { return (KeyFlags & Deprecated) != 0; }
	bool IsGesture() const { return (KeyFlags & Gesture) != 0; }

	EInputAxisType GetAxisType() const { return AxisType; }
	FText GetDisplayName(const bool bLongDisplayName = true) const;
	const FKey& GetKey() const { return Key; }
	FName GetMenuCategory() const { return MenuCategory; }
	EPairedAxis GetPairedAxis() const { return PairedAxis; }
	const FKey& GetPairedAxisKey() const { return PairedAxisKey; }

private:
	friend struct EKeys;

	FKey Key;
	FName MenuCategory;
	FText LongDisplayName;
	FText ShortDisplayName;
	uint32 KeyFlags = 0;
	EInputAxisType AxisType = EInputAxisType::Button;
	EPairedAxis PairedAxis = EPairedAxis::Unpaired;
	FKey PairedAxisKey;
};

// Every key the engine knows, by its engine name.
struct EKeys
{
	static const FKey AnyKey;

	static const FKey MouseX;
	static const FKey MouseY;
	static const FKey Mouse2D;
	static const FKey MouseScrollUp;
	static const FKey MouseScrollDown;
	static const FKey MouseWheelAxis;

	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey ThumbMouseButton;
	static const FKey ThumbMouseButton2;

	static const FKey BackSpace;
	static const FKey Tab;
	static const FKey Enter;
	static const FKey Pause;

	static const FKey CapsLock;
	static const FKey Escape;
	static const FKey SpaceBar;
	static const FKey PageUp;
	static const FKey PageDown;
	static const FKey End;
	static const FKey Home;

	static const FKey Left;
	static const FKey Up;
	static const FKey Right;
	static const FKey Down;

	static const FKey Insert;
	static const FKey Delete;

	static const FKey Zero;
	static const FKey One;
	static const FKey Two;
	static const FKey Three;
	static const FKey Four;
	static const FKey Five;
	static const FKey Six;
	static const FKey Seven;
	static const FKey Eight;
	static const FKey Nine;

	static const FKey A;
	static const FKey B;
	static const FKey C;
	static const FKey D;
	static const FKey E;
	static const FKey F;
	static const FKey G;
	static const FKey H;
	static const FKey I;
	static const FKey J;
	static const FKey K;
	static const FKey L;
	static const FKey M;
	static const FKey N;
	static const FKey O;
	static const FKey P;
	static const FKey Q;
	static const FKey R;
	static const FKey S;
	static const FKey T;
	static const FKey U;
	static const FKey V;
	static const FKey W;
	static const FKey X;
	static const FKey Y;
	static const FKey Z;

	static const FKey NumPadZero;
	static const FKey NumPadOne;
	static const FKey NumPadTwo;
	static const FKey NumPadThree;
	static const FKey NumPadFour;
	static const FKey NumPadFive;
	static const FKey NumPadSix;
	static const FKey NumPadSeven;
	static const FKey NumPadEight;
	static const FKey NumPadNine;

	static const FKey Multiply;
	static const FKey Add;
	static const FKey Subtract;
	static const FKey Decimal;
	static const FKey Divide;

	static const FKey F1;
	static const FKey F2;
	static const FKey F3;
	static const FKey F4;
	static const FKey F5;
	static const FKey F6;
	static const FKey F7;
	static const FKey F8;
	static const FKey F9;
	static const FKey F10;
	static const FKey F11;
	static const FKey F12;

	static const FKey NumLock;
	static const FKey ScrollLock;

	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;
	static const FKey LeftCommand;
	static const FKey RightCommand;

	static const FKey Semicolon;
	static const FKey Equals;
	static const FKey Comma;
	static const FKey Underscore;
	static const FKey Hyphen;
	static const FKey Period;
	static const FKey Slash;
	static const FKey Tilde;
	static const FKey LeftBracket;
	static const FKey Backslash;
	static const FKey RightBracket;
	static const FKey Apostrophe;
	static const FKey Quote;

	static const FKey Gamepad_Left2D;
	static const FKey Gamepad_LeftX;
	static const FKey Gamepad_LeftY;
	static const FKey Gamepad_Right2D;
	static const FKey Gamepad_RightX;
	static const FKey Gamepad_RightY;
	static const FKey Gamepad_LeftTriggerAxis;
	static const FKey Gamepad_RightTriggerAxis;

	static const FKey Gamepad_LeftThumbstick;
	static const FKey Gamepad_RightThumbstick;
	static const FKey Gamepad_Special_Left;
	static const FKey Gamepad_Special_Right;
	static const FKey Gamepad_FaceButton_Bottom;
	static const FKey Gamepad_FaceButton_Right;
	static const FKey Gamepad_FaceButton_Left;
	static const FKey Gamepad_FaceButton_Top;
	static const FKey Gamepad_LeftShoulder;
	static const FKey Gamepad_RightShoulder;
	static const FKey Gamepad_LeftTrigger;
	static const FKey Gamepad_RightTrigger;
	static const FKey Gamepad_DPad_Up;
	static const FKey Gamepad_DPad_Down;
	static const FKey Gamepad_DPad_Right;
	static const FKey Gamepad_DPad_Left;

	// Digital stick directions, pressed when the stick leans far enough that way.
	static const FKey Gamepad_LeftStick_Up;
	static const FKey Gamepad_LeftStick_Down;
	static const FKey Gamepad_LeftStick_Right;
	static const FKey Gamepad_LeftStick_Left;
	static const FKey Gamepad_RightStick_Up;
	static const FKey Gamepad_RightStick_Down;
	static const FKey Gamepad_RightStick_Right;
	static const FKey Gamepad_RightStick_Left;

	// The motion controller's menu button, bound by the game's in-game-menu action.
	static const FKey OculusTouch_Left_Menu_Click;

	static const FKey Invalid;

	static const FName NAME_KeyboardCategory;
	static const FName NAME_GamepadCategory;
	static const FName NAME_MouseCategory;

	// Registers the built-in keys; runs on first use, later calls do nothing.
	static void Initialize();
	// Registers one more key (a duplicate name is refused with a log line).
	static void AddKey(const FKeyDetails& KeyDetails);
	// Registers a 2D key and pairs its X and Y keys with it.
	static void AddPairedVectorKey(const FKeyDetails& PairedKeyDetails, FKey KeyX, FKey KeyY);
	static TSharedPtr<FKeyDetails> GetKeyDetails(const FKey Key);
	// Every registered key, in registration order.
	static void GetAllKeys(TArray<FKey>& OutKeys);
	static bool IsGamepadKey(const FKey Key) { return Key.IsGamepadKey(); }
	static FText GetMenuCategoryDisplayName(const FName CategoryName);
};

// A key with the modifier keys that must be held with it.
USTRUCT(BlueprintType)
struct FInputChord
{
	GENERATED_BODY()

	enum ERelationshipType
	{
		None,
		Same,
		Masked,
		Masks,
	};

	FInputChord() = default;
	FInputChord(const FKey InKey)
		: Key(InKey)
	{
	}
	FInputChord(const FKey InKey, const bool bInShift, const bool bInCtrl, const bool bInAlt, const bool bInCmd)
		: Key(InKey)
		, bShift(bInShift)
		, bCtrl(bInCtrl)
		, bAlt(bInAlt)
		, bCmd(bInCmd)
	{
	}

	// Same: same key and modifiers; Masks: this one needs every modifier the other needs and more;
	// Masked: the other way round; None otherwise.
	ERelationshipType GetRelationship(const FInputChord& OtherChord) const;
	bool IsValidChord() const { return Key.IsValid(); }
	bool HasAnyModifierKeys() const { return bShift || bCtrl || bAlt || bCmd; }
	// "Shift+Ctrl+Alt+Cmd+" in that order before the key's display name.
	FText GetInputText(const bool bLongDisplayName = true) const;

	bool operator==(const FInputChord& Other) const
	{
		return Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl && bAlt == Other.bAlt && bCmd == Other.bCmd;
	}
	bool operator!=(const FInputChord& Other) const { return !(*this == Other); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Key")
	FKey Key;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Modifier")
	uint8 bShift : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Modifier")
	uint8 bCtrl : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Modifier")
	uint8 bAlt : 1 = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Modifier")
	uint8 bCmd : 1 = 0;
};

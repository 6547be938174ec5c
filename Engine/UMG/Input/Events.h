/*
 * Plain value objects that carry one input event to whoever handles it: a constructor fills them,
 * and they offer getters but no setters. The held modifiers, user index and repeat flag sit in a
 * shared base; key, pointer and navigation events extend it. Analog events extend key events, so
 * an axis sample can go wherever a key event is taken by reference. Focus changes stand apart from
 * that base and carry just a cause and a user. A default-constructed event belongs to user 0.
 */
#pragma once

// Input events as widgets receive them: keys, analog values, pointer (mouse) events, focus
// changes and navigation. They carry the user (local player) they belong to.

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Types/SlateEnums.h"

// Modifier keys held during an event.
struct FModifierKeysState
{
	bool bIsShiftDown = false;
	bool bIsControlDown = false;
	bool bIsAltDown = false;

	bool IsShiftDown() const { return bIsShiftDown; }
	bool IsControlDown() const { return bIsControlDown; }
	bool IsAltDown() const { return bIsAltDown; }
};

struct FInputEvent
{
	FInputEvent() = default;
	FInputEvent(const FModifierKeysState& InModifierKeys, uint32 InUserIndex, bool bInIsRepeat)
		: ModifierKeys(InModifierKeys), UserIndex(InUserIndex), bIsRepeat(bInIsRepeat)
	{
	}
	// Lets a derived event be destroyed correctly through a base pointer; FPointerEvent, for one,
	// owns a set that has to be freed.
	virtual ~FInputEvent() = default;

	bool IsRepeat() const { return bIsRepeat; }
	bool IsShiftDown() const { return ModifierKeys.IsShiftDown(); }
	bool IsControlDown() const { return ModifierKeys.IsControlDown(); }
	bool IsAltDown() const { return ModifierKeys.IsAltDown(); }
	const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }
	uint32 GetUserIndex() const { return UserIndex; }

protected:
	// A copy taken at construction, so modifiers pressed or released later do not change an event
	// already being routed.
	FModifierKeysState ModifierKeys;
	uint32 UserIndex = 0;
	bool bIsRepeat = false;
};

struct FKeyEvent : public FInputEvent
{
	FKeyEvent() = default;
	// Both codes default to 0, so GetCharacter() returning 0 can simply mean that none was
	// supplied.
	FKeyEvent(const FKey& InKey, const FModifierKeysState& InModifierKeys, uint32 InUserIndex, bool bInIsRepeat, uint32 InCharacterCode = 0, uint32 InKeyCode = 0)
		: FInputEvent(InModifierKeys, InUserIndex, bInIsRepeat), Key(InKey), CharacterCode(InCharacterCode), KeyCode(InKeyCode)
	{
	}

	const FKey& GetKey() const { return Key; }
	uint32 GetCharacter() const { return CharacterCode; }
	uint32 GetKeyCode() const { return KeyCode; }

private:
	FKey Key;
	uint32 CharacterCode = 0;
	uint32 KeyCode = 0;
};

struct FAnalogInputEvent : public FKeyEvent
{
	FAnalogInputEvent() = default;
	// Passes no character or key code, so both stay 0. Copying the result into an FKeyEvent by
	// value drops AnalogValue.
	FAnalogInputEvent(const FKey& InKey, const FModifierKeysState& InModifierKeys, uint32 InUserIndex, bool bInIsRepeat, float InAnalogValue)
		: FKeyEvent(InKey, InModifierKeys, InUserIndex, bInIsRepeat), AnalogValue(InAnalogValue)
	{
	}

	float GetAnalogValue() const { return AnalogValue; }

private:
	float AnalogValue = 0.f;
};

struct FPointerEvent : public FInputEvent
{
	FPointerEvent() = default;
	// The repeat flag is fixed to false. The delta is the new position minus the last: a move from
	// (100, 60) to (110, 50) gives (10, -10).
	FPointerEvent(uint32 InUserIndex, uint32 InPointerIndex, const FVector2D& InScreenSpacePosition, const FVector2D& InLastScreenSpacePosition,
		const TSet<FKey>& InPressedButtons, FKey InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifierKeys)
		: FInputEvent(InModifierKeys, InUserIndex, false)
		, ScreenSpacePosition(InScreenSpacePosition)
		, LastScreenSpacePosition(InLastScreenSpacePosition)
		, CursorDelta(InScreenSpacePosition - InLastScreenSpacePosition)
		, PressedButtons(InPressedButtons)
		, EffectingButton(InEffectingButton)
		, PointerIndex(InPointerIndex)
		, WheelDelta(InWheelDelta)
	{
	}

	const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
	const FVector2D& GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
	// How far the cursor moved with this event.
	const FVector2D& GetCursorDelta() const { return CursorDelta; }
	// Answers from the set copied at construction, not from the live button state.
	bool IsMouseButtonDown(FKey MouseButton) const { return PressedButtons.Contains(MouseButton); }
	// The button that went down or up (none for a move).
	FKey GetEffectingButton() const { return EffectingButton; }
	const TSet<FKey>& GetPressedButtons() const { return PressedButtons; }
	float GetWheelDelta() const { return WheelDelta; }
	uint32 GetPointerIndex() const { return PointerIndex; }

private:
	FVector2D ScreenSpacePosition = FVector2D::ZeroVector;
	FVector2D LastScreenSpacePosition = FVector2D::ZeroVector;
	FVector2D CursorDelta = FVector2D::ZeroVector;
	TSet<FKey> PressedButtons;
	FKey EffectingButton;
	uint32 PointerIndex = 0;
	float WheelDelta = 0.f;
};

struct FFocusEvent
{
	FFocusEvent() = default;
	FFocusEvent(EFocusCause InCause, uint32 InUserIndex = 0)
		: Cause(InCause), UserIndex(InUserIndex)
	{
	}

	EFocusCause GetCause() const { return Cause; }
	uint32 GetUser() const { return UserIndex; }

private:
	EFocusCause Cause = EFocusCause::SetDirectly;
	uint32 UserIndex = 0;
};

struct FNavigationEvent : public FInputEvent
{
	FNavigationEvent() = default;
	// IsRepeat() is false here even when a repeating key caused the step, so handlers cannot tell
	// the two apart by it.
	FNavigationEvent(const FModifierKeysState& InModifierKeys, uint32 InUserIndex, EUINavigation InNavigationType)
		: FInputEvent(InModifierKeys, InUserIndex, false), NavigationType(InNavigationType)
	{
	}

	EUINavigation GetNavigationType() const { return NavigationType; }

private:
	// Stays Invalid in a default-constructed event, which therefore names no direction.
	EUINavigation NavigationType = EUINavigation::Invalid;
};

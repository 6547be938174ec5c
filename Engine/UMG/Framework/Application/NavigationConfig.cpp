/*
 * Translates key and stick input into navigation directions and accept or back actions. The
 * constructor fills two tables that the key lookups only read. The analog lookup instead remembers
 * the last direction per user and axis, so it needs to see the stick return to the centre as well
 * as the pushes. Invalid means that the input causes no navigation.
 */
#include "Framework/Application/NavigationConfig.h"

FNavigationConfig::FNavigationConfig()
	: AnalogHorizontalKey(EKeys::Gamepad_LeftX)
	, AnalogVerticalKey(EKeys::Gamepad_LeftY)
{
	// Tab has no entry here because its direction depends on Shift; GetNavigationDirectionFromKey
	// handles it in code.
	KeyEventRules.Add(EKeys::Left, EUINavigation::Left);
	KeyEventRules.Add(EKeys::Right, EUINavigation::Right);
	KeyEventRules.Add(EKeys::Up, EUINavigation::Up);
	KeyEventRules.Add(EKeys::Down, EUINavigation::Down);
	KeyEventRules.Add(EKeys::Gamepad_DPad_Left, EUINavigation::Left);
	KeyEventRules.Add(EKeys::Gamepad_DPad_Right, EUINavigation::Right);
	KeyEventRules.Add(EKeys::Gamepad_DPad_Up, EUINavigation::Up);
	KeyEventRules.Add(EKeys::Gamepad_DPad_Down, EUINavigation::Down);
	KeyEventRules.Add(EKeys::Gamepad_LeftStick_Left, EUINavigation::Left);
	KeyEventRules.Add(EKeys::Gamepad_LeftStick_Right, EUINavigation::Right);
	KeyEventRules.Add(EKeys::Gamepad_LeftStick_Up, EUINavigation::Up);
	KeyEventRules.Add(EKeys::Gamepad_LeftStick_Down, EUINavigation::Down);

	KeyActionRules.Add(EKeys::Enter, EUINavigationAction::Accept);
	KeyActionRules.Add(EKeys::SpaceBar, EUINavigationAction::Accept);
	KeyActionRules.Add(EKeys::Gamepad_FaceButton_Bottom, EUINavigationAction::Accept);
	KeyActionRules.Add(EKeys::Escape, EUINavigationAction::Back);
	KeyActionRules.Add(EKeys::Gamepad_FaceButton_Right, EUINavigationAction::Back);
	// The platform's virtual accept and back keys, where the key table has them.
	const FKey VirtualAccept(TEXT("Virtual_Accept"));
	const FKey VirtualBack(TEXT("Virtual_Back"));
	KeyActionRules.Add(VirtualAccept, EUINavigationAction::Accept);
	KeyActionRules.Add(VirtualBack, EUINavigationAction::Back);
}

EUINavigation FNavigationConfig::GetNavigationDirectionFromKey(const FKeyEvent& InKeyEvent) const
{
	// Tested before bKeyNavigation, so Tab keeps working when the other keys are switched off.
	// With bTabNavigation off, Tab falls through to the table like any other key.
	if (bTabNavigation && InKeyEvent.GetKey() == EKeys::Tab)
	{
		return InKeyEvent.IsShiftDown() ? EUINavigation::Previous : EUINavigation::Next;
	}
	if (!bKeyNavigation)
	{
		return EUINavigation::Invalid;
	}
	const EUINavigation* Rule = KeyEventRules.Find(InKeyEvent.GetKey());
	return Rule ? *Rule : EUINavigation::Invalid;
}

EUINavigation FNavigationConfig::GetNavigationDirectionFromAnalog(const FAnalogInputEvent& InAnalogEvent)
{
	const FKey& Key = InAnalogEvent.GetKey();
	const bool bHorizontal = Key == AnalogHorizontalKey;
	// Leaves before any state is touched, so switching analog navigation off keeps the last stored
	// directions.
	if (!bAnalogNavigation || (!bHorizontal && Key != AnalogVerticalKey))
	{
		return EUINavigation::Invalid;
	}
	const float Value = InAnalogEvent.GetAnalogValue();
	const float Threshold = bHorizontal ? AnalogNavigationHorizontalThreshold : AnalogNavigationVerticalThreshold;
	EUINavigation Wanted = EUINavigation::Invalid;
	// Both limits are inclusive, and a positive vertical value means up. The threshold has to be
	// above zero, or a centred stick would read as right or up.
	if (Value >= Threshold)
	{
		Wanted = bHorizontal ? EUINavigation::Right : EUINavigation::Up;
	}
	else if (Value <= -Threshold)
	{
		Wanted = bHorizontal ? EUINavigation::Left : EUINavigation::Down;
	}

	FAnalogState* State = nullptr;
	for (FAnalogState& Candidate : AnalogStates)
	{
		// Matching on user and key keeps one player's stick, or the other axis, from cancelling a
		// push.
		if (Candidate.UserIndex == InAnalogEvent.GetUserIndex() && Candidate.Key == Key)
		{
			State = &Candidate;
			break;
		}
	}
	if (State == nullptr)
	{
		FAnalogState NewState;
		NewState.UserIndex = InAnalogEvent.GetUserIndex();
		NewState.Key = Key;
		AnalogStates.Add(NewState);
		// Points into the array, so it is valid only until the next Add; nothing is added after
		// this within the call.
		State = &AnalogStates.Last();
	}
	// One move per push past the threshold; holding the stick there does not repeat.
	const EUINavigation Previous = State->Direction;
	// Stored even when Invalid, which is what arms the next push. With a threshold of 0.5,
	// horizontal values 0.7, 0.9, 0.1, 0.8 return Right, Invalid, Invalid, Right. A jump from 0.7
	// to -0.7 returns Left at once.
	State->Direction = Wanted;
	return Wanted != Previous ? Wanted : EUINavigation::Invalid;
}

// Consults neither the navigation switches nor the modifier keys, so accept and back still resolve
// with bKeyNavigation off.
EUINavigationAction FNavigationConfig::GetNavigationActionFromKey(const FKeyEvent& InKeyEvent) const
{
	const EUINavigationAction* Action = KeyActionRules.Find(InKeyEvent.GetKey());
	return Action ? *Action : EUINavigationAction::Invalid;
}

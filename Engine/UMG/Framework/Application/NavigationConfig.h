#pragma once

// Which keys and stick movements move the focus, and which keys mean accept and back. The
// application asks it for every key the widgets leave unhandled; a game may replace it.

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "InputCoreTypes.h"
#include "Types/SlateEnums.h"

class FNavigationConfig
{
public:
	FNavigationConfig();
	virtual ~FNavigationConfig() = default;

	// The direction a key moves the focus in (Tab: next, Shift+Tab: previous), or Invalid.
	virtual EUINavigation GetNavigationDirectionFromKey(const FKeyEvent& InKeyEvent) const;
	// The direction a stick sample moves the focus in: once when it passes the threshold, then
	// nothing until it has come back inside it. Invalid otherwise.
	virtual EUINavigation GetNavigationDirectionFromAnalog(const FAnalogInputEvent& InAnalogEvent);
	// Accept (Enter, space, the bottom face button), Back (Escape, the right face button) or Invalid.
	virtual EUINavigationAction GetNavigationActionFromKey(const FKeyEvent& InKeyEvent) const;

	// Forgets which sticks are past their thresholds.
	void ResetAnalogState() { AnalogStates.Reset(); }

	bool bTabNavigation = true;
	bool bKeyNavigation = true;
	bool bAnalogNavigation = true;
	float AnalogNavigationHorizontalThreshold = 0.5f;
	float AnalogNavigationVerticalThreshold = 0.5f;
	FKey AnalogHorizontalKey;
	FKey AnalogVerticalKey;
	// Keys that move the focus, and where.
	TMap<FKey, EUINavigation> KeyEventRules;
	TMap<FKey, EUINavigationAction> KeyActionRules;

private:
	struct FAnalogState
	{
		uint32 UserIndex = 0;
		FKey Key;
		EUINavigation Direction = EUINavigation::Invalid;
	};
	TArray<FAnalogState> AnalogStates;
};

#pragma once

// UMyPlayerInput: the player's input object (configuration section "Input"). On top of the
// engine's action mappings one gamepad button can carry two actions: a hold action that fires only
// after the button has been down longer than HoldThreshold, and tap actions that fire when it is
// released sooner. While an interaction is possible, "Activate" takes precedence over the other
// actions on its button. The user settings choose the hold bindings and then ask for a rebuild;
// each frame, after the engine's own processing, ProcessHeldInput delivers the pressed and released
// events this object synthesises to the action bindings of the input stack.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "GameFramework/PlayerInput.h"
#include "Templates/Function.h"

#include "MyPlayerInput.generated.h"

class UInputComponent;

DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnPlayerInputKey, int32 /*InputDeviceId*/, FKey /*Key*/, bool /*bGamepad*/);
DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnPlayerInputAnyKey, EInputEvent /*InputEvent*/, FKey /*Key*/, bool /*bGamepad*/);

UCLASS(Config = Input, Transient)
class UMyPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	UMyPlayerInput();

	// Fires the key event, then the engine's step.
	bool InputKey(const FInputKeyParams& Params) override;

	// Splits the engine's action mappings around the hold bindings and the "Activate" bindings.
	void RebuildHeldBindings();

	// One frame of hold, tap and shared-key handling; called after the engine's processing.
	void ProcessHeldInput(const TArray<UInputComponent*>& InputStack, float DeltaTime, bool bGamePaused);

	// ---- Held-binding lists, as the user settings edit them ----

	// Empties the hold bindings and the tap bindings; what the rebuild took out of the engine's
	// mappings (tap and shared-key bindings) is given back to them.
	void ClearHeldBindings();
	// Removes every hold and tap binding of that action on that key.
	void RemoveHeldBindings(FName ActionName, FKey Key);
	void AddHoldBinding(const FInputActionKeyMapping& Binding);

	const TArray<FInputActionKeyMapping>& GetHoldBindings() const { return HoldBindings; }
	const TArray<FInputActionKeyMapping>& GetTapBindings() const { return TapBindings; }
	const TArray<FInputActionKeyMapping>& GetSharedKeyBindings() const { return SharedKeyBindings; }

	// Every key event this player input receives: input device id, key, gamepad.
	FOnPlayerInputKey OnKeyEvent;

	// Every key event with its kind (pressed, released, axis), before the engine's handling.
	FOnPlayerInputAnyKey OnAnyKey;

	// Seconds a hold button must be down, strictly more, before its hold action fires.
	float HoldThreshold = 0.3f;

	// Whether "Activate" may take precedence now; by default an interaction the player can start.
	TFunction<bool()> InteractionCondition;

private:
	struct FHandledBinding
	{
		FInputActionKeyMapping Binding;
		TFunction<bool()> Condition;
	};

	struct FActiveAction
	{
		FName ActionName;
		bool bPressPending = false;
	};

	static void MoveBindingsSharingKey(const FInputActionKeyMapping& Binding, TArray<FInputActionKeyMapping>& Source,
		TArray<FInputActionKeyMapping>& Target, bool bOtherActionOnly);

	bool IsInteractionPossible() const;
	FActiveAction* FindActive(FName ActionName);
	void Activate(FName ActionName);
	void Deactivate(FName ActionName);
	void DeliverActions(const TArray<UInputComponent*>& InputStack);

	TArray<FInputActionKeyMapping> HoldBindings;
	TArray<FInputActionKeyMapping> TapBindings;
	TArray<FInputActionKeyMapping> SharedKeyBindings;
	TMap<FKey, float> HoldTimes;
	TArray<FHandledBinding> HandledBindings;
	// Actions currently held, in the order they became active.
	TArray<FActiveAction> ActiveActions;
	TArray<FName> ReleasedActions;
	TArray<FInputActionKeyMapping> SuspendedTapBindings;
	TArray<FInputActionKeyMapping> SuspendedSharedKeyBindings;
};

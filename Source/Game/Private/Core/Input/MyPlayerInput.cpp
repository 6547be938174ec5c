/*
 * Lets one button serve several actions: a tap, a hold, and an "Activate" that takes precedence
 * while an interaction is possible. RebuildHeldBindings takes the mappings on such buttons out of
 * the engine's ActionMappings and sorts them into lists of its own. ProcessHeldInput then turns
 * key states into active and released actions, and DeliverActions calls the bound handlers. When
 * mappings change, the order is ClearHeldBindings, AddHoldBinding for each hold, then
 * RebuildHeldBindings.
 */
#include "Core/Input/MyPlayerInput.h"

#include "Components/InputComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"

namespace MyPlayerInputPrivate
{
const FName ActivateAction(TEXT("Activate"));

// The player character of the controller could start an interaction now. A conversation keeps the
// other actions of the button: talking is started with them still at hand.
bool CanPlayerInteract(const APlayerController* Controller)
{
	const AFPPCharacter* Character = Controller ? Cast<AFPPCharacter>(Controller->GetPawn()) : nullptr;
	const UFPPPawnInteractionComponent* Interaction = Character ? Character->PawnInteractionComponent.Get() : nullptr;
	const UInteractiveComponent* Candidate = Interaction ? Interaction->CurrentInteractionCandidate.Get() : nullptr;
	// A non-null Candidate implies a non-null Interaction, so testing it first covers the whole
	// chain of lookups above.
	return Candidate && Interaction->bInteractionCandidateInActivationRange && !Candidate->IsA<UDialogueInteractiveComponent>()
		&& !Interaction->AreInteractionsBlocked();
}
}

UMyPlayerInput::UMyPlayerInput()
{
	// The controller is looked up at each call, not captured now, because the outer may have no
	// pawn yet or, for the class default object, may not be a controller at all.
	InteractionCondition = [this] { return MyPlayerInputPrivate::CanPlayerInteract(GetOuterAPlayerController()); };
}

bool UMyPlayerInput::InputKey(const FInputKeyParams& Params)
{
	// Both events go out before the engine records the key, so a listener that asks for the key's
	// state still sees the earlier one. Listeners cannot swallow the input: Super runs regardless.
	OnKeyEvent.Broadcast(Params.InputDevice.GetId(), Params.Key, Params.IsGamepad());
	OnAnyKey.Broadcast(Params.Event, Params.Key, Params.IsGamepad());
	return Super::InputKey(Params);
}

// Moves the mappings on Binding's key from Source to Target, in order. With bOtherActionOnly set,
// those of Binding's own action stay behind.
void UMyPlayerInput::MoveBindingsSharingKey(const FInputActionKeyMapping& Binding, TArray<FInputActionKeyMapping>& Source,
	TArray<FInputActionKeyMapping>& Target, bool bOtherActionOnly)
{
	for (;;)
	{
		const int32 Index = Source.IndexOfByPredicate([&](const FInputActionKeyMapping& Candidate) {
			return Candidate.Key == Binding.Key && (!bOtherActionOnly || Candidate.ActionName != Binding.ActionName);
		});
		if (Index == INDEX_NONE)
		{
			return;
		}
		// A copy is needed because Remove shifts the array. Remove also drops all equal entries,
		// so duplicates in Source arrive in Target as one.
		const FInputActionKeyMapping Found = Source[Index];
		Target.Add(Found);
		Source.Remove(Found);
	}
}

void UMyPlayerInput::RebuildHeldBindings()
{
	// Mappings on a hold key leave the engine's list, otherwise the engine would fire them at the
	// press, before it is known whether this is a tap or a hold.
	for (const FInputActionKeyMapping& Hold : HoldBindings)
	{
		MoveBindingsSharingKey(Hold, ActionMappings, TapBindings, false);
	}

	HandledBindings.Reset();
	const auto AddHandled = [this](const FInputActionKeyMapping& Binding) {
		if (Binding.ActionName == MyPlayerInputPrivate::ActivateAction)
		{
			HandledBindings.Add({Binding, [this] { return IsInteractionPossible(); }});
		}
	};
	// "Activate" is looked for in both lists, since the step above has moved it to TapBindings if
	// its key is also a hold key. The copies gathered here also let the next loop shrink
	// ActionMappings without iterating over it.
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		AddHandled(Mapping);
	}
	for (const FInputActionKeyMapping& Tap : TapBindings)
	{
		AddHandled(Tap);
	}

	for (const FHandledBinding& Handled : HandledBindings)
	{
		// Takes "Activate" itself along with the other actions on its key. On a hold key nothing
		// is left to move, as TapBindings already has them.
		MoveBindingsSharingKey(Handled.Binding, ActionMappings, SharedKeyBindings, false);
	}
}

void UMyPlayerInput::ClearHeldBindings()
{
	// The bindings taken out of the engine's mappings go back there first, so a rebuild after new
	// mappings starts from all of them and none is left behind on a key it no longer has.
	for (TArray<FInputActionKeyMapping>* Taken : {&TapBindings, &SuspendedTapBindings, &SharedKeyBindings, &SuspendedSharedKeyBindings})
	{
		for (const FInputActionKeyMapping& Binding : *Taken)
		{
			// AddUnique keeps a mapping that is already present from being doubled.
			ActionMappings.AddUnique(Binding);
		}
		Taken->Reset();
	}
	HoldBindings.Reset();
	HandledBindings.Reset();
	// Makes the engine rebuild its key lookup from the restored mappings; false keeps it from
	// reloading the configured defaults over them.
	ForceRebuildingKeyMaps(false);
}

void UMyPlayerInput::RemoveHeldBindings(FName ActionName, FKey Key)
{
	// Action and key must both match, so the action's other keys and the key's other actions stay.
	// The binding is dropped, not returned to ActionMappings.
	const auto Matches = [&](const FInputActionKeyMapping& Binding) { return Binding.ActionName == ActionName && Binding.Key == Key; };
	HoldBindings.RemoveAll(Matches);
	TapBindings.RemoveAll(Matches);
}

void UMyPlayerInput::AddHoldBinding(const FInputActionKeyMapping& Binding)
{
	// Only records the hold. The mappings on its key stay with the engine until
	// RebuildHeldBindings runs.
	HoldBindings.Add(Binding);
}

bool UMyPlayerInput::IsInteractionPossible() const
{
	return InteractionCondition && InteractionCondition();
}

UMyPlayerInput::FActiveAction* UMyPlayerInput::FindActive(FName ActionName)
{
	return ActiveActions.FindByPredicate([&](const FActiveAction& Active) { return Active.ActionName == ActionName; });
}

void UMyPlayerInput::Activate(FName ActionName)
{
	if (FindActive(ActionName) == nullptr)
	{
		// The true marks the press as not yet delivered. An action that is already active is left
		// alone, so calling this each frame while a key is down does not repeat the press.
		ActiveActions.Add({ActionName, true});
	}
}

void UMyPlayerInput::Deactivate(FName ActionName)
{
	ActiveActions.RemoveAll([&](const FActiveAction& Active) { return Active.ActionName == ActionName; });
}

void UMyPlayerInput::ProcessHeldInput(const TArray<UInputComponent*>& InputStack, float DeltaTime, bool /*bGamePaused*/)
{
	// "Activate" first: its button's other actions are set aside while it may start an interaction.
	for (const FHandledBinding& Handled : HandledBindings)
	{
		const FKeyState* State = GetKeyState(Handled.Binding.Key);
		if (State && State->bDown)
		{
			if (Handled.Condition && Handled.Condition())
			{
				// Passing true leaves "Activate" in place and moves only the others. They stay set
				// aside until the key is up, even if the interaction becomes impossible meanwhile.
				MoveBindingsSharingKey(Handled.Binding, TapBindings, SuspendedTapBindings, true);
				MoveBindingsSharingKey(Handled.Binding, SharedKeyBindings, SuspendedSharedKeyBindings, true);
			}
		}
		else
		{
			// Must come before the shared-key loop below: an action that was already active when
			// set aside is then back in its list and gets its release in this frame.
			MoveBindingsSharingKey(Handled.Binding, SuspendedTapBindings, TapBindings, false);
			MoveBindingsSharingKey(Handled.Binding, SuspendedSharedKeyBindings, SharedKeyBindings, false);
		}
	}

	for (const FInputActionKeyMapping& Hold : HoldBindings)
	{
		if (IsPressed(Hold.Key))
		{
			float& HoldTime = HoldTimes.FindOrAdd(Hold.Key);
			HoldTime += DeltaTime;
			// The time must exceed the threshold. If that were 0.25 s, frames of 0.1 s would
			// activate the hold on the third one, at 0.3 s. The second test limits it to one
			// activation per press.
			if (HoldTime > HoldThreshold && FindActive(Hold.ActionName) == nullptr)
			{
				Activate(Hold.ActionName);
			}
			continue;
		}
		// The HoldTimes entry proves that the key was down in an earlier frame. Without that test
		// an idle key would fire its taps every frame.
		if (FindActive(Hold.ActionName) == nullptr && HoldTimes.Contains(Hold.Key))
		{
			// Let go before the threshold: the button's tap actions are pressed and released now.
			TArray<FInputActionKeyMapping> Tapped;
			for (const FInputActionKeyMapping& Tap : TapBindings)
			{
				if (Tap.Key == Hold.Key && !Tapped.Contains(Tap))
				{
					Tapped.Add(Tap);
					Activate(Tap.ActionName);
					ReleasedActions.Add(Tap.ActionName);
				}
			}
		}
		if (FindActive(Hold.ActionName) != nullptr)
		{
			ReleasedActions.Add(Hold.ActionName);
		}
		Deactivate(Hold.ActionName);
		// Removed last, because the tap test above reads it. The next press then counts from zero.
		HoldTimes.Remove(Hold.Key);
	}

	for (const FInputActionKeyMapping& Shared : SharedKeyBindings)
	{
		if (IsPressed(Shared.Key))
		{
			Activate(Shared.ActionName);
			continue;
		}
		if (FindActive(Shared.ActionName) == nullptr)
		{
			continue;
		}
		// An action bound to two keys stays active while either is down: letting go of the first
		// while the second is held sends no release.
		const auto HeldElsewhere = [&](const FInputActionKeyMapping& Other) {
			return &Other != &Shared && Other.ActionName == Shared.ActionName && IsPressed(Other.Key);
		};
		if (!SharedKeyBindings.ContainsByPredicate(HeldElsewhere) && !TapBindings.ContainsByPredicate(HeldElsewhere))
		{
			ReleasedActions.Add(Shared.ActionName);
		}
	}

	DeliverActions(InputStack);

	const auto IsTapOrShared = [&](FName ActionName) {
		const auto Named = [&](const FInputActionKeyMapping& Binding) { return Binding.ActionName == ActionName; };
		return TapBindings.ContainsByPredicate(Named) || SharedKeyBindings.ContainsByPredicate(Named);
	};
	// Tap and shared actions are deactivated only after delivery, since DeliverActions finds
	// pending presses in ActiveActions and a tap gets its press and release in one frame. Hold
	// actions were already removed above.
	for (const FName& Released : ReleasedActions)
	{
		if (IsTapOrShared(Released))
		{
			Deactivate(Released);
		}
	}
	ReleasedActions.Reset();
}

void UMyPlayerInput::DeliverActions(const TArray<UInputComponent*>& InputStack)
{
	const bool bPressPending = ActiveActions.ContainsByPredicate([](const FActiveAction& Active) { return Active.bPressPending; });
	if (!bPressPending && ReleasedActions.IsEmpty())
	{
		return;
	}
	// The last component on the stack is the topmost, so it is served first.
	for (int32 StackIndex = InputStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		UInputComponent* Component = InputStack[StackIndex];
		if (Component == nullptr)
		{
			continue;
		}
		// The count is read again on each pass because a handler may add or remove bindings.
		for (int32 BindingIndex = 0; BindingIndex < Component->GetNumActionBindings(); ++BindingIndex)
		{
			// Copied: a handler may change the component's bindings.
			const FInputActionBinding Binding = Component->GetActionBinding(BindingIndex);
			// Handlers receive a key made from the action's name, not the physical button.
			const FKey ActionKey(Binding.GetActionName());
			if (Binding.KeyEvent == IE_Pressed)
			{
				for (FActiveAction& Active : ActiveActions)
				{
					if (Active.bPressPending && Active.ActionName == Binding.GetActionName())
					{
						// Cleared before the call, so the first matching binding consumes the
						// press. A press that no binding takes stays pending while the action is
						// active. Releases, in contrast, go to every matching binding on the
						// stack.
						Active.bPressPending = false;
						Binding.ActionDelegate.Execute(ActionKey);
					}
				}
			}
			else if (Binding.KeyEvent == IE_Released)
			{
				for (const FName& Released : ReleasedActions)
				{
					if (Released == Binding.GetActionName())
					{
						Binding.ActionDelegate.Execute(ActionKey);
					}
				}
			}
		}
	}
}

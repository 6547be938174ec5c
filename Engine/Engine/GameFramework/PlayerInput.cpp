// Key states, axis shaping, key maps and the input stack walk of one player.

#include "GameFramework/PlayerInput.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/Casts.h"

#include <algorithm>
#include <cmath>

// Turns raw key and axis events into per-key states once a frame and fires the bindings of a stack
// of input components. InputKey only records into accumulators in KeyStateMap. ProcessInputStack
// later moves them into the current state, walks the components from the top down, gathers the
// matching delegates and runs them after the walk. Keys taken by one component are marked consumed
// for those below it until the frame ends. Action and axis names resolve through maps built lazily
// from the mapping lists, so changing a mapping just marks those maps stale.
struct UPlayerInput::FDelegateDispatchDetails
{
	uint32 EventIndex = 0;
	// Numbered twice: first by position in one component's FoundChords, then by position in the
	// frame-wide NonAxisDelegates list, so ties between components also have an order.
	uint32 FoundIndex = 0;
	FInputChord Chord;
	// Stays unbound for a binding that must be silent while the game is paused; such an entry
	// still hides plainer chords but is dropped before dispatch.
	FInputActionUnifiedDelegate ActionDelegate;
	EInputEvent KeyEvent = IE_Pressed;
};

namespace PlayerInputPrivate
{
// Bindings fire in the order their events happened, ties in the order they were found.
bool DispatchOrder(uint32 EventA, uint32 FoundA, uint32 EventB, uint32 FoundB)
{
	return EventA == EventB ? FoundA < FoundB : EventA < EventB;
}

// A consumed key still passes its releases, so held actions lower in the stack can end.
bool HasDeliverableEvents(const FKeyState& KeyState)
{
	for (int32 EventIndex = 0; EventIndex < IE_MAX; ++EventIndex)
	{
		if (KeyState.EventCounts[EventIndex].Num() > 0 && (!KeyState.bConsumed || EventIndex == IE_Released))
		{
			return true;
		}
	}
	return false;
}

struct FAxisDelegateDetails
{
	// The delegate and value are held here together, so a handler that changes its component's
	// bindings does not disturb the calls still waiting.
	FInputAxisUnifiedDelegate Delegate;
	float Value = 0.0f;
};

struct FVectorAxisDelegateDetails
{
	FInputVectorAxisUnifiedDelegate Delegate;
	FVector Value = FVector(0.0, 0.0, 0.0);
};

// Lookups return references, so a name without mappings needs an empty array that outlives the
// call.
const TArray<FInputActionKeyMapping> NoActionMappings;
const TArray<FInputAxisKeyMapping> NoAxisMappings;
}

UPlayerInput::UPlayerInput() = default;

void UPlayerInput::PostInitProperties()
{
	Super::PostInitProperties();
	// Copies the project's settings into this player's own lists; the name maps themselves are
	// built on first use.
	ForceRebuildingKeyMaps(true);
}

// ---- Key events ----

bool UPlayerInput::InputKey(const FInputKeyParams& Params)
{
	const FKey Key = Params.Key;
	// AnyKey stands for every key in bindings; as an event of its own it would expand to itself.
	if (Key.GetFName().IsNone() || Key == EKeys::AnyKey)
	{
		return false;
	}
	// True for keys that report movement (deltas) rather than a position. It decides whether
	// samples are summed, and whether a frame without samples means zero.
	const bool bAccumulates = Key.ShouldUpdateAxisWithoutSamples();
	// Mouse movement keys without samples are clicks of the axis (pressed / released), not movement.
	const bool bTreatAsAnalog = Key.IsAnalog() && (!bAccumulates || Params.NumSamples > 0 || Params.Event == IE_Axis);
	if (bTreatAsAnalog)
	{
		auto AddEdgeEvent = [this](FKeyState& State, double OldSizeSquared, double NewSizeSquared)
		{
			// Compares raw squared lengths, before any dead zone, so movement on any component
			// counts. A stick going 0, 0.4, 0.7, 0 records Pressed, Repeat, Released; a sample
			// that leaves zero at zero also lands in Repeat.
			if (OldSizeSquared == 0.0 && NewSizeSquared != 0.0)
			{
				State.EventAccumulator[IE_Pressed].Add(++EventCount);
			}
			else if (OldSizeSquared != 0.0 && NewSizeSquared == 0.0)
			{
				State.EventAccumulator[IE_Released].Add(++EventCount);
			}
			else
			{
				State.EventAccumulator[IE_Repeat].Add(++EventCount);
			}
		};

		FKeyState& KeyState = KeyStateMap.FindOrAdd(Key);
		// Edges compare with the latest value: this frame's so far, else the last frame's.
		const FVector Current = KeyState.SampleCountAccumulator > 0 ? KeyState.RawValueAccumulator : KeyState.RawValue;
		// Mouse movement sums the deltas of a frame; sticks and triggers report a position, the last one wins.
		const FVector NewValue = bAccumulates ? KeyState.RawValueAccumulator + Params.Delta : Params.Delta;
		// Must run before the accumulator is overwritten, and numbers the events from the shared
		// EventCount so that events of different keys keep their arrival order.
		AddEdgeEvent(KeyState, Current.SizeSquared(), NewValue.SizeSquared());
		KeyState.RawValueAccumulator = NewValue;
		// Saturates at 255: 250 + 10 stored in a uint8 without the limit would wrap to 4, and a
		// sum of 256 would read as no samples. At least one sample is counted, since a count of
		// zero makes processing skip the new value.
		KeyState.SampleCountAccumulator = uint8(std::min(255, int32(KeyState.SampleCountAccumulator) + std::max(1, Params.NumSamples)));

		// Mirror the sample into the 2D key this axis belongs to.
		const FKey PairedKey = Key.GetPairedAxisKey();
		const EPairedAxis PairedAxis = Key.GetPairedAxis();
		if (PairedKey.IsValid() && PairedAxis != EPairedAxis::Unpaired)
		{
			FKeyState& PairedState = KeyStateMap.FindOrAdd(PairedKey);
			const FVector PairedCurrent = PairedState.SampleCountAccumulator > 0 ? PairedState.RawValueAccumulator : PairedState.RawValue;
			// A 2D mouse key starts each frame from no movement; a stick keeps the axis that was not sampled.
			FVector PairedNew = (bAccumulates && PairedState.SampleCountAccumulator == 0) ? FVector(0.0, 0.0, 0.0) : PairedCurrent;
			const int32 Axis = PairedAxis == EPairedAxis::X ? 0 : (PairedAxis == EPairedAxis::Y ? 1 : 2);
			// A single axis carries its value in X; here it goes into the component of the 2D key
			// that it stands for, so a Y axis at 0.5 gives (old X, 0.5, old Z).
			PairedNew[Axis] = NewValue.X;
			AddEdgeEvent(PairedState, PairedCurrent.SizeSquared(), PairedNew.SizeSquared());
			PairedState.RawValueAccumulator = PairedNew;
			// One bit per component: X is 1, Y is 2, Z is 4. Processing copies just the marked
			// components for keys that hold a position.
			PairedState.PairSampledAxes |= uint8(1 << Axis);
			PairedState.SampleCountAccumulator = uint8(std::min(255, int32(PairedState.SampleCountAccumulator) + 1));
		}
		return true;
	}

	if (Params.Event == IE_Axis)
	{
		UE_LOG(LogInput, Warning, TEXT("Axis event for the digital key '%s' ignored"), *Key.ToString());
		return false;
	}

	FKeyState& KeyState = KeyStateMap.FindOrAdd(Key);
	const float Now = GetInputTimeSeconds();
	// A press reported without an amount is a full press.
	const double Amount = Params.Delta.X != 0.0 ? Params.Delta.X : 1.0;
	switch (Params.Event)
	{
	case IE_Pressed:
	case IE_Repeat:
		KeyState.RawValueAccumulator.X = Amount;
		KeyState.EventAccumulator[Params.Event].Add(++EventCount);
		if (!KeyState.bDownPrevious)
		{
			// Measured from press to press, as releases leave LastUpDownTransitionTime alone. With
			// a DoubleClickTime of 0.3, presses at 10.0 and 10.2 seconds make a double click. The
			// bDownPrevious test above keeps presses repeated during a hold from counting or
			// restarting the time.
			if (Params.Event == IE_Pressed && Now - KeyState.LastUpDownTransitionTime < GetDefault<UInputSettings>()->DoubleClickTime)
			{
				KeyState.EventAccumulator[IE_DoubleClick].Add(++EventCount);
			}
			KeyState.LastUpDownTransitionTime = Now;
		}
		break;
	case IE_Released:
		KeyState.RawValueAccumulator.X = 0.0;
		KeyState.EventAccumulator[IE_Released].Add(++EventCount);
		break;
	// Also recorded as a press, because bDown is worked out from presses minus releases and a
	// double click alone would leave the key up.
	case IE_DoubleClick:
		KeyState.RawValueAccumulator.X = Amount;
		KeyState.EventAccumulator[IE_Pressed].Add(++EventCount);
		KeyState.EventAccumulator[IE_DoubleClick].Add(++EventCount);
		break;
	default:
		break;
	}
	KeyState.SampleCountAccumulator = uint8(std::min(255, int32(KeyState.SampleCountAccumulator) + 1));

	// Only a press reports whether some action mapping wants it; the other digital events that get
	// this far count as taken.
	if (Params.Event == IE_Pressed)
	{
		return IsKeyHandledByAction(Key);
	}
	return true;
}

bool UPlayerInput::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
	return InputKey(FInputKeyParams(Key, double(Delta), DeltaTime, NumSamples, bGamepad));
}

// ---- Processing ----

void UPlayerInput::Tick(float DeltaTime)
{
	(void)DeltaTime;
	// Only makes sure the maps are current; the events themselves wait for ProcessInputStack.
	ConditionalBuildKeyMappings();
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	using namespace PlayerInputPrivate;
	if (bProcessingInputStack)
	{
		UE_LOG(LogInput, Warning, TEXT("%s: input processing asked for again from inside a binding; ignored"), *GetName());
		return;
	}
	// Handlers run inside this call. A nested pass would swap the event lists again and clear the
	// consumed marks while the outer pass still depends on them, hence the flag stays set until
	// the very end.
	bProcessingInputStack = true;
	ConditionalBuildKeyMappings();
	// Fallback clock, read by GetInputTimeSeconds when there is no world.
	InputClockSeconds += DeltaTime;

	// This frame's events and samples become the key states.
	for (TPair<FKey, FKeyState>& Pair : KeyStateMap)
	{
		const FKey& Key = Pair.Key;
		FKeyState& KeyState = Pair.Value;
		for (int32 EventIndex = 0; EventIndex < IE_MAX; ++EventIndex)
		{
			// The old list is emptied before the swap, so the accumulator comes back empty. Events
			// raised by handlers later in this frame collect there and are delivered in the next
			// one.
			KeyState.EventCounts[EventIndex].Reset();
			Swap(KeyState.EventCounts[EventIndex], KeyState.EventAccumulator[EventIndex]);
		}

		const bool bAccumulates = Key.ShouldUpdateAxisWithoutSamples();
		// A stick that sent nothing skips this block and keeps its last position. A mouse axis
		// enters it regardless, and its zeroed accumulator brings the value back to 0.
		if (KeyState.SampleCountAccumulator > 0 || bAccumulates)
		{
			const bool bWasMoving = !KeyState.RawValue.IsZero();
			// Example: a stick rests at (0.5, 0.8) and only X is sampled, as 0.2; the result is
			// (0.2, 0.8).
			if (KeyState.PairSampledAxes != 0 && !bAccumulates)
			{
				// Only the components that were sampled change; the others keep their value.
				for (int32 Axis = 0; Axis < 3; ++Axis)
				{
					if ((KeyState.PairSampledAxes & (1 << Axis)) != 0)
					{
						KeyState.RawValue[Axis] = KeyState.RawValueAccumulator[Axis];
					}
				}
			}
			else
			{
				KeyState.RawValue = KeyState.RawValueAccumulator;
			}
			// Mouse movement that stopped is a release of the axis.
			if (KeyState.SampleCountAccumulator == 0 && bWasMoving)
			{
				// Uses the next number after the recorded events, so this release sorts behind
				// everything that arrived during the frame.
				KeyState.EventCounts[IE_Released].Add(++EventCount);
			}
		}

		// RawValue stays untouched and Value receives the shaped result, so shaping is never
		// applied twice to a stick that holds its position over many frames.
		KeyState.Value.X = MassageAxisInput(Key, float(KeyState.RawValue.X));
		KeyState.Value.Y = Key.IsAnalog() ? MassageAxisInput(Key, float(KeyState.RawValue.Y)) : 0.0;
		KeyState.Value.Z = Key.IsAnalog() ? MassageAxisInput(Key, float(KeyState.RawValue.Z)) : 0.0;

		// Only the balance matters. A tap within one frame gives 1 - 1 = 0, so the key keeps its
		// previous state (up), yet both its Pressed and Released bindings still fire. A release
		// and a new press in one frame leave a held key down.
		const int32 PressDelta = KeyState.EventCounts[IE_Pressed].Num() - KeyState.EventCounts[IE_Released].Num();
		if (PressDelta < 0)
		{
			KeyState.bDown = false;
		}
		else if (PressDelta > 0)
		{
			KeyState.bDown = true;
		}
		else
		{
			KeyState.bDown = KeyState.bDownPrevious;
		}

		// Cleared for the next frame's samples; otherwise mouse deltas would add up across frames.
		KeyState.RawValueAccumulator = FVector(0.0, 0.0, 0.0);
		KeyState.SampleCountAccumulator = 0;
		KeyState.PairSampledAxes = 0;
	}
	// Event numbers are compared only within one frame, so counting can start again.
	EventCount = 0;

	// Delegates are collected during the walk and run after it. A handler may therefore change
	// mappings, key states or components without invalidating the references and iterators used
	// below.
	TArray<FDelegateDispatchDetails> NonAxisDelegates;
	TArray<FAxisDelegateDetails> AxisDelegates;
	TArray<FVectorAxisDelegateDetails> VectorAxisDelegates;
	TArray<FDelegateDispatchDetails> FoundChords;
	TArray<FKey> KeysToConsume;

	// Walk the stack from the top; each component sees what the ones above left unconsumed.
	int32 StackIndex = InputComponentStack.Num() - 1;
	for (; StackIndex >= 0; --StackIndex)
	{
		UInputComponent* const IC = InputComponentStack[StackIndex];
		// Stack entries are plain pointers, so an entry that is null or being destroyed is
		// skipped.
		if (!IsValid(IC))
		{
			continue;
		}

		// The scan for AnyKey is done at most once per component. The result cannot be kept
		// longer, because keys consumed by this component change it for the next.
		bool bAnyKeyChecked = false;
		bool bAnyKeyHasEvents = false;
		for (int32 BindingIndex = 0; BindingIndex < IC->GetNumActionBindings(); ++BindingIndex)
		{
			const FInputActionBinding& ActionBinding = IC->GetActionBinding(BindingIndex);
			bool bPotential = false;
			for (const FInputActionKeyMapping& Mapping : GetKeysForAction(ActionBinding.GetActionName()))
			{
				if (Mapping.Key == EKeys::AnyKey)
				{
					if (!bAnyKeyChecked)
					{
						bAnyKeyChecked = true;
						for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
						{
							if (!Pair.Key.IsAnalog() && HasDeliverableEvents(Pair.Value))
							{
								bAnyKeyHasEvents = true;
								break;
							}
						}
					}
					bPotential = bAnyKeyHasEvents;
				}
				else if (const FKeyState* KeyState = KeyStateMap.Find(Mapping.Key))
				{
					bPotential = HasDeliverableEvents(*KeyState);
				}
				if (bPotential)
				{
					break;
				}
			}
			// A cheap filter: the chord matching is skipped for actions whose mapped keys had no
			// deliverable event this frame.
			if (bPotential)
			{
				GetChordsForAction(ActionBinding, bGamePaused, FoundChords, KeysToConsume);
			}
		}

		for (const FInputKeyBinding& KeyBinding : IC->KeyBindings)
		{
			GetChordForKey(KeyBinding, bGamePaused, FoundChords, KeysToConsume);
		}

		std::stable_sort(FoundChords.begin(), FoundChords.end(), [](const FDelegateDispatchDetails& A, const FDelegateDispatchDetails& B)
			{ return DispatchOrder(A.EventIndex, A.FoundIndex, B.EventIndex, B.FoundIndex); });
		// Drops the entries that were silenced by pause, now that they have done their masking,
		// and renumbers the rest. Components are visited from the top, so on the same event the
		// higher one fires first.
		for (FDelegateDispatchDetails& FoundChord : FoundChords)
		{
			if (FoundChord.ActionDelegate.IsBound())
			{
				FoundChord.FoundIndex = uint32(NonAxisDelegates.Num());
				NonAxisDelegates.Add(FoundChord);
			}
		}

		for (FInputAxisBinding& AxisBinding : IC->AxisBindings)
		{
			// Stored even without a delegate, so the value can be read from the binding. A bound
			// axis delegate is called every frame, also with 0.
			AxisBinding.AxisValue = DetermineAxisValue(AxisBinding, bGamePaused, KeysToConsume);
			if (AxisBinding.AxisDelegate.IsBound())
			{
				AxisDelegates.Add({AxisBinding.AxisDelegate, AxisBinding.AxisValue});
			}
		}

		for (FInputAxisKeyBinding& AxisKeyBinding : IC->AxisKeyBindings)
		{
			if (!IsKeyConsumed(AxisKeyBinding.AxisKey))
			{
				// Pause forces the value to 0, but the key is still consumed below, so pausing
				// does not let it through to lower components.
				AxisKeyBinding.AxisValue = (!bGamePaused || AxisKeyBinding.bExecuteWhenPaused) ? GetKeyValue(AxisKeyBinding.AxisKey) : 0.0f;
				if (AxisKeyBinding.bConsumeInput)
				{
					KeysToConsume.AddUnique(AxisKeyBinding.AxisKey);
				}
			}
			else
			{
				// Written explicitly, since the binding would otherwise keep the value of an
				// earlier frame in which the key was still free.
				AxisKeyBinding.AxisValue = 0.0f;
			}
			if (AxisKeyBinding.AxisDelegate.IsBound())
			{
				AxisDelegates.Add({AxisKeyBinding.AxisDelegate, AxisKeyBinding.AxisValue});
			}
		}

		for (FInputVectorAxisBinding& VectorAxisBinding : IC->VectorAxisBindings)
		{
			if (!IsKeyConsumed(VectorAxisBinding.AxisKey))
			{
				VectorAxisBinding.AxisValue = (!bGamePaused || VectorAxisBinding.bExecuteWhenPaused) ? GetProcessedVectorKeyValue(VectorAxisBinding.AxisKey) : FVector(0.0, 0.0, 0.0);
				if (VectorAxisBinding.bConsumeInput)
				{
					KeysToConsume.AddUnique(VectorAxisBinding.AxisKey);
				}
			}
			else
			{
				VectorAxisBinding.AxisValue = FVector(0.0, 0.0, 0.0);
			}
			if (VectorAxisBinding.AxisDelegate.IsBound())
			{
				VectorAxisDelegates.Add({VectorAxisBinding.AxisDelegate, VectorAxisBinding.AxisValue});
			}
		}

		// Emptied per component: a chord hides plainer ones in its own component and never reaches
		// into another.
		FoundChords.Reset();
		if (IC->bBlockInput)
		{
			// Nothing below a blocking component hears anything.
			--StackIndex;
			// The walk ends here, so no lower component is left that would need the consumed
			// marks.
			KeysToConsume.Reset();
			break;
		}

		// Consumed only after the whole component, so all of its own bindings of a key still fire.
		for (const FKey& Key : KeysToConsume)
		{
			ConsumeKey(Key);
		}
		KeysToConsume.Reset();
	}

	// Components below a blocking one keep no stale axis values.
	for (; StackIndex >= 0; --StackIndex)
	{
		if (UInputComponent* const IC = InputComponentStack[StackIndex]; IsValid(IC))
		{
			IC->ClearBindingValues();
		}
	}

	// Sorting across all components puts arrival order first: event 1 found in a low component
	// runs before event 2 found in the top one. All action and key delegates run before the axis
	// delegates.
	std::stable_sort(NonAxisDelegates.begin(), NonAxisDelegates.end(), [](const FDelegateDispatchDetails& A, const FDelegateDispatchDetails& B)
		{ return DispatchOrder(A.EventIndex, A.FoundIndex, B.EventIndex, B.FoundIndex); });
	for (const FDelegateDispatchDetails& Details : NonAxisDelegates)
	{
		// Checked again at call time, because a handler that ran earlier in this loop may have
		// destroyed the target.
		if (Details.ActionDelegate.IsBound())
		{
			Details.ActionDelegate.Execute(Details.Chord.Key);
		}
	}
	for (const FAxisDelegateDetails& Details : AxisDelegates)
	{
		if (Details.Delegate.IsBound())
		{
			Details.Delegate.Execute(Details.Value);
		}
	}
	for (const FVectorAxisDelegateDetails& Details : VectorAxisDelegates)
	{
		if (Details.Delegate.IsBound())
		{
			Details.Delegate.Execute(Details.Value);
		}
	}

	// Runs after the handlers, so they still see the consumed marks and the previous down states
	// of this frame.
	FinishProcessingPlayerInput();
	bProcessingInputStack = false;
}

void UPlayerInput::FinishProcessingPlayerInput()
{
	for (TPair<FKey, FKeyState>& Pair : KeyStateMap)
	{
		// Becomes the fallback for the next frame, when presses and releases balance out, and
		// tells InputKey whether a press starts a new hold.
		Pair.Value.bDownPrevious = Pair.Value.bDown;
		Pair.Value.bConsumed = false;
	}
}

void UPlayerInput::GetChordsForAction(const FInputActionBinding& ActionBinding, const bool bGamePaused, TArray<FDelegateDispatchDetails>& FoundChords, TArray<FKey>& KeysToConsume)
{
	for (const FInputActionKeyMapping& KeyMapping : GetKeysForAction(ActionBinding.GetActionName()))
	{
		GetChordsForKeyMapping(KeyMapping, ActionBinding, bGamePaused, FoundChords, KeysToConsume);
	}
}

void UPlayerInput::GetChordsForKeyMapping(const FInputActionKeyMapping& KeyMapping, const FInputActionBinding& ActionBinding, const bool bGamePaused, TArray<FDelegateDispatchDetails>& FoundChords, TArray<FKey>& KeysToConsume)
{
	const FInputChord Chord(KeyMapping.Key, KeyMapping.bShift, KeyMapping.bCtrl, KeyMapping.bAlt, KeyMapping.bCmd);
	GetChordForBinding(Chord, ActionBinding.KeyEvent, ActionBinding, ActionBinding.ActionDelegate, bGamePaused, FoundChords, KeysToConsume);
}

void UPlayerInput::GetChordForKey(const FInputKeyBinding& KeyBinding, const bool bGamePaused, TArray<FDelegateDispatchDetails>& FoundChords, TArray<FKey>& KeysToConsume)
{
	// Called for every key binding in every walked component, without the event filter that
	// actions go through.
	GetChordForBinding(KeyBinding.Chord, KeyBinding.KeyEvent, KeyBinding, KeyBinding.KeyDelegate, bGamePaused, FoundChords, KeysToConsume);
}

void UPlayerInput::GetChordForBinding(const FInputChord& Chord, const EInputEvent KeyEvent, const FInputBinding& Binding, const FInputActionUnifiedDelegate& Delegate, const bool bGamePaused,
	TArray<FDelegateDispatchDetails>& FoundChords, TArray<FKey>& KeysToConsume)
{
	bool bFired = false;
	// AnyKey is replaced by each digital key with deliverable events, keeping the chord's
	// modifiers. The recursion is one level deep, because InputKey refuses AnyKey and it never
	// gets a key state.
	if (Chord.Key == EKeys::AnyKey)
	{
		TArray<FKey> Keys;
		for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
		{
			if (!Pair.Key.IsAnalog() && PlayerInputPrivate::HasDeliverableEvents(Pair.Value))
			{
				Keys.Add(Pair.Key);
			}
		}
		for (const FKey& Key : Keys)
		{
			FInputChord SubChord(Chord);
			SubChord.Key = Key;
			GetChordForBinding(SubChord, KeyEvent, Binding, Delegate, bGamePaused, FoundChords, KeysToConsume);
		}
	}
	else
	{
		TArray<uint32> EventIndices;
		if ((!Chord.bShift || IsShiftPressed()) && (!Chord.bCtrl || IsCtrlPressed()) && (!Chord.bAlt || IsAltPressed()) && (!Chord.bCmd || IsCmdPressed()) &&
			KeyEventOccurred(Chord.Key, KeyEvent, EventIndices))
		{
			bool bAddDelegate = true;
			// A chord with more modifiers hides the plainer one on the same key ("Shift+S" over "S").
			for (int32 ChordIndex = FoundChords.Num() - 1; ChordIndex >= 0; --ChordIndex)
			{
				// Both directions are checked so the order of bindings does not matter: "Shift+S"
				// removes an "S" found before it, and an "S" found after it is not added.
				const FInputChord::ERelationshipType Relationship = Chord.GetRelationship(FoundChords[ChordIndex].Chord);
				if (Relationship == FInputChord::Masks)
				{
					FoundChords.RemoveAt(ChordIndex);
				}
				else if (Relationship == FInputChord::Masked)
				{
					bAddDelegate = false;
					break;
				}
			}
			if (bAddDelegate)
			{
				FDelegateDispatchDetails FoundChord;
				FoundChord.FoundIndex = uint32(FoundChords.Num());
				FoundChord.Chord = Chord;
				FoundChord.KeyEvent = KeyEvent;
				// The entry is recorded even without its delegate. While paused, a silent
				// "Shift+S" therefore still keeps a plain "S" binding of the same component from
				// firing.
				if (!bGamePaused || Binding.bExecuteWhenPaused)
				{
					FoundChord.ActionDelegate = Delegate;
				}
				// One entry per event, so a key pressed three times within a frame calls its
				// Pressed binding three times, each at its own place in the order.
				for (const uint32 EventIndex : EventIndices)
				{
					FoundChord.EventIndex = EventIndex;
					FoundChords.Add(FoundChord);
				}
				bFired = true;
			}
		}
	}
	// An unmodified chord takes its key even when its own event did not occur, so lower components
	// do not see other events of that key. A chord with modifiers, or a Repeat binding, takes the
	// key only when it matched: "Shift+S" leaves S free while Shift is up.
	if (Binding.bConsumeInput && (bFired || !(Chord.bAlt || Chord.bCtrl || Chord.bShift || Chord.bCmd || KeyEvent == IE_Repeat)))
	{
		KeysToConsume.AddUnique(Chord.Key);
	}
}

bool UPlayerInput::KeyEventOccurred(FKey Key, EInputEvent Event, TArray<uint32>& OutEventIndices) const
{
	const FKeyState* KeyState = KeyStateMap.Find(Key);
	if (!KeyState || Event < 0 || Event >= IE_MAX || KeyState->EventCounts[Event].Num() == 0)
	{
		return false;
	}
	// Matches HasDeliverableEvents: consumption blocks everything except releases.
	if (KeyState->bConsumed && Event != IE_Released)
	{
		return false;
	}
	OutEventIndices = KeyState->EventCounts[Event];
	return true;
}

bool UPlayerInput::IsKeyConsumed(FKey Key) const
{
	const FKeyState* KeyState = KeyStateMap.Find(Key);
	return KeyState && KeyState->bConsumed;
}

void UPlayerInput::ConsumeKey(FKey Key)
{
	if (FKeyState* KeyState = KeyStateMap.Find(Key))
	{
		KeyState->bConsumed = true;
	}
}

// Adds up value times scale over all free keys of the axis. With W at 1 and S at -1, holding both
// gives 0. An unknown axis name gives 0 and consumes nothing.
float UPlayerInput::DetermineAxisValue(const FInputAxisBinding& AxisBinding, const bool bGamePaused, TArray<FKey>& KeysToConsume) const
{
	float AxisValue = 0.0f;
	const FAxisKeyDetails* KeyDetails = AxisKeyMap.Find(AxisBinding.AxisName);
	if (!KeyDetails)
	{
		return AxisValue;
	}
	for (const FInputAxisKeyMapping& KeyMapping : KeyDetails->KeyMappings)
	{
		if (IsKeyConsumed(KeyMapping.Key))
		{
			continue;
		}
		if (!bGamePaused || AxisBinding.bExecuteWhenPaused)
		{
			AxisValue += GetKeyValue(KeyMapping.Key) * KeyMapping.Scale;
		}
		// Independent of the value: keys at rest and keys silenced by pause are consumed too.
		if (AxisBinding.bConsumeInput)
		{
			KeysToConsume.AddUnique(KeyMapping.Key);
		}
	}
	return KeyDetails->bInverted ? -AxisValue : AxisValue;
}

// Applies dead zone, exponent, sensitivity and inversion, in that order; a key without properties
// passes unchanged. With a dead zone of 0.25, exponent 2 and sensitivity 1, 0.5 becomes 0.25 /
// 0.75 = 0.333 and then 0.111.
float UPlayerInput::MassageAxisInput(FKey Key, float RawValue)
{
	float NewValue = RawValue;
	const FInputAxisProperties* Properties = AxisProperties.Find(Key);
	if (!Properties)
	{
		return NewValue;
	}
	if (Properties->DeadZone > 0.0f)
	{
		// Remapped so the value grows from zero at the edge of the dead zone to one at full tilt.
		const float Range = std::max(1.0f - Properties->DeadZone, UE_KINDA_SMALL_NUMBER);
		if (NewValue > 0.0f)
		{
			NewValue = std::max(0.0f, NewValue - Properties->DeadZone) / Range;
		}
		else
		{
			NewValue = -std::max(0.0f, -NewValue - Properties->DeadZone) / Range;
		}
	}
	if (Properties->Exponent != 1.0f && NewValue != 0.0f)
	{
		// The power is taken of the magnitude and the sign put back, since a negative base with a
		// fractional exponent gives NaN.
		NewValue = (NewValue > 0.0f ? 1.0f : -1.0f) * std::pow(std::fabs(NewValue), Properties->Exponent);
	}
	NewValue *= Properties->Sensitivity;
	if (Properties->bInvert)
	{
		NewValue = -NewValue;
	}
	return NewValue;
}

// ---- Flushing ----

void UPlayerInput::FlushPressedKeys()
{
	// Keys are collected first because InputKey can add entries to KeyStateMap, which must not
	// happen while iterating over it.
	TArray<FKey> PressedKeys;
	for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
	{
		if (Pair.Value.bDown)
		{
			PressedKeys.Add(Pair.Key);
		}
	}
	// The releases go through InputKey so they reach release bindings at the next processing frame.
	for (const FKey& Key : PressedKeys)
	{
		InputKey(FInputKeyParams(Key, IE_Released, 0.0, Key.IsGamepadKey()));
	}
	const float Now = GetInputTimeSeconds();
	for (TPair<FKey, FKeyState>& Pair : KeyStateMap)
	{
		FKeyState& KeyState = Pair.Value;
		// Zeroed at once, so queries made before the next processing already see the keys as up.
		// The queued release events are left alone.
		KeyState.RawValue = FVector(0.0, 0.0, 0.0);
		KeyState.Value = FVector(0.0, 0.0, 0.0);
		KeyState.bDown = false;
		KeyState.bDownPrevious = false;
		KeyState.LastUpDownTransitionTime = Now;
	}
}

void UPlayerInput::FlushPressedActionBindingKeys(FName ActionName)
{
	if (ActionName.IsNone())
	{
		return;
	}
	TArray<FKey> KeysToFlush;
	for (const FInputActionKeyMapping& Mapping : GetKeysForAction(ActionName))
	{
		KeysToFlush.AddUnique(Mapping.Key);
	}
	const float Now = GetInputTimeSeconds();
	for (const FKey& Key : KeysToFlush)
	{
		const FKeyState* KeyState = KeyStateMap.Find(Key);
		if (!KeyState || !KeyState->bDown)
		{
			continue;
		}
		InputKey(FInputKeyParams(Key, IE_Released, 0.0, Key.IsGamepadKey()));
		// Looked up again: InputKey may have added key states.
		if (FKeyState* State = KeyStateMap.Find(Key))
		{
			State->RawValue = FVector(0.0, 0.0, 0.0);
			State->bDown = false;
			State->bDownPrevious = false;
			State->LastUpDownTransitionTime = Now;
		}
	}
}

// Drops what has arrived since the last processing without raising releases. Current values and
// down states stay, so a held key remains held.
void UPlayerInput::DiscardPlayerInput()
{
	for (TPair<FKey, FKeyState>& Pair : KeyStateMap)
	{
		FKeyState& KeyState = Pair.Value;
		for (int32 EventIndex = 0; EventIndex < IE_MAX; ++EventIndex)
		{
			KeyState.EventAccumulator[EventIndex].Reset();
		}
		KeyState.RawValueAccumulator = FVector(0.0, 0.0, 0.0);
		KeyState.SampleCountAccumulator = 0;
		KeyState.PairSampledAxes = 0;
	}
	EventCount = 0;
}

// ---- Queries ----

bool UPlayerInput::IsPressed(FKey InKey) const
{
	if (InKey == EKeys::AnyKey)
	{
		for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
		{
			// Analog keys are left out, so a moved mouse or stick does not count as "any key"; the
			// two queries below follow the same rule.
			if (!Pair.Key.IsAnalog() && Pair.Value.bDown)
			{
				return true;
			}
		}
		return false;
	}
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	return KeyState && KeyState->bDown;
}

bool UPlayerInput::WasJustPressed(FKey InKey) const
{
	if (InKey == EKeys::AnyKey)
	{
		for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
		{
			if (!Pair.Key.IsAnalog() && Pair.Value.EventCounts[IE_Pressed].Num() > 0)
			{
				return true;
			}
		}
		return false;
	}
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	return KeyState && KeyState->EventCounts[IE_Pressed].Num() > 0;
}

bool UPlayerInput::WasJustReleased(FKey InKey) const
{
	if (InKey == EKeys::AnyKey)
	{
		for (const TPair<FKey, FKeyState>& Pair : KeyStateMap)
		{
			if (!Pair.Key.IsAnalog() && Pair.Value.EventCounts[IE_Released].Num() > 0)
			{
				return true;
			}
		}
		return false;
	}
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	return KeyState && KeyState->EventCounts[IE_Released].Num() > 0;
}

float UPlayerInput::GetTimeDown(FKey InKey) const
{
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	if (!KeyState || !KeyState->bDown)
	{
		return 0.0f;
	}
	// The start time is set by the press. The lower limit keeps the result from going negative if
	// the clock reads earlier than the stored time, as can happen when it changes source.
	return std::max(0.0f, GetInputTimeSeconds() - KeyState->LastUpDownTransitionTime);
}

float UPlayerInput::GetKeyValue(FKey InKey) const
{
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	return KeyState ? float(KeyState->Value.X) : 0.0f;
}

float UPlayerInput::GetRawKeyValue(FKey InKey) const
{
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	return KeyState ? float(KeyState->RawValue.X) : 0.0f;
}

FVector UPlayerInput::GetProcessedVectorKeyValue(FKey InKey) const
{
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	return KeyState ? KeyState->Value : FVector(0.0, 0.0, 0.0);
}

FVector UPlayerInput::GetRawVectorKeyValue(FKey InKey) const
{
	const FKeyState* KeyState = KeyStateMap.Find(InKey);
	return KeyState ? KeyState->RawValue : FVector(0.0, 0.0, 0.0);
}

bool UPlayerInput::IsKeyHandledByAction(FKey Key) const
{
	// Searches the mapping list directly, so it works before the maps are built. Modifiers are
	// read from bDown, that is, as the last processed frame left them.
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		if ((Mapping.Key == Key || Mapping.Key == EKeys::AnyKey) && (!Mapping.bAlt || IsAltPressed()) && (!Mapping.bCtrl || IsCtrlPressed()) &&
			(!Mapping.bShift || IsShiftPressed()) && (!Mapping.bCmd || IsCmdPressed()))
		{
			return true;
		}
	}
	return false;
}

bool UPlayerInput::IsShiftPressed() const
{
	return IsPressed(EKeys::LeftShift) || IsPressed(EKeys::RightShift);
}

bool UPlayerInput::IsCtrlPressed() const
{
	return IsPressed(EKeys::LeftControl) || IsPressed(EKeys::RightControl);
}

bool UPlayerInput::IsAltPressed() const
{
	return IsPressed(EKeys::LeftAlt) || IsPressed(EKeys::RightAlt);
}

bool UPlayerInput::IsCmdPressed() const
{
	return IsPressed(EKeys::LeftCommand) || IsPressed(EKeys::RightCommand);
}

float UPlayerInput::GetInputTimeSeconds() const
{
	if (const UWorld* World = GetWorld())
	{
		// Real time goes on while the game is paused, so double clicks and hold times work in a
		// paused game.
		return float(World->GetRealTimeSeconds());
	}
	return float(InputClockSeconds);
}

APlayerController* UPlayerInput::GetOuterAPlayerController() const
{
	return Cast<APlayerController>(GetOuter());
}

// ---- Axis properties ----

bool UPlayerInput::GetAxisProperties(const FKey AxisKey, FInputAxisProperties& OutAxisProperties)
{
	if (const FInputAxisProperties* Found = AxisProperties.Find(AxisKey))
	{
		OutAxisProperties = *Found;
		return true;
	}
	return false;
}

// Updates both the config list and the lookup map. The map alone would not be enough:
// ForceRebuildingKeyMaps refills it from AxisConfig, so the next mapping change would lose the new
// properties.
void UPlayerInput::SetAxisProperties(const FKey AxisKey, const FInputAxisProperties& InAxisProperties)
{
	bool bFound = false;
	for (FInputAxisConfigEntry& Entry : AxisConfig)
	{
		if (Entry.AxisKeyName == AxisKey.GetFName())
		{
			Entry.AxisProperties = InAxisProperties;
			bFound = true;
		}
	}
	if (!bFound)
	{
		FInputAxisConfigEntry Entry;
		Entry.AxisKeyName = AxisKey.GetFName();
		Entry.AxisProperties = InAxisProperties;
		AxisConfig.Add(Entry);
	}
	AxisProperties.FindOrAdd(AxisKey) = InAxisProperties;
}

void UPlayerInput::SetMouseSensitivity(const float SensitivityX, const float SensitivityY)
{
	const FKey MouseKeys[] = {EKeys::MouseX, EKeys::MouseY};
	const float Sensitivities[] = {SensitivityX, SensitivityY};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		FInputAxisProperties Properties;
		if (!GetAxisProperties(MouseKeys[Index], Properties))
		{
			// Mouse movement has no dead zone: a small movement is still a movement.
			Properties.DeadZone = 0.0f;
		}
		Properties.Sensitivity = Sensitivities[Index];
		SetAxisProperties(MouseKeys[Index], Properties);
	}
}

void UPlayerInput::SetMouseSensitivityToDefault()
{
	const UInputSettings* Settings = GetDefault<UInputSettings>();
	for (const FInputAxisConfigEntry& Entry : Settings->AxisConfig)
	{
		const FKey AxisKey(Entry.AxisKeyName);
		if (AxisKey == EKeys::MouseX || AxisKey == EKeys::MouseY)
		{
			// Goes through SetAxisProperties, so all properties of the two mouse axes return to
			// the project's values, including inversion.
			SetAxisProperties(AxisKey, Entry.AxisProperties);
		}
	}
}

float UPlayerInput::GetMouseSensitivityX()
{
	FInputAxisProperties Properties;
	// Without properties the value passes through unscaled, which equals a sensitivity of 1.
	return GetAxisProperties(EKeys::MouseX, Properties) ? Properties.Sensitivity : 1.0f;
}

float UPlayerInput::GetMouseSensitivityY()
{
	FInputAxisProperties Properties;
	return GetAxisProperties(EKeys::MouseY, Properties) ? Properties.Sensitivity : 1.0f;
}

void UPlayerInput::InvertAxisKey(const FKey AxisKey)
{
	FInputAxisProperties Properties;
	GetAxisProperties(AxisKey, Properties);
	Properties.bInvert = !Properties.bInvert;
	SetAxisProperties(AxisKey, Properties);

	// The project's axis config keeps the choice for every player and across runs.
	UInputSettings* Settings = GetMutableDefault<UInputSettings>();
	bool bFound = false;
	for (FInputAxisConfigEntry& Entry : Settings->AxisConfig)
	{
		if (Entry.AxisKeyName == AxisKey.GetFName())
		{
			// Only the inversion is copied into an existing entry, so a sensitivity changed for
			// this player does not leak into the project's settings.
			Entry.AxisProperties.bInvert = Properties.bInvert;
			bFound = true;
		}
	}
	if (!bFound)
	{
		FInputAxisConfigEntry Entry;
		Entry.AxisKeyName = AxisKey.GetFName();
		Entry.AxisProperties = Properties;
		Settings->AxisConfig.Add(Entry);
	}
	Settings->SaveConfig();
}

bool UPlayerInput::GetInvertAxisKey(const FKey AxisKey)
{
	const FInputAxisProperties* Properties = AxisProperties.Find(AxisKey);
	return Properties && Properties->bInvert;
}

void UPlayerInput::InvertAxis(const FName AxisName)
{
	if (AxisName.IsNone())
	{
		return;
	}
	ConditionalBuildKeyMappings();
	const bool bInverted = !InvertedAxis.Contains(AxisName);
	if (bInverted)
	{
		// InvertedAxis holds the lasting choice and survives rebuilds, while the flag in
		// AxisKeyMap is a copy that must be updated too, or DetermineAxisValue would not notice
		// until the next rebuild.
		InvertedAxis.Add(AxisName);
	}
	else
	{
		InvertedAxis.Remove(AxisName);
	}
	if (FAxisKeyDetails* KeyDetails = AxisKeyMap.Find(AxisName))
	{
		KeyDetails->bInverted = bInverted;
	}
	SaveConfig();
}

bool UPlayerInput::GetInvertAxis(const FName AxisName)
{
	return InvertedAxis.Contains(AxisName);
}

// ---- Mappings ----

void UPlayerInput::AddActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	ActionMappings.AddUnique(KeyMapping);
	ForceRebuildingKeyMaps(false);
}

void UPlayerInput::RemoveActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	// The maps are invalidated only when something was really removed.
	if (ActionMappings.Remove(KeyMapping) > 0)
	{
		ForceRebuildingKeyMaps(false);
	}
}

void UPlayerInput::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	AxisMappings.AddUnique(KeyMapping);
	ForceRebuildingKeyMaps(false);
}

void UPlayerInput::RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	if (AxisMappings.Remove(KeyMapping) > 0)
	{
		ForceRebuildingKeyMaps(false);
	}
}

void UPlayerInput::ForceRebuildingKeyMaps(const bool bRestoreDefaults)
{
	// Replaces the player's lists, so mappings and axis properties changed at run time are lost.
	// Inverted axis names are not touched.
	if (bRestoreDefaults)
	{
		const UInputSettings* Settings = GetDefault<UInputSettings>();
		AxisConfig = Settings->AxisConfig;
		AxisMappings = Settings->AxisMappings;
		ActionMappings = Settings->ActionMappings;
	}
	AxisProperties.Reset();
	for (const FInputAxisConfigEntry& Entry : AxisConfig)
	{
		const FKey AxisKey(Entry.AxisKeyName);
		// Config entries whose name gives no valid key are left out of the lookup map but remain
		// in AxisConfig.
		if (AxisKey.IsValid())
		{
			AxisProperties.FindOrAdd(AxisKey) = Entry.AxisProperties;
		}
	}
	ActionKeyMap.Reset();
	AxisKeyMap.Reset();
	// Axis properties are already up to date here; the name maps stay empty until a lookup or the
	// next frame builds them, so many changes in a row cost one rebuild.
	bKeyMapsBuilt = false;
}

void UPlayerInput::ConditionalBuildKeyMappings()
{
	if (bKeyMapsBuilt)
	{
		return;
	}
	ActionKeyMap.Reset();
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		ActionKeyMap.FindOrAdd(Mapping.ActionName).Actions.AddUnique(Mapping);
	}
	AxisKeyMap.Reset();
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		FAxisKeyDetails& KeyDetails = AxisKeyMap.FindOrAdd(Mapping.AxisName);
		// Only the key is compared, so the same key with another scale is a duplicate as well.
		// Counting both would add the key twice: W at 1 and at 0.5 would give 1.5.
		const bool bDuplicate = KeyDetails.KeyMappings.ContainsByPredicate([&Mapping](const FInputAxisKeyMapping& Existing) { return Existing.Key == Mapping.Key; });
		if (bDuplicate)
		{
			UE_LOG(LogInput, Error, TEXT("Duplicate mapping of key %s for axis %s (the first one counts)"), *Mapping.Key.ToString(), *Mapping.AxisName.ToString());
			continue;
		}
		KeyDetails.KeyMappings.Add(Mapping);
	}
	for (const FName& AxisName : InvertedAxis)
	{
		// A name without mappings is skipped but stays in InvertedAxis, and takes effect at a
		// rebuild after a mapping for it has been added.
		if (FAxisKeyDetails* KeyDetails = AxisKeyMap.Find(AxisName))
		{
			KeyDetails->bInverted = true;
		}
	}
	bKeyMapsBuilt = true;
}

const TArray<FInputActionKeyMapping>& UPlayerInput::GetKeysForAction(const FName ActionName) const
{
	// Builds the cached maps on demand from a const method. The returned reference points into the
	// map, so it must not be kept across a mapping change.
	const_cast<UPlayerInput*>(this)->ConditionalBuildKeyMappings();
	const FActionKeyDetails* KeyDetails = ActionKeyMap.Find(ActionName);
	return KeyDetails ? KeyDetails->Actions : PlayerInputPrivate::NoActionMappings;
}

const TArray<FInputAxisKeyMapping>& UPlayerInput::GetKeysForAxis(const FName AxisName) const
{
	const_cast<UPlayerInput*>(this)->ConditionalBuildKeyMappings();
	const FAxisKeyDetails* KeyDetails = AxisKeyMap.Find(AxisName);
	return KeyDetails ? KeyDetails->KeyMappings : PlayerInputPrivate::NoAxisMappings;
}

// ---- Mapping order ----

bool FInputActionKeyMapping::operator<(const FInputActionKeyMapping& Other) const
{
	// Orders by name alphabetically, then by key. Modifiers are not compared, so "S" and "Shift+S"
	// for one action rank as equal here.
	if (ActionName != Other.ActionName)
	{
		return ActionName.LexicalLess(Other.ActionName);
	}
	return Key < Other.Key;
}

bool FInputAxisKeyMapping::operator<(const FInputAxisKeyMapping& Other) const
{
	if (AxisName != Other.AxisName)
	{
		return AxisName.LexicalLess(Other.AxisName);
	}
	if (Key != Other.Key)
	{
		return Key < Other.Key;
	}
	// The last tie-breaker, giving two mappings of the same axis and key with different scales a
	// fixed order.
	return Scale < Other.Scale;
}

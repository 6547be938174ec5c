#pragma once

// UPlayerInput: one player's key states, axis processing and key mappings. Key events come in
// through InputKey between frames; ProcessInputStack turns them into calls of the bindings of
// the player's input components, topmost first.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Math/Vector.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"

#include "PlayerInput.generated.h"

class APlayerController;
class UInputComponent;
struct FInputActionBinding;
struct FInputActionUnifiedDelegate;
struct FInputAxisBinding;
struct FInputBinding;
struct FInputKeyBinding;

// One action name bound to a key with the modifiers that must be held.
USTRUCT(BlueprintType)
struct FInputActionKeyMapping
{
	GENERATED_BODY()

	FInputActionKeyMapping(const FName InActionName = NAME_None, const FKey InKey = FKey(), const bool bInShift = false, const bool bInCtrl = false, const bool bInAlt = false, const bool bInCmd = false)
		: ActionName(InActionName)
		, bShift(bInShift)
		, bCtrl(bInCtrl)
		, bAlt(bInAlt)
		, bCmd(bInCmd)
		, Key(InKey)
	{
	}

	bool operator==(const FInputActionKeyMapping& Other) const
	{
		return ActionName == Other.ActionName && Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl && bAlt == Other.bAlt && bCmd == Other.bCmd;
	}
	bool operator!=(const FInputActionKeyMapping& Other) const { return !(*this == Other); }
	// By action name (lexically), then key name: the order saved mappings are written in.
	bool operator<(const FInputActionKeyMapping& Other) const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	FName ActionName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	uint8 bShift : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	uint8 bCtrl : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	uint8 bAlt : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	uint8 bCmd : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	FKey Key;
};

// One axis name fed by a key, its value multiplied by Scale.
USTRUCT(BlueprintType)
struct FInputAxisKeyMapping
{
	GENERATED_BODY()

	FInputAxisKeyMapping(const FName InAxisName = NAME_None, const FKey InKey = FKey(), const float InScale = 1.0f)
		: AxisName(InAxisName)
		, Scale(InScale)
		, Key(InKey)
	{
	}

	bool operator==(const FInputAxisKeyMapping& Other) const { return AxisName == Other.AxisName && Key == Other.Key && Scale == Other.Scale; }
	bool operator!=(const FInputAxisKeyMapping& Other) const { return !(*this == Other); }
	// By axis name (lexically), then key name, then scale.
	bool operator<(const FInputAxisKeyMapping& Other) const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	FName AxisName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	float Scale;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Input")
	FKey Key;
};

// How the raw value of an analog key is shaped before bindings see it.
USTRUCT()
struct FInputAxisProperties
{
	GENERATED_BODY()

	// Values closer to zero than this read as zero; the rest is stretched back to the full range.
	UPROPERTY(EditAnywhere, Category = "Input")
	float DeadZone = 0.2f;

	UPROPERTY(EditAnywhere, Category = "Input")
	float Sensitivity = 1.0f;

	// Curve applied to the 0..1 range after the dead zone.
	UPROPERTY(EditAnywhere, Category = "Input")
	float Exponent = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Input")
	uint8 bInvert : 1 = 0;
};

// The axis properties of one key, as written in the input config ("AxisConfig").
USTRUCT()
struct FInputAxisConfigEntry
{
	GENERATED_BODY()

	UPROPERTY(VisibleAnywhere, Category = "Input")
	FName AxisKeyName;

	UPROPERTY(EditAnywhere, Category = "Input")
	FInputAxisProperties AxisProperties;
};

// One key event handed to UPlayerInput::InputKey: a press, release or repeat of a digital key, or
// a sample of an analog key (Delta is the value; for mouse movement the movement since the last sample).
struct FInputKeyParams
{
	FInputKeyParams() = default;

	FInputKeyParams(FKey InKey, EInputEvent InEvent, FVector InDelta, bool bGamepadOverride = false, FInputDeviceId InInputDevice = INPUTDEVICEID_NONE)
		: Key(InKey)
		, InputDevice(InInputDevice)
		, Event(InEvent)
		, Delta(InDelta)
		, bIsGamepadOverride(bGamepadOverride)
	{
	}

	FInputKeyParams(FKey InKey, EInputEvent InEvent, double InDelta, bool bGamepadOverride = false, FInputDeviceId InInputDevice = INPUTDEVICEID_NONE)
		: Key(InKey)
		, InputDevice(InInputDevice)
		, Event(InEvent)
		, Delta(InDelta, 0.0, 0.0)
		, bIsGamepadOverride(bGamepadOverride)
	{
	}

	FInputKeyParams(FKey InKey, double InDelta, float InDeltaTime, int32 InNumSamples, bool bGamepadOverride = false, FInputDeviceId InInputDevice = INPUTDEVICEID_NONE)
		: Key(InKey)
		, InputDevice(InInputDevice)
		, Event(IE_Axis)
		, NumSamples(InNumSamples)
		, DeltaTime(InDeltaTime)
		, Delta(InDelta, 0.0, 0.0)
		, bIsGamepadOverride(bGamepadOverride)
	{
	}

	FInputKeyParams(FKey InKey, FVector InDelta, float InDeltaTime, int32 InNumSamples, bool bGamepadOverride = false, FInputDeviceId InInputDevice = INPUTDEVICEID_NONE)
		: Key(InKey)
		, InputDevice(InInputDevice)
		, Event(IE_Axis)
		, NumSamples(InNumSamples)
		, DeltaTime(InDeltaTime)
		, Delta(InDelta)
		, bIsGamepadOverride(bGamepadOverride)
	{
	}

	// The key is a gamepad key, or the sender says the event came from a gamepad.
	bool IsGamepad() const { return Key.IsGamepadKey() || bIsGamepadOverride; }
	bool IsAnalog() const { return Key.IsAnalog(); }
	double Get1DAxisDelta() const { return Delta.X; }
	FVector Get2DAxisDelta() const { return FVector(Delta.X, Delta.Y, 0.0); }
	const FVector& Get3DAxisDelta() const { return Delta; }

	FKey Key;
	FInputDeviceId InputDevice = INPUTDEVICEID_NONE;
	EInputEvent Event = IE_Pressed;
	int32 NumSamples = 0;
	float DeltaTime = 1.0f / 60.0f;
	FVector Delta = FVector(0.0, 0.0, 0.0);
	bool bIsGamepadOverride = false;
};

// The state of one key between and during processing frames.
struct FKeyState
{
	// Value as last sampled, and after the axis properties were applied.
	FVector RawValue = FVector(0.0, 0.0, 0.0);
	FVector Value = FVector(0.0, 0.0, 0.0);
	// Input time of the last press (or flush); far in the past at first, so a first press is never a double click.
	float LastUpDownTransitionTime = -1.0e6f;

	uint8 bDown : 1 = 0;
	uint8 bDownPrevious : 1 = 0;
	// A binding higher in the stack took this frame's events of the key.
	uint8 bConsumed : 1 = 0;
	// Which components of a paired 2D key were sampled this frame (bit 0 X, bit 1 Y, bit 2 Z).
	uint8 PairSampledAxes : 3 = 0;

	uint8 SampleCountAccumulator = 0;
	FVector RawValueAccumulator = FVector(0.0, 0.0, 0.0);

	// Order numbers of this frame's events by kind, for dispatch in the order they happened.
	TArray<uint32> EventCounts[IE_MAX];
	// Events received since the last processing frame.
	TArray<uint32> EventAccumulator[IE_MAX];
};

// The keys an action is mapped to.
struct FActionKeyDetails
{
	TArray<FInputActionKeyMapping> Actions;
};

// The keys an axis is mapped to and whether the axis is inverted.
struct FAxisKeyDetails
{
	TArray<FInputAxisKeyMapping> KeyMappings;
	bool bInverted = false;
};

UCLASS(Config = Input, Transient)
class UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	UPlayerInput();

	void PostInitProperties() override;

	// ---- Key events ----

	// Records one event of a key; it takes effect at the next ProcessInputStack. True when handled
	// (a press: when an action is mapped to the key).
	virtual bool InputKey(const FInputKeyParams& Params);
	// Older form of an analog sample.
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

	// One processing frame: moves this frame's events into the key states, applies the axis
	// properties, walks the stack from the top (last) down dispatching action, key and axis bindings.
	virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused);

	// Per-frame upkeep before processing (rebuilds key maps that were invalidated).
	virtual void Tick(float DeltaTime);

	// Releases every held key (their release events reach bindings at the next processing) and
	// zeroes every key value.
	virtual void FlushPressedKeys();
	// Releases the held keys mapped to one action.
	void FlushPressedActionBindingKeys(FName ActionName);
	// Forgets this frame's pending events without dispatching them.
	void DiscardPlayerInput();

	// ---- Key state queries ----

	bool IsPressed(FKey InKey) const;
	bool WasJustPressed(FKey InKey) const;
	bool WasJustReleased(FKey InKey) const;
	// Seconds the key has been held (0 when up).
	float GetTimeDown(FKey InKey) const;
	float GetKeyValue(FKey InKey) const;
	float GetRawKeyValue(FKey InKey) const;
	FVector GetProcessedVectorKeyValue(FKey InKey) const;
	FVector GetRawVectorKeyValue(FKey InKey) const;

	FKeyState* GetKeyState(FKey InKey) { return KeyStateMap.Find(InKey); }
	const FKeyState* GetKeyState(FKey InKey) const { return KeyStateMap.Find(InKey); }
	TMap<FKey, FKeyState>& GetKeyStateMap() { return KeyStateMap; }

	// Some action is mapped to the key.
	bool IsKeyHandledByAction(FKey Key) const;

	// ---- Axis properties ----

	// False (and OutAxisProperties untouched) when the key has none.
	bool GetAxisProperties(const FKey AxisKey, FInputAxisProperties& OutAxisProperties);
	void SetAxisProperties(const FKey AxisKey, const FInputAxisProperties& InAxisProperties);

	virtual void SetMouseSensitivity(const float SensitivityX, const float SensitivityY);
	void SetMouseSensitivityToDefault();
	float GetMouseSensitivityX();
	float GetMouseSensitivityY();

	// Flips the invert flag of one key's axis properties (kept in the input settings and saved).
	void InvertAxisKey(const FKey AxisKey);
	bool GetInvertAxisKey(const FKey AxisKey);
	// Flips the inversion of a mapped axis (kept in InvertedAxis and saved).
	void InvertAxis(const FName AxisName);
	bool GetInvertAxis(const FName AxisName);

	// ---- Mappings ----

	void AddActionMapping(const FInputActionKeyMapping& KeyMapping);
	void RemoveActionMapping(const FInputActionKeyMapping& KeyMapping);
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping);
	void RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping);

	// Marks the key maps for rebuilding; with bRestoreDefaults the mappings and axis config are
	// copied again from the input settings first.
	void ForceRebuildingKeyMaps(const bool bRestoreDefaults = false);

	const TArray<FInputActionKeyMapping>& GetKeysForAction(const FName ActionName) const;
	const TArray<FInputAxisKeyMapping>& GetKeysForAxis(const FName AxisName) const;

	APlayerController* GetOuterAPlayerController() const;

	// The time key states are measured in: the world's real time, or this object's own clock
	// (advanced by each processing frame) when it lives outside a world.
	float GetInputTimeSeconds() const;

	// This player's copy of the project's mappings.
	UPROPERTY(Config)
	TArray<FInputActionKeyMapping> ActionMappings;

	UPROPERTY(Config)
	TArray<FInputAxisKeyMapping> AxisMappings;

	// Names of the axes whose values are negated.
	UPROPERTY(Config)
	TArray<FName> InvertedAxis;

	// The source of AxisProperties.
	UPROPERTY(Config)
	TArray<FInputAxisConfigEntry> AxisConfig;

	TMap<FKey, FInputAxisProperties> AxisProperties;

protected:
	// Dead zone, exponent, sensitivity and invert of the key's axis properties.
	virtual float MassageAxisInput(FKey Key, float RawValue);

	bool IsShiftPressed() const;
	bool IsCtrlPressed() const;
	bool IsAltPressed() const;
	bool IsCmdPressed() const;

	void ConditionalBuildKeyMappings();

private:
	// One binding found to fire this frame, dispatched in event order after the stack walk.
	struct FDelegateDispatchDetails;

	void GetChordsForAction(const FInputActionBinding& ActionBinding, const bool bGamePaused, TArray<FDelegateDispatchDetails>& FoundChords, TArray<FKey>& KeysToConsume);
	void GetChordsForKeyMapping(const FInputActionKeyMapping& KeyMapping, const FInputActionBinding& ActionBinding, const bool bGamePaused, TArray<FDelegateDispatchDetails>& FoundChords, TArray<FKey>& KeysToConsume);
	void GetChordForKey(const FInputKeyBinding& KeyBinding, const bool bGamePaused, TArray<FDelegateDispatchDetails>& FoundChords, TArray<FKey>& KeysToConsume);
	// What the mapping and key binding forms share: the chord's events this frame found (unless a
	// chord with more modifiers on the same key hides it) and its key consumed; AnyKey stands for
	// every key with events.
	void GetChordForBinding(const FInputChord& Chord, const EInputEvent KeyEvent, const FInputBinding& Binding, const FInputActionUnifiedDelegate& Delegate, const bool bGamePaused,
		TArray<FDelegateDispatchDetails>& FoundChords, TArray<FKey>& KeysToConsume);
	// Fills OutEventIndices with this frame's events of that kind for the key; a consumed key has
	// no press, repeat or double-click events left (releases always get through).
	bool KeyEventOccurred(FKey Key, EInputEvent Event, TArray<uint32>& OutEventIndices) const;
	bool IsKeyConsumed(FKey Key) const;
	void ConsumeKey(FKey Key);
	float DetermineAxisValue(const FInputAxisBinding& AxisBinding, const bool bGamePaused, TArray<FKey>& KeysToConsume) const;
	void FinishProcessingPlayerInput();

	TMap<FKey, FKeyState> KeyStateMap;
	TMap<FName, FActionKeyDetails> ActionKeyMap;
	TMap<FName, FAxisKeyDetails> AxisKeyMap;
	bool bKeyMapsBuilt = false;
	// Numbers events as they arrive so bindings fire in that order.
	uint32 EventCount = 0;
	// Own clock for players outside a world.
	double InputClockSeconds = 0.0;
	// Guards against a binding starting another processing frame of this player.
	bool bProcessingInputStack = false;
};

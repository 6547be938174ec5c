// UPlayerInput on its own: key states across processing frames, axis shaping, inversion,
// mouse sensitivity and flushing held keys.

#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "InputTestTypes.h"

#include <gtest/gtest.h>

namespace PlayerInputTestsPrivate
{
// Tests a UPlayerInput mostly without components: events go in through InputKey, Frame processes
// them, and the key states are read back. Queries refer to the last processed frame, so a test
// calls Press, Release or Sample first, then Frame, and then checks. MakePlayerInput supplies an
// object with known mappings, and AxisEntry builds settings for one analog key. Component stacks
// appear only where a named axis or a handler has to be observed. Flushing is the exception to the
// frame rule, since it changes key states at once.
constexpr float FrameTime = 1.0f / 60.0f;

// With the default sensitivity, exponent and inversion, the dead zone is the only setting that can
// change a value. It has no default, so a test has to choose it.
FInputAxisConfigEntry AxisEntry(const FKey& Key, float DeadZone, float Sensitivity = 1.0f, float Exponent = 1.0f, bool bInvert = false)
{
	FInputAxisConfigEntry Entry;
	Entry.AxisKeyName = Key.GetFName();
	Entry.AxisProperties.DeadZone = DeadZone;
	Entry.AxisProperties.Sensitivity = Sensitivity;
	Entry.AxisProperties.Exponent = Exponent;
	Entry.AxisProperties.bInvert = bInvert;
	return Entry;
}

// A player input outside any world, with its own mappings (not the project's).
template<class T = UPlayerInput>
T* MakePlayerInput()
{
	// T lets a test use a subclass, such as the one that records the events it sees, with the same
	// mappings.
	T* Input = NewObject<T>();
	Input->ActionMappings = {
		FInputActionKeyMapping(TEXT("Jump"), EKeys::SpaceBar),
		FInputActionKeyMapping(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom),
	};
	Input->AxisMappings = {
		FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::W, 1.0f),
		FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::S, -1.0f),
		FInputAxisKeyMapping(TEXT("LookUp"), EKeys::MouseY, -1.0f),
		FInputAxisKeyMapping(TEXT("LookUp"), EKeys::Gamepad_RightY, 1.0f),
	};
	// A dead zone of zero lets right-stick samples through unchanged, so 0.5 stays 0.5 in the sums
	// below.
	Input->AxisConfig = {AxisEntry(EKeys::Gamepad_RightY, 0.0f)};
	// Starts with no inverted axis, which the tests of the inversion toggles rely on.
	Input->InvertedAxis.Reset();
	// Has to follow the assignments above, because the lookup tables are derived from these lists.
	Input->ForceRebuildingKeyMaps(false);
	return Input;
}

void Press(UPlayerInput* Input, const FKey& Key)
{
	Input->InputKey(FInputKeyParams(Key, IE_Pressed, 1.0));
}

void Release(UPlayerInput* Input, const FKey& Key)
{
	Input->InputKey(FInputKeyParams(Key, IE_Released, 0.0));
}

void Sample(UPlayerInput* Input, const FKey& Key, float Value)
{
	// The gamepad flag is taken from the key, since this helper is used for mouse axes as well as
	// sticks.
	Input->InputKey(FInputKeyParams(Key, double(Value), FrameTime, 1, Key.IsGamepadKey()));
}

// With the default empty stack no handler runs, but key states and hold times still advance.
void Frame(UPlayerInput* Input, const TArray<UInputComponent*>& Stack = {}, bool bPaused = false)
{
	Input->ProcessInputStack(Stack, FrameTime, bPaused);
}
}

TEST(PlayerInput, DigitalKeyStatesAcrossFrames)
{
	using namespace PlayerInputTestsPrivate;
	UPlayerInput* Input = MakePlayerInput();

	Press(Input, EKeys::SpaceBar);
	EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar)) << "events take effect at the next processing frame";

	Frame(Input);
	EXPECT_TRUE(Input->IsPressed(EKeys::SpaceBar));
	EXPECT_TRUE(Input->WasJustPressed(EKeys::SpaceBar));
	EXPECT_FALSE(Input->WasJustReleased(EKeys::SpaceBar));
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::SpaceBar), 1.0f);
	// The frame that handles the press already counts, so the time down is 1/60 s and not zero.
	EXPECT_NEAR(Input->GetTimeDown(EKeys::SpaceBar), FrameTime, 1e-5f);
	// AnyKey has no event of its own here; it answers for the SpaceBar press.
	EXPECT_TRUE(Input->IsPressed(EKeys::AnyKey));
	EXPECT_TRUE(Input->WasJustPressed(EKeys::AnyKey));

	Frame(Input);
	EXPECT_TRUE(Input->IsPressed(EKeys::SpaceBar)) << "held without new events";
	EXPECT_FALSE(Input->WasJustPressed(EKeys::SpaceBar)) << "just-pressed lasts one processing frame";
	EXPECT_NEAR(Input->GetTimeDown(EKeys::SpaceBar), 2 * FrameTime, 1e-5f);

	// A repeat keeps the key down and is not a new press.
	Input->InputKey(FInputKeyParams(EKeys::SpaceBar, IE_Repeat, 1.0));
	Frame(Input);
	EXPECT_TRUE(Input->IsPressed(EKeys::SpaceBar));
	EXPECT_FALSE(Input->WasJustPressed(EKeys::SpaceBar));
	EXPECT_NEAR(Input->GetTimeDown(EKeys::SpaceBar), 3 * FrameTime, 1e-5f) << "a repeat does not restart the hold";

	Release(Input, EKeys::SpaceBar);
	Frame(Input);
	EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar));
	EXPECT_TRUE(Input->WasJustReleased(EKeys::SpaceBar));
	EXPECT_TRUE(Input->WasJustReleased(EKeys::AnyKey));
	EXPECT_FLOAT_EQ(Input->GetTimeDown(EKeys::SpaceBar), 0.0f);
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::SpaceBar), 0.0f);

	// One more frame without events ends the release edge, just as it ended the press edge.
	Frame(Input);
	EXPECT_FALSE(Input->WasJustReleased(EKeys::SpaceBar));
	EXPECT_FALSE(Input->IsPressed(EKeys::AnyKey));

	// Pressed and released between two frames: both edges are seen, the key ends up.
	Press(Input, EKeys::E);
	Release(Input, EKeys::E);
	// Both events are handled in one step, so a tap shorter than a frame is not lost even though
	// IsPressed is false afterwards.
	Frame(Input);
	EXPECT_TRUE(Input->WasJustPressed(EKeys::E));
	EXPECT_TRUE(Input->WasJustReleased(EKeys::E));
	EXPECT_FALSE(Input->IsPressed(EKeys::E));

	// Keys never touched have no state and read as up.
	EXPECT_FALSE(Input->IsPressed(EKeys::Q));
	// The result is null until a key has been used, so callers must check it. The value getters
	// handle that case and return zero.
	EXPECT_EQ(Input->GetKeyState(EKeys::Q), nullptr);
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::Q), 0.0f);

	// The game can mark a key as not held through its state.
	Press(Input, EKeys::Gamepad_FaceButton_Left);
	Frame(Input);
	// Has to be an assertion that stops the test, because the next statement dereferences the
	// pointer.
	ASSERT_NE(Input->GetKeyState(EKeys::Gamepad_FaceButton_Left), nullptr);
	// The pointer leads to the live state, so the change is visible at once without another frame.
	Input->GetKeyState(EKeys::Gamepad_FaceButton_Left)->bDown = false;
	EXPECT_FALSE(Input->IsPressed(EKeys::Gamepad_FaceButton_Left));
}

TEST(PlayerInput, PressReportsWhetherAnActionIsMapped)
{
	using namespace PlayerInputTestsPrivate;
	UPlayerInput* Input = MakePlayerInput();
	// The result comes from the mappings and not from processing, so no Frame is needed.
	EXPECT_TRUE(Input->InputKey(FInputKeyParams(EKeys::SpaceBar, IE_Pressed, 1.0)));
	EXPECT_FALSE(Input->InputKey(FInputKeyParams(EKeys::Z, IE_Pressed, 1.0)));
	// Asks the same question without sending an event.
	EXPECT_TRUE(Input->IsKeyHandledByAction(EKeys::Gamepad_FaceButton_Bottom));
	EXPECT_FALSE(Input->InputKey(FInputKeyParams(EKeys::Invalid, IE_Pressed, 1.0))) << "the empty key is ignored";
}

TEST(PlayerInput, AxisPropertiesShapeAnalogValues)
{
	using namespace PlayerInputTestsPrivate;
	struct FCase
	{
		float DeadZone;
		float Sensitivity;
		float Exponent;
		bool bInvert;
		float Raw;
		// The value after the whole chain of dead zone, exponent, sensitivity and inversion.
		float Expected;
	};
	// The order of the steps shows in the row with 0.6, dead zone 0.2, exponent 2 and sensitivity
	// 3: (0.6 - 0.2) / 0.8 = 0.5, squared 0.25, times 3 is 0.75. Scaling before the curve would
	// give 1.5 squared, 2.25. The last row shows that the result is not clamped to 1.
	const FCase Cases[] = {
		{0.2f, 1.0f, 1.0f, false, 0.1f, 0.0f},   // inside the dead zone
		{0.2f, 1.0f, 1.0f, false, -0.2f, 0.0f},  // on its edge
		{0.2f, 1.0f, 1.0f, false, 0.6f, 0.5f},   // stretched back to the full range
		{0.2f, 1.0f, 1.0f, false, -0.6f, -0.5f},
		{0.2f, 1.0f, 1.0f, false, 1.0f, 1.0f},
		{0.0f, 2.0f, 1.0f, false, 0.3f, 0.6f},   // sensitivity scales
		{0.0f, 1.0f, 2.0f, false, 0.5f, 0.25f},  // exponent curves, keeping the sign
		{0.0f, 1.0f, 2.0f, false, -0.5f, -0.25f},
		{0.2f, 3.0f, 2.0f, false, 0.6f, 0.75f},  // dead zone, then curve, then scale
		{0.0f, 1.0f, 1.0f, true, 0.5f, -0.5f},   // invert
		{0.25f, 2.0f, 1.0f, true, 1.0f, -2.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "dead zone " << Case.DeadZone << " sensitivity " << Case.Sensitivity << " exponent " << Case.Exponent
										<< " invert " << Case.bInvert << " raw " << Case.Raw);
		// A new object per row keeps the state and settings of one case out of the next.
		UPlayerInput* Input = MakePlayerInput();
		Input->AxisConfig = {AxisEntry(EKeys::Gamepad_LeftX, Case.DeadZone, Case.Sensitivity, Case.Exponent, Case.bInvert)};
		Input->ForceRebuildingKeyMaps(false);
		Sample(Input, EKeys::Gamepad_LeftX, Case.Raw);
		Frame(Input);
		EXPECT_NEAR(Input->GetKeyValue(EKeys::Gamepad_LeftX), Case.Expected, 1e-5f);
		// The raw value stays as sampled, whatever the settings are.
		EXPECT_FLOAT_EQ(Input->GetRawKeyValue(EKeys::Gamepad_LeftX), Case.Raw);
	}

	// A key without properties passes its value through untouched.
	UPlayerInput* Input = MakePlayerInput();
	FInputAxisProperties Properties;
	// False means that no settings exist for this key, which is also why the sample below comes
	// through as 0.1.
	EXPECT_FALSE(Input->GetAxisProperties(EKeys::Gamepad_RightTriggerAxis, Properties));
	Sample(Input, EKeys::Gamepad_RightTriggerAxis, 0.1f);
	Frame(Input);
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::Gamepad_RightTriggerAxis), 0.1f);

	// Properties set at run time apply from the next frame, and are kept in the player's axis config.
	Properties.DeadZone = 0.5f;
	// Properties is otherwise at its defaults, so the sensitivity read back is 1.
	Input->SetAxisProperties(EKeys::Gamepad_RightTriggerAxis, Properties);
	FInputAxisProperties ReadBack;
	ASSERT_TRUE(Input->GetAxisProperties(EKeys::Gamepad_RightTriggerAxis, ReadBack));
	EXPECT_FLOAT_EQ(ReadBack.DeadZone, 0.5f);
	EXPECT_FLOAT_EQ(ReadBack.Sensitivity, 1.0f);
	Frame(Input);
	// No new sample arrives. The shaped value is worked out again from the held raw 0.1, which
	// lies below the new dead zone of 0.5.
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::Gamepad_RightTriggerAxis), 0.0f) << "the held value, now inside the dead zone";
	// The rebuild starts from the axis config, so settings kept only in the lookup table would be
	// lost here.
	Input->ForceRebuildingKeyMaps(false);
	ASSERT_TRUE(Input->GetAxisProperties(EKeys::Gamepad_RightTriggerAxis, ReadBack)) << "survives a key map rebuild";
}

TEST(PlayerInput, StickPositionsHoldAndEdgesPressAndRelease)
{
	using namespace PlayerInputTestsPrivate;
	UPlayerInput* Input = MakePlayerInput();
	// Without settings samples are not shaped, so the checks below can use the sampled numbers
	// directly.
	Input->AxisConfig = {};
	Input->ForceRebuildingKeyMaps(false);

	Sample(Input, EKeys::Gamepad_LeftX, 0.5f);
	Frame(Input);
	EXPECT_TRUE(Input->WasJustPressed(EKeys::Gamepad_LeftX)) << "leaving zero is a press of the axis";
	EXPECT_TRUE(Input->IsPressed(EKeys::Gamepad_LeftX));
	EXPECT_FALSE(Input->IsPressed(EKeys::AnyKey)) << "analog keys do not count as any key";

	// Two samples in one frame: a stick reports where it is, the last sample counts.
	Sample(Input, EKeys::Gamepad_LeftX, 0.7f);
	Sample(Input, EKeys::Gamepad_LeftX, 0.8f);
	Frame(Input);
	// The last sample replaces the one before it: 0.8, not the sum 1.5 or the mean 0.75. Mouse
	// axes behave differently and add up.
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::Gamepad_LeftX), 0.8f);
	Frame(Input);
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::Gamepad_LeftX), 0.8f) << "held until a new sample";

	// The 2D key of the stick follows both of its axes; an unsampled axis keeps its value.
	Sample(Input, EKeys::Gamepad_LeftY, -0.25f);
	Frame(Input);
	const FVector Stick = Input->GetRawVectorKeyValue(EKeys::Gamepad_Left2D);
	// The literal is the float 0.8 widened to double. A plain 0.8 would lie too far away for
	// EXPECT_DOUBLE_EQ.
	EXPECT_DOUBLE_EQ(Stick.X, 0.800000011920929);
	EXPECT_DOUBLE_EQ(Stick.Y, -0.25);

	// A stick is released by a sample of zero; merely sending no samples leaves it held.
	Sample(Input, EKeys::Gamepad_LeftX, 0.0f);
	Frame(Input);
	EXPECT_TRUE(Input->WasJustReleased(EKeys::Gamepad_LeftX));
	EXPECT_FALSE(Input->IsPressed(EKeys::Gamepad_LeftX));
}

TEST(PlayerInput, MouseMovementSumsPerFrameAndStops)
{
	using namespace PlayerInputTestsPrivate;
	UPlayerInput* Input = MakePlayerInput();
	EXPECT_FLOAT_EQ(Input->GetMouseSensitivityX(), 1.0f) << "no mouse properties yet";

	Sample(Input, EKeys::MouseX, 3.0f);
	Sample(Input, EKeys::MouseX, 4.0f);
	Sample(Input, EKeys::MouseY, -2.0f);
	Frame(Input);
	// Mouse samples are distances moved, so 3 and 4 in one frame make 7.
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::MouseX), 7.0f) << "deltas of one frame add up";
	EXPECT_TRUE(Input->WasJustPressed(EKeys::MouseX));
	const FVector Mouse2D = Input->GetRawVectorKeyValue(EKeys::Mouse2D);
	EXPECT_DOUBLE_EQ(Mouse2D.X, 7.0);
	EXPECT_DOUBLE_EQ(Mouse2D.Y, -2.0);

	Frame(Input);
	// Unlike a stick, a mouse axis drops to zero when a frame brings no sample. Otherwise the view
	// would keep turning after the mouse stopped.
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::MouseX), 0.0f) << "no movement this frame";
	EXPECT_TRUE(Input->WasJustReleased(EKeys::MouseX));
	EXPECT_TRUE(Input->GetRawVectorKeyValue(EKeys::Mouse2D).IsZero());
	Frame(Input);
	EXPECT_FALSE(Input->WasJustReleased(EKeys::MouseX)) << "a still mouse is released once";

	// Each frame has its own movement, also in consecutive moving frames.
	Sample(Input, EKeys::MouseX, 1.0f);
	Sample(Input, EKeys::MouseY, 5.0f);
	Frame(Input);
	Sample(Input, EKeys::MouseX, 1.0f);
	Frame(Input);
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::MouseX), 1.0f);
	EXPECT_FALSE(Input->WasJustPressed(EKeys::MouseX)) << "still moving: no new press";
	// X was sampled and Y was not. The 5 of the frame before must not linger in the 2D key.
	EXPECT_DOUBLE_EQ(Input->GetRawVectorKeyValue(EKeys::Mouse2D).Y, 0.0) << "Y did not move this frame";
	// An empty frame ends the movement before the sensitivity test begins.
	Frame(Input);

	Input->SetMouseSensitivity(0.5f, 2.0f);
	EXPECT_FLOAT_EQ(Input->GetMouseSensitivityX(), 0.5f);
	EXPECT_FLOAT_EQ(Input->GetMouseSensitivityY(), 2.0f);
	Sample(Input, EKeys::MouseX, 10.0f);
	Sample(Input, EKeys::MouseY, 0.1f);
	Frame(Input);
	// 10 * 0.5 = 5 on X and 0.1 * 2 = 0.2 on Y, so the two sensitivities are applied separately.
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::MouseX), 5.0f);
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::MouseY), 0.2f) << "small movements are not eaten by a dead zone";
	EXPECT_FLOAT_EQ(Input->GetRawKeyValue(EKeys::MouseX), 10.0f);

	// Mouse properties from the axis config keep their own dead zone and take the new sensitivity.
	UPlayerInput* Configured = MakePlayerInput();
	Configured->AxisConfig = {AxisEntry(EKeys::MouseX, 0.0f, 0.07f)};
	Configured->ForceRebuildingKeyMaps(false);
	EXPECT_FLOAT_EQ(Configured->GetMouseSensitivityX(), 0.07f);
	// Changes the sensitivity of the existing entry and leaves its other settings alone.
	Configured->SetMouseSensitivity(0.2f, 0.2f);
	FInputAxisProperties Properties;
	ASSERT_TRUE(Configured->GetAxisProperties(EKeys::MouseX, Properties));
	EXPECT_FLOAT_EQ(Properties.Sensitivity, 0.2f);
	EXPECT_FLOAT_EQ(Properties.DeadZone, 0.0f);
}

TEST(PlayerInput, InvertByAxisNameAndByKey)
{
	using namespace PlayerInputTestsPrivate;
	UPlayerInput* Input = MakePlayerInput();
	UObject* Owner = NewObject<UInputTestReceiver>();
	UInputComponent* Component = NewObject<UInputComponent>(Owner);
	// Bound without handlers, because the test reads the values from the component.
	Component->BindAxis(TEXT("LookUp"));
	Component->BindAxis(TEXT("MoveForward"));
	const TArray<UInputComponent*> Stack = {Component};

	Sample(Input, EKeys::MouseY, 2.0f);
	Sample(Input, EKeys::Gamepad_RightY, 0.5f);
	Frame(Input, Stack);
	// MouseY is mapped with scale -1, so 2 counts as -2; the stick adds 0.5, giving -1.5.
	EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("LookUp")), -2.0f + 0.5f) << "sum of the mapped keys times their scales";

	EXPECT_FALSE(Input->GetInvertAxis(TEXT("LookUp")));
	// InvertAxis is a toggle: the same call further down switches the inversion off again.
	Input->InvertAxis(TEXT("LookUp"));
	EXPECT_TRUE(Input->GetInvertAxis(TEXT("LookUp")));
	EXPECT_TRUE(Input->InvertedAxis.Contains(FName(TEXT("LookUp"))));
	// The mouse needs a new sample for each frame, while the stick still holds its 0.5.
	Sample(Input, EKeys::MouseY, 2.0f);
	Frame(Input, Stack);
	// The whole sum is negated, -(-1.5) = 1.5, so the mouse and the stick turn round together.
	EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("LookUp")), 1.5f);
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::MouseY), 2.0f) << "the key itself is not inverted";

	// Inverting by key flips only that key, and every axis it feeds.
	EXPECT_FALSE(Input->GetInvertAxisKey(EKeys::Gamepad_RightY));
	Input->InvertAxisKey(EKeys::Gamepad_RightY);
	EXPECT_TRUE(Input->GetInvertAxisKey(EKeys::Gamepad_RightY));
	Sample(Input, EKeys::MouseY, 2.0f);
	Frame(Input, Stack);
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::Gamepad_RightY), -0.5f);
	// The key inversion makes the stick -0.5 and the sum -2.5; the axis inversion, still active,
	// turns that into 2.5. The two inversions are independent and stack.
	EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("LookUp")), -(-2.0f - 0.5f));
	Input->InvertAxisKey(EKeys::Gamepad_RightY);
	EXPECT_FALSE(Input->GetInvertAxisKey(EKeys::Gamepad_RightY));

	Input->InvertAxis(TEXT("LookUp"));
	EXPECT_FALSE(Input->GetInvertAxis(TEXT("LookUp")));
	Sample(Input, EKeys::MouseY, 2.0f);
	Frame(Input, Stack);
	// Both inversions are off again, so the result equals the first sum.
	EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("LookUp")), -1.5f);

	// An axis inverted before it has any mapping is inverted once it gets one.
	Input->InvertAxis(TEXT("Climb"));
	EXPECT_TRUE(Input->GetInvertAxis(TEXT("Climb")));
	Input->AddAxisMapping(FInputAxisKeyMapping(TEXT("Climb"), EKeys::Up, 1.0f));
	Component->BindAxis(TEXT("Climb"));
	Press(Input, EKeys::Up);
	Frame(Input, Stack);
	// Up is mapped with scale 1, so a held key would give 1 without the inversion.
	EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Climb")), -1.0f);
}

TEST(PlayerInput, PerPlayerMappingsAndKeyMaps)
{
	using namespace PlayerInputTestsPrivate;
	UPlayerInput* Input = MakePlayerInput();
	EXPECT_EQ(Input->GetKeysForAction(TEXT("Jump")).Num(), 2);
	EXPECT_EQ(Input->GetKeysForAction(TEXT("Nothing")).Num(), 0);
	EXPECT_EQ(Input->GetKeysForAxis(TEXT("MoveForward")).Num(), 2);

	Input->AddActionMapping(FInputActionKeyMapping(TEXT("Jump"), EKeys::Up));
	// An identical mapping is ignored, so the count goes from 2 to 3 and not to 4.
	Input->AddActionMapping(FInputActionKeyMapping(TEXT("Jump"), EKeys::Up));
	ASSERT_EQ(Input->GetKeysForAction(TEXT("Jump")).Num(), 3) << "a mapping is added once";
	// New mappings go to the end. The edit is visible without an explicit rebuild of the key maps.
	EXPECT_EQ(Input->GetKeysForAction(TEXT("Jump"))[2].Key, EKeys::Up);
	Input->RemoveActionMapping(FInputActionKeyMapping(TEXT("Jump"), EKeys::SpaceBar));
	ASSERT_EQ(Input->GetKeysForAction(TEXT("Jump")).Num(), 2);
	// With SpaceBar gone the gamepad button moves from index 1 to 0 and Up stays behind it.
	EXPECT_EQ(Input->GetKeysForAction(TEXT("Jump"))[0].Key, EKeys::Gamepad_FaceButton_Bottom) << "order kept";

	// A key mapped twice to one axis counts once.
	Input->AddAxisMapping(FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::W, 2.0f));
	EXPECT_EQ(Input->GetKeysForAxis(TEXT("MoveForward")).Num(), 2);
	Input->RemoveAxisMapping(FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::S, -1.0f));
	ASSERT_EQ(Input->GetKeysForAxis(TEXT("MoveForward")).Num(), 1);
	// Removing S leaves W, with scale 1 from the original mapping and not the 2 added later.
	EXPECT_FLOAT_EQ(Input->GetKeysForAxis(TEXT("MoveForward"))[0].Scale, 1.0f) << "the first mapping of the key counts";
}

TEST(PlayerInput, FlushPressedKeysReleasesHeldKeys)
{
	using namespace PlayerInputTestsPrivate;
	// The recording subclass shows whether a flush sends real release events or only clears the
	// states.
	UInputTestPlayerInput* Input = MakePlayerInput<UInputTestPlayerInput>();
	UInputTestReceiver* Receiver = NewObject<UInputTestReceiver>();
	Receiver->Tag = TEXT("Jump");
	UInputComponent* Component = NewObject<UInputComponent>(Receiver);
	Component->BindAction(TEXT("Jump"), IE_Pressed, Receiver, &UInputTestReceiver::OnPressed);
	Component->BindAction(TEXT("Jump"), IE_Released, Receiver, &UInputTestReceiver::OnReleased);
	Component->BindAxis(TEXT("MoveForward"));
	const TArray<UInputComponent*> Stack = {Component};

	Press(Input, EKeys::SpaceBar);
	Press(Input, EKeys::W);
	Sample(Input, EKeys::Gamepad_RightY, 0.9f);
	Frame(Input, Stack);
	ASSERT_TRUE(Input->IsPressed(EKeys::SpaceBar));
	EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("MoveForward")), 1.0f);
	// Drops the press events, so what is found afterwards was sent by the flush.
	Input->SeenEvents.Reset();

	// States change right here, while the release handlers wait for the next Frame. Code that
	// flushes sees the keys up before its handlers have run.
	Input->FlushPressedKeys();
	EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar)) << "released at once";
	EXPECT_FALSE(Input->IsPressed(EKeys::W));
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::Gamepad_RightY), 0.0f);
	EXPECT_TRUE(Input->SeenEvents.Contains(FString::Printf(TEXT("SpaceBar:%d"), int32(IE_Released)))) << "the releases go through InputKey";
	EXPECT_TRUE(Input->SeenEvents.Contains(FString::Printf(TEXT("W:%d"), int32(IE_Released))));

	// Handles the release events queued by the flush, without any call to Release in the test.
	Frame(Input, Stack);
	EXPECT_EQ(Receiver->Calls, (TArray<FString>{TEXT("Jump.Pressed"), TEXT("Jump.Released")})) << "release bindings hear the flush";
	EXPECT_TRUE(Input->WasJustReleased(EKeys::SpaceBar));
	EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar));
	EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("MoveForward")), 0.0f);
	// A stick normally holds its last sample, so without the reset the 0.9 would return in this
	// frame.
	EXPECT_FLOAT_EQ(Input->GetKeyValue(EKeys::Gamepad_RightY), 0.0f) << "a flushed stick stays at rest until it moves";

	Frame(Input, Stack);
	EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar)) << "nothing comes back by itself";
	// The release is reported once; a further frame adds no call.
	EXPECT_EQ(Receiver->Calls.Num(), 2);

	// Flushing one action releases only its keys.
	Press(Input, EKeys::SpaceBar);
	Press(Input, EKeys::W);
	Frame(Input, Stack);
	// Takes the keys mapped to Jump. W belongs to an axis and stays down.
	Input->FlushPressedActionBindingKeys(TEXT("Jump"));
	EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar));
	EXPECT_TRUE(Input->IsPressed(EKeys::W));
}

// A discarded press leaves no trace: the next frame shows neither a held key nor a press edge.
// This differs from a flush, which reports releases.
TEST(PlayerInput, DiscardDropsPendingEvents)
{
	using namespace PlayerInputTestsPrivate;
	UPlayerInput* Input = MakePlayerInput();
	Press(Input, EKeys::SpaceBar);
	// Has to come before Frame, since a press that has been processed is no longer pending.
	Input->DiscardPlayerInput();
	Frame(Input);
	EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar));
	EXPECT_FALSE(Input->WasJustPressed(EKeys::SpaceBar));
}

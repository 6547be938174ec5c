// ProcessInputStack with several input components: who hears a press, a release and an axis,
// consumption, blocking, priority, pausing, chords and the kinds of handlers.

#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "InputTestTypes.h"

#include <gtest/gtest.h>

namespace InputStackTestsPrivate
{
// Feeds synthetic key events into a UPlayerInput and checks which input components hear them. The
// fixture gives a test fresh mappings; the test makes components whose outer is a recording
// receiver, binds handlers, queues events with Press, Release and Sample, and then calls Frame.
// Handlers run inside Frame, so expectations come after it. Stacks are written bottom first: the
// last element of the array is asked first and may consume a key before the components in front of
// it. Results are read from the receivers' arrays or from the axis values a component keeps.
constexpr float FrameTime = 1.0f / 60.0f;

// Gives BindAction the signature of a handler that takes an int32, so a value passed at binding
// time (7 in the payload test) arrives as the handler's argument.
DECLARE_DELEGATE_OneParam(FInputTestPayloadDelegate, int32);

// Google Test builds a new fixture object for each test, so held keys and mappings do not carry
// over from one test to the next.
class FInputStackTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Input = NewObject<UPlayerInput>();
		// SpaceBar feeds both Jump and Skip, which lets tests tell a consumed key from a consumed
		// action. The last entry sets the Ctrl flag, so Save needs Ctrl+S.
		Input->ActionMappings = {
			FInputActionKeyMapping(TEXT("Jump"), EKeys::SpaceBar),
			FInputActionKeyMapping(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom),
			FInputActionKeyMapping(TEXT("Skip"), EKeys::SpaceBar),
			FInputActionKeyMapping(TEXT("Fire"), EKeys::LeftMouseButton),
			FInputActionKeyMapping(TEXT("Save"), EKeys::S, false, true),
		};
		// S is also the key of the Save action, so one key serves an axis and a chorded action.
		// The scales give W and S opposite signs, and held together they cancel to zero.
		Input->AxisMappings = {
			FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::W, 1.0f),
			FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::S, -1.0f),
			FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::Gamepad_LeftY, 1.0f),
		};
		FInputAxisConfigEntry Stick;
		Stick.AxisKeyName = EKeys::Gamepad_LeftY.GetFName();
		// Values up to 0.2 read as zero and the rest is stretched to the full range: a raw 0.6
		// becomes (0.6 - 0.2) / (1 - 0.2) = 0.5.
		Stick.AxisProperties.DeadZone = 0.2f;
		Input->AxisConfig = {Stick};
		// The lists above are assigned directly, so the lookup tables derived from them have to be
		// rebuilt afterwards. This call must stay last in SetUp.
		Input->ForceRebuildingKeyMaps(false);
	}

	// A component owned by a receiver that records into Receivers[Tag].
	UInputComponent* MakeComponent(const TCHAR* Tag, UInputTestReceiver*& OutReceiver)
	{
		OutReceiver = NewObject<UInputTestReceiver>();
		// The tag prefixes recorded calls, as in "Upper.Pressed", so a failed comparison shows
		// which receiver was called.
		OutReceiver->Tag = Tag;
		// The receiver is the component's outer and has to exist first. Handlers are not bound
		// here; a test binds the ones it needs.
		return NewObject<UInputComponent>(OutReceiver);
	}

	// Queues the event without running handlers. Several calls before one Frame land in the same
	// processing step, in the order they were made.
	void Press(const FKey& Key) { Input->InputKey(FInputKeyParams(Key, IE_Pressed, 1.0)); }
	void Release(const FKey& Key) { Input->InputKey(FInputKeyParams(Key, IE_Released, 0.0)); }
	// Passes one sample with the gamepad flag fixed to true, which fits the stick axis this
	// fixture uses it for. A mouse axis would need the flag false.
	void Sample(const FKey& Key, float Value) { Input->InputKey(FInputKeyParams(Key, double(Value), FrameTime, 1, true)); }
	// Runs one step of 1/60 s. Hold times and double-click timing move on by that amount per call.
	void Frame(const TArray<UInputComponent*>& Stack, bool bPaused = false) { Input->ProcessInputStack(Stack, FrameTime, bPaused); }

	UPlayerInput* Input = nullptr;
};

// Leaves both bindings at their default settings, so the press consumes its key and hides it from
// components lower in the stack.
void BindPressAndRelease(UInputComponent* Component, UInputTestReceiver* Receiver, const TCHAR* Action)
{
	Component->BindAction(Action, IE_Pressed, Receiver, &UInputTestReceiver::OnPressed);
	Component->BindAction(Action, IE_Released, Receiver, &UInputTestReceiver::OnReleased);
}
}

using FInputStack = InputStackTestsPrivate::FInputStackTest;

// Shows the asymmetry between the two edges: the press stops at the first component that consumes
// it, while the release goes to both.
TEST_F(FInputStack, PressGoesToTheTopmostReleaseReachesEveryBinding)
{
	UInputTestReceiver* Lower = nullptr;
	UInputTestReceiver* Upper = nullptr;
	UInputComponent* LowerIC = MakeComponent(TEXT("Lower"), Lower);
	UInputComponent* UpperIC = MakeComponent(TEXT("Upper"), Upper);
	InputStackTestsPrivate::BindPressAndRelease(LowerIC, Lower, TEXT("Jump"));
	InputStackTestsPrivate::BindPressAndRelease(UpperIC, Upper, TEXT("Jump"));
	// Another action on the same key, only in the lower component.
	LowerIC->BindAction(TEXT("Skip"), IE_Pressed, Lower, &UInputTestReceiver::OnRepeat);
	// UpperIC is last in the array and therefore on top.
	const TArray<UInputComponent*> Stack = {LowerIC, UpperIC};

	// Upper binds Jump but not Skip. Lower's Skip stays silent all the same, because consumption
	// applies to the key and covers the other actions mapped to it.
	Press(EKeys::SpaceBar);
	Frame(Stack);
	EXPECT_EQ(Upper->Calls, (TArray<FString>{TEXT("Upper.Pressed")}));
	EXPECT_TRUE(Lower->Calls.IsEmpty()) << "the key was consumed above: neither Jump nor Skip fire below";

	// No event is queued here; the key is merely still down, which must not count as another
	// press.
	Frame(Stack);
	EXPECT_EQ(Upper->Calls.Num(), 1) << "a held key presses once";

	// Lower did not hear the press but will hear this release, so a release handler cannot assume
	// that its press handler ran before.
	Release(EKeys::SpaceBar);
	Frame(Stack);
	EXPECT_EQ(Upper->Calls, (TArray<FString>{TEXT("Upper.Pressed"), TEXT("Upper.Released")}));
	EXPECT_EQ(Lower->Calls, (TArray<FString>{TEXT("Lower.Released")})) << "releases are not consumed";

	// Another key of the same action behaves the same way.
	Press(EKeys::Gamepad_FaceButton_Bottom);
	// Lower keeps the single entry from the earlier release, which proves that the gamepad button
	// was consumed above as well.
	Frame(Stack);
	EXPECT_EQ(Upper->Calls.Last(), TEXT("Upper.Pressed"));
	EXPECT_EQ(Lower->Calls.Num(), 1);
}

TEST_F(FInputStack, BindingThatDoesNotConsumeLetsThePressThrough)
{
	UInputTestReceiver* Lower = nullptr;
	UInputTestReceiver* Upper = nullptr;
	UInputComponent* LowerIC = MakeComponent(TEXT("Lower"), Lower);
	UInputComponent* UpperIC = MakeComponent(TEXT("Upper"), Upper);
	LowerIC->BindAction(TEXT("Jump"), IE_Pressed, Lower, &UInputTestReceiver::OnPressed);
	// BindAction returns a reference to the stored binding, so options such as bConsumeInput are
	// set on it after binding.
	UpperIC->BindAction(TEXT("Jump"), IE_Pressed, Upper, &UInputTestReceiver::OnPressed).bConsumeInput = false;

	Press(EKeys::SpaceBar);
	Frame({LowerIC, UpperIC});
	EXPECT_EQ(Upper->Calls.Num(), 1);
	EXPECT_EQ(Lower->Calls.Num(), 1);
	// Upper first: the order is the stack's, top down.
	Press(EKeys::Gamepad_FaceButton_Bottom);
	// SpaceBar is still held from the step before and adds nothing, so both counts rise from 1 to
	// 2 through the gamepad button alone.
	Frame({LowerIC, UpperIC});
	EXPECT_EQ(Upper->Calls.Num(), 2);
	EXPECT_EQ(Lower->Calls.Num(), 2);
}

// Consumption takes effect between components and not between the bindings of one component.
// Otherwise the first Jump binding would silence the second one and Skip.
TEST_F(FInputStack, BindingsOfOneComponentAllFireBeforeItConsumes)
{
	UInputTestReceiver* Receiver = nullptr;
	UInputComponent* Component = MakeComponent(TEXT("Pawn"), Receiver);
	Component->BindAction(TEXT("Jump"), IE_Pressed, Receiver, &UInputTestReceiver::OnPressed);
	Component->BindAction(TEXT("Jump"), IE_Pressed, Receiver, &UInputTestReceiver::OnKey);
	Component->BindAction(TEXT("Skip"), IE_Pressed, Receiver, &UInputTestReceiver::OnRepeat);

	Press(EKeys::SpaceBar);
	Frame({Component});
	// One press of SpaceBar yields three entries: two Jump bindings and one Skip binding, in the
	// order they were bound. Comparing the whole array checks number and order together.
	EXPECT_EQ(Receiver->Calls, (TArray<FString>{TEXT("Pawn.Pressed"), TEXT("Pawn.Key:SpaceBar"), TEXT("Pawn.Repeat")}));
}

// The blocking component has no bindings of its own, so what it stops is stopped by bBlockInput
// and not by consumption.
TEST_F(FInputStack, BlockingComponentStopsEverythingBelow)
{
	UInputTestReceiver* Lower = nullptr;
	UInputTestReceiver* Blocker = nullptr;
	UInputComponent* LowerIC = MakeComponent(TEXT("Lower"), Lower);
	UInputComponent* BlockerIC = MakeComponent(TEXT("Blocker"), Blocker);
	InputStackTestsPrivate::BindPressAndRelease(LowerIC, Lower, TEXT("Jump"));
	LowerIC->BindAxis(TEXT("MoveForward"), Lower, &UInputTestReceiver::OnAxis);
	const TArray<UInputComponent*> Stack = {LowerIC, BlockerIC};

	// Gives the lower component a nonzero axis value first; without it, the zero expected under
	// the blocker would prove nothing.
	Press(EKeys::W);
	Frame(Stack);
	EXPECT_FLOAT_EQ(LowerIC->GetAxisValue(TEXT("MoveForward")), 1.0f);

	// The flag is read while the stack is processed, so switching it between two frames is enough
	// and the stack need not be rebuilt.
	BlockerIC->bBlockInput = true;
	Press(EKeys::SpaceBar);
	Frame(Stack);
	Release(EKeys::SpaceBar);
	Frame(Stack);
	EXPECT_TRUE(Lower->Calls.IsEmpty()) << "not even the release";
	EXPECT_FLOAT_EQ(LowerIC->GetAxisValue(TEXT("MoveForward")), 0.0f) << "no stale axis value below a blocker";
	// The one recorded value dates from the frame before blocking. The two blocked frames added
	// none, whereas a consumed axis would still have called its handler with zero.
	EXPECT_EQ(Lower->AxisValues.Num(), 1) << "axis handlers below a blocker are not called";

	BlockerIC->bBlockInput = false;
	// W gets no new event. Its held state lives in the player input and not in the component, so
	// the axis value returns as soon as the blocker lets it through.
	Frame(Stack);
	EXPECT_FLOAT_EQ(LowerIC->GetAxisValue(TEXT("MoveForward")), 1.0f) << "W is still held";
}

// InsertByPriority keeps the array sorted from low to high. With priorities 0, 5, -1, 5 it grows
// as P0; P0, P5a; Pm1, P0, P5a; Pm1, P0, P5a, P5b.
TEST_F(FInputStack, HigherPriorityComponentsSitHigherInTheStack)
{
	UInputTestReceiver* Receivers[4] = {};
	UInputComponent* Components[4] = {};
	const int32 Priorities[4] = {0, 5, -1, 5};
	const TCHAR* Tags[4] = {TEXT("P0"), TEXT("P5a"), TEXT("Pm1"), TEXT("P5b")};
	TArray<TWeakObjectPtr<UInputComponent>> Pushed;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Components[Index] = MakeComponent(Tags[Index], Receivers[Index]);
		Components[Index]->Priority = Priorities[Index];
		Components[Index]->BindAction(TEXT("Jump"), IE_Pressed, Receivers[Index], &UInputTestReceiver::OnPressed);
		UInputComponent::InsertByPriority(Pushed, Components[Index]);
	}
	ASSERT_EQ(Pushed.Num(), 4);
	EXPECT_EQ(Pushed[0].Get(), Components[2]);
	EXPECT_EQ(Pushed[1].Get(), Components[0]);
	EXPECT_EQ(Pushed[2].Get(), Components[1]);
	EXPECT_EQ(Pushed[3].Get(), Components[3]) << "of equal priority, the one pushed last is on top";

	// Pushing again moves a component instead of adding it twice.
	Components[1]->Priority = 10;
	// Changing Priority alone does not move an entry; the component has to be inserted again.
	// Going from 5 to 10 lifts it past the other component of priority 5.
	UInputComponent::InsertByPriority(Pushed, Components[1]);
	ASSERT_EQ(Pushed.Num(), 4);
	EXPECT_EQ(Pushed.Last().Get(), Components[1]);

	TArray<UInputComponent*> Stack;
	// ProcessInputStack takes plain pointers, so the weak ones are resolved here. The order is
	// kept, which leaves Components[1] on top.
	for (const TWeakObjectPtr<UInputComponent>& Entry : Pushed)
	{
		Stack.Add(Entry.Get());
	}
	Press(EKeys::SpaceBar);
	Frame(Stack);
	// All four components bind Jump and consume it, so one press reaches the component of priority
	// 10 and stops there.
	EXPECT_EQ(Receivers[1]->Calls.Num(), 1);
	EXPECT_TRUE(Receivers[3]->Calls.IsEmpty());
	EXPECT_TRUE(Receivers[0]->Calls.IsEmpty());
}

// Covers both kinds of binding while paused: an unmarked action is not called, while an unmarked
// axis handler is called with zero.
TEST_F(FInputStack, PausedGameRunsOnlyBindingsMarkedForIt)
{
	UInputTestReceiver* Menu = nullptr;
	UInputTestReceiver* Pawn = nullptr;
	UInputComponent* PawnIC = MakeComponent(TEXT("Pawn"), Pawn);
	UInputComponent* MenuIC = MakeComponent(TEXT("Menu"), Menu);
	PawnIC->BindAction(TEXT("Jump"), IE_Pressed, Pawn, &UInputTestReceiver::OnPressed);
	PawnIC->BindAxis(TEXT("MoveForward"), Pawn, &UInputTestReceiver::OnAxis);
	MenuIC->BindAction(TEXT("Fire"), IE_Pressed, Menu, &UInputTestReceiver::OnPressed).bExecuteWhenPaused = true;
	MenuIC->BindAxis(TEXT("MoveForward"), Menu, &UInputTestReceiver::OnAxis).bExecuteWhenPaused = true;
	// Without this the menu would consume MoveForward, and the pawn's zero would follow from
	// consumption and not from the pause.
	MenuIC->AxisBindings.Last().bConsumeInput = false;
	const TArray<UInputComponent*> Stack = {PawnIC, MenuIC};

	// The three keys separate the cases: SpaceBar is bound by the pawn alone, the mouse button by
	// the menu alone, and W drives the axis both of them bind.
	Press(EKeys::SpaceBar);
	Press(EKeys::LeftMouseButton);
	Press(EKeys::W);
	Frame(Stack, true);
	EXPECT_TRUE(Pawn->Calls.IsEmpty());
	EXPECT_EQ(Menu->Calls, (TArray<FString>{TEXT("Menu.Pressed")}));
	EXPECT_EQ(Menu->AxisValues, (TArray<float>{1.0f}));
	EXPECT_EQ(Pawn->AxisValues, (TArray<float>{0.0f})) << "a paused axis reads zero";

	// The step without pause sees no new press, so Jump stays silent. W is a held state and not an
	// edge, so the pawn's axis reads 1 at once.
	Frame(Stack, false);
	EXPECT_TRUE(Pawn->Calls.IsEmpty()) << "the press happened while paused";
	EXPECT_EQ(Pawn->AxisValues.Last(), 1.0f);
}

TEST_F(FInputStack, AxisSumsKeysAndIsConsumedByTheTopmost)
{
	UInputTestReceiver* Lower = nullptr;
	UInputTestReceiver* Upper = nullptr;
	UInputComponent* LowerIC = MakeComponent(TEXT("Lower"), Lower);
	UInputComponent* UpperIC = MakeComponent(TEXT("Upper"), Upper);
	LowerIC->BindAxis(TEXT("MoveForward"), Lower, &UInputTestReceiver::OnAxis);
	// The reference is used again further down to change bConsumeInput. It refers to storage
	// inside UpperIC, so no other axis should be bound to that component in between.
	FInputAxisBinding& UpperAxis = UpperIC->BindAxis(TEXT("MoveForward"), Upper, &UInputTestReceiver::OnAxis);
	const TArray<UInputComponent*> Stack = {LowerIC, UpperIC};

	Press(EKeys::W);
	Sample(EKeys::Gamepad_LeftY, 0.6f);
	// W gives 1.0 and the stick (0.6 - 0.2) / 0.8 = 0.5, which sum to 1.5. The sum is not clamped
	// to 1.
	Frame(Stack);
	EXPECT_FLOAT_EQ(UpperIC->GetAxisValue(TEXT("MoveForward")), 1.5f) << "W plus the stick past its dead zone";
	EXPECT_FLOAT_EQ(LowerIC->GetAxisValue(TEXT("MoveForward")), 0.0f);
	EXPECT_EQ(Lower->AxisValues, (TArray<float>{0.0f})) << "handlers run every frame, with zero when consumed";

	Press(EKeys::S);
	// W and the stick keep their values without new events, so S only adds its -1: 1.5 - 1 = 0.5.
	Frame(Stack);
	EXPECT_FLOAT_EQ(UpperIC->GetAxisValue(TEXT("MoveForward")), 0.5f);

	UpperAxis.bConsumeInput = false;
	Frame(Stack);
	EXPECT_FLOAT_EQ(LowerIC->GetAxisValue(TEXT("MoveForward")), 0.5f);
	EXPECT_FLOAT_EQ(Upper->AxisValues.Last(), 0.5f);

	// A component whose value is read instead of handled.
	UInputTestReceiver* Reader = nullptr;
	UInputComponent* ReaderIC = MakeComponent(TEXT("Reader"), Reader);
	// Without a handler the binding still makes the component track the axis, and GetAxisValue
	// returns what the last frame computed.
	ReaderIC->BindAxis(TEXT("MoveForward"));
	ReaderIC->BindAxisKey(EKeys::W);
	// W now feeds a named axis and a direct key binding in one component; this binding leaves the
	// key unconsumed.
	ReaderIC->AxisKeyBindings.Last().bConsumeInput = false;
	// W, S and the stick are still held from the frames above, so a component that joins late
	// reads the same 0.5 straight away.
	Frame({ReaderIC});
	EXPECT_FLOAT_EQ(ReaderIC->GetAxisValue(TEXT("MoveForward")), 0.5f);
	EXPECT_FLOAT_EQ(ReaderIC->GetAxisKeyValue(EKeys::W), 1.0f);
	EXPECT_FLOAT_EQ(ReaderIC->GetAxisValue(TEXT("NotBound")), 0.0f);
	// Resets the values kept in the component, not the key states, so another frame would fill
	// them in again.
	ReaderIC->ClearBindingValues();
	EXPECT_FLOAT_EQ(ReaderIC->GetAxisValue(TEXT("MoveForward")), 0.0f);
}

// Three handlers compete for S, and the recorded suffix tells them apart: Key:S for the plain key,
// Pressed for the Shift chord and Repeat for the Save action.
TEST_F(FInputStack, ModifierChordsAndDirectKeys)
{
	UInputTestReceiver* Receiver = nullptr;
	UInputComponent* Component = MakeComponent(TEXT("Keys"), Receiver);
	Component->BindKey(EKeys::S, IE_Pressed, Receiver, &UInputTestReceiver::OnKey);
	// The first flag after the key is Shift.
	Component->BindKey(FInputChord(EKeys::S, true, false, false, false), IE_Pressed, Receiver, &UInputTestReceiver::OnPressed);
	Component->BindAction(TEXT("Save"), IE_Pressed, Receiver, &UInputTestReceiver::OnRepeat);
	const TArray<UInputComponent*> Stack = {Component};

	Press(EKeys::S);
	Frame(Stack);
	EXPECT_EQ(Receiver->Calls, (TArray<FString>{TEXT("Keys.Key:S")}));

	Release(EKeys::S);
	Press(EKeys::LeftShift);
	// Shift goes down in a frame of its own, so it is already held when S is pressed.
	Frame(Stack);
	Press(EKeys::S);
	Frame(Stack);
	EXPECT_EQ(Receiver->Calls.Last(), TEXT("Keys.Pressed")) << "Shift+S hides plain S";
	// One plain S and one Shift+S make two entries. A third would mean that the plain binding
	// fired under the chord too.
	EXPECT_EQ(Receiver->Calls.Num(), 2);

	Release(EKeys::S);
	Release(EKeys::LeftShift);
	// The mapping only says Ctrl. Using the right-hand key shows that it is not tied to the left
	// one.
	Press(EKeys::RightControl);
	Frame(Stack);
	Press(EKeys::S);
	Frame(Stack);
	EXPECT_TRUE(Receiver->Calls.Contains(TEXT("Keys.Repeat"))) << "the Ctrl+S action mapping fires with either Ctrl";
}

TEST_F(FInputStack, AnyKeyBindingReceivesTheRealKey)
{
	UInputTestReceiver* Lower = nullptr;
	UInputTestReceiver* Idle = nullptr;
	UInputComponent* LowerIC = MakeComponent(TEXT("Lower"), Lower);
	UInputComponent* IdleIC = MakeComponent(TEXT("Idle"), Idle);
	LowerIC->BindAction(TEXT("Jump"), IE_Pressed, Lower, &UInputTestReceiver::OnPressed);
	// Left consuming, this binding would take SpaceBar away from the Jump binding below it.
	IdleIC->BindKey(EKeys::AnyKey, IE_Pressed, Idle, &UInputTestReceiver::OnKey).bConsumeInput = false;

	Press(EKeys::Q);
	// At 0.9 the stick is well past its dead zone, so its absence from the calls is due to its
	// kind and not its value.
	Sample(EKeys::Gamepad_LeftY, 0.9f);
	Frame({LowerIC, IdleIC});
	Press(EKeys::SpaceBar);
	// Q is still down, but its press was reported in the first frame, so SpaceBar adds the single
	// new entry.
	Frame({LowerIC, IdleIC});
	EXPECT_EQ(Idle->Calls, (TArray<FString>{TEXT("Idle.Key:Q"), TEXT("Idle.Key:SpaceBar")})) << "analog keys are not any key";
	EXPECT_EQ(Lower->Calls.Num(), 1);

	// AnyKey itself is no key that can go down: it would stand for itself without end.
	Press(EKeys::AnyKey);
	// The count stays at 2: sending AnyKey as an event triggers nothing, not even the AnyKey
	// binding.
	Frame({LowerIC, IdleIC});
	EXPECT_EQ(Idle->Calls.Num(), 2);
}

// Fire is bound before Jump but pressed after it. Jump is called first, so event order wins over
// binding order.
TEST_F(FInputStack, BindingsFireInTheOrderTheirEventsHappened)
{
	UInputTestReceiver* Receiver = nullptr;
	UInputComponent* Component = MakeComponent(TEXT("Order"), Receiver);
	Component->BindAction(TEXT("Fire"), IE_Pressed, Receiver, &UInputTestReceiver::OnKey);
	Component->BindAction(TEXT("Jump"), IE_Pressed, Receiver, &UInputTestReceiver::OnKey);
	Component->BindAction(TEXT("Jump"), IE_Released, Receiver, &UInputTestReceiver::OnReleased);

	Press(EKeys::SpaceBar);
	Press(EKeys::LeftMouseButton);
	Release(EKeys::SpaceBar);
	// All three events fall into one frame. The press and release of SpaceBar both fire, although
	// the key is up when the frame ends.
	Frame({Component});
	EXPECT_EQ(Receiver->Calls, (TArray<FString>{TEXT("Order.Key:SpaceBar"), TEXT("Order.Key:LeftMouseButton"), TEXT("Order.Released")}));
}

TEST_F(FInputStack, RepeatAndDoubleClickEvents)
{
	UInputTestReceiver* Receiver = nullptr;
	UInputComponent* Component = MakeComponent(TEXT("Jump"), Receiver);
	Component->BindAction(TEXT("Jump"), IE_Pressed, Receiver, &UInputTestReceiver::OnPressed);
	Component->BindAction(TEXT("Jump"), IE_Repeat, Receiver, &UInputTestReceiver::OnRepeat);
	Component->BindAction(TEXT("Jump"), IE_DoubleClick, Receiver, &UInputTestReceiver::OnDoubleClick);
	const TArray<UInputComponent*> Stack = {Component};

	Press(EKeys::SpaceBar);
	Frame(Stack);
	// A repeat arrives as its own event kind and runs the IE_Repeat binding without running the
	// press binding again.
	Input->InputKey(FInputKeyParams(EKeys::SpaceBar, IE_Repeat, 1.0));
	Frame(Stack);
	Release(EKeys::SpaceBar);
	Frame(Stack);
	EXPECT_EQ(Receiver->Calls, (TArray<FString>{TEXT("Jump.Pressed"), TEXT("Jump.Repeat")}));

	// A second press within the double-click time.
	Press(EKeys::SpaceBar);
	// Only a few frames of 1/60 s lie between the two presses. The count goes from 2 to 4, so a
	// double click is reported in addition to the press and does not replace it.
	Frame(Stack);
	EXPECT_EQ(Receiver->Calls.Num(), 4);
	EXPECT_TRUE(Receiver->Calls.Contains(TEXT("Jump.DoubleClick")));

	// A press long after the last one is a plain press.
	Release(EKeys::SpaceBar);
	// Thirty frames of 1/60 s let half a second pass, longer than the double-click time. The
	// release queued above is handled in the first of them.
	for (int32 Index = 0; Index < 30; ++Index)
	{
		Frame(Stack);
	}
	Press(EKeys::SpaceBar);
	Frame(Stack);
	// One new entry, from 4 to 5, means the press came without a double click.
	EXPECT_EQ(Receiver->Calls.Num(), 5);
	EXPECT_EQ(Receiver->Calls.Last(), TEXT("Jump.Pressed"));
}

TEST_F(FInputStack, HandlerKindsPayloadsAndDynamicBindings)
{
	UInputTestReceiver* Receiver = nullptr;
	UInputComponent* Component = MakeComponent(TEXT("Kinds"), Receiver);
	// The delegate type is named explicitly because the handler takes a parameter. The trailing 7
	// is stored with the binding and handed to OnPayload on each call.
	Component->BindAction<InputStackTestsPrivate::FInputTestPayloadDelegate>(TEXT("Jump"), IE_Pressed, Receiver, &UInputTestReceiver::OnPayload, 7);
	FInputActionUnifiedDelegate Dynamic;
	// Dynamic delegates find their function by name through reflection, so the name has to match a
	// UFUNCTION of the receiver exactly.
	Dynamic.BindDelegate(Receiver, FName(TEXT("OnDynamicKey")));
	Component->BindAction(TEXT("Jump"), IE_Pressed, Dynamic);
	FInputAxisBinding& Axis = Component->BindAxis(TEXT("MoveForward"));
	// The axis is bound without a handler first; the delegate is then attached through the
	// returned reference.
	Axis.AxisDelegate.BindDelegate(Receiver, FName(TEXT("OnDynamicAxis")));
	Component->BindVectorAxis(EKeys::Gamepad_Left2D, Receiver, &UInputTestReceiver::OnVector);

	Press(EKeys::Gamepad_FaceButton_Bottom);
	Sample(EKeys::Gamepad_LeftY, 1.0f);
	Frame({Component});
	// Both Jump bindings hear one press, in binding order. The dynamic one is told the real key,
	// here the gamepad button.
	EXPECT_EQ(Receiver->Calls, (TArray<FString>{TEXT("Kinds.Payload7"), TEXT("Kinds.Dynamic:Gamepad_FaceButton_Bottom")}));
	// A full deflection stays 1 behind the dead zone: (1 - 0.2) / 0.8 = 1.
	EXPECT_EQ(Receiver->AxisValues, (TArray<float>{1.0f}));
	ASSERT_EQ(Receiver->VectorValues.Num(), 1);
	EXPECT_DOUBLE_EQ(Receiver->VectorValues[0].Y, 1.0);
	// Native and dynamic delegates both report the object they are bound to.
	EXPECT_TRUE(Component->GetActionBinding(0).ActionDelegate.IsBoundToObject(Receiver));
	EXPECT_TRUE(Component->GetActionBinding(1).ActionDelegate.IsBoundToObject(Receiver));

	// A handler whose object is gone is skipped.
	UInputTestReceiver* Gone = NewObject<UInputTestReceiver>();
	Component->BindAction(TEXT("Fire"), IE_Pressed, Gone, &UInputTestReceiver::OnPressed);
	// Marking makes the object count as gone for the binding, while its memory stays readable, so
	// Calls can still be checked below.
	Gone->MarkAsGarbage();
	Press(EKeys::LeftMouseButton);
	Frame({Component});
	EXPECT_TRUE(Gone->Calls.IsEmpty());
}

// Follows the list through its changes: Jump pressed, Jump released, Fire; then without the
// release; then without Fire; then empty.
TEST_F(FInputStack, ActionBindingBookkeeping)
{
	UInputTestReceiver* Receiver = nullptr;
	UInputComponent* Component = MakeComponent(TEXT("Book"), Receiver);
	EXPECT_FALSE(Component->HasBindings());
	FInputActionBinding& Pressed = Component->BindAction(TEXT("Jump"), IE_Pressed, Receiver, &UInputTestReceiver::OnPressed);
	EXPECT_FALSE(Pressed.IsPaired());
	Component->BindAction(TEXT("Jump"), IE_Released, Receiver, &UInputTestReceiver::OnReleased);
	// The handle is kept because indices shift. Fire is at index 2 here and moves to 1 once the
	// Jump release is removed, but its handle still finds it.
	const int32 FireHandle = Component->BindAction(TEXT("Fire"), IE_Pressed, Receiver, &UInputTestReceiver::OnRepeat).GetHandle();
	EXPECT_TRUE(Component->HasBindings());
	ASSERT_EQ(Component->GetNumActionBindings(), 3);
	EXPECT_TRUE(Component->GetActionBinding(0).IsPaired()) << "pressed and released of one action in one component";
	EXPECT_EQ(Component->GetActionBinding(1).GetActionName(), FName(TEXT("Jump")));
	EXPECT_NE(Component->GetActionBinding(0).GetHandle(), Component->GetActionBinding(1).GetHandle());

	Component->RemoveActionBinding(TEXT("Jump"), IE_Released);
	ASSERT_EQ(Component->GetNumActionBindings(), 2);
	// Pairing is updated on removal: with its release gone, the press binding is single again.
	EXPECT_FALSE(Component->GetActionBinding(0).IsPaired());
	Component->RemoveActionBindingForHandle(FireHandle);
	ASSERT_EQ(Component->GetNumActionBindings(), 1);
	Component->RemoveActionBinding(5);
	EXPECT_EQ(Component->GetNumActionBindings(), 1) << "an index out of range is ignored";
	Component->ClearActionBindings();
	EXPECT_EQ(Component->GetNumActionBindings(), 0);
	EXPECT_FALSE(Component->HasBindings());
}

TEST_F(FInputStack, MissingComponentsAreSkipped)
{
	UInputTestReceiver* Receiver = nullptr;
	UInputComponent* Component = MakeComponent(TEXT("Live"), Receiver);
	Component->BindAction(TEXT("Jump"), IE_Pressed, Receiver, &UInputTestReceiver::OnPressed);
	UInputTestReceiver* DeadReceiver = nullptr;
	UInputComponent* Dead = MakeComponent(TEXT("Dead"), DeadReceiver);
	Dead->BindAction(TEXT("Jump"), IE_Pressed, DeadReceiver, &UInputTestReceiver::OnPressed);
	Dead->MarkAsGarbage();

	Press(EKeys::SpaceBar);
	// The marked component is on top and binds Jump. Had it been processed, it would have consumed
	// SpaceBar, so the call on Receiver shows that it was passed over, like the null entry.
	Frame({Component, nullptr, Dead});
	EXPECT_EQ(Receiver->Calls.Num(), 1);
	EXPECT_TRUE(DeadReceiver->Calls.IsEmpty());
}

// Bodies of the input test receivers.

#include "InputTestTypes.h"

// Turns handler calls into entries that tests can compare: events are appended to Calls as the tag
// plus a suffix, while axis and vector values go to arrays of their own.
void UInputTestReceiver::OnPressed()
{
	Calls.Add(Tag + TEXT(".Pressed"));
}

void UInputTestReceiver::OnReleased()
{
	Calls.Add(Tag + TEXT(".Released"));
}

void UInputTestReceiver::OnRepeat()
{
	Calls.Add(Tag + TEXT(".Repeat"));
}

void UInputTestReceiver::OnDoubleClick()
{
	Calls.Add(Tag + TEXT(".DoubleClick"));
}

void UInputTestReceiver::OnKey(FKey Key)
{
	Calls.Add(Tag + TEXT(".Key:") + Key.ToString());
}

void UInputTestReceiver::OnPayload(int32 Value)
{
	Calls.Add(Tag + FString::Printf(TEXT(".Payload%d"), Value));
}

void UInputTestReceiver::OnAxis(float Value)
{
	AxisValues.Add(Value);
}

void UInputTestReceiver::OnVector(FVector Value)
{
	VectorValues.Add(Value);
}

void UInputTestReceiver::OnDynamicKey(FKey Key)
{
	Calls.Add(Tag + TEXT(".Dynamic:") + Key.ToString());
}

void UInputTestReceiver::OnDynamicAxis(float Value)
{
	AxisValues.Add(Value);
}

bool UInputTestPlayerInput::InputKey(const FInputKeyParams& Params)
{
	// Recorded before the base class runs, so an event it rejects is listed too. The entry is the
	// key name, a colon and the event's number.
	SeenEvents.Add(FString::Printf(TEXT("%s:%d"), *Params.Key.ToString(), int32(Params.Event)));
	return Super::InputKey(Params);
}

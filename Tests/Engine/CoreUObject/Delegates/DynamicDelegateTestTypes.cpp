/*
 * Handlers that turn each delegate call into a recorded value, so a test can read back which
 * function ran, with which arguments and in what order. The listener's int handlers share one
 * array and store the value plain, times ten, negated or place-coded to tell them apart. The
 * self-binder hooks up its own events and its relay's in the constructor, and keeps relayed values
 * in a separate array.
 */
#include "DynamicDelegateTestTypes.h"

void UDynamicDelegateTestListener::OnValue(int32 Value)
{
	// Recorded before the callback runs, so the value is already logged whatever OnReceive does in
	// the middle of the broadcast.
	Received.Add(Value);
	if (OnReceive)
	{
		OnReceive(Value);
	}
}

void UDynamicDelegateTestListener::OnOtherValue(int32 Value)
{
	Received.Add(Value * 10);
}

void UDynamicDelegateTestListener::OnTagged(int32 Value, const FString& Tag)
{
	Received.Add(Value);
	Tags.Add(Tag);
}

int32 UDynamicDelegateTestListener::Triple(int32 Value) const
{
	return Value * 3;
}

void UDynamicDelegateTestListener::OnSimple()
{
	++SimpleCalls;
}

void UDynamicDelegateTestListener::OnValueNotReflected(int32 Value)
{
	Received.Add(-Value);
}

void UDynamicDelegateTestListener::OnEight(int32 A, int32 B, int32 C, int32 D, int32 E, int32 F, int32 G, int32 H)
{
	// Place-coded so a swapped pair shows.
	Received.Add(A + 10 * B + 100 * C + 1000 * D + 10000 * E + 100000 * F + 1000000 * G + 10000000 * H);
}

UDynamicDelegateTestSelfBinder::UDynamicDelegateTestSelfBinder()
{
	OnValueChanged.AddDynamic(this, &UDynamicDelegateTestSelfBinder::RecordValue);
	Transform.BindDynamic(this, &UDynamicDelegateTestSelfBinder::Double);
	// The relay has to exist before the next line binds to its event.
	Relay = CreateDefaultSubobject<UDynamicDelegateTestBroadcaster>(TEXT("Relay"));
	Relay->OnValueChanged.AddDynamic(this, &UDynamicDelegateTestSelfBinder::RecordRelayed);
}

void UDynamicDelegateTestSelfBinder::RecordValue(int32 Value)
{
	Received.Add(Value);
}

void UDynamicDelegateTestSelfBinder::RecordRelayed(int32 Value)
{
	Relayed.Add(Value);
}

int32 UDynamicDelegateTestSelfBinder::Double(int32 Value) const
{
	return Value * 2;
}

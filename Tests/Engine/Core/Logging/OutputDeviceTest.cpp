/*
 * Checks output devices one by one and behind a redirector, which passes each message on to the
 * devices added to it. The string device gathers text for comparison, and a counting device shows
 * who received what.
 */
#include "CoreMinimal.h"
#include "Misc/OutputDeviceNull.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/StringOutputDevice.h"

#include <gtest/gtest.h>

namespace OutputDeviceTestPrivate
{
// Counts what it gets and can take itself off the redirector mid-message.
class FCountingDevice : public FOutputDevice
{
public:
	// When set, the device removes itself from inside Serialize(), while the redirector is still
	// delivering that message.
	FOutputDeviceRedirector* RemoveFrom = nullptr;
	int32 Count = 0;
	FString Last;

	void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&) override
	{
		++Count;
		Last = V;
		if (RemoveFrom)
		{
			RemoveFrom->RemoveOutputDevice(this);
		}
	}
};
}

TEST(OutputDevice, StringDeviceCollectsFormattedText)
{
	FStringOutputDevice Output;
	Output.Logf(TEXT("%d enemies"), 3);
	Output.Log(TEXT(", "));
	Output.Log(ELogVerbosity::Warning, FString(TEXT("done")));
	EXPECT_EQ(static_cast<const FString&>(Output), TEXT("3 enemies, done"));

	FStringOutputDevice Lines;
	Lines.SetAutoEmitLineTerminator(true);
	Lines.Log(TEXT("a"));
	Lines.CategorizedLogf(FName(TEXT("LogTemp")), ELogVerbosity::Log, TEXT("%s"), "b");
	EXPECT_EQ(static_cast<const FString&>(Lines), TEXT("a\nb\n"));

	FOutputDeviceNull Null;
	Null.Logf(TEXT("%d"), 1);
}

TEST(OutputDevice, RedirectorFansOutAndToleratesRemovalMidMessage)
{
	FOutputDeviceRedirector Redirector;
	OutputDeviceTestPrivate::FCountingDevice First;
	OutputDeviceTestPrivate::FCountingDevice Second;
	Redirector.AddOutputDevice(&First);
	// Adding the same device again has no effect: "one" still reaches it once.
	Redirector.AddOutputDevice(&First);
	Redirector.AddOutputDevice(&Second);
	Redirector.Log(TEXT("one"));
	EXPECT_EQ(First.Count, 1);
	EXPECT_EQ(Second.Count, 1);

	First.RemoveFrom = &Redirector;
	// First takes "two" and removes itself, but Second must still get it. "three" then reaches
	// Second alone, giving counts of 2 and 3.
	Redirector.Logf(TEXT("%s"), "two");
	Redirector.Log(TEXT("three"));
	EXPECT_FALSE(Redirector.IsRedirectingTo(&First));
	EXPECT_EQ(First.Count, 2);
	EXPECT_EQ(First.Last, TEXT("two"));
	EXPECT_EQ(Second.Count, 3);
	EXPECT_EQ(Second.Last, TEXT("three"));
}

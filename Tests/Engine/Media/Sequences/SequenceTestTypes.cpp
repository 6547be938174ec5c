/*
 * Keeps one log for all receivers, created on first use.
 */
#include "SequenceTestTypes.h"

TArray<FString>& ASequenceEventReceiver::Log()
{
	static TArray<FString> Entries;
	return Entries;
}

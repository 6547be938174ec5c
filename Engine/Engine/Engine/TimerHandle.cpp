/*
 * Packs a timer's slot index and serial number into one 64-bit value and prints it.
 */
#include "Engine/TimerHandle.h"

#include "Misc/AssertionMacros.h"

FString FTimerHandle::ToString() const
{
	return FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Handle));
}

void FTimerHandle::SetIndexAndSerialNumber(int32 Index, uint64 SerialNumber)
{
	check(Index >= 0 && Index < MaxIndex);
	// A serial of at least 1 keeps slot 0 from producing 0, the unset handle.
	check(SerialNumber > 0 && SerialNumber < MaxSerialNumber);
	Handle = (SerialNumber << IndexBits) | uint64(uint32(Index));
}

#pragma once

// FTimerHandle: names one timer of a timer manager. A slot index plus a serial number, so a
// handle to a cleared timer never matches a later timer that reuses its slot.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "TimerHandle.generated.h"

USTRUCT(BlueprintType)
struct FTimerHandle
{
	GENERATED_BODY()

	friend class FTimerManager;

	FTimerHandle() = default;

	// Set by a timer manager; an unset or invalidated handle names no timer.
	bool IsValid() const { return Handle != 0; }
	void Invalidate() { Handle = 0; }

	bool operator==(const FTimerHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FTimerHandle& Other) const { return Handle != Other.Handle; }

	// The raw value as a decimal number, for logs.
	FString ToString() const;

	friend uint32 GetTypeHash(const FTimerHandle& InHandle) { return GetTypeHash(InHandle.Handle); }

private:
	static constexpr uint32 IndexBits = 24;
	static constexpr uint32 SerialNumberBits = 40;
	static constexpr int32 MaxIndex = int32(1) << IndexBits;
	static constexpr uint64 MaxSerialNumber = uint64(1) << SerialNumberBits;

	void SetIndexAndSerialNumber(int32 Index, uint64 SerialNumber);
	int32 GetIndex() const { return int32(Handle & uint64(MaxIndex - 1)); }
	uint64 GetSerialNumber() const { return Handle >> IndexBits; }

	UPROPERTY(Transient)
	uint64 Handle = 0;
};

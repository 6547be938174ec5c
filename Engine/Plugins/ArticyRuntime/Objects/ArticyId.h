#pragma once

// FArticyId: the 64-bit id the story tool gives every story object. Kept as two 32-bit halves so
// the reflected form stays in plain integers; 0 means no object.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "ArticyId.generated.h"

USTRUCT(BlueprintType)
struct FArticyId
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 Low = 0;
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	uint32 High = 0;

	FArticyId() = default;
	FArticyId(uint64 Value)
		: Low(uint32(Value & 0xFFFFFFFFu))
		, High(uint32(Value >> 32))
	{
	}

	uint64 Get() const { return (uint64(High) << 32) | uint64(Low); }
	bool IsNull() const { return Low == 0 && High == 0; }

	// "0x0100000000001A2B": the form story exports and logs use.
	FString ToString() const;
	// Reads "0x..." (hexadecimal) or plain decimal digits; false (OutId unchanged) for anything else.
	static bool FromString(const FString& Text, FArticyId& OutId);

	bool operator==(const FArticyId& Other) const { return Low == Other.Low && High == Other.High; }
	bool operator!=(const FArticyId& Other) const { return !(*this == Other); }

	friend uint32 GetTypeHash(const FArticyId& Id) { return Id.Low ^ (Id.High * 0x9E3779B9u); }
};

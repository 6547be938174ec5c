#pragma once

// FActiveGameplayEffectHandle: names one active effect on a component; -1 is no effect. An instant
// effect leaves no active effect, so its handle is invalid but reports that it was applied.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/ObjectMacros.h"

#include "ActiveGameplayEffectHandle.generated.h"

USTRUCT(BlueprintType)
struct FActiveGameplayEffectHandle
{
	GENERATED_BODY()

	FActiveGameplayEffectHandle() = default;
	explicit FActiveGameplayEffectHandle(int32 InHandle)
		: Handle(InHandle)
	{
	}

	static FActiveGameplayEffectHandle GenerateNewHandle();

	bool IsValid() const { return Handle != INDEX_NONE; }
	// Whether the application went through (true for an instant effect's invalid handle too).
	bool WasSuccessfullyApplied() const { return bPassedFiltersAndWasExecuted; }
	void Invalidate() { Handle = INDEX_NONE; }
	int32 GetHandle() const { return Handle; }
	FString ToString() const { return FString::Printf(TEXT("%d"), Handle); }

	bool operator==(const FActiveGameplayEffectHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FActiveGameplayEffectHandle& Other) const { return Handle != Other.Handle; }

	bool bPassedFiltersAndWasExecuted = false;

private:
	UPROPERTY()
	int32 Handle = INDEX_NONE;
};

inline uint32 GetTypeHash(const FActiveGameplayEffectHandle& Handle)
{
	return uint32(Handle.GetHandle());
}

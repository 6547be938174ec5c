#pragma once

// FGameplayAbilitySpecHandle: names one ability given to an ability system component. Handles
// are unique in the process and never reused; the default one is invalid.

#include "CoreMinimal.h"

#include "GameplayAbilitySpecHandle.generated.h"

USTRUCT(BlueprintType)
struct FGameplayAbilitySpecHandle
{
	GENERATED_BODY()

	FGameplayAbilitySpecHandle() = default;

	bool IsValid() const { return Handle != INDEX_NONE; }
	// Makes this a new handle, different from every one made before.
	void GenerateNewHandle();

	bool operator==(const FGameplayAbilitySpecHandle& Other) const { return Handle == Other.Handle; }
	bool operator!=(const FGameplayAbilitySpecHandle& Other) const { return Handle != Other.Handle; }
	friend uint32 GetTypeHash(const FGameplayAbilitySpecHandle& SpecHandle) { return ::GetTypeHash(SpecHandle.Handle); }
	FString ToString() const { return IsValid() ? FString::FromInt(Handle) : FString(TEXT("Invalid")); }

private:
	UPROPERTY()
	int32 Handle = INDEX_NONE;
};

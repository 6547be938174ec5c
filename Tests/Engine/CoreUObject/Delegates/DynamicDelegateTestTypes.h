#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"

#include "DynamicDelegateTestTypes.generated.h"

DECLARE_DYNAMIC_DELEGATE(FDynamicTestSimple);
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(int32, FDynamicTestTransform, int32, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FDynamicTestOnValue, int32, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FDynamicTestOnTagged, int32, Value, const FString&, Tag);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(FDynamicTestOnEight, int32, A, int32, B, int32, C, int32, D, int32, E, int32, F, int32, G, int32, H);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_OneParam(FDynamicTestSparse, UDynamicDelegateTestListener, OnSparse, int32, Value);

// Records what its handlers received; the broadcaster's log lets tests see call order across listeners.
UCLASS()
class UDynamicDelegateTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnValue(int32 Value);

	UFUNCTION()
	void OnOtherValue(int32 Value);

	UFUNCTION()
	void OnTagged(int32 Value, const FString& Tag);

	UFUNCTION()
	int32 Triple(int32 Value) const;

	UFUNCTION()
	void OnSimple();

	UFUNCTION()
	void OnEight(int32 A, int32 B, int32 C, int32 D, int32 E, int32 F, int32 G, int32 H);

	// Not reflected: only a member-pointer binding can reach it.
	void OnValueNotReflected(int32 Value);

	TArray<int32> Received;
	TArray<FString> Tags;
	int32 SimpleCalls = 0;

	// Set by tests to act from inside a broadcast.
	TFunction<void(int32)> OnReceive;
};

// Holds dynamic delegates as reflected properties, as gameplay classes do.
UCLASS()
class UDynamicDelegateTestBroadcaster : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FDynamicTestOnValue OnValueChanged;

	UPROPERTY()
	FDynamicTestTransform Transform;
};

// Binds its own events in its constructor, as gameplay classes do; its relay is a default
// subobject whose event the owner's constructor binds to the owner.
UCLASS()
class UDynamicDelegateTestSelfBinder : public UObject
{
	GENERATED_BODY()

public:
	UDynamicDelegateTestSelfBinder();

	UPROPERTY(BlueprintAssignable)
	FDynamicTestOnValue OnValueChanged;

	UPROPERTY()
	FDynamicTestTransform Transform;

	UPROPERTY()
	UDynamicDelegateTestBroadcaster* Relay = nullptr;

	UFUNCTION()
	void RecordValue(int32 Value);

	UFUNCTION()
	void RecordRelayed(int32 Value);

	UFUNCTION()
	int32 Double(int32 Value) const;

	TArray<int32> Received;
	TArray<int32> Relayed;
};

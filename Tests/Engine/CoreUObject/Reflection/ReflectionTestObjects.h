/*
 * Declares the classes the reflection tests work on, with known start values. UTestBase brings a
 * few properties and one function for each calling style, and UTestDerived adds the wide range of
 * property kinds and implements the greeter interface. Events are declared here under their plain
 * name, while their C++ bodies are the _Implementation functions that a child class overrides.
 * Tests look properties up by name as text, so a rename here compiles but breaks them at run time.
 */
#pragma once

// A small reflected hierarchy with an interface, events and every property kind.

#include "CoreMinimal.h"
#include "ReflectionTestStructs.h"
#include "Templates/SubclassOf.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/ScriptInterface.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ReflectionTestObjects.generated.h"

// This class carries the reflection data of the interface; ITestGreeter below is the one that
// classes inherit and implement.
UINTERFACE(BlueprintType)
class UTestGreeter : public UInterface
{
	GENERATED_BODY()
};

class ITestGreeter
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	FString Greet(const FString& Who);

	// An implementable event has no C++ body to write, unlike the native event above, which falls
	// back to Greet_Implementation.
	UFUNCTION(BlueprintImplementableEvent)
	int32 Wave(int32 Times);
};

UCLASS(Abstract)
class UTestAbstract : public UObject
{
	GENERATED_BODY()
};

UCLASS(Blueprintable, meta = (ShortTooltip = "base of the test hierarchy"))
class UTestBase : public UObject
{
	GENERATED_BODY()

public:
	UTestBase();

	// ClampMin is only metadata. Heal does not look at it, so a negative Amount can take Health
	// below 0.
	UPROPERTY(EditAnywhere, SaveGame, Category = "Stats", meta = (ClampMin = "0", DisplayName = "Hit Points"))
	int32 Health = 100;

	UPROPERTY(Transient)
	FString Label;

	// With the default Scale, Heal(5) adds 10.
	UFUNCTION(BlueprintCallable, Exec)
	void Heal(int32 Amount, float Scale = 2.0f);

	UFUNCTION(BlueprintPure)
	int32 GetHealth() const { return Health; }

	UFUNCTION(Exec)
	void SetLabel(const FString& NewLabel) { Label = NewLabel; }

	// Static, so the call does not depend on the state of an object.
	UFUNCTION(BlueprintCallable)
	static int32 Twice(int32 Value) { return Value * 2; }

	// The non-const references are outputs: for Value 7, OutHalf becomes 3 and OutText "7".
	UFUNCTION(BlueprintCallable)
	void Split(int32 Value, int32& OutHalf, FString& OutText);

	UFUNCTION(BlueprintNativeEvent)
	int32 ComputeDamage(int32 Base);

	UFUNCTION(BlueprintImplementableEvent)
	void OnHit(float Damage, FString& OutReaction);

	// Has no UPROPERTY, so reflection does not see it; tests read it directly.
	int32 HealCalls = 0;
};

UCLASS()
class UTestDerived : public UTestBase, public ITestGreeter
{
	GENERATED_BODY()

public:
	UTestDerived();

	int32 ComputeDamage_Implementation(int32 Base) override;
	FString Greet_Implementation(const FString& Who) override;

	UPROPERTY()
	bool bPlain = false;

	// A bit-field has no address of its own, so access through reflection has to mask the right
	// bit and leave bBitB alone.
	UPROPERTY()
	uint8 bBitA : 1;

	UPROPERTY()
	uint8 bBitB : 1;

	UPROPERTY()
	int8 I8 = -8;

	UPROPERTY()
	int16 I16 = -16;

	UPROPERTY()
	int32 I32 = -32;

	UPROPERTY()
	int64 I64 = -64;

	UPROPERTY()
	uint8 U8 = 8;

	UPROPERTY()
	uint16 U16 = 16;

	UPROPERTY()
	uint32 U32 = 32;

	UPROPERTY()
	uint64 U64 = 64;

	UPROPERTY()
	float F = 1.5f;

	UPROPERTY()
	double D = 2.25;

	UPROPERTY()
	ETestMood Mood = ETestMood::Angry;

	UPROPERTY()
	TEnumAsByte<ETestLegacy::Type> Legacy = ETestLegacy::Second;

	UPROPERTY()
	TEnumAsByte<ETestPlain> Plain = TP_High;

	UPROPERTY()
	FName Name = FName(TEXT("Hero"));

	UPROPERTY()
	FString Str = TEXT("hello");

	UPROPERTY()
	FText Text;

	UPROPERTY()
	FTestOuter Outer;

	UPROPERTY()
	FVector Vec = FVector(1.0, 2.0, 3.0);

	UPROPERTY()
	FRotator Rot;

	UPROPERTY()
	FLinearColor Color;

	UPROPERTY()
	FGuid Guid;

	UPROPERTY()
	FTransform Transform;

	UPROPERTY()
	FIntPoint Point;

	UPROPERTY()
	TArray<FTestInner> Items;

	UPROPERTY()
	TMap<FName, int32> Scores;

	UPROPERTY()
	TSet<FString> Tags;

	UPROPERTY()
	TMap<FString, FTestInner> Named;

	UPROPERTY()
	UObject* RawRef = nullptr;

	UPROPERTY()
	TObjectPtr<UTestBase> Ptr;

	UPROPERTY()
	UClass* AnyClass = nullptr;

	UPROPERTY()
	TSubclassOf<UTestBase> BaseClass;

	UPROPERTY()
	TScriptInterface<ITestGreeter> Greeter;

	UPROPERTY()
	TWeakObjectPtr<UObject> Weak;

	UPROPERTY()
	TSoftObjectPtr<UObject> Soft;

	UPROPERTY()
	TSoftClassPtr<UTestBase> SoftClass;

	UPROPERTY()
	FSoftObjectPath SoftPath;

	UPROPERTY()
	TArray<TSoftObjectPtr<UObject>> SoftList;

	UPROPERTY()
	TArray<FSoftObjectPath> SoftPathList;

	// One property with three elements, valid at indexes 0 to 2, unlike a TArray, whose length can
	// change.
	UPROPERTY()
	int32 Fixed[3] = {1, 2, 3};

	UPROPERTY()
	TArray<TObjectPtr<UObject>> RefArray;

#if WITH_EDITORONLY_DATA
	// Exists only in builds with editor-only data, so the set of properties differs between
	// builds.
	UPROPERTY()
	int32 EditorOnlyValue = 0;
#endif
};

// The older body macro (it declares the FObjectInitializer constructor) and a validated RPC.
UCLASS()
class UTestLegacy : public UObject
{
	GENERATED_UCLASS_BODY()

	UPROPERTY()
	int32 Legacy = 0;

	// WithValidation calls for a ServerPing_Validate beside ServerPing_Implementation. Here it
	// turns down negative values.
	UFUNCTION(Server, Reliable, WithValidation)
	void ServerPing(int32 Value);

	// Adds up the values and not the calls: two pings of 3 make 6.
	int32 Pings = 0;
};

// The older interface body macros.
UINTERFACE()
class UTestLegacyGreeter : public UInterface
{
	GENERATED_UINTERFACE_BODY()
};

class ITestLegacyGreeter
{
	GENERATED_IINTERFACE_BODY()

public:
	UFUNCTION(BlueprintNativeEvent)
	int32 Count();
};

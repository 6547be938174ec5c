/*
 * Gives the object tests small classes whose state shows what the object system did to them.
 * UTestOwner builds two linked UTestPart subobjects and counts its constructor and
 * PostInitProperties calls, and its child swaps the class of one subobject. UTestNode holds
 * references in reflected fields and containers, and one more that it reports itself, and counts
 * its destruction steps. The settings classes mix config properties with a plain one.
 */
#pragma once

// Objects with default subobjects, references of every strong kind, and config values.

#include "CoreMinimal.h"
#include "UObject/GCObject.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ObjectTestTypes.generated.h"

USTRUCT()
struct FTestHolder
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UObject> Held;
};

UCLASS()
class UTestPart : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Power = 1;

	UPROPERTY()
	TObjectPtr<UTestPart> Sibling;
};

UCLASS()
class UTestSpecialPart : public UTestPart
{
	GENERATED_BODY()

public:
	// Runs after the member initializers, so 50 replaces the parent's 1.
	UTestSpecialPart() { Power = 50; }
};

UCLASS()
class UTestOwner : public UObject
{
	GENERATED_BODY()

public:
	UTestOwner(const FObjectInitializer& ObjectInitializer);

	void PostInitProperties() override;

	UPROPERTY()
	TObjectPtr<UTestPart> First;

	UPROPERTY()
	TObjectPtr<UTestPart> Second;

	UPROPERTY()
	int32 Value = 7;

	// Without UPROPERTY these are not copied from the default object, so each object starts at 0.
	int32 PostInitCalls = 0;
	int32 SecondPowerAtPostInit = 0;
	static int32 ConstructCount;
};

UCLASS()
class UTestOwnerChild : public UTestOwner
{
	GENERATED_BODY()

public:
	UTestOwnerChild(const FObjectInitializer& ObjectInitializer);
};

UCLASS(Within = TestOwner)
class UTestWithin : public UObject
{
	GENERATED_BODY()
};

UCLASS()
class UTestNode : public UObject
{
	GENERATED_BODY()

public:
	void BeginDestroy() override;
	void FinishDestroy() override;

	UPROPERTY()
	TObjectPtr<UObject> Ref;

	UPROPERTY()
	UObject* RawRef = nullptr;

	UPROPERTY()
	TArray<TObjectPtr<UObject>> List;

	UPROPERTY()
	TMap<FName, TObjectPtr<UObject>> Map;

	UPROPERTY()
	TSet<TObjectPtr<UObject>> Set;

	UPROPERTY()
	FTestHolder Holder;

	UPROPERTY()
	TWeakObjectPtr<UObject> Weak;

	UPROPERTY()
	TSoftObjectPtr<UObject> Soft;

	// Not reflected: reported through AddReferencedObjects.
	UObject* Hidden = nullptr;

	// Static, so the object being visited arrives as InThis and has to be cast.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	static int32 BeginDestroyCount;
	static int32 FinishDestroyCount;
};

UCLASS(Config = Game)
class UTestSettings : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(Config)
	int32 MaxPlayers = 4;

	UPROPERTY(Config)
	FString Title = TEXT("Default");

	UPROPERTY(Config)
	TArray<FString> Maps;

	UPROPERTY(Config)
	FVector Spawn = FVector(0.0, 0.0, 0.0);

	UPROPERTY(Config)
	float Volume = 1.0f;

	UPROPERTY()
	int32 NotConfig = 3;
};

UCLASS()
class UTestSettingsChild : public UTestSettings
{
	GENERATED_BODY()

public:
	UPROPERTY(Config)
	int32 Extra = 0;
};

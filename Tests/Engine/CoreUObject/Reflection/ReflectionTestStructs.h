/*
 * Declares small enums and structs in the different forms reflection has to describe: scoped,
 * namespaced and plain enums, and structs with meta data, defaults, a bit field and an object
 * reference. FTestInner ties the structs together, embedded in FTestOuter and inherited by
 * FTestDerivedStruct.
 */
#pragma once

// Enums and structs reflected for the reflection tests.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "ReflectionTestStructs.generated.h"

class UObject;

UENUM(BlueprintType)
enum class ETestMood : uint8
{
	Calm UMETA(DisplayName = "Very Calm"),
	Angry = 5,
	// Continues from Angry, so its value is 6 and 1 to 4 have no entry.
	Sleepy,
};

UENUM()
namespace ETestLegacy
{
	enum Type
	{
		First,
		Second,
		Third,
	};
}

UENUM()
enum ETestPlain
{
	TP_Low,
	TP_High,
};

USTRUCT(BlueprintType)
struct FTestInner
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, meta = (ClampMin = "0"))
	int32 Count = 3;

	UPROPERTY()
	TArray<int32> Values;

	UPROPERTY()
	FString Label;
};

USTRUCT()
struct FTestOuter
{
	GENERATED_BODY()

	UPROPERTY()
	FTestInner Inner;

	UPROPERTY()
	FVector Offset = FVector(1.0, 2.0, 3.0);

	UPROPERTY()
	uint8 bFlag : 1 = 0;

	UPROPERTY()
	TObjectPtr<UObject> Ref;
};

USTRUCT()
struct FTestDerivedStruct : public FTestInner
{
	GENERATED_BODY()

	UPROPERTY()
	float Extra = 0.5f;
};

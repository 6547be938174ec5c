/*
 * Holds data only: the one constructor clears a bit, and the rest is described to the converter by
 * Unreal's reflection. The struct of all kinds nests the inner struct directly, in an array and as
 * map values, and refers to the target class through several pointer types. Its numbers start at
 * zero, while the flagged object's integers start at 1 to 4, so an exported number tells which
 * property it came from.
 */
#pragma once

// Reflected types for the JSON converter tests: a struct with one of every property kind, and an
// object whose properties carry the flags the visible-only export keeps or drops.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "JsonTestTypes.generated.h"

UENUM()
enum class EJsonTestMood : uint8
{
	Calm,
	// The gap makes value and position differ: Sleepy is the third entry but has the value 6.
	Angry = 5,
	Sleepy,
};

UENUM()
namespace EJsonTestLegacy
{
	enum Type
	{
		First,
		Second,
	};
}

UCLASS()
class UJsonTestTarget : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Marker = 0;
};

USTRUCT()
struct FJsonTestInner
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Count = 0;

	UPROPERTY()
	FString Label;

	UPROPERTY()
	TArray<int32> Values;
};

USTRUCT()
struct FJsonTestAllKinds
{
	GENERATED_BODY()

	FJsonTestAllKinds()
	{
		// The bit-field has no initializer of its own, so without this line it would start with an
		// undefined value.
		bBit = 0;
	}

	UPROPERTY()
	bool bPlain = false;

	UPROPERTY()
	uint8 bBit : 1;

	UPROPERTY()
	int8 I8 = 0;

	UPROPERTY()
	int16 I16 = 0;

	UPROPERTY()
	int32 I32 = 0;

	UPROPERTY()
	int64 I64 = 0;

	UPROPERTY()
	uint8 U8 = 0;

	UPROPERTY()
	uint16 U16 = 0;

	UPROPERTY()
	uint32 U32 = 0;

	UPROPERTY()
	uint64 U64 = 0;

	UPROPERTY()
	float F = 0.0f;

	UPROPERTY()
	double D = 0.0;

	UPROPERTY()
	EJsonTestMood Mood = EJsonTestMood::Calm;

	UPROPERTY()
	TEnumAsByte<EJsonTestLegacy::Type> Legacy = EJsonTestLegacy::First;

	UPROPERTY()
	FName Name;

	UPROPERTY()
	FString Str;

	UPROPERTY()
	FText Text;

	UPROPERTY()
	FJsonTestInner Inner;

	UPROPERTY()
	FVector Vec = FVector::ZeroVector;

	UPROPERTY()
	FGuid Guid;

	UPROPERTY()
	FDateTime When;

	UPROPERTY()
	TArray<int32> Ints;

	UPROPERTY()
	TArray<FString> Strings;

	UPROPERTY()
	TArray<EJsonTestMood> Moods;

	UPROPERTY()
	TArray<FJsonTestInner> Items;

	UPROPERTY()
	TSet<int32> IntSet;

	UPROPERTY()
	TMap<FName, int32> Scores;

	UPROPERTY()
	TMap<EJsonTestMood, FString> ByMood;

	UPROPERTY()
	TMap<int32, FJsonTestInner> ById;

	UPROPERTY()
	TObjectPtr<UJsonTestTarget> Target;

	UPROPERTY()
	TSubclassOf<UJsonTestTarget> TargetClass;

	UPROPERTY()
	TWeakObjectPtr<UJsonTestTarget> Weak;

	UPROPERTY()
	TSoftObjectPtr<UObject> Soft;

	// One property with three elements, not a TArray: its length is part of the type.
	UPROPERTY()
	int32 Fixed[3] = {0, 0, 0};
};

// The visible-only export keeps properties carrying Edit, ExportObject, Transient or
// InstancedReference.
UCLASS()
class UJsonTestFlagged : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Edited = 1;

	UPROPERTY(Export)
	TObjectPtr<UJsonTestTarget> Exported;

	UPROPERTY(Transient)
	int32 Temporary = 2;

	// Instanced sets both InstancedReference and ExportObject in Unreal.
	UPROPERTY(Instanced)
	TObjectPtr<UJsonTestTarget> Owned;

	// SaveGame is not among the four flags above, so this counts as hidden, like Plain.
	UPROPERTY(SaveGame)
	int32 Saved = 3;

	UPROPERTY()
	int32 Plain = 4;
};

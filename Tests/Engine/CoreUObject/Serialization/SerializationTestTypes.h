#pragma once

// Reflected types for the tagged-property tests: one of every property kind, a save-game object,
// and two layouts of one record ("V1" as an older build saved it, "V2" as the current build has it).

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptInterface.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SerializationTestTypes.generated.h"

UENUM()
enum class ESerialMood : uint8
{
	Calm,
	Angry = 5,
	Sleepy,
};

UENUM()
namespace ESerialLegacy
{
	enum Type
	{
		First,
		Second,
		Third,
	};
}

UINTERFACE()
class USerialGreeter : public UInterface
{
	GENERATED_BODY()
};

class ISerialGreeter
{
	GENERATED_BODY()
};

UCLASS()
class USerialTarget : public UObject, public ISerialGreeter
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Marker = 0;
};

UCLASS()
class USerialTargetChild : public USerialTarget
{
	GENERATED_BODY()
};

USTRUCT()
struct FSerialInner
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Count = 0;

	UPROPERTY()
	FString Label;

	UPROPERTY()
	TArray<int32> Values;

	UPROPERTY(SaveGame)
	int32 Saved = 0;
};

USTRUCT()
struct FSerialAllKinds
{
	GENERATED_BODY()

	FSerialAllKinds()
	{
		bBitA = 0;
		bBitB = 1;
	}

	UPROPERTY()
	bool bPlain = false;

	UPROPERTY()
	uint8 bBitA : 1;

	UPROPERTY()
	uint8 bBitB : 1;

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
	ESerialMood Mood = ESerialMood::Calm;

	UPROPERTY()
	TEnumAsByte<ESerialLegacy::Type> Legacy = ESerialLegacy::First;

	UPROPERTY()
	FName Name;

	UPROPERTY()
	FString Str;

	UPROPERTY()
	FText Text;

	UPROPERTY()
	FText LocalizedText;

	UPROPERTY()
	FSerialInner Inner;

	UPROPERTY()
	FVector Vec = FVector::ZeroVector;

	UPROPERTY()
	FRotator Rot = FRotator::ZeroRotator;

	UPROPERTY()
	FTransform Transform;

	UPROPERTY()
	FLinearColor LinearColor = FLinearColor::Black;

	UPROPERTY()
	FColor Color = FColor::Black;

	UPROPERTY()
	FGuid Guid;

	UPROPERTY()
	FDateTime When;

	UPROPERTY()
	TArray<int32> Ints;

	UPROPERTY()
	TArray<bool> Bools;

	UPROPERTY()
	TArray<FString> Strings;

	UPROPERTY()
	TArray<ESerialMood> Moods;

	UPROPERTY()
	TArray<FSerialInner> Items;

	UPROPERTY()
	TSet<int32> IntSet;

	UPROPERTY()
	TSet<FName> NameSet;

	UPROPERTY()
	TMap<FName, int32> Scores;

	UPROPERTY()
	TMap<FString, FSerialInner> Named;

	UPROPERTY()
	TObjectPtr<USerialTarget> Target;

	UPROPERTY()
	UObject* RawRef = nullptr;

	UPROPERTY()
	UClass* AnyClass = nullptr;

	UPROPERTY()
	TSubclassOf<USerialTarget> TargetClass;

	UPROPERTY()
	TScriptInterface<ISerialGreeter> Greeter;

	UPROPERTY()
	TWeakObjectPtr<USerialTarget> Weak;

	UPROPERTY()
	TSoftObjectPtr<UObject> Soft;

	UPROPERTY()
	TSoftClassPtr<UObject> SoftClass;

	UPROPERTY()
	FSoftObjectPath SoftPath;

	UPROPERTY()
	TArray<TObjectPtr<USerialTarget>> TargetArray;

	UPROPERTY()
	int32 Fixed[3] = {0, 0, 0};

	UPROPERTY(Transient)
	int32 TransientValue = 0;
};

// The properties the malformed-stream table pokes at.
USTRUCT()
struct FSerialSmall
{
	GENERATED_BODY()

	UPROPERTY()
	int32 First = 0;

	UPROPERTY()
	TArray<int32> Numbers;

	UPROPERTY()
	FSerialInner Inner;

	UPROPERTY()
	FString Title;

	UPROPERTY()
	bool bEnabled = false;

	UPROPERTY()
	int32 Last = 0;
};

UCLASS()
class USerialSaveObject : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	int32 Health = 0;

	UPROPERTY()
	int32 Ammo = 0;

	UPROPERTY(SaveGame)
	TArray<FString> Inventory;

	// Entered: only its SaveGame field is written.
	UPROPERTY(SaveGame)
	FSerialInner SavedInner;

	// Not SaveGame itself, so its SaveGame field is not written either.
	UPROPERTY()
	FSerialInner UnsavedInner;

	UPROPERTY(SaveGame, Transient)
	int32 SavedButTransient = 0;
};

UENUM()
enum class ESerialOrderV1 : uint8
{
	Red,
	Green,
	Blue,
};

// The same entries, reordered by a later build.
UENUM()
enum class ESerialOrderV2 : uint8
{
	Blue,
	Red,
	Green,
};

USTRUCT()
struct FSerialPartV1
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Lost = 0;

	UPROPERTY()
	int32 Shared = 0;
};

// Lost a field and gained one.
USTRUCT()
struct FSerialPartV2
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Shared = 0;

	UPROPERTY()
	int32 Gained = 9;
};

USTRUCT()
struct FSerialRecordV1
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Kept = 0;

	UPROPERTY()
	float Retyped = 0.0f;

	UPROPERTY()
	int32 OldName = 0;

	UPROPERTY()
	FSerialPartV1 Part;

	UPROPERTY()
	ESerialOrderV1 Order = ESerialOrderV1::Red;

	UPROPERTY()
	TArray<FSerialPartV1> Parts;

	UPROPERTY()
	TMap<FString, ESerialOrderV1> Orders;

	UPROPERTY()
	int32 Dropped = 0;
};

USTRUCT()
struct FSerialRecordV2
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Kept = 0;

	// Was a float.
	UPROPERTY()
	FString Retyped;

	// Was OldName.
	UPROPERTY()
	int32 NewName = 0;

	UPROPERTY()
	FSerialPartV2 Part;

	UPROPERTY()
	ESerialOrderV2 Order = ESerialOrderV2::Blue;

	UPROPERTY()
	TArray<FSerialPartV2> Parts;

	UPROPERTY()
	TMap<FString, ESerialOrderV2> Orders;

	UPROPERTY()
	int32 Added = 0;
};

// Two builds of a container's element: the later one dropped Removed, made Retyped a string,
// added Added and lists its fields in another order.
USTRUCT()
struct FSerialElementV1
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Kept = 0;

	UPROPERTY()
	float Retyped = 0.0f;

	UPROPERTY()
	int32 Removed = 0;

	UPROPERTY()
	FString Label;

	UPROPERTY()
	FSerialPartV1 Part;
};

USTRUCT()
struct FSerialElementV2
{
	GENERATED_BODY()

	UPROPERTY()
	FString Label;

	UPROPERTY()
	int32 Added = 7;

	UPROPERTY()
	FString Retyped = TEXT("new default");

	UPROPERTY()
	FSerialPartV2 Part;

	UPROPERTY()
	int32 Kept = 0;
};

USTRUCT()
struct FSerialBagV1
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FSerialElementV1> List;

	UPROPERTY()
	TMap<FName, FSerialElementV1> ByName;

	UPROPERTY()
	int32 After = 0;
};

USTRUCT()
struct FSerialBagV2
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FSerialElementV2> List;

	UPROPERTY()
	TMap<FName, FSerialElementV2> ByName;

	UPROPERTY()
	int32 After = 0;
};

// An element with every way a layout's field can be written: numbers side by side in memory (a C
// array among them), padding after a short one, core value types saved as they lie in memory and
// one that is not (the colour), a field a save-game archive leaves out between two it keeps, a
// bool, a name, a string and a nested struct (also left out by a save-game archive).
USTRUCT()
struct FSerialPackedElement
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	int32 Id = 0;

	UPROPERTY(SaveGame)
	uint16 Small = 0;

	UPROPERTY(SaveGame)
	float Scale = 0.0f;

	UPROPERTY(SaveGame)
	int32 Slots[2] = {0, 0};

	UPROPERTY()
	int32 Unsaved = 0;

	UPROPERTY(SaveGame)
	FVector Where = FVector::ZeroVector;

	UPROPERTY(SaveGame)
	FIntPoint Cell = FIntPoint(0, 0);

	UPROPERTY(SaveGame)
	bool bOpen = false;

	UPROPERTY(SaveGame)
	FColor Tint = FColor::Black;

	UPROPERTY(SaveGame)
	FName Kind;

	UPROPERTY(SaveGame)
	FString Label;

	UPROPERTY()
	FSerialPartV1 Part;
};

USTRUCT()
struct FSerialPackedBag
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	TArray<FSerialPackedElement> Elements;
};

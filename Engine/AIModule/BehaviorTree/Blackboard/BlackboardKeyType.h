#pragma once

// UBlackboardKeyType: the type of one blackboard key. It knows how many bytes a value takes in
// the component's value block, how to clear, compare, describe and test a value; the subclasses
// add typed GetValue/SetValue helpers the component's typed accessors call.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <new>

#include "BlackboardKeyType.generated.h"

class UBlackboardComponent;

namespace FBlackboard
{
// Keys are numbered in asset order, parent keys first.
typedef uint8 FKey;
inline constexpr FKey InvalidKey = FKey(-1);
// The key the controller fills with its pawn.
extern const FName KeySelf;
}

// How two values compare; keys without an order answer only Equal or NotEqual.
namespace EBlackboardCompare
{
enum Type
{
	Less = -1,
	Equal = 0,
	Greater = 1,
	NotEqual = 1
};
}

namespace EBlackboardDescription
{
enum Type
{
	OnlyValue,
	KeyWithValue,
	DetailedKeyWithValue,
	Full
};
}

// The test a key type offers to condition nodes.
UENUM()
namespace EBlackboardKeyOperation
{
enum Type
{
	Basic,
	Arithmetic,
	Text
};
}

UENUM()
namespace EBasicKeyOperation
{
enum Type
{
	Set UMETA(DisplayName = "Is Set"),
	NotSet UMETA(DisplayName = "Is Not Set")
};
}

UENUM()
namespace EArithmeticKeyOperation
{
enum Type
{
	Equal UMETA(DisplayName = "Is Equal To"),
	NotEqual UMETA(DisplayName = "Is Not Equal To"),
	Less UMETA(DisplayName = "Is Less Than"),
	LessOrEqual UMETA(DisplayName = "Is Less Than Or Equal To"),
	Greater UMETA(DisplayName = "Is Greater Than"),
	GreaterOrEqual UMETA(DisplayName = "Is Greater Than Or Equal To")
};
}

UENUM()
namespace ETextKeyOperation
{
enum Type
{
	Equal UMETA(DisplayName = "Is Equal To"),
	NotEqual UMETA(DisplayName = "Is Not Equal To"),
	Contain UMETA(DisplayName = "Contains"),
	NotContain UMETA(DisplayName = "Not Contains")
};
}

enum class EBlackboardNotificationResult : uint8
{
	RemoveObserver,
	ContinueObserving
};

UCLASS(EditInlineNew, Abstract)
class UBlackboardKeyType : public UObject
{
	GENERATED_BODY()

public:
	UBlackboardKeyType(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint16 GetValueSize() const { return ValueSize; }
	uint16 GetValueAlignment() const { return ValueAlignment; }
	EBlackboardKeyOperation::Type GetTestOperation() const { return SupportedOp; }

	// Constructs the empty value in place; FreeMemory destroys it.
	virtual void InitializeMemory(uint8* RawData) const;
	virtual void FreeMemory(uint8* RawData) const;
	// Back to the empty value; true when that changed it.
	virtual bool Clear(uint8* RawData) const;
	virtual bool IsEmpty(const uint8* RawData) const;

	// A selector filter accepts this key (same type; the object and class keys also check the
	// filter's base class, the enum key its enum).
	virtual bool IsAllowedByFilter(const UBlackboardKeyType* FilterOb) const;

	// Both values have this key's type.
	virtual EBlackboardCompare::Type CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const;
	virtual FString DescribeValue(const uint8* RawData) const;
	virtual FString DescribeSelf() const;

	virtual bool TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const;
	virtual bool TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const;
	virtual bool TestTextOperation(const uint8* RawData, ETextKeyOperation::Type Op, const FString& OtherString) const;

	// Where the value points at (vector keys, actors of object keys); false when it does not.
	virtual bool GetLocation(const uint8* RawData, FVector& Location) const;
	virtual bool GetRotation(const uint8* RawData, FRotator& Rotation) const;

	// Value bytes by type, for the typed helpers of the subclasses.
	template<typename T>
	static T GetValueFromMemory(const uint8* MemoryBlock)
	{
		return *reinterpret_cast<const T*>(MemoryBlock);
	}
	// True when the value changed.
	template<typename T>
	static bool SetValueInMemory(uint8* MemoryBlock, const T& Value)
	{
		T& Stored = *reinterpret_cast<T*>(MemoryBlock);
		if (Stored == Value)
		{
			return false;
		}
		Stored = Value;
		return true;
	}
	// Object and class keys hold their value weakly, so a destroyed object reads as none.
	template<typename T>
	static void InitializeWeakValueInMemory(uint8* MemoryBlock)
	{
		new (MemoryBlock) TWeakObjectPtr<T>();
	}
	template<typename T>
	static void FreeWeakValueInMemory(uint8* MemoryBlock)
	{
		reinterpret_cast<TWeakObjectPtr<T>*>(MemoryBlock)->~TWeakObjectPtr<T>();
	}
	template<typename T>
	static T* GetWeakValueFromMemory(const uint8* MemoryBlock)
	{
		return reinterpret_cast<const TWeakObjectPtr<T>*>(MemoryBlock)->Get();
	}
	// True when the value changed.
	template<typename T>
	static bool SetWeakValueInMemory(uint8* MemoryBlock, T* Value)
	{
		TWeakObjectPtr<T>& Stored = *reinterpret_cast<TWeakObjectPtr<T>*>(MemoryBlock);
		if (Stored.Get() == Value)
		{
			return false;
		}
		Stored = Value;
		return true;
	}

protected:
	uint16 ValueSize = 0;
	uint16 ValueAlignment = 1;
	EBlackboardKeyOperation::Type SupportedOp = EBlackboardKeyOperation::Basic;

	// Compares with the empty value the key starts with.
	bool IsZeroFilled(const uint8* RawData) const;
};

// Less, Equal or Greater for two ordered values.
template<typename T>
EBlackboardCompare::Type BlackboardOrderedCompare(const T A, const T B)
{
	return A > B ? EBlackboardCompare::Greater : (A < B ? EBlackboardCompare::Less : EBlackboardCompare::Equal);
}

// An arithmetic test between two ordered numbers.
template<typename T>
bool BlackboardArithmeticTest(const T Value, const T Other, EArithmeticKeyOperation::Type Op)
{
	switch (Op)
	{
	case EArithmeticKeyOperation::Equal: return Value == Other;
	case EArithmeticKeyOperation::NotEqual: return Value != Other;
	case EArithmeticKeyOperation::Less: return Value < Other;
	case EArithmeticKeyOperation::LessOrEqual: return Value <= Other;
	case EArithmeticKeyOperation::Greater: return Value > Other;
	case EArithmeticKeyOperation::GreaterOrEqual: return Value >= Other;
	default: return false;
	}
}

// A text test between a value and the node's string.
bool BlackboardTextTest(const FString& Value, const FString& Other, ETextKeyOperation::Type Op);

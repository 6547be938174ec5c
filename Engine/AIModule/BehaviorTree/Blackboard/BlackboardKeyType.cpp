/*
 * Supplies the default behaviour of blackboard key types, working on raw value memory of ValueSize
 * bytes. Zeroed memory stands for an unset value, and initialising, clearing and the set test all
 * build on that. Operations that need to know the value's type answer false or an empty text here.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include <cstring>

const FName FBlackboard::KeySelf(TEXT("SelfActor"));

UBlackboardKeyType::UBlackboardKeyType(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBlackboardKeyType::InitializeMemory(uint8* RawData) const
{
	std::memset(RawData, 0, ValueSize);
}

void UBlackboardKeyType::FreeMemory(uint8* /*RawData*/) const
{
}

bool UBlackboardKeyType::Clear(uint8* RawData) const
{
	// False tells the caller that nothing changed. Otherwise FreeMemory runs first, while the old
	// bytes are still there for an override to release.
	if (IsEmpty(RawData))
	{
		return false;
	}
	FreeMemory(RawData);
	InitializeMemory(RawData);
	return true;
}

bool UBlackboardKeyType::IsZeroFilled(const uint8* RawData) const
{
	for (uint16 Index = 0; Index < ValueSize; ++Index)
	{
		if (RawData[Index] != 0)
		{
			return false;
		}
	}
	return true;
}

bool UBlackboardKeyType::IsEmpty(const uint8* RawData) const
{
	return IsZeroFilled(RawData);
}

bool UBlackboardKeyType::IsAllowedByFilter(const UBlackboardKeyType* FilterOb) const
{
	// Classes must match exactly: a filter of a parent class does not accept a derived key type,
	// and a null filter accepts nothing.
	return FilterOb != nullptr && FilterOb->GetClass() == GetClass();
}

EBlackboardCompare::Type UBlackboardKeyType::CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const
{
	// Compares bytes, not meaning: floats 0.0 and -0.0 would count as different here. There is no
	// ordering, just Equal or NotEqual.
	return std::memcmp(MemoryBlockA, MemoryBlockB, ValueSize) == 0 ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

FString UBlackboardKeyType::DescribeValue(const uint8* /*RawData*/) const
{
	return FString();
}

FString UBlackboardKeyType::DescribeSelf() const
{
	return FString();
}

bool UBlackboardKeyType::TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const
{
	const bool bSet = !IsEmpty(RawData);
	// Any operation other than Set is treated as the test for an unset value.
	return Op == EBasicKeyOperation::Set ? bSet : !bSet;
}

bool UBlackboardKeyType::TestArithmeticOperation(const uint8* /*RawData*/, EArithmeticKeyOperation::Type /*Op*/, int32 /*OtherIntValue*/, float /*OtherFloatValue*/) const
{
	return false;
}

bool UBlackboardKeyType::TestTextOperation(const uint8* /*RawData*/, ETextKeyOperation::Type /*Op*/, const FString& /*OtherString*/) const
{
	return false;
}

bool UBlackboardKeyType::GetLocation(const uint8* /*RawData*/, FVector& /*Location*/) const
{
	return false;
}

bool UBlackboardKeyType::GetRotation(const uint8* /*RawData*/, FRotator& /*Rotation*/) const
{
	return false;
}

bool BlackboardTextTest(const FString& Value, const FString& Other, ETextKeyOperation::Type Op)
{
	switch (Op)
	{
	case ETextKeyOperation::Equal: return Value == Other;
	case ETextKeyOperation::NotEqual: return Value != Other;
	case ETextKeyOperation::Contain: return Value.Contains(Other);
	case ETextKeyOperation::NotContain: return !Value.Contains(Other);
	// An operation outside the four fails the test, even though two of them are negations.
	default: return false;
	}
}

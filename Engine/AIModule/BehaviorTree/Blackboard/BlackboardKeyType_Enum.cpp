/*
 * Stores an enum value as its raw byte and treats it as a number for ordering and tests; the enum
 * object serves for naming values, matching filters and describing the key. That enum is set
 * directly or looked up from EnumName once the properties are initialized, and the key still works
 * as a plain byte when neither yields one.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"

#include "UObject/Class.h"

const UBlackboardKeyType_Enum::FDataType UBlackboardKeyType_Enum::InvalidValue = 0;

UBlackboardKeyType_Enum::UBlackboardKeyType_Enum(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(uint8);
	ValueAlignment = alignof(uint8);
	SupportedOp = EBlackboardKeyOperation::Arithmetic;
}

void UBlackboardKeyType_Enum::PostInitProperties()
{
	Super::PostInitProperties();
	// The constructor would be too early for this lookup, since EnumName receives its configured
	// default only afterwards.
	ResolveEnumType();
}

void UBlackboardKeyType_Enum::ResolveEnumType()
{
	// An EnumType that is already set wins over the name. When the lookup finds nothing, EnumType
	// stays null, so a later call tries again.
	if (EnumType == nullptr && !EnumName.IsEmpty())
	{
		EnumType = FindFirstObject<UEnum>(*EnumName);
	}
}

uint8 UBlackboardKeyType_Enum::GetValue(const UBlackboardKeyType_Enum* /*KeyOb*/, const uint8* RawData)
{
	return GetValueFromMemory<uint8>(RawData);
}

bool UBlackboardKeyType_Enum::SetValue(UBlackboardKeyType_Enum* /*KeyOb*/, uint8* RawData, uint8 Value)
{
	return SetValueInMemory<uint8>(RawData, Value);
}

EBlackboardCompare::Type UBlackboardKeyType_Enum::CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const
{
	return BlackboardOrderedCompare(GetValue(this, MemoryBlockA), GetValue(this, MemoryBlockB));
}

FString UBlackboardKeyType_Enum::DescribeValue(const uint8* RawData) const
{
	const uint8 Value = GetValue(this, RawData);
	// A byte the enum does not define is shown as its number, for example "200".
	if (EnumType != nullptr && EnumType->IsValidEnumValue(Value))
	{
		return EnumType->GetNameStringByValue(Value);
	}
	return FString::Printf(TEXT("%d"), int32(Value));
}

FString UBlackboardKeyType_Enum::DescribeSelf() const
{
	return EnumType != nullptr ? EnumType->GetName() : EnumName;
}

bool UBlackboardKeyType_Enum::IsAllowedByFilter(const UBlackboardKeyType* FilterOb) const
{
	const UBlackboardKeyType_Enum* FilterEnum = Cast<UBlackboardKeyType_Enum>(FilterOb);
	// A filter without an enum accepts any enum key; otherwise both keys must refer to the same
	// UEnum object.
	return FilterEnum != nullptr && (FilterEnum->EnumType == nullptr || FilterEnum->EnumType == EnumType);
}

bool UBlackboardKeyType_Enum::TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float /*OtherFloatValue*/) const
{
	// Widening the byte keeps the test in int32: a stored 1 does not equal 257, which would turn
	// into 1 if it were cut down to a byte.
	return BlackboardArithmeticTest(int32(GetValue(this, RawData)), OtherIntValue, Op);
}

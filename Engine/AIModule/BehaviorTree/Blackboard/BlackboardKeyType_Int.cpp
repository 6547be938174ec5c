/*
 * Holds a 32-bit signed integer directly in the value block. SetValue reports whether the number
 * changed, and ordering, description and the arithmetic test work on what GetValue reads back.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"

const UBlackboardKeyType_Int::FDataType UBlackboardKeyType_Int::InvalidValue = 0;

UBlackboardKeyType_Int::UBlackboardKeyType_Int(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(int32);
	ValueAlignment = alignof(int32);
	SupportedOp = EBlackboardKeyOperation::Arithmetic;
}

int32 UBlackboardKeyType_Int::GetValue(const UBlackboardKeyType_Int* /*KeyOb*/, const uint8* RawData)
{
	return GetValueFromMemory<int32>(RawData);
}

bool UBlackboardKeyType_Int::SetValue(UBlackboardKeyType_Int* /*KeyOb*/, uint8* RawData, int32 Value)
{
	return SetValueInMemory<int32>(RawData, Value);
}

EBlackboardCompare::Type UBlackboardKeyType_Int::CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const
{
	// The result is the order of A relative to B: 3 against 7 gives Less, 7 against 3 gives
	// Greater.
	return BlackboardOrderedCompare(GetValue(this, MemoryBlockA), GetValue(this, MemoryBlockB));
}

FString UBlackboardKeyType_Int::DescribeValue(const uint8* RawData) const
{
	return FString::Printf(TEXT("%d"), GetValue(this, RawData));
}

bool UBlackboardKeyType_Int::TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float /*OtherFloatValue*/) const
{
	// The float operand is ignored, so no rounding enters the test. A stored 5 passes
	// GreaterOrEqual against 5 but fails Greater.
	return BlackboardArithmeticTest(GetValue(this, RawData), OtherIntValue, Op);
}

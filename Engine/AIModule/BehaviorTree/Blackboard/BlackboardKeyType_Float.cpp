/*
 * Reads and writes a float in place in the value block. Comparison, description and the arithmetic
 * test share GetValue, while SetValue reports whether the number changed.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"

const UBlackboardKeyType_Float::FDataType UBlackboardKeyType_Float::InvalidValue = 0.f;

UBlackboardKeyType_Float::UBlackboardKeyType_Float(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(float);
	ValueAlignment = alignof(float);
	SupportedOp = EBlackboardKeyOperation::Arithmetic;
}

float UBlackboardKeyType_Float::GetValue(const UBlackboardKeyType_Float* /*KeyOb*/, const uint8* RawData)
{
	return GetValueFromMemory<float>(RawData);
}

bool UBlackboardKeyType_Float::SetValue(UBlackboardKeyType_Float* /*KeyOb*/, uint8* RawData, float Value)
{
	// The change check has no tolerance, so replacing 1.0 with 1.0001 counts as a change.
	return SetValueInMemory<float>(RawData, Value);
}

EBlackboardCompare::Type UBlackboardKeyType_Float::CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const
{
	return BlackboardOrderedCompare(GetValue(this, MemoryBlockA), GetValue(this, MemoryBlockB));
}

FString UBlackboardKeyType_Float::DescribeValue(const uint8* RawData) const
{
	// %f prints six decimals, so 0.5 is shown as 0.500000.
	return FString::Printf(TEXT("%f"), GetValue(this, RawData));
}

bool UBlackboardKeyType_Float::TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 /*OtherIntValue*/, float OtherFloatValue) const
{
	// The integer operand is ignored. A stored 2.5 passes Greater against 2.0, while Equal needs
	// exactly the same number.
	return BlackboardArithmeticTest(GetValue(this, RawData), OtherFloatValue, Op);
}

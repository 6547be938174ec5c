/*
 * Keeps a bool key as a single byte in the value block: SetValue writes it, and the description
 * and the basic test both read it back through GetValue.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"

const UBlackboardKeyType_Bool::FDataType UBlackboardKeyType_Bool::InvalidValue = false;

UBlackboardKeyType_Bool::UBlackboardKeyType_Bool(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(uint8);
	ValueAlignment = alignof(uint8);
	SupportedOp = EBlackboardKeyOperation::Basic;
}

bool UBlackboardKeyType_Bool::GetValue(const UBlackboardKeyType_Bool* /*KeyOb*/, const uint8* RawData)
{
	return GetValueFromMemory<uint8>(RawData) != 0;
}

bool UBlackboardKeyType_Bool::SetValue(UBlackboardKeyType_Bool* /*KeyOb*/, uint8* RawData, bool bValue)
{
	// Storing exactly 0 or 1 lets the byte comparison detect real changes: true over a stored 1
	// returns false, true over a stored 0 returns true.
	return SetValueInMemory<uint8>(RawData, uint8(bValue ? 1 : 0));
}

FString UBlackboardKeyType_Bool::DescribeValue(const uint8* RawData) const
{
	return GetValue(this, RawData) ? TEXT("true") : TEXT("false");
}

bool UBlackboardKeyType_Bool::TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const
{
	const bool bValue = GetValue(this, RawData);
	// An Op other than Set is treated as NotSet, so a stored 0 passes NotSet and fails Set.
	return Op == EBasicKeyOperation::Set ? bValue : !bValue;
}

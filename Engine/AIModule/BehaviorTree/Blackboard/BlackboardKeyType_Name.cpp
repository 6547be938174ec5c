/*
 * Keeps an FName in the value block, constructed in place by InitializeMemory before use. Changes
 * and comparisons work on the name itself, while the text test and the description first turn it
 * into a string.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"

#include <new>

const UBlackboardKeyType_Name::FDataType UBlackboardKeyType_Name::InvalidValue = NAME_None;

UBlackboardKeyType_Name::UBlackboardKeyType_Name(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(FName);
	ValueAlignment = alignof(FName);
	SupportedOp = EBlackboardKeyOperation::Text;
}

void UBlackboardKeyType_Name::InitializeMemory(uint8* RawData) const
{
	// Builds None in the raw bytes. FName owns no memory of its own, so this type needs no
	// FreeMemory to match.
	new (RawData) FName();
}

FName UBlackboardKeyType_Name::GetValue(const UBlackboardKeyType_Name* /*KeyOb*/, const uint8* RawData)
{
	return GetValueFromMemory<FName>(RawData);
}

bool UBlackboardKeyType_Name::SetValue(UBlackboardKeyType_Name* /*KeyOb*/, uint8* RawData, const FName& Value)
{
	// FName equality ignores case, so writing "door" over "Door" returns false and leaves the
	// stored name as it was.
	return SetValueInMemory<FName>(RawData, Value);
}

EBlackboardCompare::Type UBlackboardKeyType_Name::CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const
{
	// Names are only checked for equality here, so callers get no alphabetical order from the
	// result.
	return GetValue(this, MemoryBlockA) == GetValue(this, MemoryBlockB) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

bool UBlackboardKeyType_Name::IsEmpty(const uint8* RawData) const
{
	return GetValue(this, RawData).IsNone();
}

FString UBlackboardKeyType_Name::DescribeValue(const uint8* RawData) const
{
	return GetValue(this, RawData).ToString();
}

bool UBlackboardKeyType_Name::TestTextOperation(const uint8* RawData, ETextKeyOperation::Type Op, const FString& OtherString) const
{
	// A clear key takes part as the text "None", not as an empty string.
	return BlackboardTextTest(GetValue(this, RawData).ToString(), OtherString, Op);
}

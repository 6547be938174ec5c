/*
 * Keeps a whole FString object in the value block, while its characters live in memory the string
 * owns. InitializeMemory must construct it before any access and FreeMemory must destroy it, or
 * its buffer leaks. Writing and comparing respect case, and the text test receives the stored
 * string without copying it.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"

#include <new>

const UBlackboardKeyType_String::FDataType UBlackboardKeyType_String::InvalidValue;

UBlackboardKeyType_String::UBlackboardKeyType_String(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(FString);
	ValueAlignment = alignof(FString);
	SupportedOp = EBlackboardKeyOperation::Text;
}

void UBlackboardKeyType_String::InitializeMemory(uint8* RawData) const
{
	new (RawData) FString();
}

void UBlackboardKeyType_String::FreeMemory(uint8* RawData) const
{
	// Runs only the destructor, because the bytes of the FString itself belong to the value block.
	reinterpret_cast<FString*>(RawData)->~FString();
}

FString UBlackboardKeyType_String::GetValue(const UBlackboardKeyType_String* /*KeyOb*/, const uint8* RawData)
{
	// Returns a copy, so the caller's string stays valid after the key is changed or freed.
	return *reinterpret_cast<const FString*>(RawData);
}

bool UBlackboardKeyType_String::SetValue(UBlackboardKeyType_String* /*KeyOb*/, uint8* RawData, const FString& Value)
{
	FString& Stored = *reinterpret_cast<FString*>(RawData);
	// FString's == ignores case, so SetValueInMemory would miss a change from "Door" to "door";
	// this check reports it and stores the new text.
	if (Stored.Equals(Value, ESearchCase::CaseSensitive))
	{
		return false;
	}
	// Assignment needs a constructed FString on the left, as it releases or reuses the buffer
	// already held there.
	Stored = Value;
	return true;
}

EBlackboardCompare::Type UBlackboardKeyType_String::CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const
{
	// References avoid copying both strings for a comparison.
	const FString& A = *reinterpret_cast<const FString*>(MemoryBlockA);
	const FString& B = *reinterpret_cast<const FString*>(MemoryBlockB);
	// Uses the same case rule as SetValue, so "Door" and "door" are NotEqual here too.
	return A.Equals(B, ESearchCase::CaseSensitive) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

bool UBlackboardKeyType_String::IsEmpty(const uint8* RawData) const
{
	return reinterpret_cast<const FString*>(RawData)->IsEmpty();
}

FString UBlackboardKeyType_String::DescribeValue(const uint8* RawData) const
{
	return GetValue(this, RawData);
}

bool UBlackboardKeyType_String::TestTextOperation(const uint8* RawData, ETextKeyOperation::Type Op, const FString& OtherString) const
{
	// Reads the string in place instead of through GetValue, which would copy it for each test.
	return BlackboardTextTest(*reinterpret_cast<const FString*>(RawData), OtherString, Op);
}

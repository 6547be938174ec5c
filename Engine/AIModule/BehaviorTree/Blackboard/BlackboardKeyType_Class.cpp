/*
 * Stores a class reference as a weak pointer constructed inside the value block, so
 * InitializeMemory must run before a value is read or written, and FreeMemory after its last use.
 * Reads go through GetValue, which gives null for a class that is gone; emptiness, comparison and
 * description all follow from that.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"

const UBlackboardKeyType_Class::FDataType UBlackboardKeyType_Class::InvalidValue = nullptr;

UBlackboardKeyType_Class::UBlackboardKeyType_Class(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(TWeakObjectPtr<UClass>);
	ValueAlignment = alignof(TWeakObjectPtr<UClass>);
	SupportedOp = EBlackboardKeyOperation::Basic;
	BaseClass = UObject::StaticClass();
}

void UBlackboardKeyType_Class::InitializeMemory(uint8* RawData) const
{
	InitializeWeakValueInMemory<UClass>(RawData);
}

void UBlackboardKeyType_Class::FreeMemory(uint8* RawData) const
{
	FreeWeakValueInMemory<UClass>(RawData);
}

UClass* UBlackboardKeyType_Class::GetValue(const UBlackboardKeyType_Class* /*KeyOb*/, const uint8* RawData)
{
	return GetWeakValueFromMemory<UClass>(RawData);
}

bool UBlackboardKeyType_Class::SetValue(UBlackboardKeyType_Class* /*KeyOb*/, uint8* RawData, UClass* Value)
{
	// BaseClass plays no part here; whether a class fits the key is answered separately by
	// IsValueAllowed.
	return SetWeakValueInMemory<UClass>(RawData, Value);
}

bool UBlackboardKeyType_Class::IsValueAllowed(const UClass* Value) const
{
	// Null passes because it is the clear value, and a key without a BaseClass sets no limit.
	// IsChildOf also accepts BaseClass itself.
	return Value == nullptr || BaseClass == nullptr || Value->IsChildOf(BaseClass);
}

bool UBlackboardKeyType_Class::IsEmpty(const uint8* RawData) const
{
	return GetValue(this, RawData) == nullptr;
}

EBlackboardCompare::Type UBlackboardKeyType_Class::CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const
{
	// Two references whose classes are both gone compare Equal, since both read as null.
	return GetValue(this, MemoryBlockA) == GetValue(this, MemoryBlockB) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

FString UBlackboardKeyType_Class::DescribeValue(const uint8* RawData) const
{
	const UClass* Value = GetValue(this, RawData);
	return Value != nullptr ? Value->GetName() : FString(TEXT("None"));
}

FString UBlackboardKeyType_Class::DescribeSelf() const
{
	return BaseClass != nullptr ? BaseClass->GetName() : FString(TEXT("None"));
}

bool UBlackboardKeyType_Class::IsAllowedByFilter(const UBlackboardKeyType* FilterOb) const
{
	const UBlackboardKeyType_Class* FilterClass = Cast<UBlackboardKeyType_Class>(FilterOb);
	// With AActor as this key's base, a filter on UObject accepts the key but a filter on APawn
	// does not. A key without a BaseClass passes only a filter that has none either.
	return FilterClass != nullptr && (FilterClass->BaseClass == nullptr || (BaseClass != nullptr && BaseClass->IsChildOf(FilterClass->BaseClass)));
}

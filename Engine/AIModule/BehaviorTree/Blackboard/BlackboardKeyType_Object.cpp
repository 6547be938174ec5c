/*
 * Stores an object reference as a weak pointer built inside the value block, so InitializeMemory
 * comes before any read or write and FreeMemory after the last one. GetValue resolves the pointer,
 * and the other reads build on it, so a destroyed object behaves like a cleared key everywhere.
 * When the object is an actor, the key also supplies a location and a rotation.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"

#include "GameFramework/Actor.h"

const UBlackboardKeyType_Object::FDataType UBlackboardKeyType_Object::InvalidValue = nullptr;

UBlackboardKeyType_Object::UBlackboardKeyType_Object(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(TWeakObjectPtr<UObject>);
	ValueAlignment = alignof(TWeakObjectPtr<UObject>);
	SupportedOp = EBlackboardKeyOperation::Basic;
	// With UObject as the default base, the key admits any object until a narrower class is
	// chosen.
	BaseClass = UObject::StaticClass();
}

void UBlackboardKeyType_Object::InitializeMemory(uint8* RawData) const
{
	InitializeWeakValueInMemory<UObject>(RawData);
}

void UBlackboardKeyType_Object::FreeMemory(uint8* RawData) const
{
	FreeWeakValueInMemory<UObject>(RawData);
}

UObject* UBlackboardKeyType_Object::GetValue(const UBlackboardKeyType_Object* /*KeyOb*/, const uint8* RawData)
{
	return GetWeakValueFromMemory<UObject>(RawData);
}

bool UBlackboardKeyType_Object::SetValue(UBlackboardKeyType_Object* /*KeyOb*/, uint8* RawData, UObject* Value)
{
	// The comparison uses the resolved pointer: writing null over a reference to a destroyed
	// object returns false, because it already reads as null. BaseClass is not consulted;
	// IsValueAllowed does that.
	return SetWeakValueInMemory<UObject>(RawData, Value);
}

bool UBlackboardKeyType_Object::IsValueAllowed(const UObject* Value) const
{
	// Null is allowed whatever the base, as it clears the key. IsA accepts BaseClass and classes
	// derived from it.
	return Value == nullptr || BaseClass == nullptr || Value->IsA(BaseClass);
}

bool UBlackboardKeyType_Object::IsEmpty(const uint8* RawData) const
{
	return GetValue(this, RawData) == nullptr;
}

EBlackboardCompare::Type UBlackboardKeyType_Object::CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const
{
	// Identity decides, not content: two different objects with the same properties are NotEqual.
	return GetValue(this, MemoryBlockA) == GetValue(this, MemoryBlockB) ? EBlackboardCompare::Equal : EBlackboardCompare::NotEqual;
}

FString UBlackboardKeyType_Object::DescribeValue(const uint8* RawData) const
{
	const UObject* Value = GetValue(this, RawData);
	return Value != nullptr ? Value->GetName() : FString(TEXT("None"));
}

FString UBlackboardKeyType_Object::DescribeSelf() const
{
	return BaseClass != nullptr ? BaseClass->GetName() : FString(TEXT("None"));
}

bool UBlackboardKeyType_Object::IsAllowedByFilter(const UBlackboardKeyType* FilterOb) const
{
	const UBlackboardKeyType_Object* FilterObject = Cast<UBlackboardKeyType_Object>(FilterOb);
	// The key's base must be the filter's base or derived from it. A key on APawn passes a filter
	// on AActor, while a key on AActor fails a filter on APawn.
	return FilterObject != nullptr && (FilterObject->BaseClass == nullptr || (BaseClass != nullptr && BaseClass->IsChildOf(FilterObject->BaseClass)));
}

bool UBlackboardKeyType_Object::GetLocation(const uint8* RawData, FVector& Location) const
{
	// Cast gives null both for an empty key and for an object that is not an actor, so one check
	// covers both cases.
	const AActor* Actor = Cast<AActor>(GetValue(this, RawData));
	if (Actor == nullptr)
	{
		return false;
	}
	// Location is written only on success, so the caller's value survives a false return.
	Location = Actor->GetActorLocation();
	return true;
}

bool UBlackboardKeyType_Object::GetRotation(const uint8* RawData, FRotator& Rotation) const
{
	const AActor* Actor = Cast<AActor>(GetValue(this, RawData));
	if (Actor == nullptr)
	{
		return false;
	}
	// Read from the actor at the time of the call, so the result follows the actor as it turns.
	Rotation = Actor->GetActorRotation();
	return true;
}

#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"

#include "AITypes.h"

#include <new>

const UBlackboardKeyType_Vector::FDataType UBlackboardKeyType_Vector::InvalidValue = FAISystem::InvalidLocation;

UBlackboardKeyType_Vector::UBlackboardKeyType_Vector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(FVector);
	ValueAlignment = alignof(FVector);
	SupportedOp = EBlackboardKeyOperation::Basic;
}

void UBlackboardKeyType_Vector::InitializeMemory(uint8* RawData) const
{
	new (RawData) FVector(FAISystem::InvalidLocation);
}

FVector UBlackboardKeyType_Vector::GetValue(const UBlackboardKeyType_Vector* /*KeyOb*/, const uint8* RawData)
{
	return GetValueFromMemory<FVector>(RawData);
}

bool UBlackboardKeyType_Vector::SetValue(UBlackboardKeyType_Vector* /*KeyOb*/, uint8* RawData, const FVector& Value)
{
	return SetValueInMemory<FVector>(RawData, Value);
}

bool UBlackboardKeyType_Vector::IsEmpty(const uint8* RawData) const
{
	return !FAISystem::IsValidLocation(GetValue(this, RawData));
}

FString UBlackboardKeyType_Vector::DescribeValue(const uint8* RawData) const
{
	const FVector Location = GetValue(this, RawData);
	return FAISystem::IsValidLocation(Location) ? Location.ToString() : FString(TEXT("(invalid)"));
}

bool UBlackboardKeyType_Vector::GetLocation(const uint8* RawData, FVector& Location) const
{
	Location = GetValue(this, RawData);
	return FAISystem::IsValidLocation(Location);
}

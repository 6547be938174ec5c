/*
 * Keeps an FRotator in the value block and uses one reserved rotation to mean not set.
 * InitializeMemory writes that marker, and IsEmpty, DescribeValue and GetRotation recognize it
 * through FAISystem::IsValidRotation.
 */
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"

#include "AITypes.h"

#include <new>

const UBlackboardKeyType_Rotator::FDataType UBlackboardKeyType_Rotator::InvalidValue = FAISystem::InvalidRotation;

UBlackboardKeyType_Rotator::UBlackboardKeyType_Rotator(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ValueSize = sizeof(FRotator);
	ValueAlignment = alignof(FRotator);
	SupportedOp = EBlackboardKeyOperation::Basic;
}

void UBlackboardKeyType_Rotator::InitializeMemory(uint8* RawData) const
{
	// Zeroed bytes would not do as the empty value, since a zero rotation is a legitimate facing
	// and has to count as set.
	new (RawData) FRotator(FAISystem::InvalidRotation);
}

FRotator UBlackboardKeyType_Rotator::GetValue(const UBlackboardKeyType_Rotator* /*KeyOb*/, const uint8* RawData)
{
	return GetValueFromMemory<FRotator>(RawData);
}

bool UBlackboardKeyType_Rotator::SetValue(UBlackboardKeyType_Rotator* /*KeyOb*/, uint8* RawData, const FRotator& Value)
{
	// Uses the exact equality of FRotator: a yaw of 360 over a yaw of 0 is a change, although both
	// face the same way.
	return SetValueInMemory<FRotator>(RawData, Value);
}

bool UBlackboardKeyType_Rotator::IsEmpty(const uint8* RawData) const
{
	return !FAISystem::IsValidRotation(GetValue(this, RawData));
}

FString UBlackboardKeyType_Rotator::DescribeValue(const uint8* RawData) const
{
	const FRotator Rotation = GetValue(this, RawData);
	return FAISystem::IsValidRotation(Rotation) ? Rotation.ToString() : FString(TEXT("(invalid)"));
}

bool UBlackboardKeyType_Rotator::GetRotation(const uint8* RawData, FRotator& Rotation) const
{
	// Rotation is overwritten even when the result is false, in which case it holds the invalid
	// marker; use it only after a true return.
	Rotation = GetValue(this, RawData);
	return FAISystem::IsValidRotation(Rotation);
}

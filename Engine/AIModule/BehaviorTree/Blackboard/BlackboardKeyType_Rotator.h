/*
 * Declares a key type for a stored facing, which GetRotation hands out directly.
 */
#pragma once

// UBlackboardKeyType_Rotator: a rotation; clear holds FAISystem::InvalidRotation, which counts as not set.

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Rotator.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Rotator"))
class UBlackboardKeyType_Rotator : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef FRotator FDataType;
	// Differs from a zero rotation on purpose, so a key set to zero pitch, yaw and roll is not
	// mistaken for a clear one.
	static const FDataType InvalidValue;

	UBlackboardKeyType_Rotator(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Rotator* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Rotator* KeyOb, uint8* RawData, const FRotator& Value);

	void InitializeMemory(uint8* RawData) const override;
	// Depends on the marker that InitializeMemory writes, so the two must keep agreeing on the
	// same invalid rotation.
	bool IsEmpty(const uint8* RawData) const override;
	FString DescribeValue(const uint8* RawData) const override;
	bool GetRotation(const uint8* RawData, FRotator& Rotation) const override;
};

/*
 * Declares a key type whose value is a plain flag and whose supported test is the basic one, where
 * false counts as not set.
 */
#pragma once

// UBlackboardKeyType_Bool: true or false (false when clear).

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Bool.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Bool"))
class UBlackboardKeyType_Bool : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	// The typed interface uses bool, although the value block holds a uint8.
	typedef bool FDataType;
	static const FDataType InvalidValue;

	UBlackboardKeyType_Bool(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Bool* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Bool* KeyOb, uint8* RawData, bool Value);

	FString DescribeValue(const uint8* RawData) const override;
	bool TestBasicOperation(const uint8* RawData, EBasicKeyOperation::Type Op) const override;
};

/*
 * Declares a key type for numbers with a fraction, which can be put in order as well as checked
 * for equality.
 */
#pragma once

// UBlackboardKeyType_Float: a float (0 when clear), tested arithmetically.

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Float.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Float"))
class UBlackboardKeyType_Float : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef float FDataType;
	// Zero is also an ordinary value, so reading it back does not tell a cleared key from one that
	// was set to 0.
	static const FDataType InvalidValue;

	UBlackboardKeyType_Float(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Float* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Float* KeyOb, uint8* RawData, float Value);

	EBlackboardCompare::Type CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const override;
	FString DescribeValue(const uint8* RawData) const override;
	// The operand arrives in both integer and float form; this type takes OtherFloatValue.
	bool TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const override;
};

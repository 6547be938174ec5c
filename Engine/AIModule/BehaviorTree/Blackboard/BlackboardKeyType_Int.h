/*
 * Declares a key type for signed whole numbers, which can be put in order as well as checked for
 * equality.
 */
#pragma once

// UBlackboardKeyType_Int: a whole number (0 when clear), tested arithmetically.

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Int.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Int"))
class UBlackboardKeyType_Int : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef int32 FDataType;
	// A cleared key and one set to 0 read the same, so 0 cannot serve as proof that nothing was
	// stored.
	static const FDataType InvalidValue;

	UBlackboardKeyType_Int(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Int* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Int* KeyOb, uint8* RawData, int32 Value);

	EBlackboardCompare::Type CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const override;
	FString DescribeValue(const uint8* RawData) const override;
	// Both operand forms are passed in by the shared signature; this type takes OtherIntValue.
	bool TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const override;
};

#pragma once

// UBlackboardKeyType_Enum: one byte value of an enum (0 when clear), named by the enum when the key has one.

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "UObject/ObjectPtr.h"

#include "BlackboardKeyType_Enum.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Enum"))
class UBlackboardKeyType_Enum : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef uint8 FDataType;
	static const FDataType InvalidValue;

	UBlackboardKeyType_Enum(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Enum* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Enum* KeyOb, uint8* RawData, uint8 Value);

	void PostInitProperties() override;
	// Finds EnumType from EnumName when only the name was given (content sets the name).
	void ResolveEnumType();

	EBlackboardCompare::Type CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const override;
	FString DescribeValue(const uint8* RawData) const override;
	FString DescribeSelf() const override;
	bool IsAllowedByFilter(const UBlackboardKeyType* FilterOb) const override;
	bool TestArithmeticOperation(const uint8* RawData, EArithmeticKeyOperation::Type Op, int32 OtherIntValue, float OtherFloatValue) const override;

	UPROPERTY(EditDefaultsOnly, Category = "Blackboard")
	TObjectPtr<UEnum> EnumType;

	// The enum by name ("EMovementStyle"), for enums a designer types in.
	UPROPERTY(EditDefaultsOnly, Category = "Blackboard")
	FString EnumName;
};

/*
 * Declares a key type for names: cheap to store and compare as FName, yet offered to condition
 * nodes with the text operations, such as Contain.
 */
#pragma once

// UBlackboardKeyType_Name: a name (None when clear), tested as text.

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Name.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Name"))
class UBlackboardKeyType_Name : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef FName FDataType;
	// NAME_None doubles as the clear value, so setting a key to None is the same as clearing it.
	static const FDataType InvalidValue;

	UBlackboardKeyType_Name(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Name* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Name* KeyOb, uint8* RawData, const FName& Value);

	void InitializeMemory(uint8* RawData) const override;
	EBlackboardCompare::Type CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const override;
	// Tests for None, which matches the value InitializeMemory constructs.
	bool IsEmpty(const uint8* RawData) const override;
	FString DescribeValue(const uint8* RawData) const override;
	bool TestTextOperation(const uint8* RawData, ETextKeyOperation::Type Op, const FString& OtherString) const override;
};

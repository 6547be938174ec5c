#pragma once

// UBlackboardKeyType_String: a string (empty when clear), tested as text.

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_String.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "String"))
class UBlackboardKeyType_String : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef FString FDataType;
	static const FDataType InvalidValue;

	UBlackboardKeyType_String(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_String* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_String* KeyOb, uint8* RawData, const FString& Value);

	void InitializeMemory(uint8* RawData) const override;
	void FreeMemory(uint8* RawData) const override;
	EBlackboardCompare::Type CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const override;
	bool IsEmpty(const uint8* RawData) const override;
	FString DescribeValue(const uint8* RawData) const override;
	bool TestTextOperation(const uint8* RawData, ETextKeyOperation::Type Op, const FString& OtherString) const override;
};

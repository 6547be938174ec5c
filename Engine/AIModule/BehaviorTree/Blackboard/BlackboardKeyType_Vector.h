#pragma once

// UBlackboardKeyType_Vector: a location; clear holds FAISystem::InvalidLocation, which counts as not set.

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"

#include "BlackboardKeyType_Vector.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Vector"))
class UBlackboardKeyType_Vector : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef FVector FDataType;
	static const FDataType InvalidValue;

	UBlackboardKeyType_Vector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Vector* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Vector* KeyOb, uint8* RawData, const FVector& Value);

	void InitializeMemory(uint8* RawData) const override;
	bool IsEmpty(const uint8* RawData) const override;
	FString DescribeValue(const uint8* RawData) const override;
	bool GetLocation(const uint8* RawData, FVector& Location) const override;
};

/*
 * Declares a key type for class references that can be limited to one branch of the class tree.
 * The base class has three uses: vetting a value, matching a selector filter and describing the
 * key.
 */
#pragma once

// UBlackboardKeyType_Class: a class derived from BaseClass, held weakly (null when clear).

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BlackboardKeyType_Class.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Class"))
class UBlackboardKeyType_Class : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef UClass* FDataType;
	static const FDataType InvalidValue;

	UBlackboardKeyType_Class(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Class* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Class* KeyOb, uint8* RawData, UClass* Value);

	void InitializeMemory(uint8* RawData) const override;
	void FreeMemory(uint8* RawData) const override;
	// Asks the weak pointer instead of the raw bytes, because a reference to a class that is gone
	// can still hold nonzero bytes.
	bool IsEmpty(const uint8* RawData) const override;
	EBlackboardCompare::Type CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const override;
	FString DescribeValue(const uint8* RawData) const override;
	FString DescribeSelf() const override;
	bool IsAllowedByFilter(const UBlackboardKeyType* FilterOb) const override;

	// Null, or BaseClass or one of its children.
	bool IsValueAllowed(const UClass* Value) const;

	// A strong reference, unlike the weak values, so garbage collection sees the chosen class as
	// in use. AllowAbstract lets the editor offer abstract classes too.
	UPROPERTY(EditDefaultsOnly, Category = "Blackboard", meta = (AllowAbstract = "1"))
	TObjectPtr<UClass> BaseClass;
};

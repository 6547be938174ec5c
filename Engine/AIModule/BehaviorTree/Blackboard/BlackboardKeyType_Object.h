/*
 * Declares a key type for references to live objects, optionally limited to a base class. It adds
 * location and rotation queries to the usual value operations, so an actor held by the key can
 * stand in for a point or a facing.
 */
#pragma once

// UBlackboardKeyType_Object: an object of BaseClass, held weakly (null when clear or gone).

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BlackboardKeyType_Object.generated.h"

UCLASS(EditInlineNew, meta = (DisplayName = "Object"))
class UBlackboardKeyType_Object : public UBlackboardKeyType
{
	GENERATED_BODY()

public:
	typedef UObject* FDataType;
	static const FDataType InvalidValue;

	UBlackboardKeyType_Object(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	static FDataType GetValue(const UBlackboardKeyType_Object* KeyOb, const uint8* RawData);
	// True when the value changed.
	static bool SetValue(UBlackboardKeyType_Object* KeyOb, uint8* RawData, UObject* Value);

	void InitializeMemory(uint8* RawData) const override;
	void FreeMemory(uint8* RawData) const override;
	// Resolves the weak pointer, so the key can become empty without a call to Clear when its
	// object is destroyed.
	bool IsEmpty(const uint8* RawData) const override;
	EBlackboardCompare::Type CompareValues(const uint8* MemoryBlockA, const uint8* MemoryBlockB) const override;
	FString DescribeValue(const uint8* RawData) const override;
	FString DescribeSelf() const override;
	bool IsAllowedByFilter(const UBlackboardKeyType* FilterOb) const override;
	// Unlike a stored vector, the position is not kept in the value block but fetched from the
	// actor.
	bool GetLocation(const uint8* RawData, FVector& Location) const override;
	bool GetRotation(const uint8* RawData, FRotator& Rotation) const override;

	// Null, or an object of BaseClass.
	bool IsValueAllowed(const UObject* Value) const;

	// Limits what IsValueAllowed accepts and which filters the key passes. It is a strong
	// reference to the class, while the stored values stay weak.
	UPROPERTY(EditDefaultsOnly, Category = "Blackboard", meta = (AllowAbstract = "1"))
	TObjectPtr<UClass> BaseClass;
};

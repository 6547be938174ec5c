#pragma once

// FBlackboardKeySelector: a node's choice of blackboard key, by name, with the key types it
// accepts. Resolved against the tree's blackboard asset, it gives the key's id and type; an
// unknown key, or one of a type no filter accepts, resolves to the invalid key.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "Templates/SubclassOf.h"

#include "BlackboardKeySelector.generated.h"

class UBlackboardData;
class UEnum;

USTRUCT(BlueprintType)
struct FBlackboardKeySelector
{
	GENERATED_BODY()

	FBlackboardKeySelector() = default;

	// Key type filters; none accepts any key.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UBlackboardKeyType>> AllowedTypes;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FName SelectedKeyName;

	UPROPERTY(Transient)
	TSubclassOf<UBlackboardKeyType> SelectedKeyType;

	// Left at None, the selector is skipped rather than reported.
	UPROPERTY(Transient)
	bool bNoneIsAllowedValue = false;

	// Finds SelectedKeyName in BlackboardAsset; false (and the invalid key) when it is missing or
	// no filter accepts its type.
	bool ResolveSelectedKey(const UBlackboardData& BlackboardAsset);

	FBlackboard::FKey GetSelectedKeyID() const { return SelectedKeyID; }
	bool IsSet() const { return SelectedKeyID != FBlackboard::InvalidKey; }
	bool IsNone() const { return SelectedKeyName.IsNone(); }
	bool NeedsResolving() const { return SelectedKeyID == FBlackboard::InvalidKey && !SelectedKeyName.IsNone(); }
	void AllowNoneAsValue(bool bAllow) { bNoneIsAllowedValue = bAllow; }
	// The key type accepts one of the filters (or there are none).
	bool IsAllowedType(const UBlackboardKeyType* KeyType) const;

	void AddObjectFilter(UObject* Owner, FName PropertyName, TSubclassOf<UObject> AllowedClass);
	void AddClassFilter(UObject* Owner, FName PropertyName, TSubclassOf<UObject> AllowedClass);
	void AddEnumFilter(UObject* Owner, FName PropertyName, UEnum* AllowedEnum);
	void AddIntFilter(UObject* Owner, FName PropertyName);
	void AddFloatFilter(UObject* Owner, FName PropertyName);
	void AddBoolFilter(UObject* Owner, FName PropertyName);
	void AddVectorFilter(UObject* Owner, FName PropertyName);
	void AddRotatorFilter(UObject* Owner, FName PropertyName);
	void AddStringFilter(UObject* Owner, FName PropertyName);
	void AddNameFilter(UObject* Owner, FName PropertyName);

protected:
	FBlackboard::FKey SelectedKeyID = FBlackboard::InvalidKey;

	// A filter of KeyTypeClass named "<PropertyName>_<Type>" on Owner.
	UBlackboardKeyType* AddFilter(UObject* Owner, FName PropertyName, TSubclassOf<UBlackboardKeyType> KeyTypeClass, const TCHAR* Suffix);
};

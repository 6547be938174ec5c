#pragma once

// UBlackboardData: the keys of a blackboard. Keys of the parent asset come first, so a key keeps
// its id in every child asset; ids are positions in that combined list.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "Engine/DataAsset.h"
#include "Templates/SubclassOf.h"

#include "BlackboardData.generated.h"

USTRUCT()
struct FBlackboardEntry
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FName EntryName;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FString EntryDescription;

	// The key's type object, owned by the asset.
	UPROPERTY(EditAnywhere, Instanced, Category = "Blackboard")
	TObjectPtr<UBlackboardKeyType> KeyType;

	// Shared by every blackboard of the asset.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	bool bInstanceSynced = false;

	bool operator==(const FBlackboardEntry& Other) const { return EntryName == Other.EntryName && KeyType == Other.KeyType; }
};

UCLASS(BlueprintType)
class UBlackboardData : public UDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Parent")
	TObjectPtr<UBlackboardData> Parent;

	// This asset's own keys (after the parent's).
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	TArray<FBlackboardEntry> Keys;

	// Adds a key of that type owned by this asset; null when the name is taken.
	template<class TKeyType>
	TKeyType* AddKey(FName KeyName)
	{
		return Cast<TKeyType>(AddKeyOfClass(KeyName, TKeyType::StaticClass()));
	}
	UBlackboardKeyType* AddKeyOfClass(FName KeyName, TSubclassOf<UBlackboardKeyType> KeyTypeClass);

	FBlackboard::FKey GetKeyID(const FName& KeyName) const;
	FName GetKeyName(FBlackboard::FKey KeyID) const;
	TSubclassOf<UBlackboardKeyType> GetKeyType(FBlackboard::FKey KeyID) const;
	bool IsKeyInstanceSynced(FBlackboard::FKey KeyID) const;
	const FBlackboardEntry* GetKey(FBlackboard::FKey KeyID) const;
	const TArray<FBlackboardEntry>& GetKeys() const { return Keys; }
	int32 GetNumKeys() const { return FirstKeyID + Keys.Num(); }
	FBlackboard::FKey GetFirstKeyID() const { return FirstKeyID; }

	// This asset or one of its parents is Other.
	bool IsChildOf(const UBlackboardData& Other) const;
	bool IsRelatedTo(const UBlackboardData& Other) const { return this == &Other || IsChildOf(Other) || Other.IsChildOf(*this); }

	// Gathers the parents' keys again (after a parent or its keys changed); a parent chain that
	// loops back here is cut with a warning.
	void UpdateParentKeys();

	// ParentKeys followed by Keys: the ids in order.
	const TArray<FBlackboardEntry>& GetParentKeys() const { return ParentKeys; }

protected:
	// Keys of the parents, in id order.
	TArray<FBlackboardEntry> ParentKeys;
	FBlackboard::FKey FirstKeyID = 0;

	// The id of KeyName among this asset's own keys.
	FBlackboard::FKey InternalGetKeyID(const FName& KeyName) const;
};

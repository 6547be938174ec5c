#include "BehaviorTree/BlackboardData.h"

#include "BehaviorTree/BehaviorTreeTypes.h"

UBlackboardKeyType* UBlackboardData::AddKeyOfClass(FName KeyName, TSubclassOf<UBlackboardKeyType> KeyTypeClass)
{
	UpdateParentKeys();
	if (KeyName.IsNone() || KeyTypeClass == nullptr || GetKeyID(KeyName) != FBlackboard::InvalidKey || GetNumKeys() >= int32(FBlackboard::InvalidKey))
	{
		return nullptr;
	}
	FBlackboardEntry& Entry = Keys.AddDefaulted_GetRef();
	Entry.EntryName = KeyName;
	Entry.KeyType = NewObject<UBlackboardKeyType>(this, KeyTypeClass.Get());
	return Entry.KeyType;
}

void UBlackboardData::UpdateParentKeys()
{
	ParentKeys.Reset();
	TArray<const UBlackboardData*> Chain;
	for (const UBlackboardData* It = Parent; It != nullptr; It = It->Parent)
	{
		if (It == this || Chain.Contains(It))
		{
			UE_LOG(LogBehaviorTree, Warning, TEXT("%s: the blackboard's parents loop back to %s; the parent is ignored"), *GetPathName(), *It->GetName());
			Parent = nullptr;
			Chain.Reset();
			break;
		}
		Chain.Add(It);
	}
	// Root-most parent first.
	for (int32 Index = Chain.Num() - 1; Index >= 0; --Index)
	{
		ParentKeys.Append(Chain[Index]->Keys);
	}
	FirstKeyID = FBlackboard::FKey(FMath::Min(ParentKeys.Num(), int32(FBlackboard::InvalidKey)));
}

FBlackboard::FKey UBlackboardData::InternalGetKeyID(const FName& KeyName) const
{
	for (int32 Index = 0; Index < Keys.Num(); ++Index)
	{
		if (Keys[Index].EntryName == KeyName)
		{
			return FBlackboard::FKey(Index + FirstKeyID);
		}
	}
	return FBlackboard::InvalidKey;
}

FBlackboard::FKey UBlackboardData::GetKeyID(const FName& KeyName) const
{
	if (KeyName.IsNone())
	{
		return FBlackboard::InvalidKey;
	}
	// A child's key of the same name hides the parent's.
	const FBlackboard::FKey OwnID = InternalGetKeyID(KeyName);
	if (OwnID != FBlackboard::InvalidKey)
	{
		return OwnID;
	}
	for (int32 Index = ParentKeys.Num() - 1; Index >= 0; --Index)
	{
		if (ParentKeys[Index].EntryName == KeyName)
		{
			return FBlackboard::FKey(Index);
		}
	}
	return FBlackboard::InvalidKey;
}

const FBlackboardEntry* UBlackboardData::GetKey(FBlackboard::FKey KeyID) const
{
	if (KeyID < FirstKeyID)
	{
		return &ParentKeys[KeyID];
	}
	const int32 Index = int32(KeyID) - FirstKeyID;
	return KeyID != FBlackboard::InvalidKey && Index < Keys.Num() ? &Keys[Index] : nullptr;
}

FName UBlackboardData::GetKeyName(FBlackboard::FKey KeyID) const
{
	const FBlackboardEntry* Entry = GetKey(KeyID);
	return Entry != nullptr ? Entry->EntryName : NAME_None;
}

TSubclassOf<UBlackboardKeyType> UBlackboardData::GetKeyType(FBlackboard::FKey KeyID) const
{
	const FBlackboardEntry* Entry = GetKey(KeyID);
	return Entry != nullptr && Entry->KeyType != nullptr ? Entry->KeyType->GetClass() : nullptr;
}

bool UBlackboardData::IsKeyInstanceSynced(FBlackboard::FKey KeyID) const
{
	const FBlackboardEntry* Entry = GetKey(KeyID);
	return Entry != nullptr && Entry->bInstanceSynced;
}

bool UBlackboardData::IsChildOf(const UBlackboardData& Other) const
{
	int32 Guard = 0;
	for (const UBlackboardData* It = Parent; It != nullptr && Guard < 256; It = It->Parent, ++Guard)
	{
		if (It == &Other)
		{
			return true;
		}
	}
	return false;
}

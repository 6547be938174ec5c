#pragma once

// FGameplayTagContainer: a set of tags in the order they were added, plus the parents of those
// tags, kept beside them so the parent-aware queries are plain lookups. The "Exact" forms look at
// the added tags only.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "GameplayTag.h"
#include "UObject/ObjectMacros.h"

#include "GameplayTagContainer.generated.h"

class FArchive;

USTRUCT(BlueprintType)
struct FGameplayTagContainer
{
	GENERATED_BODY()

	FGameplayTagContainer() = default;
	explicit FGameplayTagContainer(const FGameplayTag& Tag) { AddTag(Tag); }

	// Adds a valid tag not already in the container.
	void AddTag(const FGameplayTag& TagToAdd);
	// Adds without looking for a duplicate; for callers that know the tag is new.
	void AddTagFast(const FGameplayTag& TagToAdd);
	// Adds the tag unless the container already has it or a child of it, and drops the tag's
	// parents from the added tags: "A.B.C" replaces "A.B". False when nothing was added.
	bool AddLeafTag(const FGameplayTag& TagToAdd);
	// True when the tag was one of the added tags.
	bool RemoveTag(const FGameplayTag& TagToRemove, bool bDeferParentTags = false);
	void RemoveTags(const FGameplayTagContainer& TagsToRemove);
	void AppendTags(const FGameplayTagContainer& Other);
	void Reset();

	bool HasTag(const FGameplayTag& TagToCheck) const;
	bool HasTagExact(const FGameplayTag& TagToCheck) const { return TagToCheck.IsValid() && GameplayTags.Contains(TagToCheck); }
	// False for an empty ContainerToCheck.
	bool HasAny(const FGameplayTagContainer& ContainerToCheck) const;
	bool HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const;
	// True for an empty ContainerToCheck.
	bool HasAll(const FGameplayTagContainer& ContainerToCheck) const;
	bool HasAllExact(const FGameplayTagContainer& ContainerToCheck) const;

	// The added tags that match any tag of OtherContainer (parent-aware, or exactly), in order.
	FGameplayTagContainer Filter(const FGameplayTagContainer& OtherContainer) const;
	FGameplayTagContainer FilterExact(const FGameplayTagContainer& OtherContainer) const;

	// The added tags and all their parents.
	FGameplayTagContainer GetGameplayTagParents() const;

	int32 Num() const { return GameplayTags.Num(); }
	bool IsEmpty() const { return GameplayTags.Num() == 0; }
	bool IsValid() const { return GameplayTags.Num() > 0; }
	bool IsValidIndex(int32 Index) const { return GameplayTags.IsValidIndex(Index); }
	// The invalid tag when out of range or empty.
	FGameplayTag GetByIndex(int32 Index) const { return IsValidIndex(Index) ? GameplayTags[Index] : FGameplayTag(); }
	FGameplayTag First() const { return GetByIndex(0); }
	FGameplayTag Last() const { return GetByIndex(GameplayTags.Num() - 1); }
	void GetGameplayTagArray(TArray<FGameplayTag>& OutTags) const { OutTags = GameplayTags; }

	auto begin() const { return GameplayTags.begin(); }
	auto end() const { return GameplayTags.end(); }

	// (GameplayTags=((TagName="A.B"),(TagName="C"))), the text form.
	FString ToString() const;
	// "A.B, C"; with bQuoted, "\"A.B\", \"C\"".
	FString ToStringSimple(bool bQuoted = false) const;

	// Same tags, in any order.
	bool operator==(const FGameplayTagContainer& Other) const;
	bool operator!=(const FGameplayTagContainer& Other) const { return !(*this == Other); }

	// Text form as ToString; import also takes an empty text or "()". A tag that is not registered
	// fails the whole import and leaves the container as it was.
	bool ExportTextItem(FString& ValueStr, const FGameplayTagContainer& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);
	// Reflection wrote GameplayTags field by field (a save, content): tags that read as no tag
	// are dropped and the parents rebuilt.
	void PostSerialize(const FArchive& Ar);
	void FillParentTags();

	static const FGameplayTagContainer EmptyContainer;

private:
	void AddParentsForTag(const FGameplayTag& Tag);

	UPROPERTY(BlueprintReadOnly, Category = GameplayTags, SaveGame)
	TArray<FGameplayTag> GameplayTags;

	// Parents of the added tags, not themselves added; rebuilt from GameplayTags, never saved.
	TArray<FGameplayTag> ParentTags;
};

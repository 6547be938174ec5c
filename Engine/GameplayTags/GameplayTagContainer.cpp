/*
 * Keeps two lists in step, the added tags and the union of their parents, so that HasTag and the
 * queries built on it need no walk of the tag tree. Adding a tag can extend the parent list in
 * place, but removal rebuilds it from the tags that remain, because several tags may share a
 * parent. RemoveTag can defer that rebuild; until FillParentTags runs, parent-aware queries may
 * then still match parents of removed tags.
 */
#include "GameplayTagContainer.h"

#include "GameplayTagsManager.h"
#include "GameplayTagText.h"

const FGameplayTagContainer FGameplayTagContainer::EmptyContainer;

void FGameplayTagContainer::AddParentsForTag(const FGameplayTag& Tag)
{
	if (const FGameplayTagNode* Node = UGameplayTagsManager::Get().FindTagNode(Tag))
	{
		for (const FGameplayTag& Parent : Node->ParentTags)
		{
			// A.B and A.C both bring A, which is listed once. A tag can be in both lists: with A
			// and A.B added, A is an added tag and a parent.
			ParentTags.AddUnique(Parent);
		}
	}
}

void FGameplayTagContainer::FillParentTags()
{
	ParentTags.Reset();
	for (const FGameplayTag& Tag : GameplayTags)
	{
		AddParentsForTag(Tag);
	}
}

void FGameplayTagContainer::PostSerialize(const FArchive& Ar)
{
	(void)Ar;
	// The parent list is not serialized, so it is rebuilt here, after the nameless tags are gone.
	GameplayTags.RemoveAll([](const FGameplayTag& Tag) { return !Tag.IsValid(); });
	FillParentTags();
}

void FGameplayTagContainer::AddTag(const FGameplayTag& TagToAdd)
{
	// The test looks at added tags only, so A can still be added beside A.B although HasTag(A) is
	// already true.
	if (TagToAdd.IsValid() && !GameplayTags.Contains(TagToAdd))
	{
		AddTagFast(TagToAdd);
	}
}

void FGameplayTagContainer::AddTagFast(const FGameplayTag& TagToAdd)
{
	// Skipping the duplicate search is the only shortcut; an invalid tag is still ignored.
	if (!TagToAdd.IsValid())
	{
		return;
	}
	GameplayTags.Add(TagToAdd);
	AddParentsForTag(TagToAdd);
}

bool FGameplayTagContainer::AddLeafTag(const FGameplayTag& TagToAdd)
{
	// Already here, itself or through a child.
	if (!TagToAdd.IsValid() || HasTag(TagToAdd))
	{
		return false;
	}
	if (const FGameplayTagNode* Node = UGameplayTagsManager::Get().FindTagNode(TagToAdd))
	{
		for (const FGameplayTag& Parent : Node->ParentTags)
		{
			GameplayTags.RemoveSingle(Parent);
		}
	}
	GameplayTags.Add(TagToAdd);
	// A rebuild is needed as added tags may have gone: adding A.B.C to A and X leaves X and A.B.C,
	// with A back as a mere parent.
	FillParentTags();
	return true;
}

bool FGameplayTagContainer::RemoveTag(const FGameplayTag& TagToRemove, bool bDeferParentTags)
{
	// One removal is enough because added tags are unique. A tag present only as a parent is not
	// found: with A.B added, removing A returns false and HasTag(A) stays true.
	if (GameplayTags.RemoveSingle(TagToRemove) == 0)
	{
		return false;
	}
	if (!bDeferParentTags)
	{
		// Parents can't simply be dropped along with the tag: after A.B goes, A must stay while
		// A.C is here.
		FillParentTags();
	}
	return true;
}

void FGameplayTagContainer::RemoveTags(const FGameplayTagContainer& TagsToRemove)
{
	int32 NumRemoved = 0;
	for (const FGameplayTag& Tag : TagsToRemove.GameplayTags)
	{
		NumRemoved += GameplayTags.RemoveSingle(Tag);
	}
	// One rebuild serves the whole batch, and none is done when nothing matched.
	if (NumRemoved > 0)
	{
		FillParentTags();
	}
}

void FGameplayTagContainer::AppendTags(const FGameplayTagContainer& Other)
{
	for (const FGameplayTag& Tag : Other.GameplayTags)
	{
		GameplayTags.AddUnique(Tag);
	}
	// Other's parent list is merged as it stands, without a tree lookup, so it must be up to date:
	// a deferred RemoveTag on Other needs its FillParentTags first.
	for (const FGameplayTag& Parent : Other.ParentTags)
	{
		ParentTags.AddUnique(Parent);
	}
}

void FGameplayTagContainer::Reset()
{
	GameplayTags.Reset();
	ParentTags.Reset();
}

bool FGameplayTagContainer::HasTag(const FGameplayTag& TagToCheck) const
{
	return TagToCheck.IsValid() && (GameplayTags.Contains(TagToCheck) || ParentTags.Contains(TagToCheck));
}

bool FGameplayTagContainer::HasAny(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
	{
		// This container holds the child side: one with A.B has any of A, but one with A does not
		// have any of A.B.
		if (HasTag(Tag))
		{
			return true;
		}
	}
	return false;
}

bool FGameplayTagContainer::HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
	{
		if (HasTagExact(Tag))
		{
			return true;
		}
	}
	return false;
}

bool FGameplayTagContainer::HasAll(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
	{
		if (!HasTag(Tag))
		{
			return false;
		}
	}
	return true;
}

bool FGameplayTagContainer::HasAllExact(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck.GameplayTags)
	{
		if (!HasTagExact(Tag))
		{
			return false;
		}
	}
	return true;
}

FGameplayTagContainer FGameplayTagContainer::Filter(const FGameplayTagContainer& OtherContainer) const
{
	FGameplayTagContainer Result;
	for (const FGameplayTag& Tag : GameplayTags)
	{
		if (Tag.MatchesAny(OtherContainer))
		{
			// The source list has no duplicates, so the unchecked add keeps the result unique.
			Result.AddTagFast(Tag);
		}
	}
	return Result;
}

FGameplayTagContainer FGameplayTagContainer::FilterExact(const FGameplayTagContainer& OtherContainer) const
{
	FGameplayTagContainer Result;
	for (const FGameplayTag& Tag : GameplayTags)
	{
		if (OtherContainer.HasTagExact(Tag))
		{
			Result.AddTagFast(Tag);
		}
	}
	return Result;
}

FGameplayTagContainer FGameplayTagContainer::GetGameplayTagParents() const
{
	FGameplayTagContainer Result = *this;
	for (const FGameplayTag& Parent : ParentTags)
	{
		// Parents go after the added tags, and one that was also added is not repeated.
		Result.GameplayTags.AddUnique(Parent);
	}
	return Result;
}

FString FGameplayTagContainer::ToString() const
{
	FString Result;
	ExportTextItem(Result, *this, nullptr, 0, nullptr);
	return Result;
}

FString FGameplayTagContainer::ToStringSimple(bool bQuoted) const
{
	FString Result;
	for (int32 Index = 0; Index < GameplayTags.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += TEXT(", ");
		}
		if (bQuoted)
		{
			Result += TEXT("\"");
		}
		Result += GameplayTags[Index].ToString();
		if (bQuoted)
		{
			Result += TEXT("\"");
		}
	}
	return Result;
}

bool FGameplayTagContainer::operator==(const FGameplayTagContainer& Other) const
{
	// Equal sizes plus one-way inclusion prove equality only because neither list holds
	// duplicates.
	return GameplayTags.Num() == Other.GameplayTags.Num() && HasAllExact(Other);
}

bool FGameplayTagContainer::ExportTextItem(FString& ValueStr, const FGameplayTagContainer& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += TEXT("(GameplayTags=(");
	for (int32 Index = 0; Index < GameplayTags.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		GameplayTags[Index].ExportTextItem(ValueStr, DefaultValue.First(), Parent, PortFlags, ExportRootScope);
	}
	ValueStr += TEXT("))");
	return true;
}

bool FGameplayTagContainer::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	(void)PortFlags;
	(void)Parent;
	return GameplayTagText::ImportTextItem(Buffer, *this, ErrorText, &GameplayTagText::ReadContainer);
}

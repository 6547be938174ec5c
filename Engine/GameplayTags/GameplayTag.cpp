/*
 * Answers matching questions for a single tag and carries it through text and serialization,
 * relying on the tags manager for whatever the name alone can't tell. MatchesAny repeats the
 * parent-aware MatchesTag, while MatchesAnyExact leaves the question to the container. Text import
 * refuses unregistered names up front; PostSerialize runs once a name is already in place, so it
 * can only clear it.
 */
#include "GameplayTag.h"

#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"
#include "GameplayTagText.h"

const FGameplayTag FGameplayTag::EmptyTag;

FGameplayTag FGameplayTag::RequestGameplayTag(const FName& TagName, bool bErrorIfNotFound)
{
	return UGameplayTagsManager::Get().RequestGameplayTag(TagName, bErrorIfNotFound);
}

// A lookup in the tag's node: its parents were listed when it was registered.
bool FGameplayTag::MatchesTag(const FGameplayTag& TagToCheck) const
{
	// Two invalid tags have equal names, so without this test they would match each other below.
	if (!TagToCheck.IsValid() || !IsValid())
	{
		return false;
	}
	if (TagName == TagToCheck.TagName)
	{
		return true;
	}
	const FGameplayTagNode* Node = UGameplayTagsManager::Get().FindTagNode(TagName);
	return Node && Node->ParentTags.Contains(TagToCheck);
}

bool FGameplayTag::MatchesAny(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck)
	{
		// This tag is the child side: A.B matches a container holding A, but A does not match one
		// holding A.B.
		if (MatchesTag(Tag))
		{
			return true;
		}
	}
	return false;
}

bool FGameplayTag::MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
	return ContainerToCheck.HasTagExact(*this);
}

FGameplayTag FGameplayTag::RequestDirectParent() const
{
	return UGameplayTagsManager::Get().RequestGameplayTagDirectParent(*this);
}

FGameplayTagContainer FGameplayTag::GetSingleTagContainer() const
{
	return FGameplayTagContainer(*this);
}

bool FGameplayTag::ExportTextItem(FString& ValueStr, const FGameplayTag& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	(void)DefaultValue;
	(void)Parent;
	(void)PortFlags;
	(void)ExportRootScope;
	ValueStr += TEXT("(TagName=");
	GameplayTagText::AppendQuoted(ValueStr, TagName.ToString());
	ValueStr += TEXT(")");
	return true;
}

bool FGameplayTag::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	(void)PortFlags;
	(void)Parent;
	return GameplayTagText::ImportTextItem(Buffer, *this, ErrorText, &GameplayTagText::ReadTag);
}

void FGameplayTag::PostSerialize(const FArchive& Ar)
{
	(void)Ar;
	if (IsValid() && !UGameplayTagsManager::Get().FindTagNode(TagName))
	{
		UE_LOG(LogGameplayTags, Warning, TEXT("Gameplay tag %s is not registered; it reads as no tag"), *TagName.ToString());
		// Clearing the name upholds the rule that a valid tag has a node, which the parent lookups
		// depend on.
		TagName = FName();
	}
}

#include "GameplayTag.h"

#include "GameplayTagContainer.h"
#include "GameplayTagsManager.h"
#include "GameplayTagText.h"
#include "Misc/OutputDevice.h"

const FGameplayTag FGameplayTag::EmptyTag;

FGameplayTag FGameplayTag::RequestGameplayTag(const FName& TagName, bool bErrorIfNotFound)
{
	return UGameplayTagsManager::Get().RequestGameplayTag(TagName, bErrorIfNotFound);
}

// A lookup in the tag's node: its parents were listed when it was registered.
bool FGameplayTag::MatchesTag(const FGameplayTag& TagToCheck) const
{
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
	FString Error;
	FGameplayTag Imported;
	const TCHAR* End = GameplayTagText::ReadTag(Buffer, Imported, Error);
	if (!End)
	{
		if (ErrorText)
		{
			ErrorText->Log(*Error);
		}
		return false;
	}
	*this = Imported;
	Buffer = End;
	return true;
}

/*
 * Enters a native tag in the manager's list on construction and takes it out on destruction,
 * before its memory goes.
 */
#include "NativeGameplayTags.h"

#include "GameplayTagsManager.h"

FNativeGameplayTag::FNativeGameplayTag(const TCHAR* InTagName, const TCHAR* InTagDevComment)
	: InternalTag(FName(InTagName))
	, DevComment(InTagDevComment ? InTagDevComment : TEXT(""))
{
	UGameplayTagsManager::AddNativeTagToPending(this);
}

FNativeGameplayTag::~FNativeGameplayTag()
{
	UGameplayTagsManager::RemoveNativeTag(this);
}

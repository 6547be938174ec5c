#pragma once

// FNativeGameplayTag: a tag defined in C++ at namespace scope. Its constructor runs during static
// initialisation, before the tags manager exists, so it only links itself into a list; the
// manager registers every listed tag when it is made (on first use or when the module starts)
// and each one defined later as it is constructed.

#include "CoreTypes.h"
#include "GameplayTag.h"
#include "UObject/NameTypes.h"

class FNativeGameplayTag
{
public:
	FNativeGameplayTag(const TCHAR* InTagName, const TCHAR* InTagDevComment = TEXT(""));
	~FNativeGameplayTag();
	FNativeGameplayTag(const FNativeGameplayTag&) = delete;
	FNativeGameplayTag& operator=(const FNativeGameplayTag&) = delete;

	// The tag's value does not depend on the manager: a tag is its name.
	operator FGameplayTag() const { return InternalTag; }
	FGameplayTag GetTag() const { return InternalTag; }
	const TCHAR* GetDevComment() const { return DevComment; }

private:
	friend class UGameplayTagsManager;

	FGameplayTag InternalTag;
	const TCHAR* DevComment;
	// The list of native tags, threaded through them, so static initialisation allocates nothing.
	FNativeGameplayTag* NextNative = nullptr;
	FNativeGameplayTag* PreviousNative = nullptr;
};

// In a header: the tag other files use. In one source file: its definition with the tag name.
#define UE_DECLARE_GAMEPLAY_TAG_EXTERN(TagName) extern FNativeGameplayTag TagName;
#define UE_DEFINE_GAMEPLAY_TAG(TagName, Tag) FNativeGameplayTag TagName(TEXT(Tag), TEXT(""));
#define UE_DEFINE_GAMEPLAY_TAG_COMMENT(TagName, Tag, Comment) FNativeGameplayTag TagName(TEXT(Tag), TEXT(Comment));
#define UE_DEFINE_GAMEPLAY_TAG_STATIC(TagName, Tag) static FNativeGameplayTag TagName(TEXT(Tag), TEXT(""));

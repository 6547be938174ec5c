#pragma once

// UGameplayTagsManager: the one registry of gameplay tags. Each registered tag has a node in the
// tag tree holding its parents (nearest first) and direct children, so matching a tag against a
// parent is a lookup in a short list, never a walk over the name's text.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"
#include "GameplayTagContainer.h"
#include "UObject/NameTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "GameplayTagsManager.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogGameplayTags, Log, All);

class FNativeGameplayTag;
struct FConfigSectionEntry;

// One tag of the tree.
struct FGameplayTagNode
{
	FGameplayTag Tag;
	// Every parent, nearest first: "A.B.C" has "A.B", "A".
	TArray<FGameplayTag> ParentTags;
	TArray<FGameplayTag> ChildTags;
	FString DevComment;
	// Named on its own (native, ini) rather than only as the parent of another tag.
	bool bExplicit = false;
};

UCLASS()
class UGameplayTagsManager : public UObject
{
	GENERATED_BODY()

public:
	// The manager, made on first use: native tags defined so far are registered, and the tags of
	// Config/DefaultGameplayTags.ini (read from the files when the config system is not up yet).
	static UGameplayTagsManager& Get();

	// The tag of that name if registered; the invalid tag (with an error when asked) otherwise.
	FGameplayTag RequestGameplayTag(FName TagName, bool bErrorIfNotFound = true) const;
	// The tag and all its parents.
	FGameplayTagContainer RequestGameplayTagParents(const FGameplayTag& GameplayTag) const;
	// Every tag below it, depth first in registration order, not the tag itself.
	FGameplayTagContainer RequestGameplayTagChildren(const FGameplayTag& GameplayTag) const;
	FGameplayTag RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const;

	// Registers a tag and its parents ("A.B.C" also gives "A.B" and "A"); the invalid tag for a
	// name that is not a tag (empty parts, spaces, commas, quotes, parentheses).
	FGameplayTag AddNativeGameplayTag(FName TagName, const FString& TagDevComment = FString());

	// Reads +GameplayTagList=(Tag="A.B",DevComment="...") entries of the tag settings section of a
	// loaded ini (GConfig name or path); bad entries are logged and skipped. Returns the tags added.
	int32 AddTagsFromConfig(const FString& IniName);

	const FGameplayTagNode* FindTagNode(FName TagName) const { return Nodes.Find(TagName); }
	const FGameplayTagNode* FindTagNode(const FGameplayTag& Tag) const { return Nodes.Find(Tag.GetTagName()); }
	// Whether "A.B" is well formed as a tag name; OutError says why not.
	static bool IsValidGameplayTagString(const FString& TagString, FString* OutError = nullptr);
	int32 GetNumTags() const { return Nodes.Num(); }

	// Called by FNativeGameplayTag: before the manager exists the tag waits in a list.
	static void AddNativeTagToPending(FNativeGameplayTag* Tag);
	static void RemoveNativeTag(FNativeGameplayTag* Tag);

	// Reads the tag settings ini: through GConfig once (module start-up, or first use after it),
	// straight from its files on a first use before the config system is up.
	void LoadConfigTagsOnce();

	static const TCHAR* GetSettingsSection() { return TEXT("/Script/GameplayTags.GameplayTagsSettings"); }

private:
	FGameplayTagNode& AddNode(FName TagName);
	// Adds the +GameplayTagList= entries among a settings section's entries; Origin names the file
	// of entries read from no line.
	int32 AddTagListEntries(const TArray<FConfigSectionEntry>& Entries, const FString& Origin);
	void CompletePendingNativeTags();
	void AddChildrenTo(const FGameplayTagNode& Node, FGameplayTagContainer& OutChildren) const;

	TMap<FName, FGameplayTagNode> Nodes;
	bool bConfigTagsLoaded = false;
	bool bConfigTagsReadFromFiles = false;
};

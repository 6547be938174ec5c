/*
 * Keeps the gameplay tag tree in one map from full tag name to node, filled from native C++ tags
 * and from ini entries. Both sources end in AddNativeGameplayTag, which validates the name,
 * creates missing nodes from the root down and links parents with children. The Request methods
 * only read that map and hand back tags or containers, never nodes. Native tags also sit in a
 * global linked list that works without a manager; Get walks it once, when it creates the
 * singleton, and then loads the ini tags.
 */
#include "GameplayTagsManager.h"

#include "Misc/AssertionMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/ConfigStructText.h"
#include "NativeGameplayTags.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY(LogGameplayTags);

namespace GameplayTagsManagerPrivate
{
// Constant-initialised, so native tags constructed before main see "no manager yet".
UGameplayTagsManager* Singleton = nullptr;
// Head and tail of the native tag list: both are null when it is empty, and both point to the same
// tag when it holds one.
FNativeGameplayTag* FirstNative = nullptr;
FNativeGameplayTag* LastNative = nullptr;
}

UGameplayTagsManager& UGameplayTagsManager::Get()
{
	using namespace GameplayTagsManagerPrivate;
	if (!Singleton)
	{
		checkf(IsCoreUObjectInitialized(), TEXT("Gameplay tags are requested before the object system is up"));
		// Singleton is set before any tag is registered, so a nested Get during the steps below
		// returns this object instead of making a second one. Rooting it keeps garbage collection
		// away, since this plain pointer is not a reference the collector sees.
		Singleton = NewObject<UGameplayTagsManager>(GetTransientPackageAsObject(), UGameplayTagsManager::StaticClass(), FName(TEXT("GameplayTagsManager")));
		Singleton->AddToRoot();
		// Native tags go in before ini tags, so a non-empty native comment wins over the ini's
		// comment for the same tag.
		Singleton->CompletePendingNativeTags();
		// Content may be loaded before the engine starts; the tags it names must be there already.
		Singleton->LoadConfigTagsOnce();
	}
	return *Singleton;
}

bool UGameplayTagsManager::IsValidGameplayTagString(const FString& TagString, FString* OutError)
{
	auto Fail = [OutError](const FString& Why)
	{
		if (OutError)
		{
			*OutError = Why;
		}
		return false;
	};
	if (TagString.IsEmpty() || TagString.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return Fail(TEXT("a tag needs a name"));
	}
	// Starting as if a dot had just been read makes a leading dot fail the same test as a double
	// one: ".A" and "A..B" are both rejected in the loop, while "A." is caught after it.
	TCHAR Previous = '.';
	for (const TCHAR C : TagString)
	{
		if (C == ',' || C == '"' || C == '\'' || C == '(' || C == ')' || C == '=' || C == '\\' || C == ' ' || C == '\t' || C == '\r' || C == '\n')
		{
			return Fail(FString::Printf(TEXT("'%s' holds '%c', which a tag name cannot"), *TagString, C));
		}
		if (C == '.' && Previous == '.')
		{
			return Fail(FString::Printf(TEXT("'%s' has an empty part"), *TagString));
		}
		Previous = C;
	}
	if (Previous == '.')
	{
		return Fail(FString::Printf(TEXT("'%s' has an empty part"), *TagString));
	}
	return true;
}

FGameplayTagNode& UGameplayTagsManager::AddNode(FName TagName)
{
	// FindOrAdd may move the map's storage, so node references taken before this call must not be
	// used after it.
	FGameplayTagNode& Node = Nodes.FindOrAdd(TagName);
	Node.Tag = FGameplayTag(TagName);
	return Node;
}

// Walks "A", "A.B", "A.B.C": each part missing from the tree gets a node listing its parents.
FGameplayTag UGameplayTagsManager::AddNativeGameplayTag(FName TagName, const FString& TagDevComment)
{
	const FString TagString = TagName.ToString();
	FString Error;
	if (!IsValidGameplayTagString(TagName.IsNone() ? FString() : TagString, &Error))
	{
		UE_LOG(LogGameplayTags, Error, TEXT("Gameplay tag not added: %s"), *Error);
		return FGameplayTag();
	}
	FGameplayTag Parent;
	int32 PartEnd = 0;
	// For "A.B.C" PartEnd stops at 1, 3 and 5, giving "A", "A.B" and "A.B.C"; the step past each
	// dot makes the next search start behind it.
	while (PartEnd < TagString.Len())
	{
		int32 Dot = TagString.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromStart, PartEnd);
		PartEnd = Dot == INDEX_NONE ? TagString.Len() : Dot;
		const FName PartName(*TagString.Left(PartEnd));
		if (!Nodes.Contains(PartName))
		{
			TArray<FGameplayTag> Parents;
			if (Parent.IsValid())
			{
				const FGameplayTagNode& ParentNode = *Nodes.Find(Parent.GetTagName());
				// The direct parent followed by that parent's own list keeps the order nearest
				// first. The list is built before AddNode because adding can invalidate
				// ParentNode, which is also why the parent is looked up again below.
				Parents.Add(Parent);
				Parents.Append(ParentNode.ParentTags);
			}
			FGameplayTagNode& Node = AddNode(PartName);
			Node.ParentTags = MoveTemp(Parents);
			if (Parent.IsValid())
			{
				Nodes.Find(Parent.GetTagName())->ChildTags.Add(Node.Tag);
			}
		}
		Parent = Nodes.Find(PartName)->Tag;
		PartEnd += 1;
	}
	FGameplayTagNode& Node = *Nodes.Find(TagName);
	// Also reached when the node already existed as a mere parent, which turns it into an explicit
	// tag. The first non-empty comment is kept; later registrations cannot replace it.
	Node.bExplicit = true;
	if (Node.DevComment.IsEmpty())
	{
		Node.DevComment = TagDevComment;
	}
	return Node.Tag;
}

FGameplayTag UGameplayTagsManager::RequestGameplayTag(FName TagName, bool bErrorIfNotFound) const
{
	if (const FGameplayTagNode* Node = Nodes.Find(TagName))
	{
		return Node->Tag;
	}
	// The empty name returns the invalid tag without an error, even when errors are asked for.
	if (bErrorIfNotFound && !TagName.IsNone())
	{
		UE_LOG(LogGameplayTags, Error, TEXT("Requested gameplay tag %s was not found: it is neither native nor in DefaultGameplayTags.ini"), *TagName.ToString());
	}
	return FGameplayTag();
}

FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagParents(const FGameplayTag& GameplayTag) const
{
	FGameplayTagContainer Result;
	if (const FGameplayTagNode* Node = FindTagNode(GameplayTag))
	{
		// A tag and its parents all have different names, so adding without a duplicate check is
		// enough. An unregistered tag gives an empty container.
		Result.AddTagFast(Node->Tag);
		for (const FGameplayTag& Parent : Node->ParentTags)
		{
			Result.AddTagFast(Parent);
		}
	}
	return Result;
}

void UGameplayTagsManager::AddChildrenTo(const FGameplayTagNode& Node, FGameplayTagContainer& OutChildren) const
{
	for (const FGameplayTag& Child : Node.ChildTags)
	{
		OutChildren.AddTagFast(Child);
		// The lookup can be dereferenced because a tag enters ChildTags only after its own node
		// was added, and nodes are not removed.
		AddChildrenTo(*Nodes.Find(Child.GetTagName()), OutChildren);
	}
}

FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagChildren(const FGameplayTag& GameplayTag) const
{
	FGameplayTagContainer Result;
	if (const FGameplayTagNode* Node = FindTagNode(GameplayTag))
	{
		AddChildrenTo(*Node, Result);
	}
	return Result;
}

FGameplayTag UGameplayTagsManager::RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const
{
	const FGameplayTagNode* Node = FindTagNode(GameplayTag);
	// The nearest parent is stored first: "A.B.C" gives "A.B", while a root such as "A" gives the
	// invalid tag.
	return Node && Node->ParentTags.Num() > 0 ? Node->ParentTags[0] : FGameplayTag();
}

int32 UGameplayTagsManager::AddTagsFromConfig(const FString& IniName)
{
	if (!GConfig)
	{
		return 0;
	}
	TArray<FConfigSectionEntry> Entries;
	GConfig->GetSectionEntries(GetSettingsSection(), Entries, IniName);
	return AddTagListEntries(Entries, IniName);
}

int32 UGameplayTagsManager::AddTagListEntries(const TArray<FConfigSectionEntry>& Entries, const FString& Origin)
{
	const FName ListKey(TEXT("GameplayTagList"));
	int32 NumAdded = 0;
	for (const FConfigSectionEntry& Entry : Entries)
	{
		if (Entry.Key != ListKey)
		{
			continue;
		}
		const FString& Text = Entry.Value.GetValue();
		TArray<FConfigStructField> Fields;
		// These point into Fields, which must not change once they are set. They stay null if the
		// text does not split; if a field is repeated, the last one counts.
		const FConfigStructField* TagField = nullptr;
		const FConfigStructField* CommentField = nullptr;
		if (FConfigStructText::SplitFields(Text, Fields))
		{
			for (const FConfigStructField& Field : Fields)
			{
				if (Field.Name.Equals(TEXT("Tag"), ESearchCase::IgnoreCase))
				{
					TagField = &Field;
				}
				else if (Field.Name.Equals(TEXT("DevComment"), ESearchCase::IgnoreCase))
				{
					CommentField = &Field;
				}
			}
		}
		FString Error;
		if (!TagField)
		{
			Error = TEXT("expected (Tag=\"A.B\",DevComment=\"...\")");
		}
		else if (!IsValidGameplayTagString(TagField->Value, &Error))
		{
		}
		else
		{
			AddNativeGameplayTag(FName(*TagField->Value), CommentField ? CommentField->Value : FString());
			// Counts accepted entries, so one naming a tag already in the tree is counted too.
			++NumAdded;
			continue;
		}
		const FString Where = Entry.Value.GetOrigin();
		// The entry's own origin is preferred, as it is more exact than the name passed for the
		// whole list.
		UE_LOG(LogGameplayTags, Error, TEXT("%s: GameplayTagList entry %s skipped: %s"), Where.IsEmpty() ? *Origin : *Where, *Text, *Error);
	}
	return NumAdded;
}

void UGameplayTagsManager::LoadConfigTagsOnce()
{
	// Two flags, because the ini may be read twice: once from the files while GConfig is null, and
	// once more through GConfig later. The second pass finds the nodes already there, so repeated
	// entries create nothing new.
	if (bConfigTagsLoaded)
	{
		return;
	}
	if (GConfig)
	{
		// Also after a read from the files: the ini then joins GConfig like every other.
		bConfigTagsLoaded = true;
		FString IniName;
		if (FConfigCacheIni::LoadGlobalIniFile(IniName, TEXT("GameplayTags")))
		{
			AddTagsFromConfig(IniName);
		}
		return;
	}
	if (!bConfigTagsReadFromFiles)
	{
		// Set before reading, so a missing ini is not looked for again on each call.
		bConfigTagsReadFromFiles = true;
		FConfigFile Layers;
		if (FConfigCacheIni::ReadGlobalIniLayers(TEXT("GameplayTags"), Layers))
		{
			if (const FConfigSection* Section = Layers.FindSection(GetSettingsSection()))
			{
				TArray<FConfigSectionEntry> Entries;
				for (const FConfigSectionEntry& Entry : *Section)
				{
					Entries.Add(Entry);
				}
				AddTagListEntries(Entries, Layers.Name);
			}
		}
	}
}

void UGameplayTagsManager::AddNativeTagToPending(FNativeGameplayTag* Tag)
{
	using namespace GameplayTagsManagerPrivate;
	// Appending at the tail keeps the list in construction order, which is the order
	// CompletePendingNativeTags registers in.
	Tag->PreviousNative = LastNative;
	Tag->NextNative = nullptr;
	(LastNative ? LastNative->NextNative : FirstNative) = Tag;
	LastNative = Tag;
	// Defined after the manager was made (a late static of another module): register it now.
	if (Singleton)
	{
		Tag->InternalTag = Singleton->AddNativeGameplayTag(Tag->InternalTag.GetTagName(), Tag->DevComment);
	}
}

// Unlinks in constant time; where a neighbour is missing, the head or tail is updated instead. The
// tag's node stays in the tree, so its name can still be requested.
void UGameplayTagsManager::RemoveNativeTag(FNativeGameplayTag* Tag)
{
	using namespace GameplayTagsManagerPrivate;
	(Tag->PreviousNative ? Tag->PreviousNative->NextNative : FirstNative) = Tag->NextNative;
	(Tag->NextNative ? Tag->NextNative->PreviousNative : LastNative) = Tag->PreviousNative;
	Tag->NextNative = Tag->PreviousNative = nullptr;
}

void UGameplayTagsManager::CompletePendingNativeTags()
{
	for (FNativeGameplayTag* Tag = GameplayTagsManagerPrivate::FirstNative; Tag; Tag = Tag->NextNative)
	{
		// Until now InternalTag only carried the name. The result replaces it, so a malformed name
		// leaves the native tag invalid.
		Tag->InternalTag = AddNativeGameplayTag(Tag->InternalTag.GetTagName(), Tag->DevComment);
	}
}

#pragma once

// FGameplayTag: one registered, dotted tag name ("Ability.Skill.Dash"). Only the tags manager and
// native tags make them, and a load drops names no longer registered, so a valid tag has a node
// in the manager's tree; the invalid tag has no name.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include "GameplayTag.generated.h"

class UObject;
class FOutputDevice;
class FArchive;
struct FGameplayTagContainer;

USTRUCT(BlueprintType)
struct FGameplayTag
{
	GENERATED_BODY()

	FGameplayTag() = default;

	// The registered tag of that name; the invalid tag (and an error when bErrorIfNotFound) otherwise.
	static FGameplayTag RequestGameplayTag(const FName& TagName, bool bErrorIfNotFound = true);

	bool IsValid() const { return !TagName.IsNone(); }
	const FName& GetTagName() const { return TagName; }
	FString ToString() const { return TagName.ToString(); }

	// "A.B" matches "A.B" and "A"; "A" does not match "A.B". The invalid tag matches nothing.
	bool MatchesTag(const FGameplayTag& TagToCheck) const;
	bool MatchesTagExact(const FGameplayTag& TagToCheck) const { return TagToCheck.IsValid() && TagName == TagToCheck.TagName; }
	bool MatchesAny(const FGameplayTagContainer& ContainerToCheck) const;
	bool MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const;

	// "A.B.C" gives "A.B"; a root tag gives the invalid tag.
	FGameplayTag RequestDirectParent() const;
	// A container holding only this tag (empty for the invalid tag).
	FGameplayTagContainer GetSingleTagContainer() const;

	bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }
	bool operator!=(const FGameplayTag& Other) const { return TagName != Other.TagName; }
	friend uint32 GetTypeHash(const FGameplayTag& Tag) { return GetTypeHash(Tag.TagName); }

	// Text form in content, config and structs: (TagName="A.B"); import also takes "A.B" bare or
	// quoted. An unregistered name is an error and leaves the tag as it was.
	bool ExportTextItem(FString& ValueStr, const FGameplayTag& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);
	// Read field by field (a save, content): a name no longer registered reads as no tag.
	void PostSerialize(const FArchive& Ar);

	static const FGameplayTag EmptyTag;

private:
	friend class UGameplayTagsManager;
	friend class FNativeGameplayTag;
	explicit FGameplayTag(const FName& InTagName) : TagName(InTagName) {}

	UPROPERTY(VisibleAnywhere, Category = GameplayTags, SaveGame)
	FName TagName;
};

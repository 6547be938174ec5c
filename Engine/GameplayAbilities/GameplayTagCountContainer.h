#pragma once

// FGameplayTagCountContainer: the tags an ability system owns, counted. Each explicit tag has a
// count (added by loose tags, active effects and active abilities alike); every tag's count in the
// matching map also includes the counts of its child tags, so a match is one hashed lookup.
// Events fire with a tag's new matching count after all counts of a change are updated.

#include "CoreTypes.h"
#include "Containers/Map.h"
#include "GameplayEffectTypes.h"
#include "GameplayTagContainer.h"

class FGameplayTagCountContainer
{
public:
	// Whether the tag, or a child tag of it, is owned.
	bool HasMatchingGameplayTag(const FGameplayTag& TagToCheck) const
	{
		const int32* Count = GameplayTagCountMap.Find(TagToCheck);
		return Count && *Count > 0;
	}
	// Every tag of the container matches (true for an empty container).
	bool HasAllMatchingGameplayTags(const FGameplayTagContainer& TagContainer) const;
	// Some tag of the container matches (false for an empty container).
	bool HasAnyMatchingGameplayTags(const FGameplayTagContainer& TagContainer) const;

	// Adds CountDelta to the tag's explicit count (and its parents' matching counts); a count may
	// not go below 0: the part of a removal past 0 is dropped with a warning. True when the set of
	// explicit tags changed.
	bool UpdateTagCount(const FGameplayTag& Tag, int32 CountDelta);
	void UpdateTagCount(const FGameplayTagContainer& Container, int32 CountDelta);
	// Sets the explicit count outright (0 or more).
	bool SetTagCount(const FGameplayTag& Tag, int32 NewCount);

	// The matching count: the tag's own count plus its child tags'.
	int32 GetTagCount(const FGameplayTag& Tag) const;
	int32 GetExplicitTagCount(const FGameplayTag& Tag) const;
	const FGameplayTagContainer& GetExplicitGameplayTags() const { return ExplicitTags; }

	FOnGameplayEffectTagCountChanged& RegisterGameplayTagEvent(const FGameplayTag& Tag, EGameplayTagEventType::Type EventType = EGameplayTagEventType::NewOrRemoved);
	// Fires for every tag whose explicit set changes, with the tag and 1 (added) or 0 (removed).
	FOnGameplayEffectTagCountChanged& RegisterGenericGameplayTagEvent() { return OnAnyTagChangeDelegate; }

	// Forgets every count and drops every event binding, firing nothing.
	void Reset();

private:
	struct FDelegateInfo
	{
		FOnGameplayEffectTagCountChanged OnNewOrRemove;
		FOnGameplayEffectTagCountChanged OnAnyChange;
	};

	struct FPendingEvent
	{
		FGameplayTag Tag;
		int32 NewCount = 0;
		bool bNewOrRemoved = false;
		// For the generic event rather than the tag's own.
		bool bGeneric = false;
	};

	// Applies the delta to the explicit count and the matching counts; collects the events.
	bool UpdateTagMapInternal(const FGameplayTag& Tag, int32 CountDelta, TArray<FPendingEvent>& OutEvents);
	void FireEvents(const TArray<FPendingEvent>& Events);

	TMap<FGameplayTag, int32> GameplayTagCountMap;
	TMap<FGameplayTag, int32> ExplicitTagCountMap;
	FGameplayTagContainer ExplicitTags;
	TMap<FGameplayTag, FDelegateInfo> GameplayTagEventMap;
	FOnGameplayEffectTagCountChanged OnAnyTagChangeDelegate;
};

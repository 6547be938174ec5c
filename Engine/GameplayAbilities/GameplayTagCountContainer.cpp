/*
 * Applies signed changes to two maps, explicit counts and matching counts that roll up into
 * parents, and tells listeners afterwards. A change runs from UpdateTagCount or SetTagCount into
 * UpdateTagMapInternal, which edits both maps and ExplicitTags and appends pending events to a
 * local array; FireEvents then broadcasts that array. Because broadcasting comes last, a handler
 * may query or change counts and finds the maps finished. The queries read the maps alone, without
 * a visit to the tag tree.
 */
#include "GameplayTagCountContainer.h"

#include "GameplayTagsManager.h"

bool FGameplayTagCountContainer::HasAllMatchingGameplayTags(const FGameplayTagContainer& TagContainer) const
{
	for (const FGameplayTag& Tag : TagContainer)
	{
		if (!HasMatchingGameplayTag(Tag))
		{
			return false;
		}
	}
	return true;
}

bool FGameplayTagCountContainer::HasAnyMatchingGameplayTags(const FGameplayTagContainer& TagContainer) const
{
	for (const FGameplayTag& Tag : TagContainer)
	{
		if (HasMatchingGameplayTag(Tag))
		{
			return true;
		}
	}
	return false;
}

int32 FGameplayTagCountContainer::GetTagCount(const FGameplayTag& Tag) const
{
	const int32* Count = GameplayTagCountMap.Find(Tag);
	// A tag at zero has no entry, so a missing key and a count of 0 read the same.
	return Count ? *Count : 0;
}

int32 FGameplayTagCountContainer::GetExplicitTagCount(const FGameplayTag& Tag) const
{
	const int32* Count = ExplicitTagCountMap.Find(Tag);
	return Count ? *Count : 0;
}

bool FGameplayTagCountContainer::UpdateTagCount(const FGameplayTag& Tag, int32 CountDelta)
{
	if (CountDelta == 0 || !Tag.IsValid())
	{
		return false;
	}
	TArray<FPendingEvent> Events;
	const bool bChanged = UpdateTagMapInternal(Tag, CountDelta, Events);
	FireEvents(Events);
	return bChanged;
}

void FGameplayTagCountContainer::UpdateTagCount(const FGameplayTagContainer& Container, int32 CountDelta)
{
	if (CountDelta == 0 || Container.IsEmpty())
	{
		return;
	}
	// Every count of the change is in place before anyone hears of it.
	TArray<FPendingEvent> Events;
	for (const FGameplayTag& Tag : Container)
	{
		if (Tag.IsValid())
		{
			UpdateTagMapInternal(Tag, CountDelta, Events);
		}
	}
	FireEvents(Events);
}

bool FGameplayTagCountContainer::SetTagCount(const FGameplayTag& Tag, int32 NewCount)
{
	// Going through the delta keeps parents and events right: an explicit 3 set to 1 applies -2,
	// and set to -5 applies -3, down to 0.
	return UpdateTagCount(Tag, FMath::Max(0, NewCount) - GetExplicitTagCount(Tag));
}

bool FGameplayTagCountContainer::UpdateTagMapInternal(const FGameplayTag& Tag, int32 CountDelta, TArray<FPendingEvent>& OutEvents)
{
	int32& ExplicitCount = ExplicitTagCountMap.FindOrAdd(Tag);
	const int32 OldExplicitCount = ExplicitCount;
	int32 NewExplicitCount = OldExplicitCount + CountDelta;
	if (NewExplicitCount < 0)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("Tag %s: count %d lowered by %d; it stays at 0"), *Tag.ToString(), OldExplicitCount, -CountDelta);
		NewExplicitCount = 0;
	}
	// Parents must lose only what this tag really gave them: a count of 2 lowered by 5 applies -2,
	// not -5.
	const int32 AppliedDelta = NewExplicitCount - OldExplicitCount;
	if (AppliedDelta == 0)
	{
		if (NewExplicitCount == 0)
		{
			// FindOrAdd may just have created this entry for a removal that had nothing to remove.
			ExplicitTagCountMap.Remove(Tag);
		}
		return false;
	}
	bool bExplicitSetChanged = false;
	if (NewExplicitCount == 0)
	{
		ExplicitTagCountMap.Remove(Tag);
		ExplicitTags.RemoveTag(Tag);
		bExplicitSetChanged = true;
	}
	else
	{
		ExplicitCount = NewExplicitCount;
		if (OldExplicitCount == 0)
		{
			ExplicitTags.AddTag(Tag);
			bExplicitSetChanged = true;
		}
	}

	// The tag itself and each parent count it, so matching a parent stays one lookup.
	const FGameplayTagNode* Node = UGameplayTagsManager::Get().FindTagNode(Tag);
	const int32 NumParents = Node ? Node->ParentTags.Num() : 0;
	// Index -1 stands for the tag itself. With A explicitly at 1, adding 2 to A.B makes the
	// matching counts 2 for A.B and 3 for A; only A.B went from none to some.
	for (int32 Index = -1; Index < NumParents; ++Index)
	{
		const FGameplayTag& CountedTag = Index < 0 ? Tag : Node->ParentTags[Index];
		int32& Count = GameplayTagCountMap.FindOrAdd(CountedTag);
		const int32 OldCount = Count;
		Count = FMath::Max(0, OldCount + AppliedDelta);
		const int32 NewCount = Count;
		if (NewCount == 0)
		{
			GameplayTagCountMap.Remove(CountedTag);
		}
		// Only registered tags queue events. A parent shared within a container queues one per
		// child: adding A.B and A.C gives A two events, carrying 1 and 2.
		if (GameplayTagEventMap.Contains(CountedTag))
		{
			OutEvents.Add({CountedTag, NewCount, (OldCount == 0) != (NewCount == 0), false});
		}
	}
	if (bExplicitSetChanged && OnAnyTagChangeDelegate.IsBound())
	{
		OutEvents.Add({Tag, NewExplicitCount == 0 ? 0 : 1, false, true});
	}
	return bExplicitSetChanged;
}

void FGameplayTagCountContainer::FireEvents(const TArray<FPendingEvent>& Events)
{
	for (const FPendingEvent& Event : Events)
	{
		if (Event.bGeneric)
		{
			const FOnGameplayEffectTagCountChanged OnAnyTagChange = OnAnyTagChangeDelegate;
			OnAnyTagChange.Broadcast(Event.Tag, Event.NewCount);
			continue;
		}
		// Looked up again for each event: a handler may register other tags.
		if (FDelegateInfo* Info = GameplayTagEventMap.Find(Event.Tag))
		{
			// Both delegates are copied before their broadcasts: a handler that registers another
			// tag can move the map's storage, and Info would then dangle.
			const FOnGameplayEffectTagCountChanged OnAnyChange = Info->OnAnyChange;
			if (Event.bNewOrRemoved)
			{
				const FOnGameplayEffectTagCountChanged OnNewOrRemove = Info->OnNewOrRemove;
				OnNewOrRemove.Broadcast(Event.Tag, Event.NewCount);
			}
			OnAnyChange.Broadcast(Event.Tag, Event.NewCount);
		}
	}
}

FOnGameplayEffectTagCountChanged& FGameplayTagCountContainer::RegisterGameplayTagEvent(const FGameplayTag& Tag, EGameplayTagEventType::Type EventType)
{
	// The returned reference points into the map, so bind to it at once; a later registration or
	// Reset can invalidate it.
	FDelegateInfo& Info = GameplayTagEventMap.FindOrAdd(Tag);
	return EventType == EGameplayTagEventType::NewOrRemoved ? Info.OnNewOrRemove : Info.OnAnyChange;
}

void FGameplayTagCountContainer::Reset()
{
	GameplayTagCountMap.Reset();
	ExplicitTagCountMap.Reset();
	ExplicitTags.Reset();
	GameplayTagEventMap.Reset();
	OnAnyTagChangeDelegate.Clear();
}

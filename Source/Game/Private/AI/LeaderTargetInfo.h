#pragma once

// FLeaderTargetInfo: one target of a group, counted by the members that reported it, with the
// ring of positions around it (its circle record).

#include "CoreMinimal.h"
#include "AI/AIGroupRequest.h"
#include "AI/CircleSlot.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;

struct FLeaderTargetInfo
{
	TWeakObjectPtr<AActor> Target;
	uint8 Count = 0;
	// World time of the last circle update; -100 when new, so a new record is stale.
	float LastUpdateTime = -100.f;
	TArray<FCircleSlot> Slots;
	// A circle query for this record is running.
	bool bUpdateInProgress = false;
	// Sector requests waiting for that query.
	TArray<FAIGroupRequest> PendingRequests;
};

#pragma once

// FLeaderQueryRequest: a group's ask for a ring query round one target, queued at the leader's
// controller. A request whose flag is cleared (its target left the group's list) is dropped
// without running.

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
struct FLeaderTargetInfo;

struct FLeaderQueryRequest
{
	TWeakObjectPtr<AActor> Target;
	bool bIsValid = true;
	// The ring the result fills; held so a removed target's record lives until its query ends.
	TSharedPtr<FLeaderTargetInfo> Record;
};

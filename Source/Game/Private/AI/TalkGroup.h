#pragma once

// FTalkGroup: the speakers of one group in the talk manager, and FActiveTalk, one speaker's line
// with the silence after it.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UAudioComponent;

struct FTalkGroup
{
	FName GroupTag;
	TArray<TWeakObjectPtr<AActor>> Members;
};

struct FActiveTalk
{
	TWeakObjectPtr<UAudioComponent> AudioComponent;
	FTimerHandle ReleaseTimer;
	FName GroupTag;
};

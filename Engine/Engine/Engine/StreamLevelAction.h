#pragma once

// FStreamLevelAction: the latent action behind LoadStreamLevel / UnloadStreamLevel. It asks a
// streamed level for the new state and finishes, calling its target back, once the level has it.

#include "CoreMinimal.h"
#include "Engine/LatentActionManager.h"
#include "LatentActions.h"
#include "UObject/WeakObjectPtrTemplates.h"

class ULevelStreaming;
class UWorld;

class FStreamLevelAction : public FPendingLatentAction
{
public:
	FStreamLevelAction(bool bIsLoading, const FName& InLevelName, bool bIsMakeVisibleAfterLoad, bool bShouldBlock, const FLatentActionInfo& InLatentInfo, UWorld* World);

	void UpdateOperation(FLatentResponse& Response) override;
	FString GetDescription() const override;

	// The streamed level whose package path (or short package name) is LevelName, or null.
	static ULevelStreaming* FindAndCacheLevelStreamingObject(const FName LevelName, UWorld* InWorld);

	bool bLoading;
	bool bMakeVisibleAfterLoad;
	bool bShouldBlock;
	FName LevelName;
	FLatentActionInfo LatentInfo;
	TWeakObjectPtr<ULevelStreaming> Level;

private:
	// Requests the state on the level (flushing at once when blocking).
	void ActivateLevel(ULevelStreaming* LevelStreamingObject);
	// Whether the level has reached the requested state (a missing level counts as done).
	bool UpdateLevel(ULevelStreaming* LevelStreamingObject) const;
};

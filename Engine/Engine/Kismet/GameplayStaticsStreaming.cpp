/*
 * Starts level loads and unloads as latent actions in the world's latent action manager, and looks
 * up a streaming level by package name. Load and unload share one helper and differ only in the
 * flags they pass.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/LatentActionManager.h"
#include "Engine/StreamLevelAction.h"
#include "Engine/World.h"

namespace GameplayStaticsStreamingPrivate
{
// Starts the stream action unless one with the same UUID already runs for the target.
void StartStreamLevelAction(const UObject* WorldContextObject, FName LevelName, bool bLoad, bool bMakeVisibleAfterLoad, bool bShouldBlock, const FLatentActionInfo& LatentInfo)
{
	UWorld* World = UGameplayStatics::GetWorldFromContextObject(WorldContextObject);
	if (!World)
	{
		return;
	}
	UObject* CallbackTarget = LatentInfo.CallbackTarget.Get();
	FLatentActionManager& LatentManager = World->GetLatentActionManager();
	// The key is the callback target plus the UUID; the level name plays no part. If a stream
	// action with UUID 7 is still running for a target, a second call with 7 starts nothing, even
	// for another level.
	if (LatentManager.FindExistingAction<FStreamLevelAction>(CallbackTarget, LatentInfo.UUID) == nullptr)
	{
		FStreamLevelAction* NewAction = new FStreamLevelAction(bLoad, LevelName, bMakeVisibleAfterLoad, bShouldBlock, LatentInfo, World);
		// The manager owns the action from here on and deletes it when it finishes, so nothing
		// here frees it.
		LatentManager.AddNewAction(CallbackTarget, LatentInfo.UUID, NewAction);
	}
}
}

void UGameplayStatics::LoadStreamLevel(const UObject* WorldContextObject, FName LevelName, bool bMakeVisibleAfterLoad, bool bShouldBlockOnLoad, FLatentActionInfo LatentInfo)
{
	GameplayStaticsStreamingPrivate::StartStreamLevelAction(WorldContextObject, LevelName, true, bMakeVisibleAfterLoad, bShouldBlockOnLoad, LatentInfo);
}

void UGameplayStatics::UnloadStreamLevel(const UObject* WorldContextObject, FName LevelName, FLatentActionInfo LatentInfo, bool bShouldBlockOnUnload)
{
	// The first false selects unloading; the second fills the visible-after-load argument, which
	// unloading does not offer its callers.
	GameplayStaticsStreamingPrivate::StartStreamLevelAction(WorldContextObject, LevelName, false, false, bShouldBlockOnUnload, LatentInfo);
}

ULevelStreaming* UGameplayStatics::GetStreamingLevel(const UObject* WorldContextObject, FName PackageName)
{
	UWorld* World = UGameplayStatics::GetWorldFromContextObject(WorldContextObject);
	return FStreamLevelAction::FindAndCacheLevelStreamingObject(PackageName, World);
}

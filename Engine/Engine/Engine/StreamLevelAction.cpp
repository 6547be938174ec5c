/*
 * Carries out a level load or unload as a latent action. The constructor finds the streaming level
 * by name, keeps a weak pointer to it and requests the new state at once. UpdateOperation then
 * polls that level and completes the latent call when the state is reached. A level that was not
 * found, or has since been destroyed, counts as finished, so the waiting caller is not left
 * hanging.
 */
#include "Engine/StreamLevelAction.h"

#include "Engine/LevelStreaming.h"
#include "Engine/World.h"
#include "Logging/LogMacros.h"
#include "Misc/PackageName.h"

DEFINE_LOG_CATEGORY_STATIC(LogStreamLevelAction, Log, All);

FStreamLevelAction::FStreamLevelAction(bool bIsLoading, const FName& InLevelName, bool bIsMakeVisibleAfterLoad, bool bShouldBlock, const FLatentActionInfo& InLatentInfo, UWorld* World)
	: bLoading(bIsLoading)
	, bMakeVisibleAfterLoad(bIsMakeVisibleAfterLoad)
	, bShouldBlock(bShouldBlock)
	, LevelName(InLevelName)
	, LatentInfo(InLatentInfo)
{
	ULevelStreaming* LevelStreamingObject = FindAndCacheLevelStreamingObject(LevelName, World);
	Level = LevelStreamingObject;
	ActivateLevel(LevelStreamingObject);
}

ULevelStreaming* FStreamLevelAction::FindAndCacheLevelStreamingObject(const FName InLevelName, UWorld* InWorld)
{
	if (InLevelName.IsNone() || !InWorld)
	{
		return nullptr;
	}
	const FString SearchName = InLevelName.ToString();
	// A slash selects full-path matching. "/Game/Maps/Cave" must equal the whole package name,
	// while "cave" matches the short name "Cave" in any folder; the first match in the world's
	// list wins.
	const bool bSearchFullPath = SearchName.Contains(TEXT("/"));
	for (ULevelStreaming* StreamingLevel : InWorld->GetStreamingLevels())
	{
		if (!IsValid(StreamingLevel))
		{
			continue;
		}
		const FString PackageName = StreamingLevel->GetWorldAssetPackageName();
		const FString Candidate = bSearchFullPath ? PackageName : FPackageName::GetShortName(PackageName);
		if (Candidate.Equals(SearchName, ESearchCase::IgnoreCase))
		{
			return StreamingLevel;
		}
	}
	return nullptr;
}

void FStreamLevelAction::ActivateLevel(ULevelStreaming* LevelStreamingObject)
{
	if (!LevelStreamingObject)
	{
		UE_LOG(LogStreamLevelAction, Warning, TEXT("Failed to find streaming level object associated with '%s'"), *LevelName.ToString());
		return;
	}
	if (bLoading)
	{
		LevelStreamingObject->SetShouldBeLoaded(true);
		// A level already requested visible stays so: loading without bMakeVisibleAfterLoad never
		// hides it.
		LevelStreamingObject->SetShouldBeVisible(LevelStreamingObject->ShouldBeVisible() || bMakeVisibleAfterLoad);
	}
	else
	{
		LevelStreamingObject->SetShouldBeLoaded(false);
		LevelStreamingObject->SetShouldBeVisible(false);
	}
	// Blocking streams now rather than at the world's next frame.
	UWorld* World = LevelStreamingObject->GetWorld();
	// Even after a blocking flush, completion is still reported through UpdateOperation.
	if (bShouldBlock && World)
	{
		World->BlockTillLevelStreamingCompleted();
	}
}

bool FStreamLevelAction::UpdateLevel(ULevelStreaming* LevelStreamingObject) const
{
	if (!LevelStreamingObject)
	{
		return true;
	}
	if (bLoading)
	{
		// Visibility is waited for only when this action asked for it.
		return LevelStreamingObject->IsLevelLoaded() && (!bMakeVisibleAfterLoad || LevelStreamingObject->IsLevelVisible());
	}
	return !LevelStreamingObject->IsLevelLoaded();
}

void FStreamLevelAction::UpdateOperation(FLatentResponse& Response)
{
	// Null once the level object is gone, which UpdateLevel treats as done.
	ULevelStreaming* LevelStreamingObject = Level.Get();
	const bool bIsOperationFinished = UpdateLevel(LevelStreamingObject);
	Response.FinishAndTriggerIf(bIsOperationFinished, LatentInfo.ExecutionFunction, LatentInfo.Linkage, LatentInfo.CallbackTarget.Get());
}

FString FStreamLevelAction::GetDescription() const
{
	return FString::Printf(TEXT("Streaming level %s (%s)"), *LevelName.ToString(), bLoading ? TEXT("load") : TEXT("unload"));
}

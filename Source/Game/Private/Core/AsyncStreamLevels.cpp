/*
 * Streams a list of levels in order by using Activate as its own callback: each pass starts one
 * latent load or unload and returns, and the finished action calls Activate again until
 * NextLevelIndex reaches the end of the list. Finish then broadcasts and releases the action, also
 * when the context or its world is gone.
 */
#include "Core/AsyncStreamLevels.h"

#include "Engine/LatentActionManager.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

UAsyncStreamLevels* UAsyncStreamLevels::AsyncStreamLevels(UObject* WorldContextObject, const TArray<FName>& LevelsToStream, bool bLoad)
{
	UAsyncStreamLevels* Action = NewObject<UAsyncStreamLevels>(GetTransientPackage());
	Action->WorldContextObject = WorldContextObject;
	Action->LevelsToStream = LevelsToStream;
	Action->bLoad = bLoad;
	Action->NextLevelIndex = 0;
	return Action;
}

void UAsyncStreamLevels::Activate()
{
	// Streams the levels strictly one after another: each stream action calls this back.
	UObject* Context = WorldContextObject.Get();
	if (!Context)
	{
		Finish();
		return;
	}
	RegisterWithGameInstance(Context);
	UWorld* World = Context->GetWorld();
	if (NextLevelIndex < LevelsToStream.Num() && World)
	{
		const FLatentActionInfo LatentInfo(0, INDEX_NONE, TEXT("Activate"), this);
		const FName LevelName = LevelsToStream[NextLevelIndex];
		if (bLoad)
		{
			UGameplayStatics::LoadStreamLevel(Context, LevelName, true, true, LatentInfo);
		}
		else
		{
			UGameplayStatics::UnloadStreamLevel(Context, LevelName, LatentInfo, false);
		}
		// The index moves on before the latent action calls back, so that call sees the next
		// entry. Two levels take three calls: 0 and 1 stream, 2 finishes.
		++NextLevelIndex;
		return;
	}
	Finish();
}

void UAsyncStreamLevels::Finish()
{
	LevelStreamingCompleted.Broadcast();
	SetReadyToDestroy();
	MarkAsGarbage();
}

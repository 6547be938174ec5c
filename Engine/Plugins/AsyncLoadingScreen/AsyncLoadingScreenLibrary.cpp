/*
 * Keeps the game's choice of screen for the next map load and logs it when that load begins. Both
 * setters write to one shared record and then make sure the map-load listeners are bound; the
 * getters read the same record. The end of a load clears it, so the choice has to be made again
 * before each travel.
 */
#include "AsyncLoadingScreenLibrary.h"

#include "Logging/LogMacros.h"
#include "UObject/CoreUObjectDelegates.h"

DEFINE_LOG_CATEGORY_STATIC(LogAsyncLoadingScreen, Log, All);

namespace AsyncLoadingScreenLibraryPrivate
{
// The choice holds for one map load: shown when the load starts, forgotten when it ends.
struct FNextLoad
{
	bool bIsStartMap = false;
	FName LevelName;
};

FNextLoad& GetNextLoad()
{
	static FNextLoad NextLoad;
	return NextLoad;
}

// Bound on the first choice rather than at static start-up, when the map-load notifications may
// not be constructed yet.
void ListenToMapLoads()
{
	static bool bListening = false;
	if (bListening)
	{
		return;
	}
	// Never set back, so the listeners are added once and stay; without the flag each setter call
	// would add another pair and repeat the log line.
	bListening = true;
	FCoreUObjectDelegates::PreLoadMap.AddLambda([](const FString& MapName)
	{
		UE_LOG(LogAsyncLoadingScreen, Log, TEXT("Loading screen \"%s\" for %s"), *UAsyncLoadingScreenLibrary::GetScreenForNextLoad(), *MapName);
	});
	FCoreUObjectDelegates::PostLoadMapWithWorld.AddLambda([](UWorld*)
	{
		GetNextLoad() = FNextLoad();
	});
}
}

void UAsyncLoadingScreenLibrary::SetIsStartMapDestination(bool bIsStartMap)
{
	AsyncLoadingScreenLibraryPrivate::GetNextLoad().bIsStartMap = bIsStartMap;
	AsyncLoadingScreenLibraryPrivate::ListenToMapLoads();
}

void UAsyncLoadingScreenLibrary::SetLevelToLoad(FName LevelName)
{
	AsyncLoadingScreenLibraryPrivate::GetNextLoad().LevelName = LevelName;
	AsyncLoadingScreenLibraryPrivate::ListenToMapLoads();
}

bool UAsyncLoadingScreenLibrary::IsStartMapDestination()
{
	return AsyncLoadingScreenLibraryPrivate::GetNextLoad().bIsStartMap;
}

FName UAsyncLoadingScreenLibrary::GetLevelToLoad()
{
	return AsyncLoadingScreenLibraryPrivate::GetNextLoad().LevelName;
}

FString UAsyncLoadingScreenLibrary::GetScreenForNextLoad()
{
	const AsyncLoadingScreenLibraryPrivate::FNextLoad& NextLoad = AsyncLoadingScreenLibraryPrivate::GetNextLoad();
	// The start map wins over a level name: with bIsStartMap true and LevelName "Cave" the result
	// is "StartMap".
	if (NextLoad.bIsStartMap)
	{
		return TEXT("StartMap");
	}
	return NextLoad.LevelName.IsNone() ? FString(TEXT("Default")) : NextLoad.LevelName.ToString();
}

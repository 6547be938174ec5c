#pragma once

// UAsyncLoadingScreenLibrary: what the game tells the loading screen before it travels, so the
// screen of the next map load can be chosen (the start map has its own screen).

#include "CoreTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include "AsyncLoadingScreenLibrary.generated.h"

UCLASS()
class UAsyncLoadingScreenLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// Whether the next map load goes to the start map.
	UFUNCTION(BlueprintCallable, Category = "Async Loading Screen")
	static void SetIsStartMapDestination(bool bIsStartMap);

	// The level the next map load brings in.
	UFUNCTION(BlueprintCallable, Category = "Async Loading Screen")
	static void SetLevelToLoad(FName LevelName);

	UFUNCTION(BlueprintPure, Category = "Async Loading Screen")
	static bool IsStartMapDestination();

	UFUNCTION(BlueprintPure, Category = "Async Loading Screen")
	static FName GetLevelToLoad();

	// The screen the next load shows: "StartMap", the level's name, or "Default" when nobody said.
	static FString GetScreenForNextLoad();
};

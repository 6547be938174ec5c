#pragma once

// UAsyncStreamLevels: an asynchronous action that loads (and shows) or unloads a list of
// streaming levels one after another and fires one completion event when the list is done.

#include "CoreMinimal.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AsyncStreamLevels.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FStreamOutputPin);

UCLASS()
class UAsyncStreamLevels : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable, Category = "Level Streaming")
	FStreamOutputPin LevelStreamingCompleted;

	UFUNCTION(BlueprintCallable, Category = "Level Streaming", meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
	static UAsyncStreamLevels* AsyncStreamLevels(UObject* WorldContextObject, const TArray<FName>& LevelsToStream, bool bLoad);

	// Streams the next level, or finishes; the stream-level action calls it back after each level.
	void Activate() override;

	int32 GetCurrentIndex() const { return NextLevelIndex; }

private:
	void Finish();

	TWeakObjectPtr<UObject> WorldContextObject;
	TArray<FName> LevelsToStream;
	bool bLoad = true;
	// The next level to stream.
	int32 NextLevelIndex = 0;
};

#pragma once

// ADevReplayReport: writes down what the replay and performance tools of the game instance did on
// the replay maps: where the player stood when a replay ended, and the row a brief test wrote.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevReplayReport.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevReplay, Log, All);

UCLASS(Blueprintable)
class ADevReplayReport : public AActor
{
	GENERATED_BODY()

public:
	ADevReplayReport(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

private:
	bool bWasReplaying = false;
	bool bWasTesting = false;
	int32 FramesReplayed = 0;
};

/*
 * Polls the game instance's replay system each tick and logs on the change from running to
 * stopped. Tick compares the current replay and test states with those kept from the frame before,
 * so each ending is reported once. BeginPlay seeds the test state, because a test can already be
 * running when the level starts.
 */
#include "Dev/DevReplayReport.h"

#include "Core/Framework/MyGameInstance.h"
#include "Debug/GameBasicTest.h"
#include "Debug/GamePerformanceTest.h"
#include "Debug/GameReplaySystem.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY(LogDevReplay);

ADevReplayReport::ADevReplayReport(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevReplayReport::BeginPlay()
{
	Super::BeginPlay();
	const UMyGameInstance* GameInstance = Cast<UMyGameInstance>(GetGameInstance());
	const UGameReplaySystem* Replay = GameInstance ? GameInstance->ReplaySystem.Get() : nullptr;
	const UGamePerformanceTest* Test = Replay ? Replay->GetPerformanceTest() : nullptr;
	bWasTesting = Test && Test->IsTestRunning();
	if (bWasTesting)
	{
		// The index counts from zero, so index 0 of 3 levels reads as level 1 of 3.
		UE_LOG(LogDevReplay, Display, TEXT("Testing level %d of %d: %s"), Test->GetCurrentLevelIndex() + 1, Test->LevelNames.Num(),
			*GetWorld()->GetMapName());
	}
}

void ADevReplayReport::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const UMyGameInstance* GameInstance = Cast<UMyGameInstance>(GetGameInstance());
	const UGameReplaySystem* Replay = GameInstance ? GameInstance->ReplaySystem.Get() : nullptr;
	if (!Replay)
	{
		return;
	}
	const bool bReplaying = Replay->IsReplaying();
	// Holds the last index seen while replaying, as the line below is written only after the
	// replay has stopped.
	FramesReplayed = bReplaying ? Replay->GetCurrentFrameIndex() : FramesReplayed;
	if (bWasReplaying && !bReplaying)
	{
		const APlayerController* Controller = GetWorld()->GetFirstPlayerController();
		const APawn* Player = Controller ? Controller->GetPawn() : nullptr;
		const FVector End = Player ? Player->GetActorLocation() : FVector::ZeroVector;
		UE_LOG(LogDevReplay, Display, TEXT("Replay ended after %d frames: player at X=%.1f Y=%.1f Z=%.1f"), FramesReplayed, End.X, End.Y, End.Z);
	}
	bWasReplaying = bReplaying;

	const UGamePerformanceTest* Test = Replay->GetPerformanceTest();
	const bool bTesting = Test && Test->IsTestRunning();
	if (bWasTesting && !bTesting)
	{
		// Only a brief test has its stats read here. The last line of the file is taken as the row
		// to log; a file that is missing or empty logs nothing.
		const UGameBasicTest* Brief = Cast<UGameBasicTest>(Test->GetTestCaseObject(EPerformanceTestType::BRIEF));
		TArray<FString> Lines;
		if (Brief && FFileHelper::LoadFileToStringArray(Lines, *Brief->GetStatsFilePath()) && !Lines.IsEmpty())
		{
			UE_LOG(LogDevReplay, Display, TEXT("stats.csv: %s"), *Lines.Last());
		}
	}
	bWasTesting = bTesting;
}

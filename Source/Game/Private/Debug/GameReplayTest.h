#pragma once

// UGameReplayTest: plays the level's replay with the automatic cheat mode on, samples the frame
// statistics every frame and draws them as a frame-rate graph named after the level.

#include "CoreMinimal.h"
#include "Debug/GameTestCase.h"
#include "Debug/PerformanceTestTypes.h"
#include "UObject/Object.h"

#include "GameReplayTest.generated.h"

class UGameAutoCheatSystem;
class UGameReplaySystem;

UCLASS()
class UGameReplayTest : public UObject, public IGameTestCase
{
	GENERATED_BODY()

public:
	void ResetTest(bool bResume) override;
	void FinishTest() override {}
	void OnLevelLoaded(int32 LevelIndex, const FString& LevelName, float LoadingTime) override;
	void WriteStats(int32 LevelIndex, const FString& LevelName, float LoadingTime) override;
	bool IsTestFinished() const override;
	void TickTest(float DeltaTime) override;

	// The graph: white, with one point per time bucket, red at 30 frames a second and more,
	// green below.
	static constexpr int32 GraphWidth = 4096;
	static constexpr int32 GraphHeight = 512;
	static TArray<FColor> DrawGraph(const TArray<FPerformanceSample>& Samples);

	TArray<FPerformanceSample> Samples;

	UPROPERTY()
	TObjectPtr<UGameReplaySystem> ReplaySystem;
	UPROPERTY()
	TObjectPtr<UGameAutoCheatSystem> AutoCheatSystem;
};

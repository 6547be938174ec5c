#pragma once

// IGameTestCase: one kind of test the performance test runs in each tested level.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "GameTestCase.generated.h"

UINTERFACE()
class UGameTestCase : public UInterface
{
	GENERATED_BODY()
};

class IGameTestCase
{
	GENERATED_BODY()

public:
	// bResume keeps what earlier levels of the run wrote.
	virtual void ResetTest(bool bResume) = 0;
	virtual void FinishTest() = 0;
	virtual void OnLevelLoaded(int32 LevelIndex, const FString& LevelName, float LoadingTime) = 0;
	virtual void WriteStats(int32 LevelIndex, const FString& LevelName, float LoadingTime) = 0;
	virtual bool IsTestFinished() const = 0;
	virtual void TickTest(float DeltaTime) = 0;
};

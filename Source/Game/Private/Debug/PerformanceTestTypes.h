#pragma once

// The test kinds of the performance test and one frame-statistics sample.

#include "CoreMinimal.h"

#include "PerformanceTestTypes.generated.h"

// Indexes the performance test's test cases.
UENUM(BlueprintType)
enum class EPerformanceTestType : uint8
{
	BRIEF = 0,
	REPLAY = 1,
};

// One statistics sample; TimeSeconds is the time since the test started, the graph's time axis.
struct FPerformanceSample
{
	float FPS = 0.f;
	float FrameMs = 0.f;
	float GameMs = 0.f;
	float DrawMs = 0.f;
	float GPUMs = 0.f;
	float MemoryUsedMB = 0.f;
	float MemoryAvailableMB = 0.f;
	int32 UnbuiltLightingObjects = 0;
	float TimeSeconds = 0.f;
};

#include "Engine/World.h"

void UWorld::BlockTillLevelStreamingCompleted()
{
	// A level's callbacks may request more streaming; the cap keeps a request loop from hanging.
	constexpr int32 MaxPasses = 64;
	for (int32 Pass = 0; Pass < MaxPasses && IsAnyStreamingStatePending(); ++Pass)
	{
		UpdateLevelStreaming();
	}
}

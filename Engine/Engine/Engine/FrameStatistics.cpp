/*
 * Keeps a ring of recent game-clock steps and the last frame's wall times, and answers averages
 * from them unless pinned figures take over. RecordFrame feeds the ring, and each change to the
 * figures ends by refreshing the two global averages. The stat command handling is separate state
 * that shares only the singleton and Reset.
 */
#include "Engine/FrameStatistics.h"

#include "Misc/OutputDevice.h"

float GAverageFPS = 0.f;
float GAverageMS = 0.f;

FFrameStatistics& FFrameStatistics::Get()
{
	static FFrameStatistics Statistics;
	return Statistics;
}

float FFrameStatistics::GetAverageMS() const
{
	if (bPinned)
	{
		return PinnedFPS > 0.f ? 1000.f / PinnedFPS : 0.f;
	}
	if (NumSteps == 0)
	{
		return 0.f;
	}
	double Sum = 0.0;
	// Slots fill from index 0, so the first NumSteps entries are the valid ones even before the
	// ring is full; their order does not matter to a sum.
	for (int32 Index = 0; Index < NumSteps; ++Index)
	{
		Sum += Steps[Index];
	}
	return float(Sum * 1000.0 / NumSteps);
}

float FFrameStatistics::GetAverageFPS() const
{
	if (bPinned)
	{
		return PinnedFPS;
	}
	const float AverageMS = GetAverageMS();
	// The rate is the inverse of the mean step, not the mean of the rates: steps of 0.01 s and
	// 0.03 s average 20 ms, giving 50 FPS.
	return AverageMS > 0.f ? 1000.f / AverageMS : 0.f;
}

const FStatUnitData& FFrameStatistics::GetStatUnitData() const
{
	return bPinned ? Pinned : Measured;
}

void FFrameStatistics::RecordFrame(double StepSeconds, double FrameSeconds, double GameSeconds)
{
	Steps[NextStep] = FMath::Max(0.0, StepSeconds);
	// After slot 59 the index returns to 0, where the oldest step lies.
	NextStep = (NextStep + 1) % AverageWindow;
	NumSteps = FMath::Min(NumSteps + 1, AverageWindow);
	Measured.FrameTime = float(FMath::Max(0.0, FrameSeconds) * 1000.0);
	Measured.GameThreadTime = float(FMath::Max(0.0, GameSeconds) * 1000.0);
	Measured.RenderThreadTime = 0.f;
	Measured.GPUFrameTime = 0.f;
	++FramesRecorded;
	PublishAverages();
}

void FFrameStatistics::PublishAverages() const
{
	GAverageFPS = GetAverageFPS();
	GAverageMS = GetAverageMS();
}

void FFrameStatistics::PinFigures(float AverageFPS, const FStatUnitData& UnitData)
{
	PinnedFPS = FMath::Max(0.f, AverageFPS);
	Pinned = UnitData;
	// Must be set before publishing, or the globals would take the measured averages.
	bPinned = true;
	PublishAverages();
}

void FFrameStatistics::ClearPinnedFigures()
{
	bPinned = false;
	PublishAverages();
}

bool FFrameStatistics::ExecStatCommand(const TCHAR* Args, FOutputDevice& Ar)
{
	const FString Name = FString(Args).TrimStartAndEnd().ToLower();
	if (Name.IsEmpty())
	{
		Ar.Log(TEXT("usage: stat <group> (unit, fps, none, ...)"));
		return false;
	}
	StatCommands.Add(FString::Printf(TEXT("stat %s"), *Name));
	if (Name == TEXT("none"))
	{
		// Hides the groups but keeps the command history.
		ShownStats.Reset();
	}
	else if (ShownStats.Remove(Name) == 0)
	{
		// Reached only when nothing was removed, so repeating a name switches the group off again.
		ShownStats.Add(Name);
	}
	return true;
}

bool FFrameStatistics::IsStatShown(const FString& Name) const
{
	return ShownStats.Contains(Name.ToLower());
}

void FFrameStatistics::Reset()
{
	*this = FFrameStatistics();
	PublishAverages();
}

#pragma once

// FFrameStatistics: the frame figures the engine loop measures, as "stat unit" and the average
// frame rate report them. Frame and Game are wall-clock milliseconds of the last frame (the whole
// frame, and the engine's tick within it); nothing renders headless, so Draw and GPU stay 0. The
// average frame rate is that of the game clock over the last frames: the loop's frame step (the
// fixed step by default, else the measured time). Tests may pin every figure.

#include "CoreMinimal.h"

class FOutputDevice;

// The "stat unit" figures, in milliseconds.
struct FStatUnitData
{
	float FrameTime = 0.f;
	float GameThreadTime = 0.f;
	float RenderThreadTime = 0.f;
	float GPUFrameTime = 0.f;
};

class FFrameStatistics
{
public:
	static FFrameStatistics& Get();

	// Frames per second averaged over the last AverageWindow frames; 0 before the first frame.
	float GetAverageFPS() const;
	// Milliseconds per frame over the same frames.
	float GetAverageMS() const;
	const FStatUnitData& GetStatUnitData() const;
	// Frames recorded since start-up (or the last Reset).
	uint64 GetFramesRecorded() const { return FramesRecorded; }

	// One frame of the engine loop: its game-clock step and the wall time it took (whole frame and
	// engine tick), in seconds.
	void RecordFrame(double StepSeconds, double FrameSeconds, double GameSeconds);

	// Pins what GetAverageFPS and GetStatUnitData answer until ClearPinnedFigures; frames are still
	// measured underneath.
	void PinFigures(float AverageFPS, const FStatUnitData& UnitData);
	void ClearPinnedFigures();

	// "stat <name>" toggles that group on the viewport ("stat none" hides every group); each
	// command is kept in the order given. True when Args named a group.
	bool ExecStatCommand(const TCHAR* Args, FOutputDevice& Ar);
	bool IsStatShown(const FString& Name) const;
	const TArray<FString>& GetStatCommands() const { return StatCommands; }

	// No frames, no pinned figures, no groups shown, no commands kept.
	void Reset();

	static constexpr int32 AverageWindow = 60;

private:
	void PublishAverages() const;

	FStatUnitData Measured;
	FStatUnitData Pinned;
	float PinnedFPS = 0.f;
	bool bPinned = false;
	// The last frame steps, in seconds, oldest overwritten first.
	double Steps[AverageWindow] = {};
	int32 NumSteps = 0;
	int32 NextStep = 0;
	uint64 FramesRecorded = 0;
	TArray<FString> ShownStats;
	TArray<FString> StatCommands;
};

// The average frame rate and frame time, as FFrameStatistics answers them, refreshed every frame
// (and when figures are pinned).
extern float GAverageFPS;
extern float GAverageMS;

#pragma once

// The engine loop: start-up (modules, config, console variables, the engine object and the first
// map), one frame per Tick, and shut-down.

#include "CoreMinimal.h"

// What the engine object sees of the loop that runs it.
class IEngineLoop
{
public:
	virtual ~IEngineLoop() = default;
	virtual int32 Init() = 0;
	virtual void Tick() = 0;
	virtual void ClearPendingCleanupObjects() {}
};

class FEngineLoop : public IEngineLoop
{
public:
	FEngineLoop() = default;
	~FEngineLoop() override;

	FEngineLoop(const FEngineLoop&) = delete;
	FEngineLoop& operator=(const FEngineLoop&) = delete;

	// Command line, config, thread pool, console variables from ini, the object system, the
	// statically linked modules' start-up, the engine object. 0 on success.
	int32 PreInit(const TCHAR* CmdLine);
	// Game instance Init, then the first map ("-map=" of the command line, else GameDefaultMap);
	// broadcasts OnPostEngineInit and OnFEngineLoopInitComplete once the map is up and marks the
	// main loop as running. 0 on success; 1 when no map could be loaded (see GetInitError()).
	int32 Init() override;
	// One frame of the fixed step (by default), or of the time measured since the last frame.
	void Tick() override;
	// Shut-down: worlds end play, the game instance shuts down, modules shut down, garbage is
	// collected. The loop can be started again afterwards.
	void Exit();

	// Fixed-step mode (the default): every frame lasts FixedDeltaSeconds of real time.
	void SetFixedDeltaSeconds(double Seconds);
	double GetFixedDeltaSeconds() const { return FixedDeltaSeconds; }
	void SetUseFixedTimeStep(bool bFixed) { bUseFixedTimeStep = bFixed; }
	bool IsUsingFixedTimeStep() const { return bUseFixedTimeStep; }
	// The raw delta of the last frame.
	double GetLastDeltaSeconds() const { return LastDeltaSeconds; }
	// The URL of the first map (options included).
	const FString& GetStartURL() const { return StartURL; }
	const FString& GetInitError() const { return InitError; }
	bool IsPreInitialized() const { return bPreInitialized; }

	// Set between the end of Init and Exit: code that runs during the first map load sees false.
	static bool IsMainLoopRunning();
	// An "exit" command or RequestEngineExit asks the loop to stop after the current frame.
	static bool IsEngineExitRequested();
	static void RequestEngineExit(const TCHAR* Reason);

private:
	double FixedDeltaSeconds = 1.0 / 60.0;
	bool bUseFixedTimeStep = true;
	double LastDeltaSeconds = 0.0;
	double LastFrameTime = 0.0;
	// Wall clock at the end of the last frame, for the frame statistics (0 before the first).
	double LastFrameEndTime = 0.0;
	FString StartURL;
	FString InitError;
	bool bPreInitialized = false;
	bool bInitialized = false;
};

// Frames run by the engine loop since start-up.
extern uint64 GFrameCounter;

#pragma once

// The tick scheduler. Every level keeps the tick functions registered in it (FTickTaskLevel); once
// per world frame the manager picks the enabled functions that are due, orders them so that
// prerequisites run first (a function moves to the latest group of its prerequisites), and runs
// them group by group. The work per frame is linear in the number of enabled functions and
// prerequisite links, and reuses its arrays, so a frame allocates nothing once warmed up.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Engine/EngineBaseTypes.h"
#include "Logging/LogMacros.h"

class UWorld;
class ULevel;

DECLARE_LOG_CATEGORY_EXTERN(LogTick, Log, All);

// The tick functions registered in one level.
class FTickTaskLevel
{
public:
	explicit FTickTaskLevel(ULevel* InLevel);
	~FTickTaskLevel();

	FTickTaskLevel(const FTickTaskLevel&) = delete;
	FTickTaskLevel& operator=(const FTickTaskLevel&) = delete;

	ULevel* GetLevel() const { return Level; }
	int32 GetNumRegistered() const { return NumRegistered; }
	int32 GetNumEnabled() const { return EnabledFunctions.Num() - NumHoles; }

	// Unregisters every function still registered here (the level is going away).
	void UnregisterAll();

private:
	friend struct FTickFunction;
	friend class FTickTaskManager;

	void AddTickFunction(FTickFunction* TickFunction);
	void RemoveTickFunction(FTickFunction* TickFunction);
	void AddEnabled(FTickFunction* TickFunction);
	void RemoveEnabled(FTickFunction* TickFunction);
	// Closes the holes removals left in the enabled list, keeping registration order.
	void Compact();

	ULevel* Level = nullptr;
	// Enabled functions in the order they were enabled; removals leave null holes until the next frame.
	TArray<FTickFunction*> EnabledFunctions;
	// Registered but disabled functions, so UnregisterAll finds them.
	TArray<FTickFunction*> DisabledFunctions;
	int32 NumHoles = 0;
	int32 NumRegistered = 0;
};

// Runs the tick functions of a world's levels for one frame.
class FTickTaskManager
{
public:
	static FTickTaskManager& Get();

	// Chooses and orders this frame's ticks. Paused (LEVELTICK_PauseTick): only functions that tick
	// even when paused. Time-only and viewport-only frames tick nothing.
	void StartFrame(UWorld* InWorld, float InDeltaSeconds, ELevelTick InTickType, const TArray<ULevel*>& LevelsToTick);
	// Runs the functions queued for Group.
	void RunTickGroup(ETickingGroup Group, bool bBlockTillComplete = true);
	// Runs any group not run yet and closes the frame.
	void EndFrame();

	bool IsInFrame() const { return bFrameInProgress; }
	// Functions that ticked in the last frame.
	int32 GetNumTicksLastFrame() const { return NumTicksLastFrame; }

private:
	friend struct FTickFunction;
	friend class FTickTaskLevel;

	enum : uint8
	{
		VisitNone,
		VisitInProgress,
		VisitDone,
	};

	// Queues TickFunction after its due prerequisites; returns the group it lands in.
	ETickingGroup QueueTickFunction(FTickFunction* TickFunction);
	bool IsDue(const FTickFunction* TickFunction) const { return TickFunction->DueFrame == FrameNumber; }
	// A function unregistered while queued must not run.
	void DequeueTickFunction(FTickFunction* TickFunction);

	UWorld* World = nullptr;
	float DeltaSeconds = 0.f;
	ELevelTick TickType = LEVELTICK_All;
	uint32 FrameNumber = 0;
	bool bFrameInProgress = false;
	int32 NextGroupToRun = 0;
	int32 NumTicksThisFrame = 0;
	int32 NumTicksLastFrame = 0;
	TArray<FTickFunction*> GroupQueues[TG_MAX];
	TArray<FTickFunction*> DueFunctions;
	// Explicit stack for the prerequisite walk (long chains must not overflow the call stack).
	struct FVisit
	{
		FTickFunction* Function;
		int32 NextPrerequisite;
		int32 Group;
	};
	TArray<FVisit> VisitStack;
};

/*
 * Schedules tick functions one frame at a time. FTickTaskLevel holds a level's functions in an
 * enabled and a disabled list, with EnabledIndex naming the slot in whichever list holds the
 * function. StartFrame marks the due functions and QueueTickFunction sorts them into one queue per
 * tick group; RunTickGroup then works through the queues in group order, and EndFrame runs what is
 * left. Marks such as DueFrame and VisitFrame are compared with FrameNumber, so they expire when
 * the next frame starts.
 */
#include "Engine/TickTaskManager.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "Math/UnrealMathUtility.h"

DEFINE_LOG_CATEGORY(LogTick);

namespace TickTaskManagerPrivate
{
// A cool-down this close to zero is over (float steps of a fixed frame would otherwise miss it by a frame).
constexpr float CooldownTolerance = 1.e-4f;

// Pulls a group outside the range to its nearest end, so the result indexes a queue that
// RunTickGroup reaches.
ETickingGroup ClampGroup(int32 Group)
{
	return ETickingGroup(FMath::Clamp(Group, int32(TG_PrePhysics), int32(TG_LastDemotable)));
}
}

// ---- FTickTaskLevel ----

FTickTaskLevel::FTickTaskLevel(ULevel* InLevel)
	: Level(InLevel)
{
}

FTickTaskLevel::~FTickTaskLevel()
{
	UnregisterAll();
}

void FTickTaskLevel::UnregisterAll()
{
	FTickTaskManager& Manager = FTickTaskManager::Get();
	auto Release = [&Manager](FTickFunction* TickFunction)
	{
		// The enabled list may contain null holes.
		if (TickFunction)
		{
			Manager.DequeueTickFunction(TickFunction);
			TickFunction->bRegistered = false;
			TickFunction->TickTaskLevel = nullptr;
			TickFunction->EnabledIndex = INDEX_NONE;
		}
	};
	for (FTickFunction* TickFunction : EnabledFunctions)
	{
		Release(TickFunction);
	}
	for (FTickFunction* TickFunction : DisabledFunctions)
	{
		Release(TickFunction);
	}
	EnabledFunctions.Empty();
	DisabledFunctions.Empty();
	NumHoles = 0;
	NumRegistered = 0;
}

void FTickTaskLevel::AddTickFunction(FTickFunction* TickFunction)
{
	TickFunction->bRegistered = true;
	TickFunction->TickTaskLevel = this;
	++NumRegistered;
	// EnabledIndex refers to the list that matches TickState, so the state has to be settled
	// before registering.
	if (TickFunction->TickState == FTickFunction::ETickState::Enabled)
	{
		TickFunction->EnabledIndex = EnabledFunctions.Add(TickFunction);
	}
	else
	{
		TickFunction->EnabledIndex = DisabledFunctions.Add(TickFunction);
	}
}

void FTickTaskLevel::RemoveTickFunction(FTickFunction* TickFunction)
{
	const int32 Index = TickFunction->EnabledIndex;
	if (TickFunction->TickState == FTickFunction::ETickState::Enabled)
	{
		if (EnabledFunctions.IsValidIndex(Index) && EnabledFunctions[Index] == TickFunction)
		{
			// A hole leaves the indexes and the order of the other functions unchanged; Compact
			// closes it later.
			EnabledFunctions[Index] = nullptr;
			++NumHoles;
		}
	}
	else if (DisabledFunctions.IsValidIndex(Index) && DisabledFunctions[Index] == TickFunction)
	{
		// The last entry moves into the gap, so its EnabledIndex is corrected. Removing index 1 of
		// 4 moves entry 3 to 1; removing the last entry moves nothing.
		DisabledFunctions.RemoveAtSwap(Index, 1, false);
		if (DisabledFunctions.IsValidIndex(Index))
		{
			DisabledFunctions[Index]->EnabledIndex = Index;
		}
	}
	FTickTaskManager::Get().DequeueTickFunction(TickFunction);
	TickFunction->bRegistered = false;
	TickFunction->TickTaskLevel = nullptr;
	TickFunction->EnabledIndex = INDEX_NONE;
	--NumRegistered;
}

void FTickTaskLevel::AddEnabled(FTickFunction* TickFunction)
{
	const int32 Index = TickFunction->EnabledIndex;
	if (DisabledFunctions.IsValidIndex(Index) && DisabledFunctions[Index] == TickFunction)
	{
		DisabledFunctions.RemoveAtSwap(Index, 1, false);
		if (DisabledFunctions.IsValidIndex(Index))
		{
			DisabledFunctions[Index]->EnabledIndex = Index;
		}
	}
	// Appending puts a re-enabled function behind those already enabled, whatever its earlier
	// place.
	TickFunction->EnabledIndex = EnabledFunctions.Add(TickFunction);
}

// Leaves a queued function in its group queue; RunTickGroup checks TickState and skips it.
void FTickTaskLevel::RemoveEnabled(FTickFunction* TickFunction)
{
	const int32 Index = TickFunction->EnabledIndex;
	if (EnabledFunctions.IsValidIndex(Index) && EnabledFunctions[Index] == TickFunction)
	{
		EnabledFunctions[Index] = nullptr;
		++NumHoles;
	}
	TickFunction->EnabledIndex = DisabledFunctions.Add(TickFunction);
}

void FTickTaskLevel::Compact()
{
	if (NumHoles == 0)
	{
		return;
	}
	// WriteIndex never passes ReadIndex, so the list can be packed in place: [A, null, B] becomes
	// [A, B] and B's EnabledIndex goes from 2 to 1.
	int32 WriteIndex = 0;
	for (int32 ReadIndex = 0; ReadIndex < EnabledFunctions.Num(); ++ReadIndex)
	{
		FTickFunction* TickFunction = EnabledFunctions[ReadIndex];
		if (TickFunction)
		{
			TickFunction->EnabledIndex = WriteIndex;
			EnabledFunctions[WriteIndex++] = TickFunction;
		}
	}
	EnabledFunctions.SetNum(WriteIndex, false);
	NumHoles = 0;
}

// ---- FTickTaskManager ----

FTickTaskManager& FTickTaskManager::Get()
{
	// Never destroyed: levels and tick functions may outlive static destruction at exit.
	static FTickTaskManager* Manager = new FTickTaskManager();
	return *Manager;
}

void FTickTaskManager::StartFrame(UWorld* InWorld, float InDeltaSeconds, ELevelTick InTickType, const TArray<ULevel*>& LevelsToTick)
{
	if (bFrameInProgress)
	{
		// A frame still open is finished first, running its remaining groups with its own world
		// and delta.
		EndFrame();
	}
	World = InWorld;
	DeltaSeconds = InDeltaSeconds;
	TickType = InTickType;
	// Frame 0 means "never" in the per-function marks.
	if (++FrameNumber == 0)
	{
		++FrameNumber;
	}
	bFrameInProgress = true;
	NextGroupToRun = 0;
	NumTicksThisFrame = 0;
	for (TArray<FTickFunction*>& Queue : GroupQueues)
	{
		Queue.Reset();
	}
	DueFunctions.Reset();

	if (TickType == LEVELTICK_TimeOnly || TickType == LEVELTICK_ViewportsOnly)
	{
		// The frame stays open with empty queues, so RunTickGroup and EndFrame still work.
		return;
	}
	const bool bPaused = TickType == LEVELTICK_PauseTick;

	// Which enabled functions are due this frame (interval functions count down their cool-down).
	for (ULevel* Level : LevelsToTick)
	{
		if (!Level)
		{
			continue;
		}
		FTickTaskLevel& TickLevel = Level->GetTickTaskLevel();
		TickLevel.Compact();
		for (FTickFunction* TickFunction : TickLevel.EnabledFunctions)
		{
			if (!TickFunction || (bPaused && !TickFunction->bTickEvenWhenPaused))
			{
				continue;
			}
			if (TickFunction->TickInterval > 0.f)
			{
				// With an interval and cool-down of 0.1 and frames of 0.04, the cool-down goes
				// 0.06, 0.02, -0.02. The third frame ticks with an IntervalTickDelta of 0.12, and
				// the next cool-down starts at 0.08.
				if (TickFunction->RelativeTickCooldown > TickTaskManagerPrivate::CooldownTolerance)
				{
					TickFunction->RelativeTickCooldown -= DeltaSeconds;
					if (TickFunction->RelativeTickCooldown > TickTaskManagerPrivate::CooldownTolerance)
					{
						TickFunction->AccumulatedIntervalDelta += DeltaSeconds;
						continue;
					}
				}
				// Overshoot carries into the next cool-down; a very long frame does not make it tick twice.
				TickFunction->RelativeTickCooldown = FMath::Max(TickFunction->RelativeTickCooldown + TickFunction->TickInterval, 0.f);
				TickFunction->IntervalTickDelta = TickFunction->AccumulatedIntervalDelta + DeltaSeconds;
				TickFunction->AccumulatedIntervalDelta = 0.f;
			}
			// All due functions are marked before any is queued, so a prerequisite counts as due
			// even if it comes later in the list or from another level.
			TickFunction->DueFrame = FrameNumber;
			DueFunctions.Add(TickFunction);
		}
	}

	// Order: high-priority functions first, each after its due prerequisites.
	for (FTickFunction* TickFunction : DueFunctions)
	{
		if (TickFunction->bHighPriority)
		{
			QueueTickFunction(TickFunction);
		}
	}
	for (FTickFunction* TickFunction : DueFunctions)
	{
		if (!TickFunction->bHighPriority)
		{
			QueueTickFunction(TickFunction);
		}
	}
}

// Walks the prerequisites depth first and queues a function once they are done. If A in group 0
// needs B in group 2, B enters queue 2 first and A is raised to group 2 behind it.
ETickingGroup FTickTaskManager::QueueTickFunction(FTickFunction* Root)
{
	if (Root->VisitFrame == FrameNumber)
	{
		return ETickingGroup(Root->ActualStartTickGroup);
	}
	VisitStack.Reset();
	Root->VisitFrame = FrameNumber;
	Root->VisitState = VisitInProgress;
	VisitStack.Add({Root, 0, TickTaskManagerPrivate::ClampGroup(Root->TickGroup)});

	while (VisitStack.Num() > 0)
	{
		const int32 Top = VisitStack.Num() - 1;
		FTickFunction* Current = VisitStack[Top].Function;
		TArray<FTickPrerequisite>& Prerequisites = Current->Prerequisites;
		if (VisitStack[Top].NextPrerequisite < Prerequisites.Num())
		{
			// The position advances before anything is pushed, so the walk resumes at the next
			// link. Stack entries are reached by index because Add may move the array.
			FTickFunction* Prerequisite = Prerequisites[VisitStack[Top].NextPrerequisite++].Get();
			// A prerequisite that will not tick this frame holds nothing back.
			if (!Prerequisite || !IsDue(Prerequisite) || !Prerequisite->bRegistered || Prerequisite->TickState != FTickFunction::ETickState::Enabled)
			{
				continue;
			}
			if (Prerequisite->VisitFrame == FrameNumber)
			{
				// In progress means it is still on the stack. If A and B need each other and the
				// walk starts at A, B ignores its link to A and is queued first.
				if (Prerequisite->VisitState == VisitInProgress)
				{
					UE_LOG(LogTick, Verbose, TEXT("Tick prerequisite cycle: %s and %s; the cycle is broken here"), *Current->DiagnosticMessage(), *Prerequisite->DiagnosticMessage());
				}
				else
				{
					VisitStack[Top].Group = FMath::Max(VisitStack[Top].Group, int32(Prerequisite->ActualStartTickGroup));
				}
				continue;
			}
			Prerequisite->VisitFrame = FrameNumber;
			Prerequisite->VisitState = VisitInProgress;
			VisitStack.Add({Prerequisite, 0, TickTaskManagerPrivate::ClampGroup(Prerequisite->TickGroup)});
			continue;
		}

		// The group is final only here, after every prerequisite has had its chance to raise it.
		const int32 Group = VisitStack[Top].Group;
		Current->ActualStartTickGroup = uint8(Group);
		Current->VisitState = VisitDone;
		Current->QueuedFrame = FrameNumber;
		Current->QueueIndex = GroupQueues[Group].Add(Current);
		VisitStack.RemoveAt(Top, 1, false);
		if (VisitStack.Num() > 0)
		{
			FVisit& Parent = VisitStack.Last();
			Parent.Group = FMath::Max(Parent.Group, Group);
		}
	}
	return ETickingGroup(Root->ActualStartTickGroup);
}

void FTickTaskManager::DequeueTickFunction(FTickFunction* TickFunction)
{
	// QueueIndex and ActualStartTickGroup describe a live queue slot only while QueuedFrame
	// matches the current frame.
	if (!bFrameInProgress || TickFunction->QueuedFrame != FrameNumber)
	{
		return;
	}
	TArray<FTickFunction*>& Queue = GroupQueues[TickFunction->ActualStartTickGroup];
	if (Queue.IsValidIndex(TickFunction->QueueIndex) && Queue[TickFunction->QueueIndex] == TickFunction)
	{
		// Nulling the slot keeps the other QueueIndex values right, also while RunTickGroup is
		// looping over this queue.
		Queue[TickFunction->QueueIndex] = nullptr;
	}
	TickFunction->QueueIndex = INDEX_NONE;
	TickFunction->QueuedFrame = 0;
}

void FTickTaskManager::RunTickGroup(ETickingGroup Group, bool /*bBlockTillComplete*/)
{
	if (!bFrameInProgress)
	{
		return;
	}
	const int32 LastGroup = FMath::Min(int32(Group), int32(TG_LastDemotable));
	// Earlier groups not run yet are run too: asking for group 2 first runs 0, 1 and 2, and asking
	// again runs nothing.
	for (; NextGroupToRun <= LastGroup; ++NextGroupToRun)
	{
		TArray<FTickFunction*>& Queue = GroupQueues[NextGroupToRun];
		for (int32 Index = 0; Index < Queue.Num(); ++Index)
		{
			FTickFunction* TickFunction = Queue[Index];
			if (!TickFunction)
			{
				continue;
			}
			// The queue lets go of the function before ExecuteTick, and TickFunction is not used
			// after that call, so a tick may unregister its own function.
			TickFunction->QueueIndex = INDEX_NONE;
			TickFunction->QueuedFrame = 0;
			Queue[Index] = nullptr;
			// Disabled or unregistered earlier in this frame: it does not run.
			if (!TickFunction->bRegistered || TickFunction->TickState != FTickFunction::ETickState::Enabled)
			{
				continue;
			}
			double WorldTime = 0.0;
			if (World)
			{
				WorldTime = TickFunction->bTickEvenWhenPaused ? World->GetUnpausedTimeSeconds() : World->GetTimeSeconds();
			}
			const float TickDelta = TickFunction->CalculateDeltaTime(DeltaSeconds, WorldTime);
			++NumTicksThisFrame;
			TickFunction->ExecuteTick(TickDelta, TickType, ENamedThreads::GameThread, FGraphEventRef());
		}
	}
}

void FTickTaskManager::EndFrame()
{
	if (!bFrameInProgress)
	{
		return;
	}
	RunTickGroup(TG_LastDemotable);
	NumTicksLastFrame = NumTicksThisFrame;
	bFrameInProgress = false;
	World = nullptr;
}

#include "Core/SmartTimerManager.h"

#include "Curves/CurveFloat.h"
#include "Engine/EngineLoop.h"

USmartTimerManager::USmartTimerManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bTickable(FEngineLoop::IsMainLoopRunning())
{
}

void USmartTimerManager::AddTimer(int32 Id, const FSmartTimerData& TimerData)
{
	Timers.Add(Id, TimerData);
}

void USmartTimerManager::RemoveTimer(int32 Id)
{
	Timers.Remove(Id);
}

void USmartTimerManager::Tick(float DeltaSeconds)
{
	// The ids are taken first and every entry stamped: a callback may add, remove or replace
	// timers, and only the entries that were there when the pass began run in it.
	struct FPassEntry
	{
		int32 Id = 0;
		uint64 Stamp = 0;
	};
	TArray<FPassEntry> Pass;
	Pass.Reserve(Timers.Num());
	for (TPair<int32, FSmartTimerData>& Pair : Timers)
	{
		Pair.Value.PassStamp = ++LastPassStamp;
		Pass.Add(FPassEntry{Pair.Key, Pair.Value.PassStamp});
	}
	auto FindSame = [this](const FPassEntry& Entry) -> FSmartTimerData*
	{
		FSmartTimerData* Timer = Timers.Find(Entry.Id);
		return Timer && Timer->PassStamp == Entry.Stamp ? Timer : nullptr;
	};

	TArray<FPassEntry> Finished;
	for (const FPassEntry& Entry : Pass)
	{
		FSmartTimerData* Timer = FindSame(Entry);
		if (!Timer)
		{
			continue;
		}
		if (Timer->Elapsed >= Timer->Duration)
		{
			// Called through a copy: the callback may remove the entry or grow the map.
			const FOnSmartTimerFinished OnFinished = Timer->OnFinished;
			OnFinished.ExecuteIfBound();
			Timer = FindSame(Entry);
			if (!Timer)
			{
				continue;
			}
			if (Timer->bLoop)
			{
				Timer->Elapsed = 0.0f;
				if (Timer->FloatCurve)
				{
					float MinTime = 0.0f;
					float MaxTime = 0.0f;
					Timer->FloatCurve->FloatCurve.GetTimeRange(MinTime, MaxTime);
					Timer->Duration = MaxTime;
				}
			}
			else
			{
				Finished.Add(Entry);
			}
			continue;
		}
		Timer->Elapsed += DeltaSeconds;
		const float Value = Timer->FloatCurve ? Timer->FloatCurve->GetFloatValue(Timer->Elapsed) : Timer->Elapsed;
		const float Remaining = Timer->Duration - Timer->Elapsed;
		const FOnSmartTimerUpdate OnUpdate = Timer->OnUpdate;
		OnUpdate.ExecuteIfBound(Value, Remaining);
	}

	for (const FPassEntry& Entry : Finished)
	{
		if (FindSame(Entry))
		{
			Timers.Remove(Entry.Id);
		}
	}
}

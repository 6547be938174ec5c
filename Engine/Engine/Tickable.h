#pragma once

// Tickable objects: plain C++ objects (or objects that are also UObjects) ticked once per world
// frame, after the tick groups and timers. Construction registers, destruction unregisters;
// objects may be made and destroyed while others tick.

#include "CoreTypes.h"
#include "Containers/Array.h"

class UWorld;

#if __has_include("Stats/Stats.h")
#include "Stats/Stats.h"
#else
// Profiling is not collected; the id keeps the engine's tickable API.
struct TStatId
{
	bool IsValidStat() const { return false; }
};
#define DECLARE_CYCLE_STAT(CounterName, StatId, GroupId)
#define RETURN_QUICK_DECLARE_CYCLE_STAT(StatId, GroupId) return TStatId()
#define QUICK_SCOPE_CYCLE_COUNTER(Stat)
#define SCOPE_CYCLE_COUNTER(Stat)
#endif

enum class ETickableTickType : uint8
{
	// Ticks when IsTickable() says so.
	Conditional,
	// Ticks every frame without asking.
	Always,
	// Never ticks.
	Never,
};

class FTickableObjectBase
{
public:
	virtual ~FTickableObjectBase() = default;

	virtual void Tick(float DeltaTime) = 0;
	virtual bool IsTickable() const { return true; }
	virtual ETickableTickType GetTickableTickType() const { return ETickableTickType::Conditional; }
	virtual TStatId GetStatId() const { return TStatId(); }
};

class FTickableGameObject : public FTickableObjectBase
{
public:
	FTickableGameObject();
	~FTickableGameObject() override;

	FTickableGameObject(const FTickableGameObject&) = delete;
	FTickableGameObject& operator=(const FTickableGameObject&) = delete;

	virtual bool IsTickableWhenPaused() const { return false; }
	virtual bool IsTickableInEditor() const { return false; }
	// The world whose frame ticks this object; null: every game world's frame.
	virtual UWorld* GetTickableGameObjectWorld() const { return nullptr; }

	// Ticks the objects that belong to World (or to none). Paused: only those tickable when paused.
	static void TickObjects(UWorld* World, int32 TickType, bool bIsPaused, float DeltaSeconds);
	static int32 GetNumTickableObjects();
};

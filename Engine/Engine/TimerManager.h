#pragma once

// FTimerManager: timers that call a delegate, an object's method or a lambda after a delay, once or
// repeatedly. The world owns one that runs on game time (ticked after the actors each frame);
// any other manager (the game instance has one) is ticked by whoever owns it.
//
// Rules, as game code expects them:
// - A rate <= 0 clears the timer named by the handle and invalidates the handle; nothing is armed.
// - SetTimer with a handle that names a timer replaces that timer.
// - A timer set before this frame's tick (or from inside a timer callback) waits in the pending
//   set and becomes active at the end of the manager's next Tick, so it never counts time that
//   passed before it was set; one set after the tick this frame is active at once.
// - A looping timer that falls several periods behind is called once per missed period within
//   the same Tick (once only with bMaxOncePerFrame) and keeps its phase.
// - A timer bound to an object (BindUObject, weak lambda, dynamic delegate) never fires once the
//   object is gone: it is dropped when it comes due.
// - Clearing the timer whose callback is running, from that callback, is safe.
// - Timers that come due in the same Tick fire in expiry order, ties in the order they were set.
// Every operation on one timer costs O(log n) at most.

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/TimerHandle.h"
#include "Templates/Function.h"
#include "UObject/ScriptDelegates.h"

#include "TimerManager.generated.h"

DECLARE_DELEGATE(FTimerDelegate);
DECLARE_DYNAMIC_DELEGATE(FTimerDynamicDelegate);

// Options of SetTimer beside the rate.
struct FTimerManagerTimerParameters
{
	// Fire every Rate seconds until cleared.
	bool bLoop = false;
	// A looping timer that fell behind fires once in a Tick instead of once per missed period.
	bool bMaxOncePerFrame = false;
	// Delay before the first call; < 0 means Rate.
	float FirstDelay = -1.f;
};

enum class ETimerStatus : uint8
{
	Pending,
	Active,
	Paused,
	Executing,
};

// What a timer calls: one of a delegate, a dynamic delegate or a plain function.
struct FTimerUnifiedDelegate
{
	FTimerUnifiedDelegate() = default;
	explicit FTimerUnifiedDelegate(const FTimerDelegate& D)
		: FuncDelegate(D)
	{
	}
	explicit FTimerUnifiedDelegate(const FTimerDynamicDelegate& D)
		: FuncDynDelegate(D)
	{
	}
	explicit FTimerUnifiedDelegate(TFunction<void(void)>&& Callback)
		: FuncCallback(MoveTemp(Callback))
	{
	}

	// Calls whichever is bound; nothing when its object is gone.
	void Execute() const;

	// Something to call (for object-bound delegates: while the object lives).
	bool IsBound() const;

	// The object the call is tied to, for ClearAllTimersForObject (null for plain functions).
	const void* GetBoundObject() const;

	void Unbind();

	FString ToString() const;

	FTimerDelegate FuncDelegate;
	FTimerDynamicDelegate FuncDynDelegate;
	TFunction<void(void)> FuncCallback;
};

// One timer's state. ExpireTime is an absolute manager time while the timer is active or
// executing; while it is pending or paused it holds the time left.
struct FTimerData
{
	FTimerUnifiedDelegate TimerDelegate;
	double ExpireTime = 0.0;
	float Rate = 0.f;
	ETimerStatus Status = ETimerStatus::Active;
	bool bLoop = false;
	bool bMaxOncePerFrame = false;
	// Set from an object-bound call: once the object is gone the timer is dropped instead of fired.
	bool bRequiresDelegate = false;
	FTimerHandle Handle;
	const void* TimerIndicesByObjectKey = nullptr;
	// Creation order; breaks ties between timers due at the same time.
	uint64 Sequence = 0;
};

class FTimerManager
{
public:
	FTimerManager();
	~FTimerManager();

	FTimerManager(const FTimerManager&) = delete;
	FTimerManager& operator=(const FTimerManager&) = delete;

	// ---- Setting timers ----------------------------------------------------------------------

	template<class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void()>::Type InTimerMethod, float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)), InRate, MakeParameters(InbLoop, InFirstDelay));
	}
	template<class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, typename DelegatePrivate::TMemFunPtrType<true, UserClass, void()>::Type InTimerMethod, float InRate, bool InbLoop = false, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)), InRate, MakeParameters(InbLoop, InFirstDelay));
	}
	template<class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void()>::Type InTimerMethod, float InRate, const FTimerManagerTimerParameters& InTimerParameters)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)), InRate, InTimerParameters);
	}
	template<class UserClass>
	void SetTimer(FTimerHandle& InOutHandle, UserClass* InObj, typename DelegatePrivate::TMemFunPtrType<true, UserClass, void()>::Type InTimerMethod, float InRate, const FTimerManagerTimerParameters& InTimerParameters)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)), InRate, InTimerParameters);
	}

	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDelegate), InRate, MakeParameters(InbLoop, InFirstDelay));
	}
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDelegate& InDelegate, float InRate, const FTimerManagerTimerParameters& InTimerParameters)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDelegate), InRate, InTimerParameters);
	}

	void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDynDelegate), InRate, MakeParameters(InbLoop, InFirstDelay));
	}
	void SetTimer(FTimerHandle& InOutHandle, const FTimerDynamicDelegate& InDynDelegate, float InRate, const FTimerManagerTimerParameters& InTimerParameters)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(InDynDelegate), InRate, InTimerParameters);
	}

	// A timer that calls nothing: only its handle's state (active, remaining) is of use.
	void SetTimer(FTimerHandle& InOutHandle, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(), InRate, MakeParameters(InbLoop, InFirstDelay));
	}

	void SetTimer(FTimerHandle& InOutHandle, TFunction<void(void)>&& Callback, float InRate, bool InbLoop, float InFirstDelay = -1.f)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(MoveTemp(Callback)), InRate, MakeParameters(InbLoop, InFirstDelay));
	}
	void SetTimer(FTimerHandle& InOutHandle, TFunction<void(void)>&& Callback, float InRate, const FTimerManagerTimerParameters& InTimerParameters)
	{
		InternalSetTimer(InOutHandle, FTimerUnifiedDelegate(MoveTemp(Callback)), InRate, InTimerParameters);
	}

	// A timer that fires on the next Tick whatever its delta.
	template<class UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, typename DelegatePrivate::TMemFunPtrType<false, UserClass, void()>::Type InTimerMethod)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)));
	}
	template<class UserClass>
	FTimerHandle SetTimerForNextTick(UserClass* InObj, typename DelegatePrivate::TMemFunPtrType<true, UserClass, void()>::Type InTimerMethod)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(FTimerDelegate::CreateUObject(InObj, InTimerMethod)));
	}
	FTimerHandle SetTimerForNextTick(const FTimerDelegate& InDelegate)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(InDelegate));
	}
	FTimerHandle SetTimerForNextTick(const FTimerDynamicDelegate& InDynDelegate)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(InDynDelegate));
	}
	FTimerHandle SetTimerForNextTick(TFunction<void(void)>&& Callback)
	{
		return InternalSetTimerForNextTick(FTimerUnifiedDelegate(MoveTemp(Callback)));
	}

	// ---- Clearing, pausing -------------------------------------------------------------------

	// Removes the timer (if any) and invalidates the handle.
	void ClearTimer(FTimerHandle& InHandle);
	// Removes every timer whose call is tied to this object.
	void ClearAllTimersForObject(const void* Object);

	// A paused timer keeps its time left and does not run until unpaused.
	void PauseTimer(FTimerHandle InHandle);
	void UnPauseTimer(FTimerHandle InHandle);

	// ---- Queries -----------------------------------------------------------------------------

	// The timer's rate; -1 for a handle that names no timer.
	float GetTimerRate(FTimerHandle InHandle) const;
	// It exists and is not paused (pending and executing timers count as active).
	bool IsTimerActive(FTimerHandle InHandle) const;
	bool IsTimerPaused(FTimerHandle InHandle) const;
	bool IsTimerPending(FTimerHandle InHandle) const;
	bool TimerExists(FTimerHandle InHandle) const;
	// Time since it was last (re)armed: Rate minus the time left; -1 for an invalid handle.
	float GetTimerElapsed(FTimerHandle InHandle) const;
	// Time until it fires (0 while its callback runs); -1 for an invalid handle.
	float GetTimerRemaining(FTimerHandle InHandle) const;

	// Timers in all states.
	int32 GetNumTimers() const;

	// The handles in each set, copied, so callers may clear timers while walking them.
	TArray<FTimerHandle> GetActiveTimerHandles() const;
	TArray<FTimerHandle> GetPausedTimerHandles() const;
	TArray<FTimerHandle> GetPendingTimerHandles() const;
	// Calls Operation for every timer: the active heap, then paused, then pending timers. The
	// handles are gathered first, so the operation may clear timers.
	void ForEachTimer(TFunctionRef<void(FTimerHandle)> Operation) const;

	// Logs every timer with its state, rate, time left and what it calls.
	void ListTimers() const;

	// ---- Running -----------------------------------------------------------------------------

	// Advances this manager's time and fires what came due; at most once per engine frame.
	void Tick(float DeltaTime);
	bool HasBeenTickedThisFrame() const;
	// The manager's own clock: the sum of the deltas it was ticked with.
	double GetInternalTime() const { return InternalTime; }

private:
	struct FTimerSlot
	{
		FTimerData Data;
		uint64 SerialNumber = 0;
		bool bUsed = false;
	};

	static FTimerManagerTimerParameters MakeParameters(bool bLoop, float FirstDelay)
	{
		FTimerManagerTimerParameters Parameters;
		Parameters.bLoop = bLoop;
		Parameters.FirstDelay = FirstDelay;
		return Parameters;
	}

	void InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, const FTimerManagerTimerParameters& InTimerParameters);
	FTimerHandle InternalSetTimerForNextTick(FTimerUnifiedDelegate&& InDelegate);
	void InternalClearTimer(FTimerHandle InHandle);

	FTimerData* FindTimer(FTimerHandle InHandle);
	const FTimerData* FindTimer(FTimerHandle InHandle) const;
	FTimerHandle AddTimer(FTimerData&& TimerData);
	// Frees the slot and forgets the object link; the timer must be in no set.
	void RemoveTimer(FTimerHandle InHandle);

	// An entry of the active heap: the ordering key is kept in the entry, so sifting touches only
	// the heap array (and the slot's position), not the timers themselves.
	struct FHeapEntry
	{
		double ExpireTime;
		uint64 Sequence;
		int32 Slot;
	};

	// Binary min-heap ordered by expiry, then creation; each slot knows its heap position.
	static bool HeapLess(const FHeapEntry& A, const FHeapEntry& B)
	{
		return A.ExpireTime < B.ExpireTime || (A.ExpireTime == B.ExpireTime && A.Sequence < B.Sequence);
	}
	void HeapPush(int32 Slot);
	void HeapRemove(int32 Slot);
	void HeapSiftUp(int32 Position, FHeapEntry Entry);
	void HeapSiftDown(int32 Position, FHeapEntry Entry);
	void HeapPlace(int32 Position, const FHeapEntry& Entry);

	// Unordered lists with O(1) removal (the last entry fills the hole).
	void ListAdd(TArray<int32>& List, int32 Slot);
	void ListRemove(TArray<int32>& List, int32 Slot);

	void ActivateTimer(int32 Slot);
	TArray<FTimerHandle> HandlesOf(const TArray<int32>& Slots) const;
	float InternalGetTimerElapsed(const FTimerData* TimerData) const;
	float InternalGetTimerRemaining(const FTimerData* TimerData) const;

	TArray<FTimerSlot> Timers;
	// Per slot: its position in the active heap, or in the pending or paused list, for O(log n)
	// removal. Apart from the slots so heap moves stay in a small array.
	TArray<int32> ContainerIndices;
	TArray<int32> FreeSlots;
	TArray<FHeapEntry> ActiveTimerHeap;
	TArray<int32> PausedTimers;
	TArray<int32> PendingTimers;
	TMap<const void*, TSet<FTimerHandle>> ObjectToTimers;

	double InternalTime = 0.0;
	uint64 NextSequence = 1;
	uint64 LastTickedFrame = ~uint64(0);
	FTimerHandle CurrentlyExecutingTimer;
	// Periods the executing timer is being called for; its next expiry is that many rates on.
	int32 CurrentCallCount = 0;
};

/*
 * Keeps timers in reusable slots and calls those that come due as Tick moves InternalTime on. A
 * slot is in one container at a time, the active heap, the pending list or the paused list, or in
 * none while its callback runs; ContainerIndices holds its position there. A timer with a rate set
 * before the frame's Tick waits as pending and joins the heap at the end of that Tick. FindTimer
 * checks a handle's serial number, so handles of removed timers find nothing. Callbacks may set,
 * clear or pause timers, so Tick looks its timer up again after each call.
 */
#include "TimerManager.h"

#include "Engine/EngineLoop.h"
#include "Logging/LogMacros.h"
#include "Math/NumericLimits.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogTimerManager, Log, All);

namespace TimerManagerPrivate
{
const TCHAR* StatusName(ETimerStatus Status)
{
	switch (Status)
	{
		case ETimerStatus::Pending:
			return TEXT("Pending");
		case ETimerStatus::Active:
			return TEXT("Active");
		case ETimerStatus::Paused:
			return TEXT("Paused");
		case ETimerStatus::Executing:
			return TEXT("Executing");
	}
	return TEXT("Unknown");
}
}

// ---- FTimerUnifiedDelegate -------------------------------------------------------------------

void FTimerUnifiedDelegate::Execute() const
{
	// At most one callable runs, in this order; the other methods test in the same order. With
	// nothing bound the call does nothing.
	if (FuncDelegate.IsBound())
	{
		FuncDelegate.Execute();
	}
	else if (FuncDynDelegate.IsBound())
	{
		FuncDynDelegate.ExecuteIfBound();
	}
	else if (FuncCallback)
	{
		FuncCallback();
	}
}

bool FTimerUnifiedDelegate::IsBound() const
{
	return FuncDelegate.IsBound() || FuncDynDelegate.IsBound() || static_cast<bool>(FuncCallback);
}

// The key under which AddTimer files the timer for ClearAllTimersForObject. A plain function has
// no object, so such a timer is not reached that way.
const void* FTimerUnifiedDelegate::GetBoundObject() const
{
	if (FuncDelegate.IsBound())
	{
		return FuncDelegate.GetObjectForTimerManager();
	}
	if (FuncDynDelegate.IsBound())
	{
		return FuncDynDelegate.GetUObject();
	}
	return nullptr;
}

void FTimerUnifiedDelegate::Unbind()
{
	FuncDelegate.Unbind();
	FuncDynDelegate.Unbind();
	FuncCallback = nullptr;
}

FString FTimerUnifiedDelegate::ToString() const
{
	if (FuncDelegate.IsBound())
	{
		const void* Object = FuncDelegate.GetObjectForTimerManager();
		return Object ? FString::Printf(TEXT("delegate on object %p"), Object) : FString(TEXT("delegate"));
	}
	if (FuncDynDelegate.IsBound())
	{
		return FString::Printf(TEXT("dynamic delegate %s"), *FuncDynDelegate.ToString());
	}
	if (FuncCallback)
	{
		return FString(TEXT("function"));
	}
	return FString(TEXT("nothing"));
}

// ---- FTimerManager: bookkeeping --------------------------------------------------------------

FTimerManager::FTimerManager() = default;

FTimerManager::~FTimerManager() = default;

// Shares the checks of the const version. The pointer holds only until Timers grows, so look the
// timer up again after anything that may add one.
FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle)
{
	return const_cast<FTimerData*>(static_cast<const FTimerManager*>(this)->FindTimer(InHandle));
}

const FTimerData* FTimerManager::FindTimer(FTimerHandle InHandle) const
{
	if (!InHandle.IsValid())
	{
		return nullptr;
	}
	const int32 Index = InHandle.GetIndex();
	if (!Timers.IsValidIndex(Index))
	{
		return nullptr;
	}
	const FTimerSlot& Slot = Timers[Index];
	// The slot may have been freed or given to another timer since the handle was made; the serial
	// number tells the two apart.
	if (!Slot.bUsed || Slot.SerialNumber != InHandle.GetSerialNumber())
	{
		return nullptr;
	}
	return &Slot.Data;
}

// Stores the data and gives it a handle, but puts it in no container: the caller must follow with
// HeapPush or ListAdd to match the status it set.
FTimerHandle FTimerManager::AddTimer(FTimerData&& TimerData)
{
	int32 Index;
	if (FreeSlots.Num() > 0)
	{
		Index = FreeSlots.Pop(false);
	}
	else
	{
		checkf(Timers.Num() < FTimerHandle::MaxIndex, TEXT("Too many timers"));
		Index = Timers.AddDefaulted();
		// Grows together with Timers, so that each slot index is valid in both arrays.
		ContainerIndices.Add(INDEX_NONE);
	}
	FTimerSlot& Slot = Timers[Index];
	// Serial numbers only grow (wrapping far beyond any session), so old handles never match.
	Slot.SerialNumber = Slot.SerialNumber + 1 < FTimerHandle::MaxSerialNumber ? Slot.SerialNumber + 1 : 1;
	Slot.bUsed = true;
	Slot.Data = MoveTemp(TimerData);

	FTimerHandle Handle;
	Handle.SetIndexAndSerialNumber(Index, Slot.SerialNumber);
	Slot.Data.Handle = Handle;
	// A new number for each timer, copied into its heap entry beside the expiry time.
	Slot.Data.Sequence = NextSequence++;
	ContainerIndices[Index] = INDEX_NONE;

	if (const void* Object = Slot.Data.TimerIndicesByObjectKey)
	{
		ObjectToTimers.FindOrAdd(Object).Add(Handle);
	}
	return Handle;
}

// Frees the slot and its entry in the object map only. The slot must already be out of the heap or
// list, or a position there would go on naming a freed slot.
void FTimerManager::RemoveTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimer(InHandle);
	if (!Data)
	{
		return;
	}
	if (const void* Object = Data->TimerIndicesByObjectKey)
	{
		if (TSet<FTimerHandle>* Handles = ObjectToTimers.Find(Object))
		{
			Handles->Remove(InHandle);
			if (Handles->Num() == 0)
			{
				// Empty sets are dropped so that the map does not keep keys of objects without
				// timers.
				ObjectToTimers.Remove(Object);
			}
		}
	}
	const int32 Index = InHandle.GetIndex();
	FTimerSlot& Slot = Timers[Index];
	// Release the callable now: it may hold the last reference to captured state.
	Slot.Data = FTimerData();
	Slot.bUsed = false;
	FreeSlots.Add(Index);
}

// ---- Active heap -----------------------------------------------------------------------------

void FTimerManager::HeapPlace(int32 Position, const FHeapEntry& Entry)
{
	ActiveTimerHeap[Position] = Entry;
	// Each move within the heap goes through here, which keeps ContainerIndices right and lets
	// HeapRemove find a slot without a search.
	ContainerIndices[Entry.Slot] = Position;
}

// Moves larger parents down into the hole and writes Entry once at the end. For position 4 the
// parent is (4 - 1) / 2 = 1.
void FTimerManager::HeapSiftUp(int32 Position, FHeapEntry Entry)
{
	while (Position > 0)
	{
		const int32 Parent = (Position - 1) / 2;
		if (!HeapLess(Entry, ActiveTimerHeap[Parent]))
		{
			break;
		}
		HeapPlace(Position, ActiveTimerHeap[Parent]);
		Position = Parent;
	}
	HeapPlace(Position, Entry);
}

// The reverse of HeapSiftUp: the smaller child moves up into the hole until neither child is less
// than Entry. The children of position 1 are 3 and 4.
void FTimerManager::HeapSiftDown(int32 Position, FHeapEntry Entry)
{
	const int32 Num = ActiveTimerHeap.Num();
	for (;;)
	{
		const int32 Left = Position * 2 + 1;
		if (Left >= Num)
		{
			break;
		}
		const int32 Right = Left + 1;
		const int32 Smaller = (Right < Num && HeapLess(ActiveTimerHeap[Right], ActiveTimerHeap[Left])) ? Right : Left;
		if (!HeapLess(ActiveTimerHeap[Smaller], Entry))
		{
			break;
		}
		HeapPlace(Position, ActiveTimerHeap[Smaller]);
		Position = Smaller;
	}
	HeapPlace(Position, Entry);
}

// ExpireTime must be absolute by now. The entry holds a copy of it, so changing a timer's expiry
// while it is in the heap would not move it.
void FTimerManager::HeapPush(int32 Slot)
{
	const FTimerData& Data = Timers[Slot].Data;
	const FHeapEntry Entry{Data.ExpireTime, Data.Sequence, Slot};
	ActiveTimerHeap.Add(Entry);
	HeapSiftUp(ActiveTimerHeap.Num() - 1, Entry);
}

void FTimerManager::HeapRemove(int32 Slot)
{
	const int32 Position = ContainerIndices[Slot];
	check(ActiveTimerHeap.IsValidIndex(Position) && ActiveTimerHeap[Position].Slot == Slot);
	ContainerIndices[Slot] = INDEX_NONE;
	// The last entry fills the gap. If the removed one was itself last, Position now equals Num
	// and nothing is left to do.
	const FHeapEntry Last = ActiveTimerHeap.Pop(false);
	if (Position < ActiveTimerHeap.Num())
	{
		// The moved entry may belong above or below its new place.
		if (Position > 0 && HeapLess(Last, ActiveTimerHeap[(Position - 1) / 2]))
		{
			HeapSiftUp(Position, Last);
		}
		else
		{
			HeapSiftDown(Position, Last);
		}
	}
}

// ---- Pending and paused lists ----------------------------------------------------------------

void FTimerManager::ListAdd(TArray<int32>& List, int32 Slot)
{
	ContainerIndices[Slot] = List.Add(Slot);
}

// Swaps the last entry into the gap, so the cost does not depend on the length but the list's
// order is not kept.
void FTimerManager::ListRemove(TArray<int32>& List, int32 Slot)
{
	const int32 Position = ContainerIndices[Slot];
	check(List.IsValidIndex(Position) && List[Position] == Slot);
	ContainerIndices[Slot] = INDEX_NONE;
	const int32 Last = List.Pop(false);
	if (Position < List.Num())
	{
		List[Position] = Last;
		ContainerIndices[Last] = Position;
	}
}

// ---- Setting and clearing --------------------------------------------------------------------

void FTimerManager::InternalSetTimer(FTimerHandle& InOutHandle, FTimerUnifiedDelegate&& InDelegate, float InRate, const FTimerManagerTimerParameters& InTimerParameters)
{
	// A handle naming a timer here means "replace it".
	if (FindTimer(InOutHandle))
	{
		InternalClearTimer(InOutHandle);
	}

	// Written this way round so that NaN is refused along with zero and negative rates. As the old
	// timer is already cleared, such a rate amounts to clearing it.
	if (!(InRate > 0.f))
	{
		InOutHandle.Invalidate();
		return;
	}

	FTimerData NewTimerData;
	NewTimerData.TimerDelegate = MoveTemp(InDelegate);
	NewTimerData.Rate = InRate;
	NewTimerData.bLoop = InTimerParameters.bLoop;
	NewTimerData.bMaxOncePerFrame = InTimerParameters.bMaxOncePerFrame;
	// Remembers whether there was anything to call. A timer set without a callable still runs and
	// can be queried, while one whose callable is later lost gets dropped by Tick.
	NewTimerData.bRequiresDelegate = NewTimerData.TimerDelegate.IsBound();
	NewTimerData.TimerIndicesByObjectKey = NewTimerData.TimerDelegate.GetBoundObject();

	// A negative first delay means "use the rate"; zero is a real delay and comes due at once.
	const double FirstDelay = InTimerParameters.FirstDelay >= 0.f ? double(InTimerParameters.FirstDelay) : double(InRate);
	// False during Tick too, since the frame is marked only at its end, so timers set from a
	// callback become pending and are activated before Tick returns.
	if (HasBeenTickedThisFrame())
	{
		NewTimerData.ExpireTime = InternalTime + FirstDelay;
		NewTimerData.Status = ETimerStatus::Active;
		InOutHandle = AddTimer(MoveTemp(NewTimerData));
		HeapPush(InOutHandle.GetIndex());
	}
	else
	{
		// Time left while pending; made absolute when the timer becomes active.
		NewTimerData.ExpireTime = FirstDelay;
		NewTimerData.Status = ETimerStatus::Pending;
		InOutHandle = AddTimer(MoveTemp(NewTimerData));
		ListAdd(PendingTimers, InOutHandle.GetIndex());
	}
}

FTimerHandle FTimerManager::InternalSetTimerForNextTick(FTimerUnifiedDelegate&& InDelegate)
{
	FTimerData NewTimerData;
	NewTimerData.TimerDelegate = MoveTemp(InDelegate);
	NewTimerData.Rate = 0.f;
	NewTimerData.bLoop = false;
	NewTimerData.bRequiresDelegate = true;
	NewTimerData.TimerIndicesByObjectKey = NewTimerData.TimerDelegate.GetBoundObject();
	// Due now: the next Tick with any time passing fires it (not the running one, whose time is spent).
	NewTimerData.ExpireTime = InternalTime;
	// Goes straight to the heap even before the frame's Tick; as a pending timer it would miss
	// that Tick.
	NewTimerData.Status = ETimerStatus::Active;

	const FTimerHandle NewTimerHandle = AddTimer(MoveTemp(NewTimerData));
	HeapPush(NewTimerHandle.GetIndex());
	return NewTimerHandle;
}

void FTimerManager::ClearTimer(FTimerHandle& InHandle)
{
	if (FindTimer(InHandle))
	{
		InternalClearTimer(InHandle);
	}
	// The caller's handle is reset even when it named no timer.
	InHandle.Invalidate();
}

void FTimerManager::InternalClearTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimer(InHandle);
	if (!Data)
	{
		return;
	}
	const int32 Slot = InHandle.GetIndex();
	// The slot leaves its container first, while its status still tells which one that is.
	switch (Data->Status)
	{
		case ETimerStatus::Pending:
			ListRemove(PendingTimers, Slot);
			break;
		case ETimerStatus::Active:
			HeapRemove(Slot);
			break;
		case ETimerStatus::Paused:
			ListRemove(PausedTimers, Slot);
			break;
		case ETimerStatus::Executing:
			// Cleared from its own callback: Tick sees the handle is gone and stops calling it.
			check(CurrentlyExecutingTimer == InHandle);
			CurrentlyExecutingTimer.Invalidate();
			break;
	}
	RemoveTimer(InHandle);
}

// Reaches only timers whose callable is bound to Object. Null returns early, as timers without an
// object are not filed in the map.
void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (!Object)
	{
		return;
	}
	const TSet<FTimerHandle>* Handles = ObjectToTimers.Find(Object);
	if (!Handles)
	{
		return;
	}
	// Copied: clearing edits the set.
	TArray<FTimerHandle> ToClear;
	for (const FTimerHandle& Handle : *Handles)
	{
		ToClear.Add(Handle);
	}
	// Handles must not be used from here on: clearing the last timer removes the set it points to.
	for (FTimerHandle& Handle : ToClear)
	{
		ClearTimer(Handle);
	}
}

// ---- Pausing ---------------------------------------------------------------------------------

void FTimerManager::PauseTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimer(InHandle);
	if (!Data || Data->Status == ETimerStatus::Paused)
	{
		return;
	}
	const int32 Slot = InHandle.GetIndex();
	const ETimerStatus PreviousStatus = Data->Status;
	// The slot must leave its old container before ListAdd below overwrites its single
	// ContainerIndices entry.
	switch (PreviousStatus)
	{
		case ETimerStatus::Active:
			HeapRemove(Slot);
			break;
		case ETimerStatus::Pending:
			ListRemove(PendingTimers, Slot);
			break;
		case ETimerStatus::Executing:
			check(CurrentlyExecutingTimer == InHandle);
			// Tells Tick to stop calling this timer and not to put it back in the heap.
			CurrentlyExecutingTimer.Invalidate();
			break;
		case ETimerStatus::Paused:
			break;
	}

	// A one-shot timer paused from its own callback has nothing left to wait for.
	if (PreviousStatus == ETimerStatus::Executing && !Data->bLoop)
	{
		RemoveTimer(InHandle);
		return;
	}

	if (PreviousStatus == ETimerStatus::Executing)
	{
		// Its next expiry is after the periods it is being called for.
		Data->ExpireTime = Data->ExpireTime + double(CurrentCallCount) * Data->Rate - InternalTime;
	}
	else if (PreviousStatus == ETimerStatus::Active)
	{
		// From absolute expiry to time left, so that time passing during the pause does not count:
		// due at 10 and paused at 8 leaves 2.
		Data->ExpireTime -= InternalTime;
	}
	// A pending timer already holds its time left.
	Data->Status = ETimerStatus::Paused;
	ListAdd(PausedTimers, Slot);
}

void FTimerManager::UnPauseTimer(FTimerHandle InHandle)
{
	FTimerData* Data = FindTimer(InHandle);
	if (!Data || Data->Status != ETimerStatus::Paused)
	{
		return;
	}
	const int32 Slot = InHandle.GetIndex();
	ListRemove(PausedTimers, Slot);
	// Before the frame's Tick the timer waits as pending, still holding its time left, so the
	// coming delta is not charged to it. Afterwards the time left becomes an absolute expiry: 2
	// left at time 15 is due at 17.
	if (HasBeenTickedThisFrame())
	{
		Data->ExpireTime += InternalTime;
		Data->Status = ETimerStatus::Active;
		HeapPush(Slot);
	}
	else
	{
		Data->Status = ETimerStatus::Pending;
		ListAdd(PendingTimers, Slot);
	}
}

// ---- Queries ---------------------------------------------------------------------------------

float FTimerManager::GetTimerRate(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	// Rates of ordinary timers are above zero and next-tick ones have 0, so -1 can only mean an
	// unknown handle.
	return Data ? Data->Rate : -1.f;
}

bool FTimerManager::IsTimerActive(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	// True for pending and executing timers as well: it means "exists and is not paused".
	return Data && Data->Status != ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPaused(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data && Data->Status == ETimerStatus::Paused;
}

bool FTimerManager::IsTimerPending(FTimerHandle InHandle) const
{
	const FTimerData* Data = FindTimer(InHandle);
	return Data && Data->Status == ETimerStatus::Pending;
}

bool FTimerManager::TimerExists(FTimerHandle InHandle) const
{
	return FindTimer(InHandle) != nullptr;
}

float FTimerManager::InternalGetTimerElapsed(const FTimerData* TimerData) const
{
	if (!TimerData)
	{
		return -1.f;
	}
	switch (TimerData->Status)
	{
		case ETimerStatus::Active:
		case ETimerStatus::Executing:
			// Here ExpireTime is absolute: with rate 2, expiry 10 and time 9.5, 0.5 is left and
			// 1.5 has elapsed.
			return float(double(TimerData->Rate) - (TimerData->ExpireTime - InternalTime));
		default:
			// Pending and paused timers hold the time left itself, so InternalTime plays no part.
			return float(double(TimerData->Rate) - TimerData->ExpireTime);
	}
}

float FTimerManager::InternalGetTimerRemaining(const FTimerData* TimerData) const
{
	if (!TimerData)
	{
		return -1.f;
	}
	switch (TimerData->Status)
	{
		case ETimerStatus::Active:
			return float(TimerData->ExpireTime - InternalTime);
		case ETimerStatus::Executing:
			// ExpireTime still holds the expiry now being served, which has already passed.
			return 0.f;
		default:
			return float(TimerData->ExpireTime);
	}
}

float FTimerManager::GetTimerElapsed(FTimerHandle InHandle) const
{
	return InternalGetTimerElapsed(FindTimer(InHandle));
}

float FTimerManager::GetTimerRemaining(FTimerHandle InHandle) const
{
	return InternalGetTimerRemaining(FindTimer(InHandle));
}

int32 FTimerManager::GetNumTimers() const
{
	// Slots are reused but the array does not shrink, so each one not on the free list is a timer,
	// whatever its status.
	return Timers.Num() - FreeSlots.Num();
}

TArray<FTimerHandle> FTimerManager::HandlesOf(const TArray<int32>& Slots) const
{
	TArray<FTimerHandle> Result;
	Result.Reserve(Slots.Num());
	for (const int32 Slot : Slots)
	{
		Result.Add(Timers[Slot].Data.Handle);
	}
	return Result;
}

TArray<FTimerHandle> FTimerManager::GetActiveTimerHandles() const
{
	TArray<FTimerHandle> Result;
	Result.Reserve(ActiveTimerHeap.Num() + 1);
	// Heap order: the first entry is the next due, but the rest are not sorted by expiry.
	for (const FHeapEntry& Entry : ActiveTimerHeap)
	{
		Result.Add(Timers[Entry.Slot].Data.Handle);
	}
	// The executing timer has left the heap for its call but is still an active timer.
	if (CurrentlyExecutingTimer.IsValid() && FindTimer(CurrentlyExecutingTimer))
	{
		Result.Insert(CurrentlyExecutingTimer, 0);
	}
	return Result;
}

TArray<FTimerHandle> FTimerManager::GetPausedTimerHandles() const
{
	return HandlesOf(PausedTimers);
}

TArray<FTimerHandle> FTimerManager::GetPendingTimerHandles() const
{
	return HandlesOf(PendingTimers);
}

void FTimerManager::ForEachTimer(TFunctionRef<void(FTimerHandle)> Operation) const
{
	// The handles are gathered before the first call, so Operation may change the containers. A
	// handle may then be stale by its turn, which is why ListTimers looks each one up.
	TArray<FTimerHandle> Handles = GetActiveTimerHandles();
	Handles.Append(GetPausedTimerHandles());
	Handles.Append(GetPendingTimerHandles());
	for (const FTimerHandle& Handle : Handles)
	{
		Operation(Handle);
	}
}

void FTimerManager::ListTimers() const
{
	UE_LOG(LogTimerManager, Log, TEXT("%d timers (time %.3f)"), GetNumTimers(), InternalTime);
	ForEachTimer([this](FTimerHandle Handle)
		{
			const FTimerData* Data = FindTimer(Handle);
			if (!Data)
			{
				return;
			}
			UE_LOG(LogTimerManager, Log, TEXT("  %s: %s, rate %.3f%s, %.3f s left, calls %s"), *Handle.ToString(),
				TimerManagerPrivate::StatusName(Data->Status), double(Data->Rate), Data->bLoop ? TEXT(" looping") : TEXT(""),
				double(InternalGetTimerRemaining(Data)), *Data->TimerDelegate.ToString());
		});
}

// ---- Tick ------------------------------------------------------------------------------------

bool FTimerManager::HasBeenTickedThisFrame() const
{
	return LastTickedFrame == GFrameCounter;
}

// For a pending slot already taken off its list: turns the time left into an absolute expiry, then
// queues it.
void FTimerManager::ActivateTimer(int32 Slot)
{
	FTimerData& Data = Timers[Slot].Data;
	Data.ExpireTime += InternalTime;
	Data.Status = ETimerStatus::Active;
	HeapPush(Slot);
}

void FTimerManager::Tick(float DeltaTime)
{
	// A second call in the same frame does nothing, and its DeltaTime is not added.
	if (HasBeenTickedThisFrame())
	{
		return;
	}
	InternalTime += double(DeltaTime);

	while (ActiveTimerHeap.Num() > 0)
	{
		const int32 TopSlot = ActiveTimerHeap[0].Slot;
		// Strictly later, so a next-tick timer set by a callback, due exactly now, waits for the
		// next Tick. Without that, one that sets itself again would keep this loop going forever.
		// The heap's top is the earliest, so the first one not due ends the loop.
		if (!(InternalTime > ActiveTimerHeap[0].ExpireTime))
		{
			break;
		}

		// Out of the heap before the call, so a callback that clears or pauses this timer finds it
		// in no container.
		HeapRemove(TopSlot);
		FTimerData* Top = &Timers[TopSlot].Data;
		CurrentlyExecutingTimer = Top->Handle;
		// A separate copy, because clearing or pausing invalidates CurrentlyExecutingTimer during
		// the call.
		const FTimerHandle ExecutingHandle = Top->Handle;

		// Periods passed since it came due; a looping timer is owed a call for each.
		// (Clamped so an absurd rate against a huge delta cannot overflow the count.)
		const double PeriodsBehind = Top->bLoop && Top->Rate > 0.f ? (InternalTime - Top->ExpireTime) / double(Top->Rate) : 0.0;
		// With rate 0.5, due at 1.0 and time now 2.2, it is 2.4 periods behind, which gives 2 + 1
		// = 3 calls, for 1.0, 1.5 and 2.0. A one-shot timer gets 1.
		const int32 CallCount = int32(FMath::Min(PeriodsBehind, double(MAX_int32 - 1))) + 1;
		// Only the calls are limited; the expiry still moves on by CallCount periods, so the
		// skipped ones are not made up later.
		const int32 CallsToMake = Top->bMaxOncePerFrame ? 1 : CallCount;
		// PauseTimer reads this to work out the time left when a timer pauses itself: in the
		// example above 1.0 + 3 * 0.5 - 2.2 = 0.3.
		CurrentCallCount = CallCount;
		Top->Status = ETimerStatus::Executing;

		// An object-bound timer whose object is gone is dropped without a call.
		const bool bDelegateGone = Top->bRequiresDelegate && !Top->TimerDelegate.IsBound();
		if (!bDelegateGone)
		{
			// Held outside the slot while it runs: the callback may clear or replace this timer,
			// which must not destroy the function being called.
			FTimerUnifiedDelegate Delegate = MoveTemp(Top->TimerDelegate);
			for (int32 CallIndex = 0; CallIndex < CallsToMake; ++CallIndex)
			{
				Delegate.Execute();

				// The callback may have added timers (moving the slots) or cleared or paused this one.
				Top = FindTimer(ExecutingHandle);
				if (!Top || Top->Status != ETimerStatus::Executing || CurrentlyExecutingTimer != ExecutingHandle)
				{
					// Also reached when the timer was paused, or paused and resumed: it is then in
					// a list again, and the calls still owed are dropped.
					break;
				}
			}
			if (Top)
			{
				// Given back to a timer paused in its callback too, or it would have nothing to
				// call once resumed. If the timer was cleared, the callable dies with this scope.
				Top->TimerDelegate = MoveTemp(Delegate);
			}
		}
		else
		{
			Top = FindTimer(ExecutingHandle);
		}

		// False when the callback cleared or paused the timer, which has then already been removed
		// or filed elsewhere.
		if (Top && Top->Status == ETimerStatus::Executing && CurrentlyExecutingTimer == ExecutingHandle)
		{
			// The last call may have destroyed the bound object, so the binding is tested once
			// more before the timer is queued again.
			if (Top->bLoop && (!Top->bRequiresDelegate || Top->TimerDelegate.IsBound()))
			{
				// Whole periods only, so the timer keeps its phase.
				Top->ExpireTime += double(CallCount) * double(Top->Rate);
				Top->Status = ETimerStatus::Active;
				HeapPush(ExecutingHandle.GetIndex());
			}
			else
			{
				RemoveTimer(ExecutingHandle);
			}
		}
		CurrentlyExecutingTimer.Invalidate();
		CurrentCallCount = 0;
	}

	// Set after the callbacks, and before the activation below, so that later timers in this frame
	// go straight to the heap.
	LastTickedFrame = GFrameCounter;

	// Timers set before or during this tick start counting from now.
	if (PendingTimers.Num() > 0)
	{
		// Taken over whole, so the loop walks its own copy while the slots move to the heap. A
		// pending timer with a delay of 1 activated at time 20 is due at 21; this Tick's delta is
		// not charged to it.
		TArray<int32> ToActivate = MoveTemp(PendingTimers);
		PendingTimers.Reset();
		for (const int32 Slot : ToActivate)
		{
			ContainerIndices[Slot] = INDEX_NONE;
			ActivateTimer(Slot);
		}
	}
}

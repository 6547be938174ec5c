#pragma once

// An operating-system thread running one FRunnable.

#include "CoreTypes.h"
#include "HAL/PlatformAffinity.h"
#include "Containers/UnrealString.h"

#include <atomic>
#include <pthread.h>

class FEvent;
class FRunnable;

class CORE_API FRunnableThread
{
public:
	/**
	 * Starts a thread running InRunnable and returns once its Init has run; null when the thread
	 * could not be started. StackSize 0 takes the platform default; smaller sizes are raised to the
	 * platform minimum. The affinity mask is accepted for call compatibility and not applied.
	 */
	static FRunnableThread* Create(FRunnable* InRunnable, const TCHAR* ThreadName, uint32 InStackSize = 0,
		EThreadPriority InThreadPri = TPri_Normal, uint64 InThreadAffinityMask = 0);

	/** Stops the runnable and waits for the thread, if still running. */
	virtual ~FRunnableThread();

	FRunnableThread(const FRunnableThread&) = delete;
	FRunnableThread& operator=(const FRunnableThread&) = delete;

	/** Calls the runnable's Stop, then waits for the thread to end when bShouldWait. */
	bool Kill(bool bShouldWait = true);

	/** Waits for the thread to end. */
	void WaitForCompletion();

	void SetThreadPriority(EThreadPriority NewPriority) { ThreadPriority = NewPriority; }
	EThreadPriority GetThreadPriority() const { return ThreadPriority; }

	uint32 GetThreadID() const { return ThreadID.load(); }
	const FString& GetThreadName() const { return ThreadName; }

	/** The stack size the thread was actually given, in bytes (0: platform default). */
	uint32 GetStackSize() const { return StackSize; }

private:
	FRunnableThread() = default;

	static void* ThreadEntry(void* Arg);
	void Run();

	FRunnable* Runnable = nullptr;
	FString ThreadName;
	EThreadPriority ThreadPriority = TPri_Normal;
	uint32 StackSize = 0;
	std::atomic<uint32> ThreadID{0};
	pthread_t Handle{};
	bool bJoinable = false;
	FEvent* InitDoneEvent = nullptr;
};

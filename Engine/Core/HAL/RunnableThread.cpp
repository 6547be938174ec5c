/*
 * Runs an FRunnable on its own pthread. Create starts the thread and blocks on a pooled event,
 * while the new thread enters through ThreadEntry, records its id and name, calls Init and
 * triggers that event. Run and Exit follow on the new thread after Create has been released.
 * Destroying a thread that has not been joined goes through Kill, which calls Stop and then waits.
 * The runnable is not owned here, so it must outlive both the thread's work and any call to Kill.
 */
#include "HAL/RunnableThread.h"

#include "HAL/Event.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTLS.h"
#include "HAL/Runnable.h"

#include <algorithm>
#include <climits>
#include <unistd.h>

namespace RunnableThreadPrivate
{
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32 StackScale = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr uint32 StackScale = 4;
#else
constexpr uint32 StackScale = 1;
#endif
#else
constexpr uint32 StackScale = 1;
#endif

// The size handed to pthread: at least the platform minimum, whole pages, and larger under the
// address sanitizer, whose guarded frames need several times the stack of a normal build.
uint32 EffectiveStackSize(uint32 Requested)
{
	// Zero passes through unchanged and tells Create to leave the pthread default in place.
	if (Requested == 0)
	{
		return 0;
	}
	const uint64 PageSize = uint64(std::max<long>(sysconf(_SC_PAGESIZE), 4096));
	const uint64 Minimum = uint64(std::max<long>(sysconf(_SC_THREAD_STACK_MIN), 16384));
	uint64 Size = std::max<uint64>(uint64(Requested) * StackScale, Minimum);
	// Rounds up to whole pages: with 4096-byte pages, 20000 becomes 5 pages, or 20480.
	Size = (Size + PageSize - 1) / PageSize * PageSize;
	return uint32(std::min<uint64>(Size, UINT_MAX / 2));
}
}

FRunnableThread* FRunnableThread::Create(FRunnable* InRunnable, const TCHAR* ThreadName, uint32 InStackSize,
	EThreadPriority InThreadPri, uint64 /*InThreadAffinityMask*/)
{
	if (!InRunnable)
	{
		return nullptr;
	}

	FRunnableThread* Thread = new FRunnableThread();
	Thread->Runnable = InRunnable;
	Thread->ThreadName = ThreadName ? ThreadName : TEXT("Unnamed");
	Thread->ThreadPriority = InThreadPri;
	Thread->StackSize = RunnableThreadPrivate::EffectiveStackSize(InStackSize);
	Thread->InitDoneEvent = FPlatformProcess::GetSynchEventFromPool(true);

	pthread_attr_t Attributes;
	pthread_attr_init(&Attributes);
	if (Thread->StackSize != 0)
	{
		pthread_attr_setstacksize(&Attributes, Thread->StackSize);
	}
	// The new thread may start before this call returns, so the fields Run reads (Runnable,
	// ThreadName, InitDoneEvent) have to be set by now.
	const int Error = pthread_create(&Thread->Handle, &Attributes, &FRunnableThread::ThreadEntry, Thread);
	pthread_attr_destroy(&Attributes);

	if (Error != 0)
	{
		// No thread exists to use the event, so it can go back. bJoinable is still false, so the
		// delete below does not call Stop on the runnable.
		FPlatformProcess::ReturnSynchEventToPool(Thread->InitDoneEvent);
		Thread->InitDoneEvent = nullptr;
		delete Thread;
		return nullptr;
	}

	Thread->bJoinable = true;
	Thread->InitDoneEvent->Wait();
	FPlatformProcess::ReturnSynchEventToPool(Thread->InitDoneEvent);
	Thread->InitDoneEvent = nullptr;
	return Thread;
}

FRunnableThread::~FRunnableThread()
{
	if (bJoinable)
	{
		Kill(true);
	}
}

bool FRunnableThread::Kill(bool bShouldWait)
{
	if (Runnable)
	{
		Runnable->Stop();
	}
	if (bShouldWait)
	{
		WaitForCompletion();
	}
	return true;
}

void FRunnableThread::WaitForCompletion()
{
	// A thread cannot wait for itself; it ends when its Run returns.
	if (bJoinable && FPlatformTLS::GetCurrentThreadId() != ThreadID.load())
	{
		// A pthread may be joined only once. Clearing bJoinable turns later waits, and the
		// destructor's Kill, into no-ops.
		pthread_join(Handle, nullptr);
		bJoinable = false;
	}
}

void* FRunnableThread::ThreadEntry(void* Arg)
{
	static_cast<FRunnableThread*>(Arg)->Run();
	return nullptr;
}

void FRunnableThread::Run()
{
	// Stored before the trigger, so GetThreadID already gives the real id when Create returns.
	ThreadID.store(FPlatformTLS::GetCurrentThreadId());

	// Linux keeps at most 15 bytes of a thread's name.
	char ShortName[16] = {};
	for (int32 Index = 0; Index < 15 && Index < ThreadName.NumBytes(); ++Index)
	{
		ShortName[Index] = (*ThreadName)[Index];
	}
	pthread_setname_np(pthread_self(), ShortName);

	const bool bInitialized = Runnable->Init();
	// Triggered even when Init returned false, or Create would wait forever. A failed Init skips
	// Exit as well as Run, and Create still returns the thread object.
	InitDoneEvent->Trigger();
	if (bInitialized)
	{
		Runnable->Run();
		Runnable->Exit();
	}
}

#include "HAL/ThreadManager.h"

#include "HAL/PlatformTLS.h"

std::atomic<uint32> GGameThreadId{0};
std::atomic<bool> GIsGameThreadIdInitialized{false};

void SetGameThreadId()
{
	GGameThreadId.store(FPlatformTLS::GetCurrentThreadId());
	GIsGameThreadIdInitialized.store(true);
}

bool IsInGameThread()
{
	if (!GIsGameThreadIdInitialized.load())
	{
		return true;
	}
	return FPlatformTLS::GetCurrentThreadId() == GGameThreadId.load();
}

namespace ThreadManagerPrivate
{
// Static initialisation runs on the thread that loads the program, which then runs main.
struct FGameThreadIdAtLoad
{
	FGameThreadIdAtLoad()
	{
		if (!GIsGameThreadIdInitialized.load())
		{
			SetGameThreadId();
		}
	}
};
FGameThreadIdAtLoad GGameThreadIdAtLoad;
}

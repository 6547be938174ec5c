#include "HAL/PlatformTLS.h"

#include <sys/syscall.h>
#include <unistd.h>

uint32 FPlatformTLS::GetCurrentThreadId()
{
	// The kernel's thread id is small, unique while the thread lives and shows in debuggers.
	thread_local const uint32 CachedId = uint32(syscall(SYS_gettid));
	return CachedId;
}

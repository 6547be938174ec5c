/*
 * Handlers add themselves to one mutex-guarded list on construction and leave it on destruction.
 * StaticExec offers a command to them in that order and stops at the first whose Exec returns
 * true.
 */
#include "Misc/SelfRegisteringExec.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace SelfRegisteringExecPrivate
{
struct FRegistry
{
	std::recursive_mutex Mutex;
	std::vector<FSelfRegisteringExec*> Handlers;
};

// Never destroyed: static handlers leave the list while the program exits.
FRegistry& GetRegistry()
{
	static FRegistry* Registry = new FRegistry();
	return *Registry;
}
}

FSelfRegisteringExec::FSelfRegisteringExec()
{
	SelfRegisteringExecPrivate::FRegistry& Registry = SelfRegisteringExecPrivate::GetRegistry();
	std::lock_guard<std::recursive_mutex> Guard(Registry.Mutex);
	Registry.Handlers.push_back(this);
}

FSelfRegisteringExec::~FSelfRegisteringExec()
{
	SelfRegisteringExecPrivate::FRegistry& Registry = SelfRegisteringExecPrivate::GetRegistry();
	std::lock_guard<std::recursive_mutex> Guard(Registry.Mutex);
	std::erase(Registry.Handlers, this);
}

bool FSelfRegisteringExec::StaticExec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar)
{
	SelfRegisteringExecPrivate::FRegistry& Registry = SelfRegisteringExecPrivate::GetRegistry();
	std::vector<FSelfRegisteringExec*> Snapshot;
	{
		std::lock_guard<std::recursive_mutex> Guard(Registry.Mutex);
		// The walk uses a copy, so a handler that creates or destroys others inside Exec can't
		// invalidate the loop. One added meanwhile isn't offered this command.
		Snapshot = Registry.Handlers;
	}
	for (FSelfRegisteringExec* Handler : Snapshot)
	{
		// A handler may have been destroyed by an earlier one in this walk.
		{
			std::lock_guard<std::recursive_mutex> Guard(Registry.Mutex);
			if (std::find(Registry.Handlers.begin(), Registry.Handlers.end(), Handler) == Registry.Handlers.end())
			{
				continue;
			}
		}
		// The guard above has ended, so other threads can register handlers while a long command
		// runs.
		if (Handler->Exec(InWorld, Cmd, Ar))
		{
			return true;
		}
	}
	return false;
}

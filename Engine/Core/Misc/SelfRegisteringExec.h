#pragma once

// Console input handlers that join a global list for as long as they live. The console tries
// them, in the order they were made, after console variables and commands.

#include "CoreTypes.h"
#include "Misc/Exec.h"

class CORE_API FSelfRegisteringExec : public FExec
{
public:
	FSelfRegisteringExec();
	~FSelfRegisteringExec() override;

	FSelfRegisteringExec(const FSelfRegisteringExec&) = delete;
	FSelfRegisteringExec& operator=(const FSelfRegisteringExec&) = delete;

	/** Offers Cmd to every live handler until one takes it; false when none did. */
	static bool StaticExec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar);
};

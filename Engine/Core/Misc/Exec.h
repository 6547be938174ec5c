#pragma once

// Something that can handle a line of console input.

#include "CoreTypes.h"

class FOutputDevice;
class UWorld;

class CORE_API FExec
{
public:
	virtual ~FExec() = default;

	/** Handles Cmd when it is meant for this object; false lets other handlers try. */
	virtual bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar) = 0;
};

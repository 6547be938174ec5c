#pragma once

// FShaderPipelineCache: the start-up precompilation of pipeline state objects. Nothing is compiled
// on this machine, so the cache is idle (and its work complete) unless a test gives it a number of
// precompiles left and then finishes them.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"

// Count precompiled, seconds it took.
DECLARE_MULTICAST_DELEGATE_TwoParams(FShaderPrecompilationCompleteDelegate, uint32, double);

class FShaderPipelineCache
{
public:
	// True while precompiles are left.
	static bool IsPrecompiling();
	static uint32 NumPrecompilesRemaining();
	// Raised once each time the remaining count reaches zero.
	static FShaderPrecompilationCompleteDelegate& GetPrecompilationCompleteDelegate();

	// Starts (or continues) a precompilation with Remaining left; 0 while precompiling completes it.
	static void SetPrecompilesRemaining(uint32 Remaining);
	// Completes the running precompilation at once; false when none was running.
	static bool FinishPrecompiling();
	// Idle, no precompiles left, nobody listening; nothing is raised.
	static void Reset();
};

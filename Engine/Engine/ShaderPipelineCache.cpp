/*
 * Keeps the count of outstanding precompiles in one shared state and tells listeners when it falls
 * to zero. SetPrecompilesRemaining drives it: a rise from zero starts a run, and a return to zero
 * ends it and broadcasts; FinishPrecompiling goes the same way, while Reset skips the broadcast.
 */
#include "ShaderPipelineCache.h"

#include "HAL/PlatformTime.h"

namespace ShaderPipelineCachePrivate
{
struct FState
{
	uint32 Remaining = 0;
	uint32 Started = 0;
	double StartSeconds = 0.0;
	FShaderPrecompilationCompleteDelegate OnComplete;
};

FState& Get()
{
	static FState State;
	return State;
}
}

bool FShaderPipelineCache::IsPrecompiling()
{
	return ShaderPipelineCachePrivate::Get().Remaining > 0;
}

uint32 FShaderPipelineCache::NumPrecompilesRemaining()
{
	return ShaderPipelineCachePrivate::Get().Remaining;
}

FShaderPrecompilationCompleteDelegate& FShaderPipelineCache::GetPrecompilationCompleteDelegate()
{
	return ShaderPipelineCachePrivate::Get().OnComplete;
}

void FShaderPipelineCache::SetPrecompilesRemaining(uint32 Remaining)
{
	ShaderPipelineCachePrivate::FState& State = ShaderPipelineCachePrivate::Get();
	const bool bWasPrecompiling = State.Remaining > 0;
	if (!bWasPrecompiling && Remaining > 0)
	{
		// Fixed for the whole run: counts of 5, 2, 0 report 5 precompiled, timed from the first
		// call.
		State.Started = Remaining;
		State.StartSeconds = FPlatformTime::Seconds();
	}
	State.Remaining = Remaining;
	if (bWasPrecompiling && Remaining == 0)
	{
		// Listeners see the cache idle already.
		State.OnComplete.Broadcast(State.Started, FPlatformTime::Seconds() - State.StartSeconds);
	}
}

bool FShaderPipelineCache::FinishPrecompiling()
{
	// An idle cache must not look as if it had completed a run.
	if (!IsPrecompiling())
	{
		return false;
	}
	SetPrecompilesRemaining(0);
	return true;
}

void FShaderPipelineCache::Reset()
{
	ShaderPipelineCachePrivate::FState& State = ShaderPipelineCachePrivate::Get();
	State.Remaining = 0;
	State.Started = 0;
	State.OnComplete.Clear();
}

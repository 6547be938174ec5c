#pragma once

// FWorldAsyncTraceState: the asynchronous collision queries of one world, by frame.

#include "CoreMinimal.h"
#include "Delegates/IDelegateInstance.h"
#include "Engine/EngineBaseTypes.h"
#include "WorldCollision.h"

class UWorld;

struct FWorldAsyncTraceState
{
	// One frame's requests: made while FrameNumber was current, answered at the next delivery.
	struct FFrameRequests
	{
		uint64 FrameNumber = 0;
		TArray<FTraceDatum> Traces;
		TArray<FOverlapDatum> Overlaps;
		// Per request: answered, and (once its delegate ran) delivered.
		TArray<uint8> TraceState;
		TArray<uint8> OverlapState;
	};

	enum : uint8
	{
		Pending = 0,
		Answered = 1,
		Delivered = 2,
	};

	explicit FWorldAsyncTraceState(UWorld* InWorld);
	~FWorldAsyncTraceState();
	FWorldAsyncTraceState(const FWorldAsyncTraceState&) = delete;
	FWorldAsyncTraceState& operator=(const FWorldAsyncTraceState&) = delete;

	FTraceHandle AddTrace(FTraceDatum&& Datum);
	FTraceHandle AddOverlap(FOverlapDatum&& Datum);

	// Null when the handle names nothing kept.
	const FTraceDatum* FindTrace(const FTraceHandle& Handle, uint8* OutState = nullptr) const;
	const FOverlapDatum* FindOverlap(const FTraceHandle& Handle, uint8* OutState = nullptr) const;

	// Drops what was answered at the last delivery, then answers and delivers every request of an
	// earlier frame.
	void ProcessFrame();

	// Forgets every request without delivering it.
	void Reset();

	int32 GetNumPending() const;

private:
	FFrameRequests& GetCurrentFrame();
	const FFrameRequests* FindFrame(uint64 FrameNumber) const;
	void RunTrace(FTraceDatum& Datum) const;
	void RunOverlap(FOverlapDatum& Datum) const;
	void OnWorldCleanup(UWorld* CleanedWorld, bool bSessionEnded, bool bCleanupResources);
	void OnWorldTickStart(UWorld* TickedWorld, ELevelTick TickType, float DeltaSeconds);

	UWorld* World = nullptr;
	// Frames with requests, oldest first; requests made during a delivery go to the next frame.
	TArray<FFrameRequests> Frames;
	// The frames of the last delivery: readable until the next one.
	TArray<FFrameRequests> Delivering;
	// Advanced at the start of every tick of the world.
	uint64 CurrentFrameNumber = 1;
	FDelegateHandle CleanupHandle;
	FDelegateHandle TickStartHandle;
};

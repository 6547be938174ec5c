#pragma once

// FAsyncLineTraceLatentAction: the latent action of the library's asynchronous line trace node.
// The trace's completion writes into a slot the action shares with it; the action finishes and
// fires the node's output on the update after the slot says the trace is done.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Engine/LatentActionManager.h"
#include "LatentActions.h"
#include "Templates/SharedPointer.h"

// What the trace completion and the action share. The action clears OutHit when it goes away
// (its object died), so a late completion writes nowhere.
struct FAsyncLineTraceResultSlot
{
	FHitResult* OutHit = nullptr;
	bool bDone = false;
};

class FAsyncLineTraceLatentAction : public FPendingLatentAction
{
public:
	FAsyncLineTraceLatentAction(const FLatentActionInfo& LatentInfo, FHitResult& OutHit)
		: ExecutionFunction(LatentInfo.ExecutionFunction)
		, OutputLink(LatentInfo.Linkage)
		, CallbackTarget(LatentInfo.CallbackTarget.Get())
		, Slot(MakeShared<FAsyncLineTraceResultSlot>())
	{
		Slot->OutHit = &OutHit;
	}

	~FAsyncLineTraceLatentAction() override { Slot->OutHit = nullptr; }

	void UpdateOperation(FLatentResponse& Response) override
	{
		Response.FinishAndTriggerIf(Slot->bDone, ExecutionFunction, OutputLink, CallbackTarget);
	}

	FString GetDescription() const override
	{
		return Slot->bDone ? FString(TEXT("Async line trace (done)")) : FString(TEXT("Async line trace (waiting)"));
	}

	const TSharedRef<FAsyncLineTraceResultSlot>& GetSlot() const { return Slot; }

private:
	FName ExecutionFunction;
	int32 OutputLink = INDEX_NONE;
	FWeakObjectPtr CallbackTarget;
	TSharedRef<FAsyncLineTraceResultSlot> Slot;
};

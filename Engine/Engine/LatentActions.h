#pragma once

// Latent actions: operations that span frames (delays, waits) started from a function with an
// FLatentActionInfo. The latent action manager updates each one every frame; when one finishes
// it may trigger its callback target's execution function with a linkage.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

// What an action answers from UpdateOperation: whether it is done, and which links to trigger.
class FLatentResponse
{
public:
	explicit FLatentResponse(float InDeltaTime)
		: DeltaTime(InDeltaTime)
	{
	}

	// Marks the action finished when Condition holds; it is deleted after this update.
	FLatentResponse& DoneIf(bool Condition)
	{
		if (Condition)
		{
			bRemoveAction = true;
		}
		return *this;
	}

	// Calls CallbackTarget's ExecutionFunction with LinkID once this update pass ends.
	FLatentResponse& TriggerLink(FName ExecutionFunction, int32 LinkID, FWeakObjectPtr InCallbackTarget)
	{
		LinksToExecute.Add(FExecutionInfo{ExecutionFunction, LinkID, InCallbackTarget});
		return *this;
	}

	// Both at once, when Condition holds: the usual way an action ends.
	FLatentResponse& FinishAndTriggerIf(bool Condition, FName ExecutionFunction, int32 LinkID, FWeakObjectPtr InCallbackTarget)
	{
		if (Condition)
		{
			bRemoveAction = true;
			TriggerLink(ExecutionFunction, LinkID, InCallbackTarget);
		}
		return *this;
	}

	// The time step of this update.
	float ElapsedTime() const { return DeltaTime; }

protected:
	friend struct FLatentActionManager;

	struct FExecutionInfo
	{
		FName ExecutionFunction;
		int32 LinkID = INDEX_NONE;
		FWeakObjectPtr CallbackTarget;
	};

	TArray<FExecutionInfo> LinksToExecute;
	bool bRemoveAction = false;
	float DeltaTime = 0.f;
};

// An operation in progress; owned and deleted by the latent action manager.
class FPendingLatentAction
{
public:
	FPendingLatentAction() = default;
	virtual ~FPendingLatentAction() = default;

	FPendingLatentAction(const FPendingLatentAction&) = delete;
	FPendingLatentAction& operator=(const FPendingLatentAction&) = delete;

	// One frame's work; the default finishes at once.
	virtual void UpdateOperation(FLatentResponse& Response) { Response.DoneIf(true); }

	// The object the action belongs to is gone; the action is deleted right after.
	virtual void NotifyObjectDestroyed() {}

	// The action was removed before it finished (RemoveActionsForObject); deleted right after.
	virtual void NotifyActionAborted() {}

	// A line for debugging displays.
	virtual FString GetDescription() const;
};

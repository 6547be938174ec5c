#pragma once

// FDialogueSequenceLatentAction: holds a blueprint node until the dialogue player marks it done
// (its playback stopped, or never started), then continues it on its next update. A player that
// goes away lets the node go without continuing it.

#include "CoreMinimal.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/LatentActionManager.h"
#include "LatentActions.h"

class FDialogueSequenceLatentAction : public FPendingLatentAction
{
public:
	FDialogueSequenceLatentAction(const FLatentActionInfo& LatentInfo, UDialoguePlayerComponent* InPlayer)
		: ExecutionFunction(LatentInfo.ExecutionFunction)
		, OutputLink(LatentInfo.Linkage)
		, CallbackTarget(LatentInfo.CallbackTarget.Get())
		, Player(InPlayer)
	{
	}

	~FDialogueSequenceLatentAction() override
	{
		if (UDialoguePlayerComponent* PlayerComponent = Player.Get())
		{
			PlayerComponent->ForgetLatentAction(this);
		}
	}

	void MarkDone() { bDone = true; }

	void UpdateOperation(FLatentResponse& Response) override
	{
		if (!bDone && !Player.Get())
		{
			Response.DoneIf(true);
			return;
		}
		Response.FinishAndTriggerIf(bDone, ExecutionFunction, OutputLink, CallbackTarget);
	}

	FString GetDescription() const override { return TEXT("Dialogue sequence"); }

private:
	FName ExecutionFunction;
	int32 OutputLink = INDEX_NONE;
	FWeakObjectPtr CallbackTarget;
	TWeakObjectPtr<UDialoguePlayerComponent> Player;
	bool bDone = false;
};

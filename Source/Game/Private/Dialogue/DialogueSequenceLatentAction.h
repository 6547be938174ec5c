#pragma once

// FDialogueSequenceLatentAction: holds a blueprint node until one playback of a dialogue player is
// over, then continues it. A player that goes away takes the node with it (it never continues).

#include "CoreMinimal.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/LatentActionManager.h"
#include "LatentActions.h"

class FDialogueSequenceLatentAction : public FPendingLatentAction
{
public:
	FDialogueSequenceLatentAction(const FLatentActionInfo& LatentInfo, UDialoguePlayerComponent* InPlayer, int32 InPlaybackId)
		: ExecutionFunction(LatentInfo.ExecutionFunction)
		, OutputLink(LatentInfo.Linkage)
		, CallbackTarget(LatentInfo.CallbackTarget.Get())
		, Player(InPlayer)
		, PlaybackId(InPlaybackId)
	{
	}

	void UpdateOperation(FLatentResponse& Response) override
	{
		const UDialoguePlayerComponent* PlayerComponent = Player.Get();
		if (!PlayerComponent)
		{
			Response.DoneIf(true);
			return;
		}
		Response.FinishAndTriggerIf(PlayerComponent->HasPlaybackEnded(PlaybackId), ExecutionFunction, OutputLink, CallbackTarget);
	}

	FString GetDescription() const override { return FString::Printf(TEXT("Dialogue sequence %d"), PlaybackId); }

private:
	FName ExecutionFunction;
	int32 OutputLink = INDEX_NONE;
	FWeakObjectPtr CallbackTarget;
	TWeakObjectPtr<UDialoguePlayerComponent> Player;
	int32 PlaybackId = 0;
};

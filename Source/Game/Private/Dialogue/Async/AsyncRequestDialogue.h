#pragma once

// UAsyncRequestDialogue: a level script's request to play a dialogue sequence on the actor a spawn
// point spawns, as soon as that actor exists. Completes when the play has been started.

#include "CoreMinimal.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Engine/LatentActionManager.h"
#include "LevelFlow/AsyncActionRequest.h"
#include "Templates/SubclassOf.h"

#include "AsyncRequestDialogue.generated.h"

class AInteractiveDialogueData;

UCLASS()
class UAsyncRequestDialogue : public UAsyncActionRequest
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
	static UAsyncRequestDialogue* RequestDialogue(UObject* WorldContextObject, AActor* Spawner, TSubclassOf<AInteractiveDialogueData> Dialogue, int32 SequenceID,
		FName Sequence, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, FLatentActionInfo LatentInfo, bool bCanSkip, bool bWithDelay);

	void EndRequest() override;

	UPROPERTY()
	TSubclassOf<AInteractiveDialogueData> Dialogue;

	// Kept for the scripts that pass it; the play goes by Sequence.
	UPROPERTY()
	int32 SequenceID = 0;

	UPROPERTY()
	FName Sequence;

	UPROPERTY()
	TArray<FDialogueAdditionalSpeaker> AdditionalSpeakers;

	UPROPERTY()
	FLatentActionInfo LatentInfo;

	UPROPERTY()
	bool bCanSkip = false;

	// The latent play on the game mode's dialogue player.
	UPROPERTY()
	bool bWithDelay = false;
};

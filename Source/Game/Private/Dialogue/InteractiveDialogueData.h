#pragma once

// AInteractiveDialogueData: the data of one interactive dialogue; the game state creates one per class and keeps it.

#include "CoreMinimal.h"
#include "Dialogue/DialogueTimeline.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "InteractiveDialogueData.generated.h"

UCLASS(Blueprintable)
class AInteractiveDialogueData : public AActor
{
	GENERATED_BODY()

public:
	AInteractiveDialogueData(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Adds an actor taking part in the dialogue (once).
	void AddDialogueParticipant(AActor* Participant);
	// Every participant still alive, in the order they were added.
	TArray<AActor*> GetDialogueParticipants() const;

	// Whether a sequence has this name or friendly name (None never matches).
	UFUNCTION(BlueprintPure, Category = "Dialogue")
	bool ContainsSequence(FName NameOrFriendlyName) const;

	// The sequence of that name or friendly name (names first); a default timeline when there is none.
	UFUNCTION(BlueprintPure, Category = "Dialogue")
	FDialogueTimeline GetSequenceByName(FName NameOrFriendlyName) const;

	// The dialogue's sequences, keyed by their Name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TArray<FDialogueTimeline> Sequences;

private:
	const FDialogueTimeline* FindSequence(FName NameOrFriendlyName) const;

	TArray<TWeakObjectPtr<AActor>> Participants;
};

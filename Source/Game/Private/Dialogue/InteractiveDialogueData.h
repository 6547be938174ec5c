#pragma once

// AInteractiveDialogueData: the data of one interactive dialogue; the game state creates one per class and keeps it.

#include "CoreMinimal.h"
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

private:
	TArray<TWeakObjectPtr<AActor>> Participants;
};

#pragma once

// UDialoguePlayerComponent: plays dialogue sequences; the game mode's subobject "DialoguePlayer".
// It tells listeners when a dialogue starts and ends, and keeps the dialogue it plays.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialoguePlayerComponent.generated.h"

class AInteractiveDialogueData;

// True when a dialogue starts playing, false when it ends.
DECLARE_MULTICAST_DELEGATE_OneParam(FOnDialogueStateChanged, bool);

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialoguePlayerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDialoguePlayerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The dialogue being played becomes Dialogue (null: none) and the listeners hear bIsPlaying.
	void SetDialogueState(AInteractiveDialogueData* Dialogue, bool bIsPlaying);

	AInteractiveDialogueData* GetPlayedDialogue() const { return PlayedDialogue.Get(); }

	FOnDialogueStateChanged OnDialogueStateChanged;

private:
	TWeakObjectPtr<AInteractiveDialogueData> PlayedDialogue;
};

#pragma once

// Classes the dialogue shortcut tests build worlds and speakers from.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"

#include "DialogueShortcutsTestTypes.generated.h"

class UDialogueInteractiveComponent;
class UGameplayComponent;

// The game mode (with its dialogue player), the game's state, which caches dialogue data, and a
// plain character for the player.
UCLASS()
class AShortcutsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AShortcutsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Dialogue data with two sequences: "Briefing" (2 s, friendly name "Intro", with voice, body and
// face animation beside its subtitle) and "Blip" (0.5 s).
UCLASS()
class AShortcutsTestDialogue : public AInteractiveDialogueData
{
	GENERATED_BODY()

public:
	AShortcutsTestDialogue(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A radio speaker with a name and a subtitle colour of its own.
UCLASS()
class ANamedColouredSpeaker : public AActor
{
	GENERATED_BODY()

public:
	ANamedColouredSpeaker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;

	UPROPERTY()
	TObjectPtr<UDialogueInteractiveComponent> Dialogue;
};

// A radio speaker with only a name.
UCLASS()
class ANamedSpeaker : public AActor
{
	GENERATED_BODY()

public:
	ANamedSpeaker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UGameplayComponent> Gameplay;
};

// Counts the outputs a latent node fires at it.
UCLASS()
class UShortcutsLatentListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnNodeDone(int32 Linkage);

	TArray<int32> Fired;
};

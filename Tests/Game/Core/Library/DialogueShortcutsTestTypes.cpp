/*
 * Sets up the dialogue tests' world and speakers in constructors: the game mode picks the state
 * and pawn classes, the data class registers two sequences through ChangeOrAddSequence, and the
 * speakers carry components holding the name and colour that the radio test reads back. The
 * listener works at run time instead: a latent action calls it by function name, and it appends
 * the linkage, so a test sees which node continued and how often.
 */
#include "DialogueShortcutsTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "GameFramework/Character.h"
#include "LevelFlow/GameplayComponent.h"

AShortcutsTestGameMode::AShortcutsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	// Radio and text sequences are heard from the player character.
	DefaultPawnClass = ACharacter::StaticClass();
}

AShortcutsTestDialogue::AShortcutsTestDialogue(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FDialogueTimeline Briefing;
	Briefing.Name = TEXT("Briefing");
	Briefing.FriendlyName = TEXT("Intro");
	Briefing.Length = 2.f;
	// Element 0 is written without being added, here and for audio and body animation, so a new
	// timeline must already hold one entry in each list.
	Briefing.TextEvents[0].Text = FText::FromString(TEXT("Hold the line."));
	Briefing.AudioEvents[0].Timeline.AddDefaulted();
	Briefing.AnimEvents[0].Timeline.AddDefaulted();
	Briefing.AnimFaceEvents.AddDefaulted();

	ChangeOrAddSequence(Briefing);

	FDialogueTimeline Blip;
	Blip.Name = TEXT("Blip");
	Blip.Length = 0.5f;
	ChangeOrAddSequence(Blip);
}

ANamedColouredSpeaker::ANamedColouredSpeaker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("Gameplay"));
	Gameplay->OwnerDisplayedName = FText::FromString(TEXT("Kestrel"));
	Dialogue = CreateDefaultSubobject<UDialogueInteractiveComponent>(TEXT("Dialogue"));
	Dialogue->SpeakerColorOverride = FColor(255, 128, 0, 51);
}

ANamedSpeaker::ANamedSpeaker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Gameplay = CreateDefaultSubobject<UGameplayComponent>(TEXT("Gameplay"));
	Gameplay->OwnerDisplayedName = FText::FromString(TEXT("Wren"));
}

void UShortcutsLatentListener::OnNodeDone(int32 Linkage)
{
	Fired.Add(Linkage);
}

/*
 * Owns the dialogue player for the editor preview and logs each editor widget announced through
 * OnDialogueEditorCreated.
 */
#include "Dev/DevDialogueEditorGameMode.h"

#include "Blueprint/UserWidget.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/World.h"

DEFINE_LOG_CATEGORY(LogDevDialogueEditor);

ADevDialogueEditorGameMode::ADevDialogueEditorGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Made with the game mode itself, so the editor widget can find it here by class when it opens
	// a dialogue.
	DialoguePlayer = CreateDefaultSubobject<UDialoguePlayerComponent>(TEXT("DialoguePlayer"));
}

void ADevDialogueEditorGameMode::BeginPlay()
{
	Super::BeginPlay();
	OnDialogueEditorCreated.AddUniqueDynamic(this, &ADevDialogueEditorGameMode::OnEditorCreated);
}

void ADevDialogueEditorGameMode::OnEditorCreated(UUserWidget* Editor)
{
	UE_LOG(LogDevDialogueEditor, Display, TEXT("Editor created: %s (%s) at %.2f s, in the viewport: %s"), *Editor->GetName(), *Editor->GetClass()->GetName(),
		GetWorld()->GetTimeSeconds(), Editor->IsInViewport() ? TEXT("yes") : TEXT("no"));
}

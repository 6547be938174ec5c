/*
 * The tick makes the editor widget, not BeginPlay, because the first player controller may not
 * exist yet when play begins. BeginPlay and EndPlay only switch bIsPlaying, which lets the tick
 * try; the first success fills DialogueEditorWidget, and later ticks then stop at the first check.
 */
#include "DialogueGameMode.h"

#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

ADialogueGameMode::ADialogueGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
}

TSubclassOf<AActor> ADialogueGameMode::GetDialogueClass_Implementation()
{
	return nullptr;
}

// The native answer, null, leaves the tick without a widget to make; an override supplies the
// class.
TSubclassOf<UUserWidget> ADialogueGameMode::GetDialogueEditorWidgetTemplate_Implementation()
{
	return nullptr;
}

bool ADialogueGameMode::HasDialogueEditorUnsavedChanges_Implementation()
{
	return false;
}

void ADialogueGameMode::BeginPlay()
{
	Super::BeginPlay();
	bIsPlaying = true;
}

void ADialogueGameMode::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	bIsPlaying = false;
}

void ADialogueGameMode::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (DialogueEditorWidget || !bIsPlaying)
	{
		return;
	}
	APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	if (!Controller)
	{
		return;
	}
	UClass* WidgetClass = GetDialogueEditorWidgetTemplate().Get();
	UUserWidget* Widget = WidgetClass ? CreateWidget<UUserWidget>(Controller, WidgetClass, TEXT("DialogueEditor")) : nullptr;
	if (!Widget)
	{
		return;
	}
	// Stored before the broadcast, so a listener calling GetDialogueEditor already gets this
	// widget.
	DialogueEditorWidget = Widget;
	Widget->AddToViewport(0);
	OnDialogueEditorCreated.Broadcast(Widget);
}

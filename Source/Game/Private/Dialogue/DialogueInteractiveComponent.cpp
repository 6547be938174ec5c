#include "Dialogue/DialogueInteractiveComponent.h"

#include "Engine/World.h"
#include "TimerManager.h"

UDialogueInteractiveComponent::UDialogueInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
}

void UDialogueInteractiveComponent::PlayDialogueSequence(TSubclassOf<AInteractiveDialogueData> /*Dialogue*/, FName /*Sequence*/,
	const TArray<FDialogueAdditionalSpeaker>& /*AdditionalSpeakers*/, bool /*bCanSkip*/)
{
}

// ---- The distance-played dialogue's timer ----

void UDialogueInteractiveComponent::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	if (World && DialoguePlayType == EDialoguePlayType::Distance && TimeBetweenDistancePlayedDialogues != 0.f)
	{
		World->GetTimerManager().SetTimer(DistanceDialogueTimerHandle, this, &UDialogueInteractiveComponent::DistanceCheck, TimeBetweenDistancePlayedDialogues, true);
	}
}

void UDialogueInteractiveComponent::UninitializeComponent()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(DistanceDialogueTimerHandle);
		DistanceDialogueTimerHandle.Invalidate();
	}
	Super::UninitializeComponent();
}

void UDialogueInteractiveComponent::DistanceCheck()
{
	// The distance rules come with the dialogue flow; the timer only paces them.
}

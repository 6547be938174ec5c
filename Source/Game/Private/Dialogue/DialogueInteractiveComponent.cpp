#include "Dialogue/DialogueInteractiveComponent.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/World.h"
#include "TimerManager.h"

UDialogueInteractiveComponent::UDialogueInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
}

void UDialogueInteractiveComponent::PlayDialogueSequence(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, bool bCanSkip)
{
	// The owner speaks, in this component's colour, through the game mode's dialogue player.
	AActor* Owner = GetOwner();
	if (!Owner || Sequence.IsNone())
	{
		return;
	}
	const AInteractiveDialogueData* Data = UGlobalFunctionLibrary::GetDialogue(Dialogue, this);
	UDialoguePlayerComponent* Player = UGlobalFunctionLibrary::GetDialoguePlayerComponent(this);
	if (!Data || !Player || !Data->ContainsSequence(Sequence))
	{
		return;
	}
	Player->PlayDialogueSequence(Data->GetSequenceByName(Sequence), FText::GetEmpty(), AdditionalSpeakers, Owner, 0.f, 1.f,
		FLinearColor::FromSRGBColor(SpeakerColorOverride), nullptr, ESoundEffectSourcePresetChainType::SEC_None, 1);
	if (!bCanSkip)
	{
		Player->DisableSkipForCurrentSequence();
	}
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

#include "HUD/InteractionText.h"

#include "Components/ProgressBar.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/InteractiveComponent.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

UInteractionText::UInteractionText(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UInteractionText::NativeOnInitialized()
{
	Super::NativeOnInitialized();
	// A blueprint without a bar of its own still has one to fill and reset.
	if (!ProgressBar)
	{
		ProgressBar = NewObject<UProgressBar>(this, TEXT("ProgressBar"));
	}
}

UFPPPawnInteractionComponent* UInteractionText::PlayerInteraction() const
{
	const AFPPCharacter* Player = Cast<AFPPCharacter>(GetOwningPlayerPawn());
	return Player ? Player->PawnInteractionComponent.Get() : nullptr;
}

void UInteractionText::Update_Implementation(FInteractionCandidate CurrentInteractionCandidate, bool bCorrectInteractionCandidate)
{
	Candidate = CurrentInteractionCandidate;
	bCorrectCandidate = bCorrectInteractionCandidate;
	const UInteractiveComponent* Interactive = Candidate.InteractiveComponent.Get();
	Message = Interactive ? Interactive->InteractionMessage : FText::GetEmpty();
	InputActionName = Interactive ? Interactive->GetInputActionName() : NAME_None;
	UFPPPawnInteractionComponent* Interaction = PlayerInteraction();
	if (!bCorrectCandidate || !Interaction)
	{
		return;
	}
	const float Progress = Interaction->GetStartInteractionProgress();
	if (ProgressBar)
	{
		ProgressBar->SetPercent(FMath::Max(Progress, 0.f));
	}
	// A scanning prompt holds the countdown while its entry plays.
	if (Interactive && Interactive->bUseScanningPrompt && Interaction->bAttemptingInteraction && !bScanning)
	{
		bScanning = true;
		Interaction->bHoldCountdownPaused = true;
		UWorld* World = GetWorld();
		if (World && ScanningEntryTime > 0.f)
		{
			World->GetTimerManager().SetTimer(ScanningEntryTimer, this, &UInteractionText::StartDelayedInteraction, ScanningEntryTime, false);
		}
		else
		{
			StartDelayedInteraction();
		}
	}
	else if (bScanning && !Interaction->bAttemptingInteraction)
	{
		OnStoppedScanningInput();
	}
}

void UInteractionText::OnStoppedScanningInput_Implementation()
{
	if (!bScanning)
	{
		return;
	}
	bScanning = false;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ScanningEntryTimer);
	}
	if (UFPPPawnInteractionComponent* Interaction = PlayerInteraction())
	{
		Interaction->bHoldCountdownPaused = false;
	}
}

void UInteractionText::GrayOut_Implementation(bool bGrayOut)
{
	bGreyedOut = bGrayOut;
}

UProgressBar* UInteractionText::GetProgressBar_Implementation()
{
	return ProgressBar;
}

void UInteractionText::StartDelayedInteraction()
{
	if (UFPPPawnInteractionComponent* Interaction = PlayerInteraction())
	{
		Interaction->bHoldCountdownPaused = false;
	}
}

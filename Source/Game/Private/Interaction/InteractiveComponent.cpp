#include "Interaction/InteractiveComponent.h"

#include "Components/SceneComponent.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/PivotComponent.h"
#include "Player/FPPCharacter.h"

UInteractiveComponent::UInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}


void UInteractiveComponent::ApplyInteractiveBeginPlaySettings()
{
	bRespectObjectSize = CheckObjectSize();
	bLookAtInvestigateEnabled = true;
}

void UInteractiveComponent::BeginFPPInteraction(AFPPCharacter* /*Character*/)
{
	bInteractionInProgress = true;
}

void UInteractiveComponent::EndFPPInteraction(AFPPCharacter* Character, bool bSucceeded)
{
	if (bSucceeded)
	{
		OnInteractFPPSuccess.Broadcast(Character);
	}
	bInteractionInProgress = false;
	if (bPendingDeactivation)
	{
		bPendingDeactivation = false;
		Deactivate();
	}
}

void UInteractiveComponent::BeginInteraction(AActor* Interactor)
{
	if (!IsActive())
	{
		return;
	}
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(Interactor))
	{
		BeginFPPInteraction(Character);
		EndFPPInteraction(Character, true);
	}
}

void UInteractiveComponent::Activate(bool bReset)
{
	bPendingDeactivation = false;
	Super::Activate(bReset);
}

void UInteractiveComponent::Deactivate()
{
	if (bInteractionInProgress)
	{
		bPendingDeactivation = true;
		return;
	}
	Super::Deactivate();
}

void UInteractiveComponent::StartInteraction(AFPPCharacter* Player, bool bFirstPerson, USceneComponent* /*Camera*/, float BlendTime,
	EViewTargetBlendFunction BlendFunc, float BlendExp)
{
	InteractingPlayerCharacter = Player;
	APlayerController* Controller = Player ? Cast<APlayerController>(Player->GetController()) : nullptr;
	if (bFirstPerson && Controller && GetOwner())
	{
		Controller->SetViewTargetWithBlend(GetOwner(), BlendTime, BlendFunc, BlendExp);
	}
}

void UInteractiveComponent::EndInteraction(AFPPCharacter* Player, USceneComponent* /*Attachment*/, USceneComponent* /*Camera*/, float BlendTime,
	EViewTargetBlendFunction BlendFunc, float BlendExp, bool bNoBlendBack)
{
	APlayerController* Controller = Player ? Cast<APlayerController>(Player->GetController()) : nullptr;
	if (Controller && Controller->GetViewTarget() != Player)
	{
		Controller->SetViewTargetWithBlend(Player, bNoBlendBack ? 0.f : BlendTime, BlendFunc, BlendExp);
	}
	InteractingPlayerCharacter.Reset();
	OnInteractionEnded.Broadcast(Player);
}

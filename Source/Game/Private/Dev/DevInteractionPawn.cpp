/*
 * Builds an AI character that carries a pawn interaction component and whose capsule raises
 * overlap events, which the engine needs from both sides of an overlap.
 */
#include "Dev/DevInteractionPawn.h"

#include "Components/CapsuleComponent.h"
#include "Interaction/PawnInteractionComponent.h"

ADevInteractionPawn::ADevInteractionPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PawnInteraction = CreateDefaultSubobject<UPawnInteractionComponent>(TEXT("PawnInteraction"));
	if (UCapsuleComponent* Capsule = GetCapsuleComponent())
	{
		Capsule->SetGenerateOverlapEvents(true);
	}
}

/*
 * Replaces the inherited ally alert with a call to a virtual hook, given the instigator's
 * location; a null instigator raises no alert.
 */
#include "AI/RatAlertComponent.h"

#include "GameFramework/Pawn.h"

URatAlertComponent::URatAlertComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void URatAlertComponent::AlertAllies(APawn* InstigPawn, bool /*bDirect*/)
{
	if (InstigPawn)
	{
		AlertOtherRatsAround(InstigPawn->GetActorLocation());
	}
}

void URatAlertComponent::AlertOtherRatsAround(const FVector& /*ThreatLocation*/)
{
}

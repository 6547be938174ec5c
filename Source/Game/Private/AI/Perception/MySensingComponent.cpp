#include "AI/Perception/MySensingComponent.h"

#include "GameFramework/Pawn.h"

UMySensingComponent::UMySensingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMySensingComponent::SetSensingEnabled(bool bEnable)
{
	bSeePawns = bEnable;
	bHearNoises = bEnable;
	bEnabled = bEnable;
}

void UMySensingComponent::ResetSensing()
{
	SeenPawns.Reset();
	ClosePawns.Reset();
}

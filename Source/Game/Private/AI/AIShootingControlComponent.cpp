#include "AI/AIShootingControlComponent.h"

#include "GameFramework/Pawn.h"

UAIShootingControlComponent::UAIShootingControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = false;
	PrimaryComponentTick.bCanEverTick = false;
}

void UAIShootingControlComponent::ConnectToPawn(APawn* Pawn)
{
	ConnectedPawn = Pawn;
}

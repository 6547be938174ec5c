#include "GameFramework/SpectatorPawn.h"

#include "Components/SphereComponent.h"
#include "GameFramework/Controller.h"

ASpectatorPawn::ASpectatorPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCanBeDamaged(false);
	bBlockInput = false;
	AutoPossessAI = EAutoPossessAI::Disabled;
	if (USphereComponent* Collision = GetCollisionComponent())
	{
		Collision->SetCollisionProfileName(FName(TEXT("Spectator")));
	}
}

void ASpectatorPawn::PossessedBy(AController* NewController)
{
	// A watching player's pawn has no player state of its own and keeps the controller's rotation.
	AController* const OldController = Controller;
	PreviousController = OldController;
	Controller = NewController;
	if (OldController != NewController)
	{
		NotifyControllerChanged();
	}
}

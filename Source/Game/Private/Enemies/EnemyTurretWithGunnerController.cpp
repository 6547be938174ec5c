/*
 * Lets a turret's controller give up its gunner.
 */
#include "Enemies/EnemyTurretWithGunnerController.h"

#include "GameFramework/Pawn.h"

AEnemyTurretWithGunnerController::AEnemyTurretWithGunnerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AEnemyTurretWithGunnerController::ReleaseGunner()
{
	if (APawn* Released = Gunner)
	{
		// Cleared before the detach, so a repeated or nested call finds no gunner.
		Gunner = nullptr;
		Released->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
	}
}

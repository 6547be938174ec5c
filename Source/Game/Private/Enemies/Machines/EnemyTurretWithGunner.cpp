/*
 * Mans the turret when play begins, or switches its controller off if no gunner was set. The
 * controller does the lasting work; this class only hands it the gunner, the doors and the
 * distance.
 */
#include "Enemies/Machines/EnemyTurretWithGunner.h"

#include "Characters/Components/AI/LookAtWithGunnerComponent.h"
#include "Enemies/Machines/EnemyTurretWithGunnerController.h"
#include "GameFramework/Pawn.h"

AEnemyTurretWithGunner::AEnemyTurretWithGunner(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AEnemyTurretWithGunner::BeginPlay()
{
	Super::BeginPlay();
	AEnemyTurretWithGunnerController* TurretController = Cast<AEnemyTurretWithGunnerController>(GetController());
	if (!TurretController)
	{
		return;
	}
	APawn* GunnerPawn = GunnerParameters.GunnerReference;
	if (!GunnerPawn)
	{
		TurretController->Deactivate(EDeactivationReason::NotSpecified);
		return;
	}
	TurretController->PlaceGunner(GunnerPawn, GunnerParameters.GunnerSnapPoint);
	if (ULookAtWithGunnerComponent* GunnerLookAt = Cast<ULookAtWithGunnerComponent>(LookAtComponent))
	{
		GunnerLookAt->SetGunner(GunnerPawn);
	}
	TArray<AActor*> Doors;
	for (AActor* Door : GunnerParameters.DoorsToReleaseGunner)
	{
		Doors.Add(Door);
	}
	// The release conditions go in before AssignGunner, because the controller's Tick starts
	// testing them as soon as a gunner is assigned.
	TurretController->SetupGunnerReleaseConditions(Doors, GunnerParameters.DistanceToReleaseGunner);
	TurretController->AssignGunner(GunnerPawn);
}

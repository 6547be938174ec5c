/*
 * Sets up a floating pawn that gets its own controller whether placed or spawned, and passes its
 * height settings to the movement component.
 */
#include "Dev/DevFlyingDrone.h"

#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Dev/DevFlyingDroneController.h"
#include "Enemies/Drones/DroneHiveComponent.h"

ADevFlyingDrone::ADevFlyingDrone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Hive = CreateDefaultSubobject<UDroneHiveComponent>(TEXT("Hive"));
	AIControllerClass = ADevFlyingDroneController::StaticClass();
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	// Nothing renders headless: the drone flies all the same.
	GetFloatingMovement()->bUpdateOnlyIfRendered = false;
}

void ADevFlyingDrone::BeginPlay()
{
	// Set before Super::BeginPlay, so the base class begins play with this drone's heights already
	// in force.
	GetFloatingMovement()->SetHeightParameters(HeightAboveGround, DefaultHeight, HeightTolerance);
	Super::BeginPlay();
}

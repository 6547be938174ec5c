/*
 * Adds the rocket salvo's keys to the blackboard once the base controller has written its own.
 */
#include "Enemies/Drones/BigDroneController.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Enemies/Drones/BigDrone.h"
#include "Weapons/Firearms/AutoTargetingRocketLauncher.h"

void ABigDroneController::AssignBlackboardValues(APawn* InPawn)
{
	Super::AssignBlackboardValues(InPawn);
	const ABigDrone* BigDrone = Cast<ABigDrone>(GetDrone());
	UBlackboardComponent* Board = GetBrainBlackboard();
	// Nothing is written unless the controller's drone is the very pawn being assigned.
	if (!BigDrone || BigDrone != InPawn || !Board)
	{
		return;
	}
	Board->SetValueAsBool(TEXT("CanShootRockets"), false);
	Board->SetValueAsFloat(TEXT("RocketsTriggerRange"), BigDrone->RocketsTriggerDistance);
	const UAIWeaponComponent* Rockets = BigDrone->RocketWeaponComponent;
	// With another weapon, or none, the cooldown key is not touched.
	if (const AAutoTargetingRocketLauncher* Launcher = Rockets ? Cast<AAutoTargetingRocketLauncher>(Rockets->GetCurrentWeapon()) : nullptr)
	{
		Board->SetValueAsFloat(TEXT("RocketsCooldownDuration"), Launcher->RocketCD);
	}
}

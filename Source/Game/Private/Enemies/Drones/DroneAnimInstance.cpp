/*
 * Copies the drone's combat, dodge and velocity state into the animation's variables at each
 * update. Initialisation caches the pawn and its movement as weak pointers, while the controller
 * is looked up during updates. The dodge request arrives through a blackboard key, which this code
 * also clears.
 */
#include "Enemies/Drones/DroneAnimInstance.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Enemies/Drones/Drone.h"

namespace DroneAnimInstancePrivate
{
constexpr int32 FirstDodge = 1;
constexpr int32 LastDodge = 3;
}

void UDroneAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	ADrone* Owner = Cast<ADrone>(TryGetPawnOwner());
	Drone = Owner;
	Controller = nullptr;
	if (!Owner)
	{
		Movement = nullptr;
		return;
	}
	bDodge = false;
	DodgeSequence = -1;
	Movement = Cast<UMyFloatingPawnMovement>(Owner->GetMovementComponent());
}

void UDroneAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	const ADrone* Owner = Drone.Get();
	if (!Owner)
	{
		return;
	}
	// The pawn may not be possessed yet when the animation initialises, so the lookup is repeated
	// until it succeeds, and again if the controller goes away.
	if (!Controller.IsValid())
	{
		Controller = Cast<ABaseAIController>(Owner->GetController());
	}
	ABaseAIController* AI = Controller.Get();
	if (!AI)
	{
		return;
	}
	bIsAttacking = AI->AITargetsComponent && AI->AITargetsComponent->IsEnemySpotted();
	UBlackboardComponent* Board = AI->GetBrainBlackboard();
	bDodge = Board && Board->GetValueAsBool(DodgeKey);
	const UWaypointSystem* Waypoints = AI->WaypointSystem;
	const bool bPatrolling = Waypoints && Waypoints->State != EWaypointSystemState::STOPPED && Waypoints->State != EWaypointSystemState::IDLE;
	// A patrol withdraws a requested dodge by clearing the key, and no sequence is drawn.
	if (bPatrolling || !bDodge)
	{
		if (Board)
		{
			Board->SetValueAsBool(DodgeKey, false);
		}
	}
	else if (DodgeSequence < 0)
	{
		// Both ends are included, so the result is 1, 2 or 3. It is drawn only while the value is
		// negative, which keeps later updates from changing the choice.
		DodgeSequence = FMath::RandRange(DroneAnimInstancePrivate::FirstDodge, DroneAnimInstancePrivate::LastDodge);
	}
	// Without a movement component of this class, X and Y keep their last values.
	if (const UMyFloatingPawnMovement* Flight = Movement.Get())
	{
		X = float(Flight->LocalSpaceVelocity.X);
		Y = float(Flight->LocalSpaceVelocity.Y);
	}
}

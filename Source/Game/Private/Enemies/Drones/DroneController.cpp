/*
 * Sets up the drone's AI and links its tuning record, waypoint system and movement. Assigning the
 * blackboard copies the pawn's parameters into keys, so later changes to the record do not reach
 * the blackboard until it is assigned again. Picked waypoints switch the movement's curve turning,
 * and smooth movement is held on during fights and patrols. The waypoint event is bound at begin
 * play and released at end play.
 */
#include "Enemies/Drones/DroneController.h"

#include "AI/AIWaypoint.h"
#include "Animation/AnimMontage.h"
#include "AI/DroneSndMoveToComponent.h"
#include "AI/Navigation/MyFloatingPathFollowingComponent.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Engine/World.h"
#include "Enemies/Drones/Drone.h"
#include "Enemies/Drones/DroneHiveComponent.h"

namespace DroneControllerPrivate
{
// True only during the two transitions; a weapon that is fully drawn or fully put away gives
// false.
bool IsDrawingOrHolstering(const UWeaponComponent& Weapons)
{
	const EWeaponEquipState State = Weapons.GetWeaponEquipState();
	return State == EWeaponEquipState::Equipping || State == EWeaponEquipState::Unequipping;
}
}

// The subobject classes must be chosen on the initializer before the base constructor runs,
// because that is where the components are created. The names have to match the ones the base
// uses, or the override has no effect.
ADroneController::ADroneController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMyFloatingPathFollowingComponent>(TEXT("PathFollowingComponent"))
				.SetDefaultSubobjectClass<UDroneSndMoveToComponent>(TEXT("AISecondaryMoveToComponent")))
{
	bUseConfirmationForTargetVisibility = true;
}

void ADroneController::BeginPlay()
{
	Super::BeginPlay();
	if (WaypointSystem)
	{
		WaypointSystem->OnWaypointPicked.AddUniqueDynamic(this, &ADroneController::OnWaypointPicked);
	}
}

void ADroneController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (WaypointSystem)
	{
		WaypointSystem->OnWaypointPicked.RemoveDynamic(this, &ADroneController::OnWaypointPicked);
	}
	Super::EndPlay(EndPlayReason);
}

void ADroneController::AssignBlackboardValues(APawn* InPawn)
{
	Super::AssignBlackboardValues(InPawn);
	const UWorld* World = GetWorld();
	UBlackboardComponent* Board = GetBrainBlackboard();
	// Outside a game world, such as in an editor preview, only the base's keys are assigned and
	// the stored drone stays as it was.
	if (!World || !World->IsGameWorld() || !Board)
	{
		return;
	}
	ADrone* Possessed = Cast<ADrone>(InPawn);
	// Stored before the null check, so assigning a pawn that is not a drone clears the previous
	// one.
	Drone = Possessed;
	if (!Possessed)
	{
		return;
	}
	const FDroneProperties& Params = Possessed->DroneParams;
	Board->SetValueAsObject(TEXT("IntroMontage"), Params.IntroMontage.Get());
	Board->SetValueAsBool(TEXT("AllowAttackAndMove"), Params.bAllowAttackAndMove);
	Board->SetValueAsFloat(TEXT("AttackIdleTime"), Params.AttackIdleTime);
	Board->SetValueAsFloat(TEXT("MinDistance"), Params.MinDistanceFromTarget);
	Board->SetValueAsFloat(TEXT("MaxDistance"), Params.MaxDistanceFromTarget);
	// Shares its value with MaxDistance, so changing MaxDistanceFromTarget moves both limits.
	Board->SetValueAsFloat(TEXT("MaxDistanceToSprintToPlayerWhileIntigued"), Params.MaxDistanceFromTarget);
	Board->SetValueAsFloat(TEXT("AttackDodgeWaitTime"), Params.AttackDodgeWaitTime);
	Board->SetValueAsFloat(TEXT("MinDistanceDispersion"), Params.MinDistanceDispersion);
	Board->SetValueAsInt(TEXT("ChanceToDodge"), Params.ChanceToDodge);
	Board->SetValueAsBool(TEXT("WasOpposite"), true);
}

void ADroneController::RespondToAIStateChange(EAIState OldState, EAIState NewState)
{
	Super::RespondToAIStateChange(OldState, NewState);
	const APawn* ControlledPawn = GetPawn();
	if (UDroneHiveComponent* Hive = ControlledPawn ? ControlledPawn->FindComponentByClass<UDroneHiveComponent>() : nullptr)
	{
		Hive->OnAIStateChanged(NewState);
	}
}

// Busy means under way to a waypoint: a system that is stopped, aborting, idle or without a
// current waypoint is not busy.
bool ADroneController::IsWaypointSystemBusy() const
{
	return WaypointSystem && WaypointSystem->State != EWaypointSystemState::STOPPED && WaypointSystem->State != EWaypointSystemState::ABORTING
		&& WaypointSystem->GetCurrentAIWaypoint() && !WaypointSystem->IsIdle();
}

// The request is dropped, not postponed, while the drone is aggressive or its waypoint system is
// busy. The caller has to ask again once both have ended.
void ADroneController::DisableSmoothMovement()
{
	const bool bFighting = AIStateComponent && AIStateComponent->IsState(EAIState::AGGRESIVE);
	if (!bFighting && !IsWaypointSystemBusy())
	{
		Super::DisableSmoothMovement();
	}
}

void ADroneController::StartFire(UAIWeaponComponent* WeaponComponent)
{
	// Shooting does not start while the weapon is being drawn or put away, and the request is not
	// remembered for later.
	if (WeaponComponent && !DroneControllerPrivate::IsDrawingOrHolstering(*WeaponComponent))
	{
		WeaponComponent->StartShooting();
	}
}

void ADroneController::OnWaypointPicked(AAIWaypoint* Waypoint)
{
	const APawn* ControlledPawn = GetPawn();
	UMyFloatingPawnMovement* Movement = ControlledPawn ? Cast<UMyFloatingPawnMovement>(ControlledPawn->GetMovementComponent()) : nullptr;
	if (Waypoint && Movement)
	{
		// Any setting other than ENABLE turns curve turning off. The choice lasts until the next
		// waypoint is picked, as a null waypoint leaves it unchanged.
		Movement->bUseCurveTurning = Waypoint->WaypointParameters.EnableCurveTurning == ESwitchWithDefault::ENABLE;
	}
}

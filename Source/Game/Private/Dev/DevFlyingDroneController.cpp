/*
 * Sends the possessed drone on a single flight and logs its progress. The first Tick with a drone
 * requests the move, later ones report at intervals, and OnMoveCompleted closes the flight. The
 * flags bStarted and bArrived carry the state between them; once bArrived is set, Tick does
 * nothing more.
 */
#include "Dev/DevFlyingDroneController.h"

#include "AI/Navigation/MyFloatingPathFollowingComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Dev/DevFlyingDrone.h"
#include "NavigationData.h"

DEFINE_LOG_CATEGORY(LogDevFlyingDrone);

namespace DevFlyingDroneControllerPrivate
{
constexpr float ReportInterval = 0.5f;
}

// Replaces the path following component that AAIController creates. The name must be the one the
// base class uses, or the swap has no effect.
ADevFlyingDroneController::ADevFlyingDroneController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMyFloatingPathFollowingComponent>(TEXT("PathFollowingComponent")))
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevFlyingDroneController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	ADevFlyingDrone* Drone = Cast<ADevFlyingDrone>(GetPawn());
	if (!Drone || bArrived)
	{
		return;
	}
	UMyFloatingPawnMovement* Movement = Drone->GetFloatingMovement();
	if (!bStarted)
	{
		// Accepts the goal within 60 units without adding the pawn's radius, uses pathfinding,
		// takes the destination as given without projecting it onto the navigation data, and does
		// not strafe.
		if (MoveToLocation(Drone->FlyDestination, 60.f, false, true, false, false) == EPathFollowingRequestResult::Failed)
		{
			const ANavigationData* NavData = GetPathFollowingComponent() ? GetPathFollowingComponent()->GetNavData() : nullptr;
			UE_LOG(LogDevFlyingDrone, Warning, TEXT("%s finds no flight to %s on %s"), *Drone->GetName(), *Drone->FlyDestination.ToString(),
				NavData ? *NavData->GetClass()->GetName() : TEXT("no navigation data"));
			// Ends the attempt: without this the request would be repeated, and the warning
			// logged, every frame. bStarted stays false.
			bArrived = true;
			return;
		}
		bStarted = true;
		UE_LOG(LogDevFlyingDrone, Display, TEXT("%s flies from %s to %s on %s"), *Drone->GetName(), *Drone->GetActorLocation().ToString(),
			*Drone->FlyDestination.ToString(), GetPathFollowingComponent()->GetNavData() ? *GetPathFollowingComponent()->GetNavData()->GetClass()->GetName() : TEXT("no data"));
		return;
	}
	// The starting frame returned above, so flight time counts from the frame after the request.
	FlySeconds += DeltaSeconds;
	SinceReport += DeltaSeconds;
	if (SinceReport >= DevFlyingDroneControllerPrivate::ReportInterval)
	{
		SinceReport = 0.f;
		float Min = 0.f;
		float Max = 0.f;
		Movement->GetMinMaxThresholds(Min, Max);
		UE_LOG(LogDevFlyingDrone, Display, TEXT("%s at %s speed %.0f heading %.1f turning rate %.1f height band %.1f..%.1f after %.1f s"), *Drone->GetName(),
			*Drone->GetActorLocation().ToString(), Movement->Velocity.Size(), Drone->GetActorRotation().Yaw, Movement->GetCurrentTurningRate(), Min, Max,
			FlySeconds);
	}
}

// Also called when a move is blocked or aborted, so bArrived means that the flight is over; the
// result in the log line tells success from failure.
void ADevFlyingDroneController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	Super::OnMoveCompleted(RequestID, Result);
	const ADevFlyingDrone* Drone = Cast<ADevFlyingDrone>(GetPawn());
	if (!Drone || !bStarted || bArrived)
	{
		return;
	}
	bArrived = true;
	float Min = 0.f;
	float Max = 0.f;
	Drone->GetFloatingMovement()->GetMinMaxThresholds(Min, Max);
	UE_LOG(LogDevFlyingDrone, Display, TEXT("%s reached the end of its flight at %s after %.1f s (%s), height band %.1f..%.1f"), *Drone->GetName(),
		*Drone->GetActorLocation().ToString(), FlySeconds, Result.IsSuccess() ? TEXT("success") : TEXT("not reached"), Min, Max);
}

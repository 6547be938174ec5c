#include "Enemies/FriendlyAIController.h"

#include "AI/Covers/AICoverControlComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIComponent.h"

AFriendlyAIController::AFriendlyAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CoverControlComponent = CreateDefaultSubobject<UAICoverControlComponent>(TEXT("CoverControlComponent"));
}

void AFriendlyAIController::RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
	bool bSoftBackground)
{
	if (!CoverControlComponent || CoverControlComponent->CanRequestBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, Stance, AIAttitude))
	{
		Super::RequestNewBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, Stance, AIAttitude, bSoftBackground);
	}
}

void AFriendlyAIController::PrepareSaveData(FAIControllerSaveData& Out)
{
	Super::PrepareSaveData(Out);
	if (CoverControlComponent)
	{
		CoverControlComponent->PrepareSaveData(Out);
	}
}

void AFriendlyAIController::BeginPlay()
{
	Super::BeginPlay();
	if (WaypointSystem)
	{
		WaypointSystem->OnWaypointPicked.AddUniqueDynamic(this, &AFriendlyAIController::OnWaypointPicked);
		WaypointSystem->OnReferencePointApproachingStateChanged.AddUniqueDynamic(this, &AFriendlyAIController::OnReferencePointApproachingStateChanged);
	}
}

void AFriendlyAIController::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (WaypointSystem)
	{
		WaypointSystem->OnWaypointPicked.RemoveDynamic(this, &AFriendlyAIController::OnWaypointPicked);
		WaypointSystem->OnReferencePointApproachingStateChanged.RemoveDynamic(this, &AFriendlyAIController::OnReferencePointApproachingStateChanged);
	}
	Super::EndPlay(EndPlayReason);
}

void AFriendlyAIController::OnWaypointPicked(AAIWaypoint* Waypoint)
{
	LastPickedWaypoint = Waypoint;
}

void AFriendlyAIController::OnReferencePointApproachingStateChanged(EReferencePointApproachingState NewState)
{
	ApproachingState = NewState;
}

void AFriendlyAIController::FollowPlayer(bool bState, float AcceptanceRadius, EStance Stance, EAIAttitude AIAttitude, EMovementStyle MovementStyle,
	AActor* InStopFollowingTrigger)
{
	bFollowingPlayer = bState;
	if (!bState)
	{
		StopFollowingTrigger.Reset();
		return;
	}
	FollowAcceptanceRadius = AcceptanceRadius;
	FollowMovementStyle = MovementStyle;
	StopFollowingTrigger = InStopFollowingTrigger;
	// The AI component ignores DEFAULT, so an unset stance or attitude keeps the pawn's own.
	if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(GetPawn()))
	{
		AI->SetStance(Stance);
		AI->SetAttitude(AIAttitude);
	}
}

/*
 * Runs a small state machine that is asleep except while a stuck pawn is being handled.
 * CheckMovementProgress picks the state and its wait and turns ticking on; TickComponent counts
 * RemainingTime down and acts when it runs out. Each manoeuvre ends in ResetFailSafe, which clears
 * the active flag that CheckMovementProgress tests, so a new one can start only after the last has
 * finished.
 */
#include "Characters/Components/AI/MovementFailSafeComponent.h"

#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/WaypointSystem.h"
#include "Characters/AICharacter.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "NavigationData.h"
#include "NavigationSystem.h"

namespace MovementFailSafePrivate
{
// How far around the pawn the navigation is looked for before it is sent to its waypoint.
const FVector RecoveryQueryExtent(1000.0, 1000.0, 1000.0);
}

UMovementFailSafeComponent::UMovementFailSafeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Ticking is allowed but off, so the component costs nothing per frame until
	// CheckMovementProgress enables it.
	PrimaryComponentTick.bStartWithTickEnabled = false;
	bAutoActivate = false;
}

void UMovementFailSafeComponent::BeginPlay()
{
	Super::BeginPlay();
	CharacterMovement = GetComponentByNameOrClass<UCharacterMovementComponent>(GetOwner(), NAME_None);
}

void UMovementFailSafeComponent::CheckMovementProgress()
{
	// A report that arrives during a manoeuvre is ignored; otherwise it would restart the wait or
	// replace the state.
	if (IsActive() || !bUseMovementFailsafe)
	{
		return;
	}
	// Overlap is tested first, so a pawn that is both overlapping and off the navigation gets the
	// avoidance treatment.
	if (IsOverlappingAICharacter())
	{
		FailSafeState = EMovementFailSafeState::Overlapping;
		RemainingTime = OverlapWaitTime;
	}
	else
	{
		// Whether the pawn stands on the navigation is the projection's answer: a point at the
		// world's origin is as good as any other.
		UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
		const ANavigationData* NavData = NavSys ? NavSys->GetDefaultNavDataInstance() : nullptr;
		FNavLocation Projected;
		if (NavData && GetOwner() && NavSys->ProjectPointToNavigation(GetOwner()->GetActorLocation(), Projected, INVALID_NAVEXTENT, NavData))
		{
			return;
		}
		FailSafeState = EMovementFailSafeState::OffNavigation;
		RemainingTime = OffNavigationWaitTime;
	}
	Activate(false);
	SetComponentTickEnabled(true);
}

void UMovementFailSafeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	switch (FailSafeState)
	{
	case EMovementFailSafeState::Overlapping:
		if (!IsOverlappingAICharacter() || !IsMovingTooSlowly())
		{
			ResetFailSafe();
			return;
		}
		RemainingTime -= DeltaTime;
		// The timer keeps falling below zero while the pawn is visible, so avoidance goes off on
		// the first tick it is off screen.
		if (RemainingTime > 0.f || IsOnScreen())
		{
			return;
		}
		if (CharacterMovement)
		{
			CharacterMovement->SetAvoidanceEnabled(false);
		}
		RemainingTime = AvoidanceOffTime;
		FailSafeState = EMovementFailSafeState::AvoidanceOff;
		break;
	case EMovementFailSafeState::AvoidanceOff:
		// This state checks neither speed nor overlap, so it runs its full time and reaches the
		// call that turns avoidance back on. ResetFailSafe does not restore avoidance; any new
		// exit from here must do so itself.
		RemainingTime -= DeltaTime;
		if (RemainingTime > 0.f)
		{
			return;
		}
		if (CharacterMovement)
		{
			CharacterMovement->SetAvoidanceEnabled(true);
		}
		ResetFailSafe();
		break;
	case EMovementFailSafeState::OffNavigation:
		if (!IsMovingTooSlowly())
		{
			ResetFailSafe();
			return;
		}
		RemainingTime -= DeltaTime;
		// Off screen the rest of the wait is dropped and recovery runs in this same tick. On
		// screen it runs once the wait is over, 4 seconds by default, even if the pawn is still
		// visible.
		if (!IsOnScreen())
		{
			RemainingTime = 0.f;
		}
		if (RemainingTime > 0.f)
		{
			return;
		}
		RecoverToNavigation();
		break;
	default:
		break;
	}
}

bool UMovementFailSafeComponent::IsOnScreen() const
{
	const ACharacter* Character = Cast<ACharacter>(GetOwner());
	const USkeletalMeshComponent* Mesh = Character ? Character->GetMesh() : nullptr;
	return Mesh && Mesh->WasRecentlyRendered();
}

bool UMovementFailSafeComponent::IsMovingTooSlowly() const
{
	if (!CharacterMovement)
	{
		// With no movement component the pawn never counts as slow, so both waiting states reset
		// on their first tick.
		return false;
	}
	const float MaxSpeed = CharacterMovement->GetMaxSpeed();
	// At a maximum of 600, any speed below 540 is slow. A maximum of 0 with no velocity is not,
	// because the comparison is strict.
	return (MaxSpeed - CharacterMovement->Velocity.Size()) > 0.1f * MaxSpeed;
}

bool UMovementFailSafeComponent::IsOverlappingAICharacter() const
{
	TArray<AActor*> Overlapping;
	if (const AActor* Owner = GetOwner())
	{
		Owner->GetOverlappingActors(Overlapping, AAICharacter::StaticClass());
	}
	return Overlapping.Num() > 0;
}

void UMovementFailSafeComponent::RecoverToNavigation()
{
	AAICharacter* Character = Cast<AAICharacter>(GetOwner());
	ABaseAIController* Controller = Character ? Cast<ABaseAIController>(Character->GetController()) : nullptr;
	const UWaypointSystem* Waypoints = Controller ? Controller->WaypointSystem.Get() : nullptr;
	const AAIWaypoint* Waypoint = Waypoints ? Waypoints->GetCurrentAIWaypoint() : nullptr;
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
	const ANavigationData* NavData = NavSys ? NavSys->GetDefaultNavDataInstance() : nullptr;
	// A valid Waypoint implies that the character, controller and waypoint system exist, and
	// NavData implies NavSys, so the block uses them unchecked.
	if (Waypoint && NavData && Waypoints->State != EWaypointSystemState::STOPPED && Waypoints->State != EWaypointSystemState::ABORTING)
	{
		const FRotator Rotation = Character->GetActorRotation();
		FNavLocation Projected;
		if (!NavSys->ProjectPointToNavigation(Character->GetActorLocation(), Projected, MovementFailSafePrivate::RecoveryQueryExtent, NavData))
		{
			// No navigation within reach: straight to the waypoint.
			Character->TeleportTo(Waypoint->GetActorLocation(), Rotation, false, false);
		}
		else
		{
			// The search runs from the waypoint towards the pawn. The last point of a partial path
			// therefore lies on the waypoint's side of the gap, as near to the pawn as the search
			// got.
			FPathFindingQuery Query(Character, *NavData, Waypoint->GetActorLocation(), Projected.Location, nullptr, nullptr,
				TNumericLimits<FVector::FReal>::Max(), true);
			const FPathFindingResult Result = NavSys->FindPathSync(Query);
			if (Result.Result != ENavigationQueryResult::Error && Result.Path.IsValid() && Result.IsPartial() && Result.Path->GetPathPoints().Num() > 0)
			{
				// The waypoint lies on another island: as close to it as the pawn's island goes.
				Character->TeleportTo(Result.Path->GetPathPoints().Last().Location, Rotation, false, true);
			}
			else
			{
				// A complete path, or a failed search, puts the pawn on the navigation point
				// nearest to where it stands; the last argument skips the check for blocking
				// geometry.
				Character->TeleportTo(Projected.Location, Rotation, false, true);
			}
		}
	}
	ResetFailSafe();
}

void UMovementFailSafeComponent::ResetFailSafe()
{
	RemainingTime = 0.f;
	FailSafeState = EMovementFailSafeState::Idle;
	SetComponentTickEnabled(false);
	Deactivate();
}

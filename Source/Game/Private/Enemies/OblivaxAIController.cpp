/*
 * Turns what the pawn, its health, its thrower and the target report into blackboard values, crowd
 * settings and yes-or-no answers. OnPossess caches the pawn in Oblivax and hooks up its thrower,
 * and GetOblivax and GetOblivaxParams answer from that cache until OnUnPossess empties it.
 * Deactivate and Activate work as a pair: a faint blinds the senses but keeps the pawn, and
 * Activate gives the sight back once the get-up has begun. The cover and throw queries work from
 * the current pawn and target on each call, so an answer holds only for that moment.
 */
#include "Enemies/OblivaxAIController.h"

#include "AI/AIAlertComponent.h"
#include "AI/Covers/VentCoverComponent.h"
#include "AI/FightAreaUserComponent.h"
#include "AI/InvestigationPointManager.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Enemies/OblivaxAICharacter.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Interaction/Throwing/ThrowerComponent.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "Navigation/CrowdFollowingComponent.h"
#include "NavigationSystem.h"

namespace OblivaxAIControllerPrivate
{
// Serves both as the length of a step and as the amount counted per step, so a change also alters
// how many places are tried: over a distance of 700 the walk covers 350, which is five further
// steps.
const double SemiCoverStep = 70.0;
const FName GrenadeSocket(TEXT("GrenadeSocket"));
// Seconds within which the robot must have been on screen to start a throw.
const float ThrowRenderTolerance = 1.5f;
// Beyond this reach the close-range throw line is not traced.
const double ThrowLineTraceReach = 150.0;
const double ThrowLineSideYaw = 30.0;
}

AOblivaxAIController::AOblivaxAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InvestigationPointManager = CreateDefaultSubobject<UInvestigationPointManager>(TEXT("InvestigationPointManager"));
	if (AITargetsComponent)
	{
		// A dynamic delegate binds by function name, so TargetChanged has to stay a UFUNCTION with
		// the delegate's exact parameters.
		AITargetsComponent->OnTargetChanged.AddDynamic(this, &AOblivaxAIController::TargetChanged);
	}
}

// The result points into the pawn's own record, so it is good only while that pawn lives and
// should not be stored.
const FOblivaxProperties* AOblivaxAIController::GetOblivaxParams() const
{
	const AOblivaxAICharacter* Robot = GetOblivax();
	return Robot ? &Robot->OblivaxParams : nullptr;
}

// Searches the current pawn on each call instead of using Oblivax, so it also finds this health on
// a pawn of another class.
UOblivaxHealthComponent* AOblivaxAIController::GetOblivaxHealth() const
{
	return GetComponentByNameOrClass<UOblivaxHealthComponent>(GetPawn());
}

void AOblivaxAIController::AssignBlackboardValues(APawn* InPawn)
{
	Super::AssignBlackboardValues(InPawn);
	UBlackboardComponent* Board = GetBrainBlackboard();
	if (!Board)
	{
		return;
	}
	Board->SetValueAsBool(TEXT("BlockedFireForward"), true);
	if (const UOblivaxHealthComponent* Health = GetComponentByNameOrClass<UOblivaxHealthComponent>(InPawn))
	{
		// A copy taken at this moment; a later change of the health's state does not reach the key
		// through this call.
		Board->SetValueAsEnum(TEXT("OblivaxState"), uint8(Health->OblivaxState));
	}
	Board->SetValueAsFloat(TEXT("DistanceToHostile"), AIParams.DistanceToHostile);
}

void AOblivaxAIController::MakeCrowdObstacle()
{
	if (UCrowdFollowingComponent* Crowd = Cast<UCrowdFollowingComponent>(GetPathFollowingComponent()))
	{
		Crowd->SetCrowdSimulationState(ECrowdSimulationState::ObstacleOnly);
	}
}

void AOblivaxAIController::Activate()
{
	if (const FOblivaxProperties* Params = GetOblivaxParams())
	{
		if (UCrowdFollowingComponent* Crowd = Cast<UCrowdFollowingComponent>(GetPathFollowingComponent()))
		{
			Crowd->SetCrowdSimulationState(Params->bUseCrowdSystem ? ECrowdSimulationState::Enabled : ECrowdSimulationState::ObstacleOnly);
		}
		const UOblivaxHealthComponent* Health = GetOblivaxHealth();
		// Undoes the Blind of the faint branch in Deactivate. Without the test for the get-up, an
		// activation that comes while the robot still lies there would give it sight too early.
		if (Health && Health->HasAriseAnimationStarted() && AISensesControlComponent)
		{
			AISensesControlComponent->Unblind();
		}
	}
	Super::Activate();
}

void AOblivaxAIController::Deactivate(EDeactivationReason DeactivationReason)
{
	const UOblivaxHealthComponent* Health = GetOblivaxHealth();
	// One failed condition is enough for the full deactivation. A robot with health 40 that has
	// fainted and can resurrect goes on below; the same robot with health 0 does not, and neither
	// does a pawn without this health component.
	if (!Health || Health->Health <= 0.f || !Health->bCanResurrect || !Health->IsFainted())
	{
		MakeCrowdObstacle();
		Super::Deactivate(DeactivationReason);
		return;
	}
	// Fainted with a chance to rise: kept possessed, so the get-up can wake it again.
	const int32 Index = int32(DeactivationReason);
	// This branch never reaches the base Deactivate, so it records the reason itself, both in the
	// per-reason flags and as the last one. The index test guards against a reason beyond the
	// array.
	if (DeactivationReasons.IsValidIndex(Index))
	{
		DeactivationReasons[Index] = true;
	}
	LastDeactivationReason = DeactivationReason;
	StopMovement();
	if (AIAlertComponent)
	{
		AIAlertComponent->AlertWithPosition(LastDamageCauserLocation, EPositionAlertType::HIGH_PRIO);
	}
	if (AISensesControlComponent)
	{
		AISensesControlComponent->Blind();
	}
	if (BehaviorTreeComponent)
	{
		BehaviorTreeComponent->StopTree(EBTStopMode::Safe);
	}
	StartAIComponents(false);
	StopPawnComponents();
}

bool AOblivaxAIController::CanUseStrafeLogic() const
{
	return bStrafeConstantly ? false : Super::CanUseStrafeLogic();
}

APawn* AOblivaxAIController::GetStrafeCauser() const
{
	// The causer is held weakly: once that pawn is destroyed, Get returns null and the choice
	// falls through to the current target.
	if (APawn* Causer = StrafeCauser.Get())
	{
		return Causer;
	}
	return bStrafeConstantly ? Cast<APawn>(GetTargetCharacter()) : nullptr;
}

bool AOblivaxAIController::IsLineToTargetFree(const FVector& Point) const
{
	using namespace OblivaxAIControllerPrivate;
	const AActor* Target = GetTargetCharacter();
	const APawn* Pawn = GetPawn();
	if (Target == nullptr || Pawn == nullptr)
	{
		return false;
	}
	FVector Offset = FVector::ZeroVector;
	const ABaseCharacter* Character = Cast<ABaseCharacter>(Pawn);
	if (const USkeletalMeshComponent* Mesh = Character ? Character->GetCharacterMesh() : nullptr)
	{
		// The socket's present offset from the pawn is carried over to Point, so the trace starts
		// where the hand would be if the robot stood there in its current pose and rotation.
		// Without a character mesh the trace starts at Point itself.
		Offset = Mesh->GetSocketLocation(GrenadeSocket) - Pawn->GetActorLocation();
	}
	const FVector Start = Point + Offset;
	// Ending half-way means that only obstacles in the robot's half of the line count; neither the
	// target's own body nor what it hides behind close by blocks the line.
	const FVector End = (Start + Target->GetActorLocation()) * 0.5;
	FCollisionQueryParams Params(TEXT("SemiCoverLine"), false, Pawn);
	FHitResult Hit;
	return !GetWorld()->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params);
}

FVector AOblivaxAIController::FindSemiCoverLocation(FVector Location) const
{
	using namespace OblivaxAIControllerPrivate;
	const APawn* Pawn = GetPawn();
	if (Pawn == nullptr)
	{
		return Location;
	}
	const FVector PawnLocation = Pawn->GetActorLocation();
	const double Distance = FVector::Dist(PawnLocation, Location);
	// The pawn on the place: there is no direction to step in.
	if (Distance <= 1e-4)
	{
		return Location;
	}
	// Dividing by Distance gives the step its fixed length, which is why a distance near zero has
	// to be turned away first.
	const FVector Step = (PawnLocation - Location) * (SemiCoverStep / Distance);
	const FVector Middle = Location + (PawnLocation - Location) * 0.5;
	// The middle is probed first to choose where the walk begins. With the pawn 700 away from
	// Location, a free middle starts it 70 from Location, while a blocked one skips the first half
	// and starts it at 420.
	FVector Point = (IsLineToTargetFree(Middle) ? Location : Middle) + Step;
	const double HalfWay = Distance * 0.5;
	double Walked = 0.0;
	// Stops at the first free point. When the allowance of half the distance is used up, the point
	// reached last is returned without another test, so callers get a place but no promise of a
	// free line.
	while (Walked < HalfWay && !IsLineToTargetFree(Point))
	{
		Point += Step;
		Walked += SemiCoverStep;
	}
	return Point;
}

bool AOblivaxAIController::IsThrowLineFree(const AActor* Target, double Reach) const
{
	using namespace OblivaxAIControllerPrivate;
	// The caller passes 1.25 times the distance, so the traces run only for targets up to 120
	// away: at 100 the reach is 125 and is traced, at 130 it is 162.5 and passes here.
	if (Reach > ThrowLineTraceReach)
	{
		return true;
	}
	const AOblivaxAICharacter* Robot = GetOblivax();
	const USkeletalMeshComponent* Mesh = Robot ? Robot->GetCharacterMesh() : nullptr;
	if (!Mesh)
	{
		return true;
	}
	const FTransform Socket = Mesh->GetSocketTransform(ThrowHeightSocket);
	const FVector Start = Socket.GetLocation();
	const FVector Forward = Socket.GetRotation().GetForwardVector();
	FCollisionQueryParams Params(TEXT("ThrowLine"), false, Robot);
	bool bAnyHit = false;
	for (const double Yaw : {0.0, -ThrowLineSideYaw, ThrowLineSideYaw})
	{
		const FVector Direction = FRotator(0.0, Yaw, 0.0).RotateVector(Forward);
		FHitResult Hit;
		// On the pawn channel, which pawns block, so a trace can find the target itself.
		if (GetWorld()->LineTraceSingleByChannel(Hit, Start, Start + Direction * Reach, ECC_Pawn, Params))
		{
			// One trace that finds the target settles the matter, even if an earlier one hit a
			// wall. Three traces that hit nothing also pass, since a target standing between the
			// three lines is not blocked by anything.
			if (Hit.GetActor() == Target)
			{
				return true;
			}
			bAnyHit = true;
		}
	}
	return !bAnyHit;
}

// Each test can only refuse, so their order does not change the answer, only its cost: flags and
// distances come first, the traces later, and the synchronous path search runs only for a target
// that passed everything else.
bool AOblivaxAIController::IsTargetReadyToThrow() const
{
	using namespace OblivaxAIControllerPrivate;
	const AOblivaxAICharacter* Robot = GetOblivax();
	if (!Robot || !Robot->OblivaxParams.bCanThrowTarget)
	{
		return false;
	}
	if (!Robot->WasRecentlyRendered(ThrowRenderTolerance))
	{
		return false;
	}
	if (const UVentCoverComponent* Vent = Robot->FindComponentByClass<UVentCoverComponent>(); Vent && Vent->bIsInVentCover)
	{
		return false;
	}
	// A foreground walk that has not yet finished keeps the robot on it.
	if (const UWaypointSystem* Waypoints = WaypointSystem.Get(); Waypoints && !Waypoints->IsIdle() && !Waypoints->bBackgroundWaypoint && !Waypoints->bReadyToLeave)
	{
		return false;
	}
	const AActor* Target = GetTargetCharacter();
	if (!IsValid(Target))
	{
		return false;
	}
	const FVector TargetLocation = Target->GetActorLocation();
	if (const UFightAreaUserComponent* FightAreas = Robot->FindComponentByClass<UFightAreaUserComponent>(); FightAreas && !FightAreas->LocationInFightArea(TargetLocation))
	{
		return false;
	}
	const UThrowerComponent* Thrower = Robot->FindComponentByClass<UThrowerComponent>();
	const double DistanceSquared = FVector::DistSquared(Robot->GetActorLocation(), TargetLocation);
	// Compared as squares, so the root is taken only further down, where the trace needs a real
	// length.
	if (!Thrower || DistanceSquared > FMath::Square(double(Thrower->DistToStartThrowLogic)))
	{
		return false;
	}
	const UThrowingMechanicReceiverComponent* Receiver = Target->FindComponentByClass<UThrowingMechanicReceiverComponent>();
	if (!Receiver || !Receiver->CanBeThrownBy(Thrower))
	{
		return false;
	}
	const UHealthComponent* TargetHealth = GetComponentByNameOrClass<UHealthComponent>(Target);
	if (!TargetHealth || !TargetHealth->IsAlive())
	{
		return false;
	}
	const APawn* TargetPawn = Cast<APawn>(Target);
	if (const UPawnMovementComponent* Movement = TargetPawn ? TargetPawn->GetMovementComponent() : nullptr; Movement && Movement->IsFalling())
	{
		return false;
	}
	if (!IsThrowLineFree(Target, 1.25 * FMath::Sqrt(DistanceSquared)))
	{
		return false;
	}
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
	const UPawnMovementComponent* RobotMovement = Robot->GetMovementComponent();
	// Navigation data is chosen by the robot's own agent properties, so the path is judged for its
	// size; without matching data the target counts as unreachable.
	const ANavigationData* NavData = NavSys && RobotMovement ? NavSys->GetNavDataForProps(RobotMovement->GetNavAgentPropertiesRef()) : nullptr;
	if (!NavData)
	{
		return false;
	}
	// The whole way: a path that stops short does not bring the robot to its target.
	FPathFindingQuery Query(Robot, *NavData, Robot->GetActorLocation(), TargetLocation);
	Query.SetAllowPartialPaths(false);
	return NavSys->TestPathSync(Query);
}

void AOblivaxAIController::TargetChanged(APawn* PreviousTarget, APawn* CurrentTarget, APawn* /*ControlledPawn*/)
{
	// The same target told again is no new target.
	if (PreviousTarget != CurrentTarget)
	{
		BindTargetInteraction(CurrentTarget);
	}
}

void AOblivaxAIController::BindTargetInteraction(APawn* Target)
{
	UPawnInteractionComponent* Interaction = GetComponentByNameOrClass<UPawnInteractionComponent>(Target);
	if (!Interaction)
	{
		return;
	}
	// The unique form matters when a target is lost and found again: going from one target to
	// another and back must not make the first one report twice.
	Interaction->OnStartPawnInteraction.AddUniqueDynamic(this, &AOblivaxAIController::OnTargetStartInteracting);
	Interaction->OnEndPawnInteraction.AddUniqueDynamic(this, &AOblivaxAIController::OnTargetEndInteracting);
	// The start broadcast of an interaction already under way has been missed, so the handler is
	// called by hand.
	if (Interaction->CurrentInteractingActor.IsValid())
	{
		OnTargetStartInteracting(Cast<ABaseCharacter>(Target));
	}
}

void AOblivaxAIController::OnTargetStartInteracting(ABaseCharacter* /*Target*/)
{
}

void AOblivaxAIController::OnTargetEndInteracting(ABaseCharacter* /*Target*/)
{
}

void AOblivaxAIController::OnUnPossess()
{
	// Emptied before the base runs, so whatever the base calls while letting go already sees no
	// robot.
	Oblivax = nullptr;
	Super::OnUnPossess();
}

void AOblivaxAIController::OnPossess(APawn* InPawn)
{
	// Set before the base runs, so code called during possession can already reach the robot and
	// its record.
	Oblivax = Cast<AOblivaxAICharacter>(InPawn);
	Super::OnPossess(InPawn);
	// Bound to this controller weakly: a thrower outliving it calls nothing.
	if (UThrowerComponent* Thrower = InPawn ? InPawn->FindComponentByClass<UThrowerComponent>() : nullptr)
	{
		// These delegates hold a single binding, so possessing the pawn with another controller of
		// this class replaces the old listener.
		Thrower->ThrowFailedDelegate.BindUObject(this, &AOblivaxAIController::OnThrowFailed);
		Thrower->ThrowFinishedDelegate.BindUObject(this, &AOblivaxAIController::OnThrowFinished);
	}
}

void AOblivaxAIController::OnThrowFailed()
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("IsThrowFailedAndWait"), true);
	}
}

void AOblivaxAIController::OnThrowFinished()
{
	MoveBackIfNeeded();
}

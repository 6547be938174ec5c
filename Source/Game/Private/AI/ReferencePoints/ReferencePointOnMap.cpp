/*
 * Decides which targets can be fought from a placed point and when the pawn holding it has
 * arrived. OnOccupied stores the pawn, its controller and a current cone; Tick then measures the
 * pawn's horizontal distance until SetInPointState records the arrival, and OnReleased clears the
 * occupancy for the next pawn. The cone queries share IsInCone and read the world data written by
 * UpdateShootCones, so that has to run before them, and again after a cone or the point's
 * transform changes.
 */
#include "AI/ReferencePoints/ReferencePointOnMap.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/ReferencePoints/ShootStyleData.h"
#include "AI/TargetPointComponent.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"
#include "Navigation/PathFollowingComponent.h"

namespace ReferencePointOnMapPrivate
{
// The cone membership every cone test uses: the root's direction against the cone's axis, the
// comparison made in single precision with a little slack.
bool IsInCone(const FShootStyleData& Cone, const AActor& Target)
{
	const USceneComponent* Root = Target.GetRootComponent();
	FVector Direction = (Root ? Root->GetComponentLocation() : FVector::ZeroVector) - Cone.WorldConeRoot;
	// A target standing on the apex has no direction to normalize; its near-zero vector gives a
	// dot near 0, which a 45 degree cone rejects.
	if (Direction.SizeSquared() > 1e-8)
	{
		Direction.Normalize();
	}
	const float Dot = float(FVector::DotProduct(Direction, Cone.WorldConeRotation.Vector()));
	// A larger dot means closer to the axis. For a 45 degree half-angle the limit is 0.7071 -
	// 0.005 = 0.7021, which lets in targets up to about 45.4 degrees off.
	return Dot - Cone.CosConeAngle >= -0.005f;
}

// The arrival distance needs the occupant's capsule and its AI controller: anything else never
// arrives.
const UCapsuleComponent* GetOccupantCapsule(const APawn* Pawn)
{
	const ACharacter* Character = Cast<ACharacter>(Pawn);
	return Character ? Character->GetCapsuleComponent() : nullptr;
}
}

AReferencePointOnMap::AReferencePointOnMap(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	BoxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComponent"));
	SetRootComponent(BoxComponent);
	RadiusSquared = Radius * Radius;
}

void AReferencePointOnMap::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Radius is editable per placed point, and the constructor squared only the class default, so
	// the square is taken again here.
	RadiusSquared = Radius * Radius;
	const FVector Location = GetActorLocation();
	CachedLocationX = Location.X;
	CachedLocationY = Location.Y;
	// Starting value without a capsule radius (20 * 20 = 400 by default); Tick replaces it once it
	// has an occupant to measure.
	AcceptDistanceSquared = DistanceToAcceptPawnInPoint * DistanceToAcceptPawnInPoint;
	UpdateShootCones();
}

void AReferencePointOnMap::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	APawn* Pawn = Occupant.Get();
	if (!Pawn || bOccupantInPoint)
	{
		return;
	}
	ABaseAIController* Controller = GetOccupantController();
	const UCapsuleComponent* Capsule = ReferencePointOnMapPrivate::GetOccupantCapsule(Pawn);
	if (!Controller || !Capsule)
	{
		return;
	}
	const FVector PawnLocation = Pawn->GetActorLocation();
	const double DX = PawnLocation.X - CachedLocationX;
	const double DY = PawnLocation.Y - CachedLocationY;
	OccupantDistanceSquared2D = float(DX * DX + DY * DY);
	// Height plays no part in arrival. With a capsule radius of 34 and the default 20 the limit is
	// 54, squared 2916: a pawn 50 away (2500) has arrived, one exactly 54 away has not.
	const float AcceptDistance = Capsule->GetScaledCapsuleRadius() + DistanceToAcceptPawnInPoint;
	AcceptDistanceSquared = AcceptDistance * AcceptDistance;
	// When the patrol is still walking through, bOccupantInPoint stays false and the test is
	// repeated next tick.
	if (OccupantDistanceSquared2D < AcceptDistanceSquared && CanBeReleasedByWaypointSystem())
	{
		if (UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent())
		{
			// The move has to end here, because Tick stops looking at the pawn once it is marked
			// as in the point.
			PathFollowing->AbortMove(*this, FPathFollowingResultFlags::Blocked | FPathFollowingResultFlags::UserAbort, FAIRequestID::CurrentRequest,
				EPathFollowingVelocityMode::Reset);
		}
		SetInPointState(Pawn, true);
	}
}

void AReferencePointOnMap::SetInPointState(APawn* /*Pawn*/, bool bInPoint)
{
	bOccupantInPoint = bInPoint;
}

void AReferencePointOnMap::ClaimForPawn(APawn* /*Pawn*/)
{
}

void AReferencePointOnMap::OnOccupied(APawn* Pawn)
{
	Occupant = Pawn;
	ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	OccupantController = Controller;
	const UAITargetsComponent* Targets = Controller ? Controller->AITargetsComponent.Get() : nullptr;
	if (APawn* Target = Targets ? Targets->GetTargetCharacter() : nullptr)
	{
		// Cones are tried in array order, so where they overlap the earlier one wins. Line of
		// sight is not considered.
		for (FShootStyleData* Cone : ShootCones)
		{
			Cone->bIsCurrentCone = false;
			if (ReferencePointOnMapPrivate::IsInCone(*Cone, *Target))
			{
				MakeConeCurrent(Cone);
				bOccupied = true;
				return;
			}
		}
	}
	// The emptiness check matters: RandHelper(0) yields 0, which is no valid index into an empty
	// list.
	if (!CurrentShootCone && !ShootCones.IsEmpty())
	{
		MakeConeCurrent(ShootCones[FMath::RandHelper(ShootCones.Num())]);
	}
	bOccupied = true;
}

void AReferencePointOnMap::OnReleased()
{
	bOccupied = false;
	bOccupantInPoint = false;
	Occupant = nullptr;
	if (CurrentShootCone)
	{
		CurrentShootCone->bIsCurrentCone = false;
	}
	// With no cone left current, the next OnOccupied can pick one at random again if its pawn has
	// no target in a cone.
	CurrentShootCone = nullptr;
}

bool AReferencePointOnMap::CanBeReleasedByWaypointSystem() const
{
	const ABaseAIController* Controller = GetOccupantController();
	const UWaypointSystem* Waypoints = Controller ? Controller->WaypointSystem.Get() : nullptr;
	if (!Waypoints)
	{
		return true;
	}
	// Only a running or waiting patrol that has not arrived holds the point back; a pawn without a
	// controller or waypoint system never does.
	const bool bWalking = Waypoints->State == EWaypointSystemState::ACTIVE || Waypoints->State == EWaypointSystemState::WAITING;
	return !bWalking || Waypoints->bArrived;
}

void AReferencePointOnMap::SetActive(bool bActive)
{
	// Written before the broadcast, so a listener reading bIsActive sees the new value. The
	// occupant is left in place.
	bIsActive = bActive;
	if (bActive)
	{
		OnActivated.Broadcast(this);
	}
	else
	{
		OnDeactivated.Broadcast(this);
	}
}

void AReferencePointOnMap::UpdateShootCones()
{
	const USceneComponent* Root = GetRootComponent();
	const FVector Up = Root ? Root->GetUpVector() : FVector::UpVector;
	const FRotator Rotation = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	for (FShootStyleData* Cone : ShootCones)
	{
		// The offset turns with yaw only, about the point's up axis: on an upright point yawed 90
		// degrees, (100, 0, 100) becomes (0, 100, 100).
		Cone->WorldConeRoot = GetActorLocation() + Cone->ConeRootPointOffset.RotateAngleAxis(Rotation.Yaw, Up);
		// Angles are added one by one and then wrapped, so a point yaw of 170 plus a cone yaw of
		// 30 gives -160 rather than 200.
		Cone->WorldConeRotation = FRotator(Rotation.Pitch + Cone->ShootingConeDirection.Pitch, Rotation.Yaw + Cone->ShootingConeDirection.Yaw,
			Rotation.Roll + Cone->ShootingConeDirection.Roll).GetNormalized();
		Cone->CosConeAngle = FMath::Cos(FMath::DegreesToRadians(Cone->ShootingConeAngle));
	}
}

void AReferencePointOnMap::MakeConeCurrent(FShootStyleData* Cone)
{
	for (FShootStyleData* Other : ShootCones)
	{
		Other->bIsCurrentCone = false;
	}
	CurrentShootCone = Cone;
	if (Cone)
	{
		Cone->bIsCurrentCone = true;
	}
}

ABaseAIController* AReferencePointOnMap::GetOccupantController() const
{
	ABaseAIController* Controller = OccupantController.Get();
	const APawn* Pawn = Occupant.Get();
	// OnReleased does not clear OccupantController; the check on Occupant makes the leftover
	// harmless, and a pawn that changed controller also yields null.
	return Controller && Pawn && Pawn->GetController() == Controller ? Controller : nullptr;
}

ECommonDirection AReferencePointOnMap::SelectShootConeForTarget(AActor* Target)
{
	if (Target)
	{
		for (FShootStyleData* Cone : ShootCones)
		{
			Cone->bIsCurrentCone = false;
			if (ReferencePointOnMapPrivate::IsInCone(*Cone, *Target))
			{
				MakeConeCurrent(Cone);
				return Cone->Direction;
			}
		}
	}
	// A null target arrives here directly. NONE therefore covers both a kept cone and a point
	// without cones.
	if (CurrentShootCone || ShootCones.IsEmpty())
	{
		return ECommonDirection::NONE;
	}
	FShootStyleData* Cone = ShootCones[FMath::RandHelper(ShootCones.Num())];
	MakeConeCurrent(Cone);
	return Cone->Direction;
}

bool AReferencePointOnMap::IsTargetInShootCone(const AActor* Target, bool bRequireLineOfSight) const
{
	if (!Target)
	{
		return false;
	}
	if (ShootCones.IsEmpty())
	{
		return true;
	}
	for (const FShootStyleData* Cone : ShootCones)
	{
		// The trace runs only after the cheaper angle test passes, and a blocked view from one
		// apex still lets a later cone accept the target.
		if (ReferencePointOnMapPrivate::IsInCone(*Cone, *Target) && (!bRequireLineOfSight || HasLineOfSightToTarget(Target, Cone->WorldConeRoot)))
		{
			return true;
		}
	}
	return false;
}

bool AReferencePointOnMap::IsTargetInAnyCone(const AActor* Target, bool bRequireLineOfSight) const
{
	if (!Target)
	{
		return false;
	}
	if (ShootCones.IsEmpty())
	{
		return true;
	}
	if (!CurrentShootCone)
	{
		return false;
	}
	return ReferencePointOnMapPrivate::IsInCone(*CurrentShootCone, *Target) &&
		(!bRequireLineOfSight || HasLineOfSightToTarget(Target, CurrentShootCone->WorldConeRoot));
}

bool AReferencePointOnMap::HasLineOfSightToTarget(const AActor* Target, const FVector& Start) const
{
	UWorld* World = GetWorld();
	if (!Target || !World)
	{
		return false;
	}
	APawn* Holder = Occupant.Get();
	FVector AimLocation = FVector::ZeroVector;
	bool bHasAim = false;
	// The aim location comes from the target's own points if they supply one, else from the
	// holder's AI controller, else from the target actor. It also works with no occupant.
	if (UTargetPointComponent* Points = Target->FindComponentByClass<UTargetPointComponent>(); Points && !Points->TargetPointsList.IsEmpty())
	{
		const UAIComponent* HolderAI = Holder ? Holder->FindComponentByClass<UAIComponent>() : nullptr;
		bHasAim = Points->GetTargetPointForActor(Holder, HolderAI ? HolderAI->AIParams.AIType : EAIType::Default, AimLocation);
	}
	if (!bHasAim)
	{
		const ABaseAIController* HolderController = Holder ? Cast<ABaseAIController>(Holder->GetController()) : nullptr;
		AimLocation = HolderController ? HolderController->GetAimTargetLocation(Target) : Target->GetTargetLocation(Holder);
	}
	FCollisionQueryParams Params;
	Params.AddIgnoredActor(Target);
	Params.AddIgnoredActor(Holder);
	// The trace returns true on a blocking hit, hence the negation. Target and holder are ignored
	// so that neither blocks the view between them.
	return !World->LineTraceTestByChannel(Start, AimLocation, ECC_WorldStatic, Params);
}

#include "GameFramework/MovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY(LogMovement);

UMovementComponent::UMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
	bWantsInitializeComponent = true;
	bAutoActivate = true;
	bAutoRegisterUpdatedComponent = true;
	bAutoUpdateTickRegistration = true;
	bConstrainToPlane = false;
	bSnapToPlaneAtStart = false;
}

namespace MovementComponentPrivate
{
// The component to move: the one set (in a constructor, say), else the owner's root when asked.
USceneComponent* ChooseUpdatedComponent(const UMovementComponent& Movement)
{
	if (Movement.UpdatedComponent == nullptr && Movement.bAutoRegisterUpdatedComponent)
	{
		if (AActor* Owner = Movement.GetOwner())
		{
			return Owner->GetRootComponent();
		}
	}
	return Movement.UpdatedComponent;
}
}

void UMovementComponent::OnRegister()
{
	Super::OnRegister();
	// Set again even when already chosen, so subclasses derive their owner pointers.
	SetUpdatedComponent(MovementComponentPrivate::ChooseUpdatedComponent(*this));
}

void UMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	SetUpdatedComponent(MovementComponentPrivate::ChooseUpdatedComponent(*this));
	if (bSnapToPlaneAtStart && bConstrainToPlane && UpdatedComponent)
	{
		UpdatedComponent->SetWorldLocation(ConstrainLocationToPlane(UpdatedComponent->GetComponentLocation()));
	}
}

void UMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	UpdatedComponent = IsValid(NewUpdatedComponent) ? NewUpdatedComponent : nullptr;
	UpdatedPrimitive = Cast<UPrimitiveComponent>(UpdatedComponent);
	UpdateTickRegistration();
}

void UMovementComponent::UpdateTickRegistration()
{
	// Nothing to move, nothing to tick.
	if (bAutoUpdateTickRegistration && IsRegistered())
	{
		SetComponentTickEnabled(UpdatedComponent != nullptr && IsActive());
	}
}

bool UMovementComponent::ShouldSkipUpdate(float /*DeltaTime*/) const
{
	return UpdatedComponent == nullptr || !IsRegistered();
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
	UpdateComponentVelocity();
}

void UMovementComponent::UpdateComponentVelocity()
{
	if (UpdatedComponent)
	{
		UpdatedComponent->ComponentVelocity = Velocity;
	}
}

float UMovementComponent::GetGravityZ() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetGravityZ() : -980.f;
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	if (UpdatedComponent == nullptr)
	{
		if (OutHit)
		{
			*OutHit = FHitResult(1.f);
		}
		return false;
	}
	const FVector NewDelta = ConstrainDirectionToPlane(Delta);
	return UpdatedComponent->MoveComponent(NewDelta, NewRotation, bSweep, OutHit, MOVECOMP_NoFlags, Teleport);
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	return MoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit, ETeleportType Teleport)
{
	return MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult& OutHit, ETeleportType Teleport)
{
	return MoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, &OutHit, Teleport);
}

void UMovementComponent::SetPlaneConstraintNormal(FVector PlaneNormal)
{
	PlaneConstraintNormal = PlaneNormal.GetSafeNormal();
}

void UMovementComponent::SetPlaneConstraintEnabled(bool bEnabled)
{
	bConstrainToPlane = bEnabled;
}

FVector UMovementComponent::ConstrainDirectionToPlane(FVector Direction) const
{
	if (bConstrainToPlane && !PlaneConstraintNormal.IsNearlyZero())
	{
		return FVector::VectorPlaneProject(Direction, PlaneConstraintNormal);
	}
	return Direction;
}

FVector UMovementComponent::ConstrainLocationToPlane(FVector Location) const
{
	if (bConstrainToPlane && !PlaneConstraintNormal.IsNearlyZero())
	{
		return FVector::PointPlaneProject(Location, PlaneConstraintOrigin, PlaneConstraintNormal);
	}
	return Location;
}

FVector UMovementComponent::ConstrainNormalToPlane(FVector Normal) const
{
	if (bConstrainToPlane && !PlaneConstraintNormal.IsNearlyZero())
	{
		return FVector::VectorPlaneProject(Normal, PlaneConstraintNormal).GetSafeNormal();
	}
	return Normal;
}

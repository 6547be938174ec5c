/*
 * Moves one scene component through the collision world and recovers when a move is blocked or
 * starts inside something. Registration and initialization choose the component; after that the
 * moves here funnel into MoveUpdatedComponentImpl, which applies the plane constraint and the
 * shared MoveComponentFlags. SafeMoveUpdatedComponent adds a push-out and one retry, and
 * SlideAlongSurface builds on it to spend the rest of a blocked move along one or two walls. The
 * flags are member state that some methods change for the length of a call, so they must be put
 * back before returning.
 */
#include "GameFramework/MovementComponent.h"

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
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
	// Without this the engine does not call InitializeComponent, and the snap to the plane would
	// not happen.
	bWantsInitializeComponent = true;
	// UpdateTickRegistration also asks for IsActive, so a component that is not activated does not
	// tick even with something to move.
	bAutoActivate = true;
	bAutoRegisterUpdatedComponent = true;
	bAutoUpdateTickRegistration = true;
	bUpdateOnlyIfRendered = false;
	bConstrainToPlane = false;
	bSnapToPlaneAtStart = false;
}

namespace MovementComponentPrivate
{
// Extra distance a push-out moves beyond the penetration.
constexpr float PenetrationPullbackDistance = 0.125f;
// The free-spot test of a push-out uses a slightly larger shape than the sweeps.
constexpr float PenetrationOverlapCheckInflation = 0.1f;

// The query settings of a swept move of Primitive: what it ignores while moving, its responses.
void InitSweepParams(const UPrimitiveComponent* Primitive, FCollisionQueryParams& OutParams, FCollisionResponseParams& OutResponseParam)
{
	// Without a primitive both outputs keep the values the caller gave them.
	if (Primitive == nullptr)
	{
		return;
	}
	OutParams.AddIgnoredActors(Primitive->GetMoveIgnoreActors());
	OutParams.AddIgnoredComponents(Primitive->GetMoveIgnoreComponents());
	OutResponseParam.CollisionResponse = Primitive->GetCollisionResponseToChannels();
}

// The component to move: the one set (in a constructor, say), else the owner's root when asked.
USceneComponent* ChooseUpdatedComponent(const UMovementComponent& Movement)
{
	// A component that is already set wins over the root, so repeated calls keep an earlier
	// choice.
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
	// Chosen a second time because the owner may have had no root yet at registration. It must
	// come before the snap, which needs the component.
	SetUpdatedComponent(MovementComponentPrivate::ChooseUpdatedComponent(*this));
	if (bSnapToPlaneAtStart && bConstrainToPlane && UpdatedComponent)
	{
		// Later moves only drop the part of their delta along the plane normal; they do not pull
		// the component back onto the plane. An offset at the start would therefore stay, and this
		// removes it once.
		UpdatedComponent->SetWorldLocation(ConstrainLocationToPlane(UpdatedComponent->GetComponentLocation()));
	}
}

void UMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	// A component that is being destroyed counts as none. Both pointers are set together, so
	// UpdatedPrimitive is either the same object as UpdatedComponent or null.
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
	// True means there is nothing to do: no component to move, or this one is not registered.
	// Neither DeltaTime nor bUpdateOnlyIfRendered has a say.
	return UpdatedComponent == nullptr || !IsRegistered();
}

void UMovementComponent::StopMovementImmediately()
{
	Velocity = FVector::ZeroVector;
	// Without this the moved component would go on reporting its old ComponentVelocity.
	UpdateComponentVelocity();
}

float UMovementComponent::GetGravityZ() const
{
	const UWorld* World = GetWorld();
	// Without a world the fallback still pulls downward.
	return World ? World->GetGravityZ() : -980.f;
}

bool UMovementComponent::IsExceedingMaxSpeed(float MaxSpeed) const
{
	// A negative limit becomes 0; squared as it is, -600 would act like 600. The tolerance applies
	// to the squares: for 600 the bound is 360000 * 1.01 = 363600, so speeds up to about 603 do
	// not count as exceeding.
	MaxSpeed = FMath::Max(0.f, MaxSpeed);
	// 1% over the limit still counts as at the limit, so rounding does not trigger braking.
	return Velocity.SizeSquared() > FMath::Square(double(MaxSpeed)) * 1.01;
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	return MoveUpdatedComponentImpl(Delta, NewRotation, bSweep, OutHit, Teleport);
}

bool UMovementComponent::MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	return MoveUpdatedComponentImpl(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
}

bool UMovementComponent::MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	if (UpdatedComponent == nullptr)
	{
		// A time of 1 reads as a move that met nothing, so callers that look only at the hit see
		// no block; the return value tells them that nothing moved.
		if (OutHit)
		{
			*OutHit = FHitResult(1.f);
		}
		return false;
	}
	// Constraining here covers both overloads, the push-outs and the slides. Rotation is not
	// constrained.
	const FVector NewDelta = ConstrainDirectionToPlane(Delta);
	return UpdatedComponent->MoveComponent(NewDelta, NewRotation, bSweep, OutHit, MoveComponentFlags, Teleport);
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit, ETeleportType Teleport)
{
	if (UpdatedComponent == nullptr)
	{
		OutHit.Reset(1.f);
		return false;
	}

	bool bMoveResult = false;
	{
		// A move that starts in a blocking overlap reports it (without events) so it can be resolved.
		const EMoveComponentFlags SavedFlags = MoveComponentFlags;
		// The extra flags apply to this first attempt only. They are restored before the push-out
		// and the retry, which run with the component's own flags.
		MoveComponentFlags = MoveComponentFlags | MOVECOMP_NeverIgnoreBlockingOverlaps | MOVECOMP_DisableBlockingOverlapDispatch;
		bMoveResult = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
		MoveComponentFlags = SavedFlags;
	}

	if (OutHit.bStartPenetrating && UpdatedComponent)
	{
		// Computed before the retry, because the retry overwrites OutHit.
		const FVector RequestedAdjustment = GetPenetrationAdjustment(OutHit);
		if (ResolvePenetration(RequestedAdjustment, OutHit, NewRotation))
		{
			// The retry asks for the whole Delta again, from the pushed-out position, and OutHit
			// then describes this second move. When the push-out fails, OutHit keeps the
			// penetrating hit of the first one.
			bMoveResult = MoveUpdatedComponent(Delta, NewRotation, bSweep, &OutHit, Teleport);
		}
	}
	return bMoveResult;
}

bool UMovementComponent::SafeMoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult& OutHit, ETeleportType Teleport)
{
	return SafeMoveUpdatedComponent(Delta, NewRotation.Quaternion(), bSweep, OutHit, Teleport);
}

FVector UMovementComponent::GetPenetrationAdjustment(const FHitResult& Hit) const
{
	using namespace MovementComponentPrivate;
	if (!Hit.bStartPenetrating)
	{
		return FVector::ZeroVector;
	}
	// A start in penetration can report no depth, and the pullback distance then stands in for it.
	// Depth 2 gives a push of 2.125, depth 0 one of 0.25, so the push has a length whenever the
	// normal does.
	const float PenetrationDepth = Hit.PenetrationDepth > 0.f ? Hit.PenetrationDepth : PenetrationPullbackDistance;
	return ConstrainDirectionToPlane(Hit.Normal * double(PenetrationDepth + PenetrationPullbackDistance));
}

bool UMovementComponent::ResolvePenetration(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation)
{
	return ResolvePenetrationImpl(Adjustment, Hit, NewRotation);
}

bool UMovementComponent::ResolvePenetrationImpl(const FVector& ProposedAdjustment, const FHitResult& Hit, const FQuat& NewRotationQuat)
{
	using namespace MovementComponentPrivate;
	const FVector Adjustment = ConstrainDirectionToPlane(ProposedAdjustment);
	AActor* ActorOwner = UpdatedComponent ? UpdatedComponent->GetOwner() : nullptr;
	// A push along the plane normal is constrained to zero and ends here, as does a component that
	// is not a primitive, since the overlap test needs its shape and channel.
	if (Adjustment.IsZero() || UpdatedPrimitive == nullptr || ActorOwner == nullptr)
	{
		return false;
	}

	// The free-spot test is a little stricter than the sweep, so the teleport cannot land in a
	// new overlap through rounding.
	const bool bEncroached = OverlapTest(Hit.TraceStart + Adjustment, NewRotationQuat, UpdatedPrimitive->GetCollisionObjectType(), UpdatedPrimitive->GetCollisionShape(PenetrationOverlapCheckInflation), ActorOwner);
	if (!bEncroached)
	{
		// No sweep: the target was just tested, and a sweep could be stopped by the very body
		// being left.
		MoveUpdatedComponent(Adjustment, NewRotationQuat, false, nullptr, ETeleportType::TeleportPhysics);
		return true;
	}

	// Sweep out as far as possible; blocking overlaps at the start must not stop that sweep.
	const EMoveComponentFlags SavedFlags = MoveComponentFlags;
	MoveComponentFlags = EMoveComponentFlags(MoveComponentFlags & ~MOVECOMP_NeverIgnoreBlockingOverlaps);
	// A result of its own, because Hit is the caller's and its trace ends are still needed for the
	// last attempt.
	FHitResult SweepOutHit(1.f);
	bool bMoved = MoveUpdatedComponent(Adjustment, NewRotationQuat, true, &SweepOutHit, ETeleportType::TeleportPhysics);
	if (!bMoved && SweepOutHit.bStartPenetrating)
	{
		// Two surfaces: the sum of both push-outs may leave them both.
		const FVector SecondMTD = GetPenetrationAdjustment(SweepOutHit);
		const FVector CombinedMTD = Adjustment + SecondMTD;
		// The same push again would not add a new direction, and opposite pushes cancel to zero,
		// as between two facing walls; neither is tried.
		if (SecondMTD != Adjustment && !CombinedMTD.IsZero())
		{
			bMoved = MoveUpdatedComponent(CombinedMTD, NewRotationQuat, true, nullptr, ETeleportType::TeleportPhysics);
		}
	}
	if (!bMoved)
	{
		// The push-out plus the attempted move sometimes gets clear of several bodies.
		const FVector MoveDelta = ConstrainDirectionToPlane(Hit.TraceEnd - Hit.TraceStart);
		if (!MoveDelta.IsZero())
		{
			bMoved = MoveUpdatedComponent(Adjustment + MoveDelta, NewRotationQuat, true, nullptr, ETeleportType::TeleportPhysics);
		}
	}
	// Each attempt above falls through to this line, so the flags are restored on success and on
	// failure. An early return added in between would leave them changed for later moves.
	MoveComponentFlags = SavedFlags;
	return bMoved;
}

bool UMovementComponent::OverlapTest(const FVector& Location, const FQuat& RotationQuat, const ECollisionChannel CollisionChannel, const FCollisionShape& CollisionShape, const AActor* IgnoreActor) const
{
	const UWorld* World = GetWorld();
	// Without a world nothing can block, so the spot counts as free.
	if (World == nullptr)
	{
		return false;
	}
	FCollisionQueryParams QueryParams(SCENE_QUERY_STAT(MovementOverlapTest), false, IgnoreActor);
	FCollisionResponseParams ResponseParam;
	// Uses the primitive's own ignore lists and responses, so bodies it passes through while
	// moving do not make the spot count as taken.
	MovementComponentPrivate::InitSweepParams(UpdatedPrimitive, QueryParams, ResponseParam);
	return World->OverlapBlockingTestByChannel(Location, RotationQuat, CollisionChannel, CollisionShape, QueryParams, ResponseParam);
}

float UMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& InNormal, FHitResult& Hit, bool bHandleImpact)
{
	if (!Hit.bBlockingHit)
	{
		return 0.f;
	}
	// Taken by value because InNormal may refer to Hit.Normal, which the moves below overwrite.
	// The first wall's normal is needed again for the second wall.
	FVector Normal = ConstrainNormalToPlane(InNormal);
	float PercentTimeApplied = 0.f;
	const FVector OldHitNormal = Normal;

	// Time is the share of Delta still to be moved, not the time of the hit: after a block at 0.25
	// it has to be 0.75 to spend the rest.
	FVector SlideDelta = ComputeSlideVector(Delta, Time, Normal, Hit);
	// Only a slide that still makes progress along Delta is made. A head-on hit projects to zero
	// and returns 0.
	if (FVector::DotProduct(SlideDelta, Delta) > 0.0)
	{
		const FQuat Rotation = UpdatedComponent->GetComponentQuat();
		SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);

		// Saved now because the second move writes its own time into Hit.
		const float FirstHitPercent = Hit.Time;
		PercentTimeApplied = FirstHitPercent;
		if (Hit.IsValidBlockingHit())
		{
			if (bHandleImpact)
			{
				HandleImpact(Hit, FirstHitPercent * Time, SlideDelta);
			}

			// A second wall: follow the crease between them.
			TwoWallAdjust(SlideDelta, Hit, OldHitNormal);
			// A tiny or backward slide ends here; following it would make the component jitter in
			// a corner.
			if (!SlideDelta.IsNearlyZero(1e-3) && FVector::DotProduct(SlideDelta, Delta) > 0.0)
			{
				SafeMoveUpdatedComponent(SlideDelta, Rotation, true, Hit);
				// The second move covers only what the first left over. With a first hit at 0.5
				// and a second at 0.4, it adds 0.4 * 0.5 = 0.2, and the result is 0.7 of the
				// slide.
				const float SecondHitPercent = Hit.Time * (1.f - FirstHitPercent);
				PercentTimeApplied += SecondHitPercent;
				if (bHandleImpact && Hit.bBlockingHit)
				{
					HandleImpact(Hit, SecondHitPercent * Time, SlideDelta);
				}
			}
		}
		return FMath::Clamp(PercentTimeApplied, 0.f, 1.f);
	}
	return 0.f;
}

FVector UMovementComponent::ComputeSlideVector(const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& /*Hit*/) const
{
	if (!bConstrainToPlane)
	{
		// Removes the part of Delta that goes into the surface. Delta (10, 0, 0) against normal
		// (-0.6, 0, 0.8) becomes (6.4, 0, 4.8), and a Time of 0.5 halves it to (3.2, 0, 2.4). The
		// slide is shorter than Delta unless Delta already runs along the surface.
		return FVector::VectorPlaneProject(Delta, Normal) * double(Time);
	}
	// With the normal brought into the plane first, a Delta within the plane gives a slide that
	// stays within it.
	const FVector ProjectedNormal = ConstrainNormalToPlane(Normal);
	return FVector::VectorPlaneProject(Delta, ProjectedNormal) * double(Time);
}

void UMovementComponent::TwoWallAdjust(FVector& OutDelta, const FHitResult& Hit, const FVector& OldHitNormal) const
{
	// A copy, since OutDelta is both the input and the result.
	const FVector Delta = OutDelta;
	const FVector HitNormal = Hit.Normal;
	// A right angle counts as facing too. With wall normals (-1, 0, 0) and (0, -1, 0) the crease
	// is vertical, so a horizontal slide has no part along it and stops in the corner.
	if (FVector::DotProduct(OldHitNormal, HitNormal) <= 0.0)
	{
		// The walls face each other: move along the crease.
		const FVector DesiredDir = Delta;
		FVector NewDir = FVector::CrossProduct(HitNormal, OldHitNormal);
		// Exactly opposite walls have no crease: the cross product is zero, stays zero here, and
		// the slide ends.
		NewDir = NewDir.GetSafeNormal();
		OutDelta = NewDir * FVector::DotProduct(Delta, NewDir) * double(1.f - Hit.Time);
		if (FVector::DotProduct(DesiredDir, OutDelta) < 0.0)
		{
			OutDelta = -1.0 * OutDelta;
		}
	}
	else
	{
		// Slide along the second wall.
		const FVector DesiredDir = Delta;
		OutDelta = ComputeSlideVector(Delta, 1.f - Hit.Time, HitNormal, Hit);
		// Sliding along the second wall must not lead back the way the component came, so it stops
		// instead.
		if (FVector::DotProduct(OutDelta, DesiredDir) <= 0.0)
		{
			OutDelta = FVector::ZeroVector;
		}
		else if (FMath::Abs(FVector::DotProduct(HitNormal, OldHitNormal) - 1.0) < UE_KINDA_SMALL_NUMBER)
		{
			// The same wall twice: nudge away from it.
			OutDelta += HitNormal * 0.01;
		}
	}
}

void UMovementComponent::HandleImpact(const FHitResult& /*Hit*/, float /*TimeSlice*/, const FVector& /*MoveDelta*/)
{
}

void UMovementComponent::SetPlaneConstraintNormal(FVector PlaneNormal)
{
	// A zero normal stays zero, and the constraint functions then leave their input unchanged even
	// while the constraint is enabled.
	PlaneConstraintNormal = PlaneNormal.GetSafeNormal();
}

void UMovementComponent::SetPlaneConstraintEnabled(bool bEnabled)
{
	// Only later moves are affected; the component is not snapped to the plane here.
	bConstrainToPlane = bEnabled;
}

FVector UMovementComponent::ConstrainLocationToPlane(FVector Location) const
{
	if (bConstrainToPlane && !PlaneConstraintNormal.IsNearlyZero())
	{
		// Uses the origin as well as the normal: with origin (0, 0, 50) and normal (0, 0, 1),
		// location (3, 4, 120) becomes (3, 4, 50).
		return FVector::PointPlaneProject(Location, PlaneConstraintOrigin, PlaneConstraintNormal);
	}
	return Location;
}

FVector UMovementComponent::ConstrainNormalToPlane(FVector Normal) const
{
	if (bConstrainToPlane && !PlaneConstraintNormal.IsNearlyZero())
	{
		// Projection shortens the vector, so it is scaled back to unit length. A normal parallel
		// to the plane's own normal comes out as zero.
		return FVector::VectorPlaneProject(Normal, PlaneConstraintNormal).GetSafeNormal();
	}
	return Normal;
}

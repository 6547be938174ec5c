/*
 * Keeps a simulated body on a spring towards a moving target. A grab records where and how the
 * body was held relative to the handle; from then on the setters move only the target. Each tick
 * eases the current transform towards that target, then turns the remaining error into a new
 * velocity for the body. The hold is a weak component pointer plus a bone name, resolved to a body
 * again on every tick, and it ends on release, on unregistering or when the component is gone.
 */
#include "PhysicsEngine/PhysicsHandleComponent.h"

#include "Components/PrimitiveComponent.h"
#include "PhysScene.h"
#include "PhysicsEngine/BodyInstance.h"

DEFINE_LOG_CATEGORY_STATIC(LogPhysicsHandle, Log, All);

namespace PhysicsHandlePrivate
{
// One implicit step of a damped spring: the velocity after DeltaTime when the spring pulls with
// Stiffness towards an Error away and Damping slows Velocity, stable for any step length.
FVector SpringVelocity(const FVector& Velocity, const FVector& Error, double Stiffness, double Damping, double DeltaTime)
{
	// Solves v' = v + dt * (Stiffness * (Error - dt * v') - Damping * v') for v'. With Stiffness
	// 750, Damping 200, a step of 0.01, a body at rest and an Error of 10, that is 75 / (1 + 2 +
	// 0.075), about 24.4 units per second.
	return (Velocity + Error * (DeltaTime * Stiffness)) / (1.0 + DeltaTime * Damping + DeltaTime * DeltaTime * Stiffness);
}
}

UPhysicsHandleComponent::UPhysicsHandleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bInterpolateTarget(true)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Before the physics step, so the pull acts in the same frame.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

bool UPhysicsHandleComponent::GrabComponentAtLocation(UPrimitiveComponent* Component, FName InBoneName, FVector GrabLocation)
{
	// The zero rotation is only a placeholder: without the rotation constraint DriveBody leaves
	// the body's orientation alone.
	return GrabComponent(Component, InBoneName, GrabLocation, FRotator::ZeroRotator, false);
}

bool UPhysicsHandleComponent::GrabComponentAtLocationWithRotation(UPrimitiveComponent* Component, FName InBoneName, FVector Location, FRotator Rotation)
{
	return GrabComponent(Component, InBoneName, Location, Rotation, true);
}

bool UPhysicsHandleComponent::GrabComponent(UPrimitiveComponent* Component, FName InBoneName, const FVector& Location, const FRotator& Rotation, bool bInConstrainRotation)
{
	// All checks come before ReleaseComponent, so a failed grab leaves an earlier hold as it was.
	FBodyInstance* Body = IsValid(Component) ? Component->GetBodyInstance(InBoneName) : nullptr;
	if (!Body || !Body->IsValidBodyInstance() || !Body->IsInstanceSimulatingPhysics())
	{
		UE_LOG(LogPhysicsHandle, Verbose, TEXT("%s: nothing simulating to grab on %s"), *GetName(), Component ? *Component->GetName() : TEXT("(none)"));
		return false;
	}
	ReleaseComponent();

	FTransform BodyTransform = Body->GetUnrealWorldTransform();
	BodyTransform.RemoveScaling();
	bGrabbing = true;
	GrabbedComponent = Component;
	GrabbedBoneName = InBoneName;
	bRotationConstrained = bInConstrainRotation;
	// Stored without scale because DriveBody also strips the scale before transforming it back. An
	// unrotated body at (100,0,0) grabbed at (110,0,0) stores (10,0,0); once the body is at
	// (200,0,0) the grabbed point is (210,0,0).
	LocalGrabOffset = BodyTransform.InverseTransformPositionNoScale(Location);
	const FQuat HandleRotation = Rotation.Quaternion();
	// DriveBody multiplies the handle's current rotation by this. At the moment of the grab the
	// product is the body's own rotation, so grabbing causes no twist.
	RelativeGrabRotation = HandleRotation.Inverse() * BodyTransform.GetRotation();
	TargetTransform = FTransform(HandleRotation, Location);
	// Starting both transforms at the same place keeps the first tick from easing in from an
	// earlier grab's position.
	CurrentTransform = TargetTransform;
	Body->WakeInstance();
	return true;
}

bool UPhysicsHandleComponent::ReleaseComponent()
{
	if (!bGrabbing)
	{
		return false;
	}
	// The target and current transforms keep their last values; the next grab overwrites them.
	bGrabbing = false;
	GrabbedComponent.Reset();
	GrabbedBoneName = NAME_None;
	bRotationConstrained = false;
	LocalGrabOffset = FVector::ZeroVector;
	RelativeGrabRotation = FQuat::Identity;
	return true;
}

UPrimitiveComponent* UPhysicsHandleComponent::GetGrabbedComponent() const
{
	return GrabbedComponent.Get();
}

void UPhysicsHandleComponent::SetTargetLocation(FVector NewLocation)
{
	// Moves only the goal; the current transform catches up in UpdateHandleTransform. A target set
	// before a grab is lost, since the grab resets it.
	TargetTransform.SetTranslation(NewLocation);
}

void UPhysicsHandleComponent::SetTargetRotation(FRotator NewRotation)
{
	TargetTransform.SetRotation(NewRotation.Quaternion());
}

void UPhysicsHandleComponent::SetTargetLocationAndRotation(FVector NewLocation, FRotator NewRotation)
{
	TargetTransform = FTransform(NewRotation, NewLocation);
}

void UPhysicsHandleComponent::GetTargetLocationAndRotation(FVector& OutTargetLocation, FRotator& OutTargetRotation) const
{
	OutTargetLocation = TargetTransform.GetLocation();
	OutTargetRotation = TargetTransform.Rotator();
}

FBodyInstance* UPhysicsHandleComponent::GetGrabbedBody() const
{
	UPrimitiveComponent* Component = GrabbedComponent.Get();
	FBodyInstance* Body = Component ? Component->GetBodyInstance(GrabbedBoneName) : nullptr;
	// Null while the body is missing or kinematic. TickComponent then skips the drive but keeps
	// the hold, so the pull resumes if the body simulates again.
	return Body && Body->IsValidBodyInstance() && Body->IsInstanceSimulatingPhysics() ? Body : nullptr;
}

void UPhysicsHandleComponent::UpdateHandleTransform(float DeltaTime)
{
	if (!bInterpolateTarget)
	{
		CurrentTransform = TargetTransform;
		return;
	}
	// At the default speed of 50, a tick of 0.01 s covers half of the remaining way, and ticks of
	// 0.02 s or longer reach the target. Without the clamp a long tick would overshoot it.
	const double Alpha = FMath::Clamp(double(DeltaTime) * InterpolationSpeed, 0.0, 1.0);
	CurrentTransform.SetTranslation(FMath::Lerp(CurrentTransform.GetLocation(), TargetTransform.GetLocation(), Alpha));
	CurrentTransform.SetRotation(FQuat::Slerp(CurrentTransform.GetRotation(), TargetTransform.GetRotation(), Alpha));
}

void UPhysicsHandleComponent::DriveBody(FBodyInstance& Body, float DeltaTime) const
{
	// Written as a negated comparison so that a NaN step is rejected as well as zero and negative
	// ones.
	if (!(DeltaTime > 0.0f))
	{
		return;
	}
	FTransform BodyTransform = Body.GetUnrealWorldTransform();
	BodyTransform.RemoveScaling();
	const FVector GrabPoint = BodyTransform.TransformPositionNoScale(LocalGrabOffset);
	const FVector LinearError = CurrentTransform.GetLocation() - GrabPoint;
	// Replaces the velocity instead of adding to it, because SpringVelocity already includes the
	// current one.
	Body.SetLinearVelocity(PhysicsHandlePrivate::SpringVelocity(Body.GetUnrealWorldVelocity(), LinearError, LinearStiffness, LinearDamping, DeltaTime), false);
	// The hand carries the weight: an upward acceleration cancels gravity through the step, so a
	// held body does not sag below the target.
	const FPhysScene* Scene = Body.GetPhysicsScene();
	if (Scene && Body.bEnableGravity)
	{
		// Applied as an acceleration, so mass does not matter: a gravity of -980 gives +980
		// upwards.
		Body.AddForce(FVector(0.0, 0.0, -Scene->GetGravityZ()), true, true);
	}

	if (bRotationConstrained)
	{
		const FQuat Desired = CurrentTransform.GetRotation() * RelativeGrabRotation;
		// The world-space rotation that takes the body from its present orientation to the desired
		// one.
		FQuat Delta = Desired * BodyTransform.GetRotation().Inverse();
		// The short way round.
		if (Delta.W < 0.0)
		{
			// A quaternion and its negation are the same rotation, but W gives the angle: -0.5
			// means 240 degrees, while 0.5 after the flip means 120 degrees the other way.
			Delta = FQuat(-Delta.X, -Delta.Y, -Delta.Z, -Delta.W);
		}
		FVector Axis;
		double Angle = 0.0;
		Delta.ToAxisAndAngle(Axis, Angle);
		// Axis times angle in radians, matching the unit of the angular velocity it is combined
		// with.
		const FVector AngularError = Axis * Angle;
		Body.SetAngularVelocityInRadians(PhysicsHandlePrivate::SpringVelocity(Body.GetUnrealWorldAngularVelocityInRadians(), AngularError, AngularStiffness, AngularDamping, DeltaTime), false);
	}
}

void UPhysicsHandleComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bGrabbing)
	{
		return;
	}
	if (!GrabbedComponent.IsValid())
	{
		// What was held is gone: the handle holds nothing.
		ReleaseComponent();
		return;
	}
	UpdateHandleTransform(DeltaTime);
	if (FBodyInstance* Body = GetGrabbedBody())
	{
		DriveBody(*Body, DeltaTime);
	}
}

void UPhysicsHandleComponent::OnUnregister()
{
	// Lets go while the component is still registered, so no hold survives into a later
	// registration.
	ReleaseComponent();
	Super::OnUnregister();
}

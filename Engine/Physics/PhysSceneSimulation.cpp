/*
 * Advances the physics world and is the way in for whatever moves a body: impulses, forces,
 * velocities, gravity and sleep. Calls that change one body turn the handle into a Bullet rigid
 * body through SimulatedRigid and return false when it yields nothing, then wake the body before
 * changing it. An impulse or velocity alters the body at once, while a force is accumulated and
 * takes effect in the next Step. Step divides the frame into equal sub-steps and afterwards copies
 * joint breakage into the scene's own flags. The pair filter at the top decides which bodies may
 * touch during those steps.
 */
#include "PhysScenePrivate.h"

#include "Math/RadialFalloff.h"

#include <algorithm>
#include <cmath>

// Stepping simulated bodies, and the impulses, forces, velocities and sleep that drive them.

namespace PhysScenePrivate
{
	// Whether two bodies push each other in the simulation.
	bool PairCollides(const FBody& A, const FBody& B)
	{
		// Both bodies need physics enabled, but only one has to be able to simulate: a moving body
		// can rest on a fixed one, while two fixed ones are never paired.
		if (!A.Filter.bPhysicsEnabled || !B.Filter.bPhysicsEnabled || (!A.CanSimulate() && !B.CanSimulate()))
		{
			return false;
		}
		// Each side is asked how it responds to the other's object channel and the lesser answer
		// wins, so a single side that does not block is enough to let the pair pass through.
		return MinResponse(A.Filter.Responses.Get(B.Filter.ObjectChannel), B.Filter.Responses.Get(A.Filter.ObjectChannel)) == PhysResponse::Block;
	}

	// Bullet asks this when the bounds of two objects begin to overlap. A false answer keeps the
	// pair out of contact generation, and objects without an FBody behind them are refused.
	bool FPairFilter::needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const
	{
		const FBody* A = BodyOf(static_cast<const btCollisionObject*>(Proxy0->m_clientObject));
		const FBody* B = BodyOf(static_cast<const btCollisionObject*>(Proxy1->m_clientObject));
		return A && B && PairCollides(*A, *B);
	}
}

void FPhysScene::Step(double DeltaSeconds)
{
	// Written as a negated comparison so that NaN is turned away along with zero and negative
	// times.
	if (!(DeltaSeconds > 0.0))
	{
		return;
	}
	// Equal sub-steps no longer than SubStepSeconds; past MaxSubSteps they stretch, so no time is dropped.
	const int32 NumSubSteps = std::clamp(int32(std::ceil(DeltaSeconds / SubStepSeconds - 1.e-9)), 1, MaxSubSteps);
	// With SubStepSeconds 0.01 and MaxSubSteps 8, a frame of 0.035 gives 4 sub-steps of 0.00875.
	// With MaxSubSteps 2 the same frame gives 2 of 0.0175.
	const double SubStep = DeltaSeconds / NumSubSteps;
	// A hair shorter, so rounding cannot leave the last sub-step for the next frame.
	Impl->World.stepSimulation(DeltaSeconds, NumSubSteps, SubStep * (1.0 - 1.e-9));
	// Bullet disables a joint whose breaking impulse is exceeded and sends no notice, so the
	// joints are polled after the step. The flag is set once and Step never clears it.
	for (FPhysSceneImpl::FConstraintSlot& Slot : Impl->Constraints)
	{
		if (Slot.Constraint && !Slot.Constraint->bBroken && !Slot.Constraint->Joint->isEnabled())
		{
			Slot.Constraint->bBroken = true;
		}
	}
}

void FPhysScene::SetSubStep(double InSubStepSeconds, int32 InMaxSubSteps)
{
	// Both values are checked before either is stored, so a rejected call leaves the earlier pair
	// intact. Step divides by SubStepSeconds and uses MaxSubSteps as the upper bound of a clamp
	// starting at 1.
	if (!(InSubStepSeconds > 0.0) || InMaxSubSteps < 1)
	{
		UE_LOG(LogPhysics, Warning, TEXT("SetSubStep: %f s x %d rejected, keeping %f s x %d"), InSubStepSeconds, InMaxSubSteps, SubStepSeconds, MaxSubSteps);
		return;
	}
	SubStepSeconds = InSubStepSeconds;
	MaxSubSteps = InMaxSubSteps;
}

void FPhysScene::SetGravityZ(double InGravityZ)
{
	GravityZ = InGravityZ;
	Impl->World.setGravity(btVector3(0, 0, GravityZ));
	// The world hands its gravity to bodies only as they are added.
	for (FPhysSceneImpl::FBodySlot& Slot : Impl->Bodies)
	{
		// Bodies that have gravity switched off are passed over, otherwise this call would switch
		// it on for them.
		if (Slot.Body && Slot.Body->bEnableGravity)
		{
			Slot.Body->Rigid->setGravity(btVector3(0, 0, GravityZ));
		}
	}
}

namespace PhysScenePrivate
{
	// The common gate for calls that change motion: null for an unknown handle and for a body that
	// cannot simulate. The body keeps ownership of the returned pointer.
	btRigidBody* SimulatedRigid(FPhysSceneImpl* Impl, FPhysBodyHandle Handle)
	{
		PhysScenePrivate::FBody* Body = Impl->Find(Handle);
		return Body && Body->CanSimulate() ? Body->Rigid.get() : nullptr;
	}
}

bool FPhysScene::AddImpulse(FPhysBodyHandle Handle, const FVector& Impulse, bool bVelChange)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid)
	{
		return false;
	}
	// Bullet multiplies an impulse by the inverse mass, so scaling by the mass cancels it out. For
	// a mass of 4, an impulse of 10 changes the speed by 2.5, or by the full 10 with bVelChange.
	const double Scale = bVelChange ? 1.0 / Rigid->getInvMass() : 1.0;
	// A sleeping body is not moved by the step, so without waking it the new velocity would have
	// no visible effect.
	Rigid->activate(true);
	Rigid->applyCentralImpulse(PhysScenePrivate::ToBt(Impulse * Scale));
	return true;
}

bool FPhysScene::AddImpulseAtLocation(FPhysBodyHandle Handle, const FVector& Impulse, const FVector& Location)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid)
	{
		return false;
	}
	Rigid->activate(true);
	// Bullet expects the point as an offset from the centre of mass, not as a world position. An
	// offset that is not in line with the impulse also makes the body spin.
	Rigid->applyImpulse(PhysScenePrivate::ToBt(Impulse), PhysScenePrivate::ToBt(Location) - Rigid->getCenterOfMassPosition());
	return true;
}

bool FPhysScene::AddRadialImpulse(FPhysBodyHandle Handle, const FVector& Origin, double Radius, double Strength, EPhysRadialFalloff Falloff, bool bVelChange)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid || !(Radius > 0.0))
	{
		return false;
	}
	const FVector Delta = PhysScenePrivate::ToVector(Rigid->getCenterOfMassPosition()) - Origin;
	const double Distance = Delta.Size();
	// The radius itself still counts as inside. A body practically at the origin has no direction
	// to be pushed in, and the division by Distance below would blow up.
	if (Distance > Radius || Distance < 1.e-6)
	{
		return false;
	}
	const double Magnitude = Strength * FRadialFalloff::ImpulseScale(Distance, Radius, Falloff == EPhysRadialFalloff::Linear);
	// Delta / Distance is a unit vector pointing away from Origin, so a negative Strength pulls
	// the body in.
	return AddImpulse(Handle, Delta / Distance * Magnitude, bVelChange);
}

int32 FPhysScene::AddRadialImpulseToAll(const FVector& Origin, double Radius, double Strength, EPhysRadialFalloff Falloff, bool bVelChange)
{
	int32 Pushed = 0;
	for (FPhysSceneImpl::FBodySlot& Slot : Impl->Bodies)
	{
		// bIgnoreRadialImpulse is honoured only here; AddRadialImpulse on a single handle does not
		// look at it. Bodies that are out of range or cannot simulate return false and are not
		// counted.
		if (Slot.Body && !Slot.Body->bIgnoreRadialImpulse && AddRadialImpulse(Slot.Body->Handle, Origin, Radius, Strength, Falloff, bVelChange))
		{
			++Pushed;
		}
	}
	return Pushed;
}

bool FPhysScene::AddForce(FPhysBodyHandle Handle, const FVector& Force, bool bAccelChange)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid)
	{
		return false;
	}
	const double Scale = bAccelChange ? 1.0 / Rigid->getInvMass() : 1.0;
	Rigid->activate(true);
	// Bullet holds the force through all sub-steps of the next Step and then clears it, so a
	// lasting push has to be added again each frame.
	Rigid->applyCentralForce(PhysScenePrivate::ToBt(Force * Scale));
	return true;
}

bool FPhysScene::AddForceAtLocation(FPhysBodyHandle Handle, const FVector& Force, const FVector& Location)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid)
	{
		return false;
	}
	Rigid->activate(true);
	Rigid->applyForce(PhysScenePrivate::ToBt(Force), PhysScenePrivate::ToBt(Location) - Rigid->getCenterOfMassPosition());
	return true;
}

bool FPhysScene::SetLinearVelocity(FPhysBodyHandle Handle, const FVector& Velocity)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid)
	{
		return false;
	}
	Rigid->activate(true);
	Rigid->setLinearVelocity(PhysScenePrivate::ToBt(Velocity));
	return true;
}

FVector FPhysScene::GetLinearVelocity(FPhysBodyHandle Handle) const
{
	const PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	// Reading needs only a known handle, not a simulating body. An unknown handle gives zero, the
	// same answer as a body at rest.
	return Body ? PhysScenePrivate::ToVector(Body->Rigid->getLinearVelocity()) : FVector::ZeroVector;
}

bool FPhysScene::SetAngularVelocityInRadians(FPhysBodyHandle Handle, const FVector& AngularVelocity)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid)
	{
		return false;
	}
	Rigid->activate(true);
	Rigid->setAngularVelocity(PhysScenePrivate::ToBt(AngularVelocity));
	return true;
}

FVector FPhysScene::GetAngularVelocityInRadians(FPhysBodyHandle Handle) const
{
	const PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	return Body ? PhysScenePrivate::ToVector(Body->Rigid->getAngularVelocity()) : FVector::ZeroVector;
}

bool FPhysScene::WakeBody(FPhysBodyHandle Handle)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid)
	{
		return false;
	}
	Rigid->activate(true);
	return true;
}

bool FPhysScene::PutBodyToSleep(FPhysBodyHandle Handle)
{
	btRigidBody* Rigid = PhysScenePrivate::SimulatedRigid(Impl, Handle);
	if (!Rigid)
	{
		return false;
	}
	// Velocities are cleared first, because a body put to sleep with speed left would carry on
	// with it when woken.
	Rigid->setLinearVelocity(btVector3(0, 0, 0));
	Rigid->setAngularVelocity(btVector3(0, 0, 0));
	Rigid->setActivationState(ISLAND_SLEEPING);
	return true;
}

bool FPhysScene::IsBodyAwake(FPhysBodyHandle Handle) const
{
	const PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	// A body that cannot simulate counts as not awake, whatever its activation state in Bullet.
	return Body && Body->CanSimulate() && Body->Rigid->isActive();
}

/*
 * Joints live in slots of the scene's shared constraint array, and a handle names a slot by index
 * plus serial. Adding a joint registers it with the Bullet world and records its index in each
 * joined body. Breaking only disables the joint, so its handle stays valid; removing undoes the
 * registrations and frees the slot for reuse.
 */
#include "PhysScenePrivate.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <algorithm>

// Joints between two bodies, or between a body and the world.

FPhysConstraintHandle FPhysScene::AddConstraint(FPhysBodyHandle First, FPhysBodyHandle Second, EPhysConstraintType Type, const FVector& WorldPivot, double BreakForceThreshold)
{
	PhysScenePrivate::FBody* BodyA = Impl->Find(First);
	PhysScenePrivate::FBody* BodyB = Impl->Find(Second);
	// An invalid Second means the world, but a valid-looking handle that finds no body is refused,
	// so a stale handle never pins First to the world.
	if (!BodyA || (Second.IsValid() && !BodyB) || BodyA == BodyB)
	{
		UE_LOG(LogPhysics, Warning, TEXT("AddConstraint: needs a valid first body and a different (or no) second body"));
		return FPhysConstraintHandle();
	}
	btRigidBody& RigidA = *BodyA->Rigid;
	btRigidBody& RigidB = BodyB ? *BodyB->Rigid : btTypedConstraint::getFixedBody();
	const btTransform Pivot(btQuaternion::getIdentity(), PhysScenePrivate::ToBt(WorldPivot));
	// The pivot is stored relative to each body, so both frames coincide in world space at
	// creation and the joint starts without pulling.
	const btTransform FrameA = RigidA.getWorldTransform().inverse() * Pivot;
	const btTransform FrameB = RigidB.getWorldTransform().inverse() * Pivot;

	auto Constraint = std::make_unique<PhysScenePrivate::FConstraint>();
	if (Type == EPhysConstraintType::Fixed)
	{
		Constraint->Joint = std::make_unique<btFixedConstraint>(RigidA, RigidB, FrameA, FrameB);
	}
	else
	{
		Constraint->Joint = std::make_unique<btPoint2PointConstraint>(RigidA, RigidB, FrameA.getOrigin(), FrameB.getOrigin());
	}
	if (BreakForceThreshold > 0.0)
	{
		// The solver limits impulse per sub-step; a force over one sub-step gives that impulse.
		Constraint->Joint->setBreakingImpulseThreshold(BreakForceThreshold * SubStepSeconds);
	}
	Constraint->First = First;
	Constraint->Second = Second;

	uint32 Index;
	if (!Impl->FreeConstraints.empty())
	{
		Index = Impl->FreeConstraints.back();
		Impl->FreeConstraints.pop_back();
	}
	else
	{
		Index = uint32(Impl->Constraints.size());
		Impl->Constraints.emplace_back();
	}
	// A reused slot gets a fresh serial, so handles to its former joint no longer match.
	const uint32 Serial = Impl->NextSerial++;
	Constraint->Handle = FPhysConstraintHandle{ Index, Serial };
	// Passing true stops the two joined bodies from colliding with each other.
	Impl->World.addConstraint(Constraint->Joint.get(), true);
	BodyA->Constraints.push_back(Index);
	if (BodyB)
	{
		BodyB->Constraints.push_back(Index);
	}
	RigidA.activate(true);
	if (BodyB)
	{
		RigidB.activate(true);
	}
	// Copied out first because the move below leaves Constraint null.
	const FPhysConstraintHandle Handle = Constraint->Handle;
	Impl->Constraints[Index].Constraint = std::move(Constraint);
	Impl->Constraints[Index].Serial = Serial;
	return Handle;
}

void FPhysScene::RemoveConstraint(FPhysConstraintHandle Handle)
{
	PhysScenePrivate::FConstraint* Constraint = Impl->FindConstraint(Handle);
	if (!Constraint)
	{
		return;
	}
	for (FPhysBodyHandle BodyHandle : { Constraint->First, Constraint->Second })
	{
		if (PhysScenePrivate::FBody* Body = Impl->Find(BodyHandle))
		{
			// The index must leave the body's list, since a later joint may take the same slot.
			Body->Constraints.erase(std::remove(Body->Constraints.begin(), Body->Constraints.end(), Handle.Index), Body->Constraints.end());
			if (Body->CanSimulate())
			{
				Body->Rigid->activate(true);
			}
		}
	}
	// The world holds a raw pointer to the joint, so it must let go before the reset destroys it.
	Impl->World.removeConstraint(Constraint->Joint.get());
	Impl->Constraints[Handle.Index].Constraint.reset();
	Impl->Constraints[Handle.Index].Serial = 0;
	Impl->FreeConstraints.push_back(Handle.Index);
}

bool FPhysScene::BreakConstraint(FPhysConstraintHandle Handle)
{
	PhysScenePrivate::FConstraint* Constraint = Impl->FindConstraint(Handle);
	if (!Constraint || Constraint->bBroken)
	{
		return false;
	}
	Constraint->Joint->setEnabled(false);
	Constraint->bBroken = true;
	for (FPhysBodyHandle BodyHandle : { Constraint->First, Constraint->Second })
	{
		// For a joint to the world, Second finds no body and the result is ignored.
		WakeBody(BodyHandle);
	}
	return true;
}

bool FPhysScene::IsConstraintBroken(FPhysConstraintHandle Handle) const
{
	const PhysScenePrivate::FConstraint* Constraint = Impl->FindConstraint(Handle);
	// A stale handle also gives false, so false alone does not prove the joint exists.
	return Constraint && Constraint->bBroken;
}

bool FPhysScene::IsValidConstraint(FPhysConstraintHandle Handle) const
{
	return Impl->FindConstraint(Handle) != nullptr;
}

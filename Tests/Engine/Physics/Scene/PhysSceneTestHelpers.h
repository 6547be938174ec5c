/*
 * Builds body descriptions for the physics scene tests. Nothing enters a scene until the caller
 * passes the result to AddBody, so a test can still adjust fields such as gravity or damping
 * first.
 */
#pragma once

#include "PhysScene.h"

namespace PhysSceneTestHelpers
{
	// A non-simulated box body of the given object channel, blocking everything.
	inline FPhysBodyDesc MakeBoxDesc(const FVector& Location, const FVector& HalfExtents, uint32 UserId, uint8 ObjectChannel = PhysChannel::WorldStatic)
	{
		FPhysBodyDesc Desc;
		Desc.Shape = FPhysShape::MakeBox(HalfExtents);
		Desc.Transform = FTransform(Location);
		Desc.Filter.ObjectChannel = ObjectChannel;
		Desc.UserId = UserId;
		return Desc;
	}

	// A simulated ball; Mass is in kilograms.
	inline FPhysBodyDesc MakeBallDesc(const FVector& Location, double Radius, uint32 UserId, double Mass = 1.0)
	{
		FPhysBodyDesc Desc;
		Desc.Shape = FPhysShape::MakeSphere(Radius);
		Desc.Transform = FTransform(Location);
		Desc.Filter.ObjectChannel = PhysChannel::PhysicsBody;
		Desc.UserId = UserId;
		Desc.bSimulatePhysics = true;
		Desc.Mass = Mass;
		return Desc;
	}
}

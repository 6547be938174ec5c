#pragma once

// The Bullet side of FPhysScene, shared by its parts (PhysScene.cpp: bodies; PhysSceneQueries.cpp,
// PhysSceneSimulation.cpp, PhysSceneConstraints.cpp). Only those files include it: Bullet stays
// inside the Physics module.

#include "PhysBroadphase.h"
#include "PhysScene.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace PhysScenePrivate
{
	// Bodies below these speeds for two seconds go to sleep (cm/s, rad/s).
	constexpr double SleepLinearThreshold = 5.0;
	constexpr double SleepAngularThreshold = 0.2;
	// Contacts slower than this do not bounce, so resting bodies settle.
	constexpr double RestitutionVelocityThreshold = 20.0;

	inline btVector3 ToBt(const FVector& V) { return btVector3(V.X, V.Y, V.Z); }
	inline FVector ToVector(const btVector3& V) { return FVector(V.x(), V.y(), V.z()); }
	inline btQuaternion ToBt(const FQuat& Q) { return btQuaternion(Q.X, Q.Y, Q.Z, Q.W); }
	inline FQuat ToQuat(const btQuaternion& Q) { return FQuat(Q.x(), Q.y(), Q.z(), Q.w()); }
	inline btTransform ToBt(const FQuat& Rot, const FVector& Pos) { return btTransform(ToBt(Rot), ToBt(Pos)); }

	// Owned geometry of one body or query; triangle meshes keep their arrays alive here.
	struct FShapeStorage
	{
		std::unique_ptr<btCollisionShape> Shape;
		std::unique_ptr<btTriangleIndexVertexArray> MeshInterface;
		std::vector<btScalar> Vertices;
		std::vector<int> Indices;
	};

	// Builds Bullet geometry with the scale baked in; false (and a log line) for bad input.
	bool BuildShape(const FPhysShape& Shape, const FVector& Scale, FShapeStorage& Out);

	// Ends a body's rigid object where it lives, inside its FBody.
	struct FDestroyInPlace
	{
		void operator()(btRigidBody* Rigid) const { Rigid->~btRigidBody(); }
	};

	struct FBody
	{
		FPhysBodyHandle Handle;
		FPhysShape ShapeDesc;
		FVector Scale = FVector::OneVector;
		// The rotation the game last placed a body it does not simulate at. Nothing else turns
		// such a body, so placing it at the same rotation again keeps its rotation matrix. Kept
		// beside the scale, which every placing reads too.
		FQuat PlacedRotation = FQuat::Identity;
		bool bPlacedRotationKnown = false;
		// Read with the placement at every move (CanSimulate), so kept on the same lines.
		bool bSimulate = false;
		// While the rotation is known: the shape's box about the body's origin at that rotation,
		// for shapes whose box is centred on their origin (the box at any place is this box
		// moved there). Moves at that rotation neither ask the shape for its box again when they
		// sweep nor when they place the body.
		bool bPlacedBoxKnown = false;
		btVector3 PlacedBoxMin;
		btVector3 PlacedBoxMax;
		double Mass = 1.0;
		FPhysFilter Filter;
		FPhysMaterialProps Material;
		void* UserData = nullptr;
		uint32 UserId = 0;
		int32 Item = INDEX_NONE;
		bool bEnableGravity = true;
		bool bIgnoreRadialImpulse = false;
		double LinearDamping = 0.0;
		double AngularDamping = 0.0;
		FShapeStorage Shape;
		// Ends the rigid object before its shape. Kept ahead of the object's storage, on the line
		// where its transform starts, so a move does not reach past the object for the pointer.
		std::unique_ptr<btRigidBody, FDestroyInPlace> Rigid;
		// The rigid object shares the body's block: one allocation fewer per body, and removing
		// a body does not chase another pointer.
		alignas(btRigidBody) unsigned char RigidStorage[sizeof(btRigidBody)];
		std::vector<uint32> Constraints;

		// Simulation needs a single convex volume and a positive mass.
		bool CanSimulate() const { return bSimulate && ShapeDesc.IsConvex() && Mass > 0.0; }
	};

	struct FConstraint
	{
		FPhysConstraintHandle Handle;
		std::unique_ptr<btTypedConstraint> Joint;
		FPhysBodyHandle First;
		FPhysBodyHandle Second;
		bool bBroken = false;
	};

	inline const FBody* BodyOf(const btCollisionObject* Object)
	{
		return Object ? static_cast<const FBody*>(Object->getUserPointer()) : nullptr;
	}

	inline uint8 MinResponse(uint8 A, uint8 B) { return A < B ? A : B; }

	// Lets only pairs of bodies that push each other reach the simulation.
	struct FPairFilter : public btOverlapFilterCallback
	{
		bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override;
	};
}

struct FPhysSceneImpl
{
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher{ &Configuration };
	FPhysBroadphase Broadphase;
	btSequentialImpulseConstraintSolver Solver;
	btDiscreteDynamicsWorld World{ &Dispatcher, &Broadphase, &Solver, &Configuration };
	PhysScenePrivate::FPairFilter PairFilter;

	struct FBodySlot
	{
		std::unique_ptr<PhysScenePrivate::FBody> Body;
		uint32 Serial = 0;
	};
	std::vector<FBodySlot> Bodies;
	std::vector<uint32> FreeBodies;
	int32 NumBodies = 0;
	uint32 NextSerial = 1;

	struct FConstraintSlot
	{
		std::unique_ptr<PhysScenePrivate::FConstraint> Constraint;
		uint32 Serial = 0;
	};
	std::vector<FConstraintSlot> Constraints;
	std::vector<uint32> FreeConstraints;

	FPhysSceneImpl();
	~FPhysSceneImpl();

	PhysScenePrivate::FBody* Find(FPhysBodyHandle Handle) const
	{
		if (!Handle.IsValid() || Handle.Index >= Bodies.size() || Bodies[Handle.Index].Serial != Handle.Serial)
		{
			return nullptr;
		}
		return Bodies[Handle.Index].Body.get();
	}

	PhysScenePrivate::FConstraint* FindConstraint(FPhysConstraintHandle Handle) const
	{
		if (!Handle.IsValid() || Handle.Index >= Constraints.size() || Constraints[Handle.Index].Serial != Handle.Serial)
		{
			return nullptr;
		}
		return Constraints[Handle.Index].Constraint.get();
	}

	// Puts a body back into the world with its current motion type, shape and filter; also drops stale contact pairs.
	void Configure(PhysScenePrivate::FBody& Body);
};

#include "PhysScenePrivate.h"
#include "PhysSceneNative.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The scene's life and its bodies: geometry, transforms, filters, materials and motion settings.

DEFINE_LOG_CATEGORY(LogPhysics);

namespace PhysScenePrivate
{
	btScalar AverageFriction(const btCollisionObject* Body0, const btCollisionObject* Body1)
	{
		return (Body0->getFriction() + Body1->getFriction()) * 0.5;
	}

	btScalar AverageRestitution(const btCollisionObject* Body0, const btCollisionObject* Body1)
	{
		return (Body0->getRestitution() + Body1->getRestitution()) * 0.5;
	}

	double MinAbs2(double A, double B) { return std::min(std::fabs(A), std::fabs(B)); }

	// The library clears every block it allocates and then constructs into it; its objects set
	// their own fields, so plain blocks save a write pass over each body, shape and tree node.
	// Blocks stay freed by the same free as the library's own, so the switch is safe at any time.
	void* AllocUncleared(size_t Size) { return std::malloc(Size); }
	void FreeBlock(void* Block) { std::free(Block); }

	// How far a moved body's broadphase box reaches past the body at most, whatever its step.
	constexpr btScalar MaxMovedBoxReach = 100.0;
	// Slack around a moved body's broadphase box, in centimetres, so small moves stay inside it.
	constexpr btScalar MovedBoxSlack = 1.0;

	// A body the game moves by hand (not simulated) changes its broadphase box at every move, and
	// each change walks the tree. Its box in the tree is given room for its last step both ways, so
	// moves at a steady pace, or back and forth, stay inside it and leave the tree alone. Queries
	// only use the tree to find candidates; each candidate is then tested at its real place.
	void PlaceMovedBodyBox(btCollisionWorld& World, btDbvtBroadphase& Broadphase, const FBody& Body, const btVector3& Step)
	{
		btRigidBody& Rigid = *Body.Rigid;
		btDbvtProxy* Proxy = static_cast<btDbvtProxy*>(Rigid.getBroadphaseHandle());
		if (Proxy == nullptr || Proxy->leaf == nullptr)
		{
			World.updateSingleAabb(&Rigid);
			return;
		}
		btVector3 Min, Max;
		if (Body.bPlacedBoxKnown)
		{
			// What the shape gives at this place: its centre is the origin, its extent the known one.
			const btVector3& Origin = Rigid.getWorldTransform().getOrigin();
			Min = Origin + Body.PlacedBoxMin;
			Max = Origin + Body.PlacedBoxMax;
		}
		else
		{
			Rigid.getCollisionShape()->getAabb(Rigid.getWorldTransform(), Min, Max);
		}
		const btVector3 Threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
		Min -= Threshold;
		Max += Threshold;
		if (Proxy->stage != btDbvtBroadphase::STAGECOUNT && Proxy->leaf->volume.Contain(btDbvtVolume::FromMM(Min, Max)))
		{
			if (Proxy->stage == Broadphase.m_stageCurrent)
			{
				// Moved already since the last step: it is in the list of moved proxies, and the
				// library would only take it out of that list and put it back at its head (which
				// reaches into its neighbours in the list). The exact box is all that changes.
				++Broadphase.m_updates_call;
				Proxy->m_aabbMin = Min;
				Proxy->m_aabbMax = Max;
				return;
			}
			// Still inside its room: the library keeps the tree as it is and records the exact box
			// (the box its own update of a static body would give, without working it out again).
			Broadphase.setAabb(Proxy, Min, Max, World.getDispatcher());
			return;
		}
		btVector3 Reach = Step.absolute();
		Reach.setMin(btVector3(MaxMovedBoxReach, MaxMovedBoxReach, MaxMovedBoxReach));
		Reach += btVector3(MovedBoxSlack, MovedBoxSlack, MovedBoxSlack);
		Broadphase.setAabb(Proxy, Min - Reach, Max + Reach, World.getDispatcher());
	}

	// Sphere, box and capsule boxes are their centre plus and minus an extent that depends on
	// the rotation alone.
	bool HasCentredBox(EPhysShapeType Type)
	{
		return Type == EPhysShapeType::Sphere || Type == EPhysShapeType::Box || Type == EPhysShapeType::Capsule;
	}

	bool BuildShape(const FPhysShape& Shape, const FVector& Scale, FShapeStorage& Out)
	{
		switch (Shape.Type)
		{
		case EPhysShapeType::Sphere:
		{
			const double Radius = Shape.Radius * std::min(MinAbs2(Scale.X, Scale.Y), std::fabs(Scale.Z));
			if (!(Radius > 0.0))
			{
				UE_LOG(LogPhysics, Warning, TEXT("Sphere shape needs a positive radius (got %f)"), Radius);
				return false;
			}
			Out.Shape = std::make_unique<btSphereShape>(Radius);
			return true;
		}
		case EPhysShapeType::Box:
		{
			const FVector Half(Shape.HalfExtents.X * std::fabs(Scale.X), Shape.HalfExtents.Y * std::fabs(Scale.Y), Shape.HalfExtents.Z * std::fabs(Scale.Z));
			if (!(Half.X > 0.0 && Half.Y > 0.0 && Half.Z > 0.0))
			{
				UE_LOG(LogPhysics, Warning, TEXT("Box shape needs positive half extents"));
				return false;
			}
			auto Box = std::make_unique<btBoxShape>(ToBt(Half));
			// Thin boxes must not lose their thickness to the default margin.
			const double MinHalf = std::min({ Half.X, Half.Y, Half.Z });
			Box->setMargin(std::min<double>(Box->getMargin(), MinHalf * 0.1));
			Out.Shape = std::move(Box);
			return true;
		}
		case EPhysShapeType::Capsule:
		{
			const double Radius = Shape.Radius * MinAbs2(Scale.X, Scale.Y);
			const double HalfHeight = std::max(Shape.HalfHeight * std::fabs(Scale.Z), Radius);
			if (!(Radius > 0.0))
			{
				UE_LOG(LogPhysics, Warning, TEXT("Capsule shape needs a positive radius (got %f)"), Radius);
				return false;
			}
			Out.Shape = std::make_unique<btCapsuleShapeZ>(Radius, 2.0 * (HalfHeight - Radius));
			return true;
		}
		case EPhysShapeType::Convex:
		{
			if (Shape.Points.Num() < 4)
			{
				UE_LOG(LogPhysics, Warning, TEXT("Convex shape needs at least 4 points (got %d)"), Shape.Points.Num());
				return false;
			}
			auto Hull = std::make_unique<btConvexHullShape>();
			for (const FVector& P : Shape.Points)
			{
				Hull->addPoint(btVector3(P.X * Scale.X, P.Y * Scale.Y, P.Z * Scale.Z), false);
			}
			Hull->recalcLocalAabb();
			Out.Shape = std::move(Hull);
			return true;
		}
		case EPhysShapeType::TriangleMesh:
		{
			const int32 NumVerts = Shape.Points.Num();
			const int32 NumIndices = Shape.Indices.Num();
			if (NumVerts < 3 || NumIndices < 3 || NumIndices % 3 != 0)
			{
				UE_LOG(LogPhysics, Warning, TEXT("Triangle mesh needs vertices and a multiple of 3 indices (got %d, %d)"), NumVerts, NumIndices);
				return false;
			}
			for (int32 Index : Shape.Indices)
			{
				if (Index < 0 || Index >= NumVerts)
				{
					UE_LOG(LogPhysics, Warning, TEXT("Triangle mesh index %d is out of range (%d vertices)"), Index, NumVerts);
					return false;
				}
			}
			Out.Vertices.resize(size_t(NumVerts) * 3);
			for (int32 i = 0; i < NumVerts; ++i)
			{
				const FVector& P = Shape.Points[i];
				Out.Vertices[size_t(i) * 3 + 0] = P.X * Scale.X;
				Out.Vertices[size_t(i) * 3 + 1] = P.Y * Scale.Y;
				Out.Vertices[size_t(i) * 3 + 2] = P.Z * Scale.Z;
			}
			Out.Indices.assign(Shape.Indices.begin(), Shape.Indices.end());
			Out.MeshInterface = std::make_unique<btTriangleIndexVertexArray>(NumIndices / 3, Out.Indices.data(), int(3 * sizeof(int)),
				NumVerts, Out.Vertices.data(), int(3 * sizeof(btScalar)));
			Out.Shape = std::make_unique<btBvhTriangleMeshShape>(Out.MeshInterface.get(), true);
			return true;
		}
		}
		return false;
	}
}

FPhysSceneImpl::FPhysSceneImpl()
{
	World.getPairCache()->setOverlapFilterCallback(&PairFilter);
	// Contact pairs matter only to the simulation step: a moved body's new pairs are found once,
	// as the step starts, not at every move of it in between.
	Broadphase.m_deferedcollide = true;
	World.getSolverInfo().m_restitutionVelocityThreshold = PhysScenePrivate::RestitutionVelocityThreshold;
}

FPhysSceneImpl::~FPhysSceneImpl()
{
	for (FConstraintSlot& Slot : Constraints)
	{
		if (Slot.Constraint)
		{
			World.removeConstraint(Slot.Constraint->Joint.get());
		}
	}
	Constraints.clear();
	for (FBodySlot& Slot : Bodies)
	{
		if (Slot.Body)
		{
			World.removeRigidBody(Slot.Body->Rigid.get());
		}
	}
	Bodies.clear();
}

void FPhysSceneImpl::Configure(PhysScenePrivate::FBody& Body)
{
	// It may simulate from now on (and be turned by the solver), or have another shape.
	Body.bPlacedRotationKnown = false;
	Body.bPlacedBoxKnown = false;
	btRigidBody& Rigid = *Body.Rigid;
	if (Rigid.isInWorld())
	{
		World.removeRigidBody(&Rigid);
	}
	Rigid.setCollisionShape(Body.Shape.Shape.get());
	if (Body.CanSimulate())
	{
		// Bodies that do not simulate are placed without it (nothing reads it for them).
		Rigid.setInterpolationWorldTransform(Rigid.getWorldTransform());
		btVector3 Inertia(0, 0, 0);
		Body.Shape.Shape->calculateLocalInertia(Body.Mass, Inertia);
		Rigid.setMassProps(Body.Mass, Inertia);
		Rigid.setCollisionFlags(Rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
		Rigid.setDamping(Body.LinearDamping, Body.AngularDamping);
		Rigid.setSleepingThresholds(PhysScenePrivate::SleepLinearThreshold, PhysScenePrivate::SleepAngularThreshold);
		Rigid.setFlags(Body.bEnableGravity ? (Rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (Rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY));
		Rigid.forceActivationState(ACTIVE_TAG);
		Rigid.setDeactivationTime(0);
	}
	else
	{
		Rigid.setMassProps(0, btVector3(0, 0, 0));
		Rigid.setCollisionFlags(Rigid.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
		Rigid.setLinearVelocity(btVector3(0, 0, 0));
		Rigid.setAngularVelocity(btVector3(0, 0, 0));
	}
	Rigid.updateInertiaTensor();
	Rigid.setFriction(Body.Material.Friction);
	Rigid.setRestitution(Body.Material.Restitution);
	World.addRigidBody(&Rigid);
	if (!Body.bEnableGravity)
	{
		Rigid.setGravity(btVector3(0, 0, 0));
	}
}

FPhysScene::FPhysScene()
	: Impl((btAlignedAllocSetCustom(&PhysScenePrivate::AllocUncleared, &PhysScenePrivate::FreeBlock), new FPhysSceneImpl()))
{
	// Contacts take the mean of both surfaces, as the engine's default combine mode does.
	gCalculateCombinedFrictionCallback = &PhysScenePrivate::AverageFriction;
	gCalculateCombinedRestitutionCallback = &PhysScenePrivate::AverageRestitution;
	SetGravityZ(GravityZ);
}

FPhysScene::~FPhysScene()
{
	delete Impl;
}

FPhysBodyHandle FPhysScene::AddBody(const FPhysBodyDesc& Desc)
{
	auto Body = std::make_unique<PhysScenePrivate::FBody>();
	Body->ShapeDesc = Desc.Shape;
	Body->Scale = Desc.Transform.GetScale3D();
	if (!PhysScenePrivate::BuildShape(Body->ShapeDesc, Body->Scale, Body->Shape))
	{
		UE_LOG(LogPhysics, Warning, TEXT("AddBody: the body was not created (user id %u)"), Desc.UserId);
		return FPhysBodyHandle();
	}
	if (Desc.bSimulatePhysics && !Desc.Shape.IsConvex())
	{
		UE_LOG(LogPhysics, Warning, TEXT("AddBody: triangle meshes cannot simulate; user id %u stays static"), Desc.UserId);
	}
	Body->Filter = Desc.Filter;
	Body->Material = Desc.Material;
	Body->UserData = Desc.UserData;
	Body->UserId = Desc.UserId;
	Body->Item = Desc.Item;
	Body->bSimulate = Desc.bSimulatePhysics;
	Body->bEnableGravity = Desc.bEnableGravity;
	Body->bIgnoreRadialImpulse = Desc.bIgnoreRadialImpulse;
	Body->Mass = Desc.Mass > 0.0 ? Desc.Mass : 1.0;
	Body->LinearDamping = std::max(Desc.LinearDamping, 0.0);
	Body->AngularDamping = std::max(Desc.AngularDamping, 0.0);

	btRigidBody::btRigidBodyConstructionInfo Info(0, nullptr, Body->Shape.Shape.get());
	Info.m_startWorldTransform = PhysScenePrivate::ToBt(Desc.Transform.GetRotation(), Desc.Transform.GetLocation());
	Body->Rigid.reset(new (Body->RigidStorage) btRigidBody(Info));
	Body->Rigid->setUserPointer(Body.get());

	uint32 Index;
	if (!Impl->FreeBodies.empty())
	{
		Index = Impl->FreeBodies.back();
		Impl->FreeBodies.pop_back();
	}
	else
	{
		Index = uint32(Impl->Bodies.size());
		Impl->Bodies.emplace_back();
	}
	const uint32 Serial = Impl->NextSerial++;
	Body->Handle = FPhysBodyHandle{ Index, Serial };
	PhysScenePrivate::FBody& Ref = *Body;
	Impl->Bodies[Index].Body = std::move(Body);
	Impl->Bodies[Index].Serial = Serial;
	++Impl->NumBodies;
	Impl->Configure(Ref);
	return Ref.Handle;
}

void FPhysScene::RemoveBody(FPhysBodyHandle Handle)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return;
	}
	const std::vector<uint32> Attached = Body->Constraints;
	for (uint32 ConstraintIndex : Attached)
	{
		RemoveConstraint(Impl->Constraints[ConstraintIndex].Constraint->Handle);
	}
	Impl->World.removeRigidBody(Body->Rigid.get());
	Impl->Bodies[Handle.Index].Body.reset();
	Impl->Bodies[Handle.Index].Serial = 0;
	Impl->FreeBodies.push_back(Handle.Index);
	--Impl->NumBodies;
}

bool FPhysScene::IsValidBody(FPhysBodyHandle Body) const
{
	return Impl->Find(Body) != nullptr;
}

int32 FPhysScene::GetNumBodies() const
{
	return Impl->NumBodies;
}

bool FPhysScene::SetBodyTransform(FPhysBodyHandle Handle, const FTransform& Transform)
{
	return SetBodyPose(Handle, Transform.GetRotation(), Transform.GetLocation(), Transform.GetScale3D());
}

bool FPhysScene::SetBodyPose(FPhysBodyHandle Handle, const FQuat& Rotation, const FVector& Location, const FVector& NewScale)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	const bool bRescale = !NewScale.Equals(Body->Scale, 1.e-6);
	if (bRescale)
	{
		PhysScenePrivate::FShapeStorage NewShape;
		if (!PhysScenePrivate::BuildShape(Body->ShapeDesc, NewScale, NewShape))
		{
			UE_LOG(LogPhysics, Warning, TEXT("SetBodyTransform: scale rejected, the body keeps its old shape"));
		}
		else
		{
			Body->Shape = std::move(NewShape);
			Body->Scale = NewScale;
		}
	}
	// Nothing below changes whether the body simulates (Configure keeps its motion type).
	const bool bSimulates = Body->CanSimulate();
	const bool bSameRotation = Body->bPlacedRotationKnown && !bSimulates && Body->PlacedRotation == Rotation;
	const btTransform World = bSameRotation ? btTransform(Body->Rigid->getWorldTransform().getBasis(), PhysScenePrivate::ToBt(Location))
											: PhysScenePrivate::ToBt(Rotation, Location);
	Body->PlacedRotation = Rotation;
	Body->bPlacedRotationKnown = !bSimulates;
	if (!bSameRotation)
	{
		Body->bPlacedBoxKnown = !bSimulates && PhysScenePrivate::HasCentredBox(Body->ShapeDesc.Type);
		if (Body->bPlacedBoxKnown)
		{
			Body->Shape.Shape->getAabb(btTransform(World.getBasis()), Body->PlacedBoxMin, Body->PlacedBoxMax);
		}
	}
	const btVector3 Step = World.getOrigin() - Body->Rigid->getWorldTransform().getOrigin();
	Body->Rigid->setWorldTransform(World);
	if (bSimulates)
	{
		Body->Rigid->setInterpolationWorldTransform(World);
	}
	if (bRescale)
	{
		Impl->Configure(*Body);
	}
	else if (bSimulates)
	{
		Impl->World.updateSingleAabb(Body->Rigid.get());
	}
	else
	{
		PhysScenePrivate::PlaceMovedBodyBox(Impl->World, Impl->Broadphase, *Body, Step);
	}
	if (bSimulates)
	{
		Body->Rigid->activate(true);
	}
	return true;
}

FTransform FPhysScene::GetBodyTransform(FPhysBodyHandle Handle) const
{
	const PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return FTransform();
	}
	const btTransform& World = Body->Rigid->getWorldTransform();
	return FTransform(PhysScenePrivate::ToQuat(World.getRotation()), PhysScenePrivate::ToVector(World.getOrigin()), Body->Scale);
}

bool FPhysScene::SetBodyShape(FPhysBodyHandle Handle, const FPhysShape& Shape)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	PhysScenePrivate::FShapeStorage NewShape;
	if (!PhysScenePrivate::BuildShape(Shape, Body->Scale, NewShape))
	{
		UE_LOG(LogPhysics, Warning, TEXT("SetBodyShape: shape rejected, the body keeps its old one"));
		return false;
	}
	Body->ShapeDesc = Shape;
	Body->Shape = std::move(NewShape);
	Impl->Configure(*Body);
	return true;
}

bool FPhysScene::SetBodyFilter(FPhysBodyHandle Handle, const FPhysFilter& Filter)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	Body->Filter = Filter;
	Impl->Configure(*Body);
	return true;
}

const FPhysFilter* FPhysScene::GetBodyFilter(FPhysBodyHandle Handle) const
{
	const PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	return Body ? &Body->Filter : nullptr;
}

bool FPhysScene::SetBodyMaterial(FPhysBodyHandle Handle, const FPhysMaterialProps& Material)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	Body->Material = Material;
	Body->Rigid->setFriction(Material.Friction);
	Body->Rigid->setRestitution(Material.Restitution);
	return true;
}

bool FPhysScene::SetBodyUserData(FPhysBodyHandle Handle, void* UserData, uint32 UserId)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	Body->UserData = UserData;
	Body->UserId = UserId;
	return true;
}

bool FPhysScene::SetSimulatePhysics(FPhysBodyHandle Handle, bool bSimulate)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	if (bSimulate && !Body->ShapeDesc.IsConvex())
	{
		UE_LOG(LogPhysics, Warning, TEXT("SetSimulatePhysics: triangle meshes cannot simulate (user id %u)"), Body->UserId);
		return false;
	}
	if (Body->bSimulate != bSimulate)
	{
		Body->bSimulate = bSimulate;
		Impl->Configure(*Body);
	}
	return true;
}

bool FPhysScene::IsSimulatingPhysics(FPhysBodyHandle Handle) const
{
	const PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	return Body && Body->CanSimulate();
}

bool FPhysScene::SetMass(FPhysBodyHandle Handle, double Mass)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body || !(Mass > 0.0))
	{
		return false;
	}
	Body->Mass = Mass;
	// Only a body that simulates carries its mass into the library.
	if (Body->CanSimulate())
	{
		Impl->Configure(*Body);
	}
	return true;
}

double FPhysScene::GetMass(FPhysBodyHandle Handle) const
{
	const PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	return Body ? Body->Mass : 0.0;
}

bool FPhysScene::SetDamping(FPhysBodyHandle Handle, double LinearDamping, double AngularDamping)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	Body->LinearDamping = std::max(LinearDamping, 0.0);
	Body->AngularDamping = std::max(AngularDamping, 0.0);
	Body->Rigid->setDamping(Body->LinearDamping, Body->AngularDamping);
	return true;
}

bool FPhysScene::SetEnableGravity(FPhysBodyHandle Handle, bool bEnable)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	if (Body->bEnableGravity != bEnable)
	{
		Body->bEnableGravity = bEnable;
		Impl->Configure(*Body);
	}
	return true;
}

bool FPhysScene::SetIgnoreRadialImpulse(FPhysBodyHandle Handle, bool bIgnore)
{
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	Body->bIgnoreRadialImpulse = bIgnore;
	return true;
}

const btCollisionWorld& FPhysSceneNative::GetCollisionWorld(const FPhysScene& Scene)
{
	return Scene.Impl->World;
}

bool FPhysSceneNative::GetBodyBoxes(const FPhysScene& Scene, FPhysBodyHandle Handle, FVector& OutRecordedMin, FVector& OutRecordedMax, FVector& OutShapeMin,
	FVector& OutShapeMax)
{
	const PhysScenePrivate::FBody* Body = Scene.Impl->Find(Handle);
	const btBroadphaseProxy* Proxy = Body ? Body->Rigid->getBroadphaseHandle() : nullptr;
	if (!Proxy)
	{
		return false;
	}
	OutRecordedMin = PhysScenePrivate::ToVector(Proxy->m_aabbMin);
	OutRecordedMax = PhysScenePrivate::ToVector(Proxy->m_aabbMax);
	btVector3 Min, Max;
	Body->Rigid->getCollisionShape()->getAabb(Body->Rigid->getWorldTransform(), Min, Max);
	const btVector3 Threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
	OutShapeMin = PhysScenePrivate::ToVector(Min - Threshold);
	OutShapeMax = PhysScenePrivate::ToVector(Max + Threshold);
	return true;
}

int32 FPhysSceneNative::GetDeepestBroadphaseLeaf(const FPhysScene& Scene)
{
	int32 Deepest = 0;
	std::vector<std::pair<const btDbvtNode*, int32>> Stack;
	for (const btDbvt& Tree : Scene.Impl->Broadphase.m_sets)
	{
		if (Tree.m_root != nullptr)
		{
			Stack.emplace_back(Tree.m_root, 0);
		}
		while (!Stack.empty())
		{
			const auto [Node, Depth] = Stack.back();
			Stack.pop_back();
			if (Node->isleaf())
			{
				Deepest = std::max(Deepest, Depth);
			}
			else
			{
				Stack.emplace_back(Node->childs[0], Depth + 1);
				Stack.emplace_back(Node->childs[1], Depth + 1);
			}
		}
	}
	return Deepest;
}

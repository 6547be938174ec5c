#include "PhysScene.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

DEFINE_LOG_CATEGORY(LogPhysics);

namespace PhysScenePrivate
{
	// Bodies below these speeds for two seconds go to sleep (cm/s, rad/s).
	constexpr double SleepLinearThreshold = 5.0;
	constexpr double SleepAngularThreshold = 0.2;
	// Contacts slower than this do not bounce, so resting bodies settle.
	constexpr double RestitutionVelocityThreshold = 20.0;
	// Shapes that only touch do not count as overlapping.
	constexpr double OverlapTolerance = 1.e-4;

	btVector3 ToBt(const FVector& V) { return btVector3(V.X, V.Y, V.Z); }
	FVector ToVector(const btVector3& V) { return FVector(V.x(), V.y(), V.z()); }
	btQuaternion ToBt(const FQuat& Q) { return btQuaternion(Q.X, Q.Y, Q.Z, Q.W); }
	FQuat ToQuat(const btQuaternion& Q) { return FQuat(Q.x(), Q.y(), Q.z(), Q.w()); }
	btTransform ToBt(const FQuat& Rot, const FVector& Pos) { return btTransform(ToBt(Rot), ToBt(Pos)); }

	btScalar AverageFriction(const btCollisionObject* Body0, const btCollisionObject* Body1)
	{
		return (Body0->getFriction() + Body1->getFriction()) * 0.5;
	}

	btScalar AverageRestitution(const btCollisionObject* Body0, const btCollisionObject* Body1)
	{
		return (Body0->getRestitution() + Body1->getRestitution()) * 0.5;
	}

	// Owned geometry of one body or query; triangle meshes keep their arrays alive here.
	struct FShapeStorage
	{
		std::unique_ptr<btCollisionShape> Shape;
		std::unique_ptr<btTriangleIndexVertexArray> MeshInterface;
		std::vector<btScalar> Vertices;
		std::vector<int> Indices;
	};

	double MinAbs2(double A, double B) { return std::min(std::fabs(A), std::fabs(B)); }

	// Builds Bullet geometry with the scale baked in; false (and a log line) for bad input.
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

	struct FBody
	{
		FPhysBodyHandle Handle;
		FPhysShape ShapeDesc;
		FVector Scale = FVector::OneVector;
		FPhysFilter Filter;
		FPhysMaterialProps Material;
		void* UserData = nullptr;
		uint32 UserId = 0;
		int32 Item = INDEX_NONE;
		bool bSimulate = false;
		bool bEnableGravity = true;
		bool bIgnoreRadialImpulse = false;
		double Mass = 1.0;
		double LinearDamping = 0.0;
		double AngularDamping = 0.0;
		FShapeStorage Shape;
		std::unique_ptr<btRigidBody> Rigid;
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

	const FBody* BodyOf(const btCollisionObject* Object)
	{
		return Object ? static_cast<const FBody*>(Object->getUserPointer()) : nullptr;
	}

	uint8 MinResponse(uint8 A, uint8 B) { return A < B ? A : B; }

	// Whether two bodies push each other in the simulation.
	bool PairCollides(const FBody& A, const FBody& B)
	{
		if (!A.Filter.bPhysicsEnabled || !B.Filter.bPhysicsEnabled || (!A.CanSimulate() && !B.CanSimulate()))
		{
			return false;
		}
		return MinResponse(A.Filter.Responses.Get(B.Filter.ObjectChannel), B.Filter.Responses.Get(A.Filter.ObjectChannel)) == PhysResponse::Block;
	}

	struct FPairFilter : public btOverlapFilterCallback
	{
		bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override
		{
			const FBody* A = BodyOf(static_cast<const btCollisionObject*>(Proxy0->m_clientObject));
			const FBody* B = BodyOf(static_cast<const btCollisionObject*>(Proxy1->m_clientObject));
			return A && B && PairCollides(*A, *B);
		}
	};

	// Decides what a query makes of each body.
	struct FQueryFilter
	{
		bool bObjectQuery = false;
		// Object queries that list every match report them as touches.
		bool bObjectMatchesTouch = false;
		uint8 Channel = 0;
		const FPhysResponses* Responses = nullptr;
		uint32 ObjectMask = 0;
		const FPhysQueryParams* Params = nullptr;

		uint8 ResponseTo(const FBody& Body) const
		{
			if (!Body.Filter.bQueryEnabled || !Body.Filter.AnswersQuery(Params->bTraceComplex)
				|| (Params->IgnoredUserIds.Num() > 0 && Params->IsIgnored(Body.UserId)))
			{
				return PhysResponse::Ignore;
			}
			if (bObjectQuery)
			{
				const uint8 Object = Body.Filter.ObjectChannel;
				if (Object >= PhysChannel::Count || (ObjectMask & (1u << Object)) == 0)
				{
					return PhysResponse::Ignore;
				}
				return bObjectMatchesTouch ? PhysResponse::Overlap : PhysResponse::Block;
			}
			return MinResponse(Body.Filter.Responses.Get(Channel), Responses->Get(Body.Filter.ObjectChannel));
		}
	};

	enum class EQueryMode : uint8
	{
		Test,
		Single,
		Multi,
	};

	// One candidate hit before it becomes an FPhysHit.
	struct FRawHit
	{
		const FBody* Body = nullptr;
		double Fraction = 1.0;
		btVector3 Normal = btVector3(0, 0, 0);
		btVector3 Point = btVector3(0, 0, 0);
		int32 Face = INDEX_NONE;
		double Penetration = 0.0;
		bool bBlock = false;
		bool bInitial = false;
	};

	// Keeps the nearest blocking hit and, for multi queries, the nearest touch per body.
	struct FHitGather
	{
		EQueryMode Mode = EQueryMode::Single;
		FRawHit Block;
		bool bHasBlock = false;
		std::vector<FRawHit> Touches;

		void Add(const FRawHit& Hit)
		{
			if (Hit.bBlock)
			{
				if (!bHasBlock || Hit.Fraction < Block.Fraction)
				{
					Block = Hit;
					bHasBlock = true;
				}
				return;
			}
			for (FRawHit& Existing : Touches)
			{
				if (Existing.Body == Hit.Body)
				{
					if (Hit.Fraction < Existing.Fraction)
					{
						Existing = Hit;
					}
					return;
				}
			}
			Touches.push_back(Hit);
		}

		// Touches past the block are dropped; the rest go in distance order, the block last.
		void Finish()
		{
			if (bHasBlock)
			{
				Touches.erase(std::remove_if(Touches.begin(), Touches.end(), [this](const FRawHit& T) { return T.Fraction > Block.Fraction; }), Touches.end());
			}
			std::stable_sort(Touches.begin(), Touches.end(), [](const FRawHit& A, const FRawHit& B) { return A.Fraction < B.Fraction; });
		}
	};

	struct FRayCollector : public btCollisionWorld::RayResultCallback
	{
		const FQueryFilter& Filter;
		FHitGather& Gather;
		btVector3 Direction;

		FRayCollector(const FQueryFilter& InFilter, FHitGather& InGather, const btVector3& InDirection)
			: Filter(InFilter), Gather(InGather), Direction(InDirection)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const FBody* Body = BodyOf(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
			if (!Body)
			{
				return false;
			}
			const uint8 Response = Filter.ResponseTo(*Body);
			return Response == PhysResponse::Block || (Response == PhysResponse::Overlap && Gather.Mode == EQueryMode::Multi);
		}

		btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
		{
			const FBody* Body = BodyOf(Result.m_collisionObject);
			FRawHit Hit;
			Hit.Body = Body;
			Hit.Fraction = Result.m_hitFraction;
			Hit.Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Result.m_collisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			if (Hit.Normal.dot(Direction) > 0)
			{
				Hit.Normal = -Hit.Normal;
			}
			Hit.Face = Result.m_localShapeInfo ? Result.m_localShapeInfo->m_triangleIndex : INDEX_NONE;
			Hit.bBlock = Filter.ResponseTo(*Body) == PhysResponse::Block;
			Gather.Add(Hit);
			if (Hit.bBlock)
			{
				m_collisionObject = Result.m_collisionObject;
				// A test query is done at the first block; other queries only look nearer.
				m_closestHitFraction = Gather.Mode == EQueryMode::Test ? 0.0 : std::min<double>(m_closestHitFraction, Hit.Fraction);
			}
			return m_closestHitFraction;
		}
	};

	// Collects bodies penetrating a query shape placed in the world.
	struct FContactCollector : public btCollisionWorld::ContactResultCallback
	{
		const FQueryFilter& Filter;
		const btCollisionObject* QueryObject;
		std::vector<FRawHit> Hits;

		FContactCollector(const FQueryFilter& InFilter, const btCollisionObject* InQueryObject)
			: Filter(InFilter), QueryObject(InQueryObject)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const btCollisionObject* Object = static_cast<const btCollisionObject*>(Proxy->m_clientObject);
			const FBody* Body = BodyOf(Object);
			return Object != QueryObject && Body && Filter.ResponseTo(*Body) != PhysResponse::Ignore;
		}

		btScalar addSingleResult(btManifoldPoint& Point, const btCollisionObjectWrapper* Wrap0, int, int Index0, const btCollisionObjectWrapper* Wrap1, int, int Index1) override
		{
			const double Depth = -Point.getDistance();
			if (Depth <= OverlapTolerance)
			{
				return 0;
			}
			const bool bQueryIsFirst = Wrap0->getCollisionObject() == QueryObject;
			const btCollisionObject* Other = bQueryIsFirst ? Wrap1->getCollisionObject() : Wrap0->getCollisionObject();
			const FBody* Body = BodyOf(Other);
			if (!Body)
			{
				return 0;
			}
			FRawHit Hit;
			Hit.Body = Body;
			Hit.Fraction = 0.0;
			// The normal on B points from B towards A: out of the other body when the query is A.
			Hit.Normal = bQueryIsFirst ? Point.m_normalWorldOnB : -Point.m_normalWorldOnB;
			Hit.Point = bQueryIsFirst ? Point.getPositionWorldOnB() : Point.getPositionWorldOnA();
			const bool bOtherIsMesh = Other->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
			Hit.Face = bOtherIsMesh ? (bQueryIsFirst ? Index1 : Index0) : INDEX_NONE;
			Hit.Penetration = Depth;
			Hit.bBlock = Filter.ResponseTo(*Body) == PhysResponse::Block;
			Hit.bInitial = true;
			for (FRawHit& Existing : Hits)
			{
				if (Existing.Body == Body)
				{
					if (Depth > Existing.Penetration)
					{
						Existing = Hit;
					}
					return 0;
				}
			}
			Hits.push_back(Hit);
			return 0;
		}
	};

	struct FSweepCollector : public btCollisionWorld::ConvexResultCallback
	{
		const FQueryFilter& Filter;
		FHitGather& Gather;
		const std::vector<FRawHit>& Initial;
		btVector3 Direction;

		FSweepCollector(const FQueryFilter& InFilter, FHitGather& InGather, const std::vector<FRawHit>& InInitial, const btVector3& InDirection)
			: Filter(InFilter), Gather(InGather), Initial(InInitial), Direction(InDirection)
		{
		}

		bool needsCollision(btBroadphaseProxy* Proxy) const override
		{
			const FBody* Body = BodyOf(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
			if (!Body)
			{
				return false;
			}
			for (const FRawHit& Hit : Initial)
			{
				if (Hit.Body == Body)
				{
					return false;
				}
			}
			const uint8 Response = Filter.ResponseTo(*Body);
			return Response == PhysResponse::Block || (Response == PhysResponse::Overlap && Gather.Mode == EQueryMode::Multi);
		}

		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
		{
			const FBody* Body = BodyOf(Result.m_hitCollisionObject);
			FRawHit Hit;
			Hit.Body = Body;
			Hit.Fraction = Result.m_hitFraction;
			Hit.Normal = bNormalInWorldSpace ? Result.m_hitNormalLocal : Result.m_hitCollisionObject->getWorldTransform().getBasis() * Result.m_hitNormalLocal;
			if (Hit.Normal.dot(Direction) > 0)
			{
				Hit.Normal = -Hit.Normal;
			}
			Hit.Point = Result.m_hitPointLocal;
			Hit.Face = Result.m_localShapeInfo ? Result.m_localShapeInfo->m_triangleIndex : INDEX_NONE;
			Hit.bBlock = Filter.ResponseTo(*Body) == PhysResponse::Block;
			Gather.Add(Hit);
			if (Hit.bBlock)
			{
				m_closestHitFraction = Gather.Mode == EQueryMode::Test ? 0.0 : std::min<double>(m_closestHitFraction, Hit.Fraction);
			}
			return m_closestHitFraction;
		}
	};

	FVector SafeNormal(const btVector3& V)
	{
		const double Length = V.length();
		return Length > 1.e-8 ? ToVector(V / Length) : FVector::ZeroVector;
	}

	// Fills the fields every hit shares.
	void FillHitCommon(FPhysHit& Out, const FRawHit& Raw, const FVector& Start, const FVector& End, const FPhysQueryParams& Params)
	{
		const FVector Delta = End - Start;
		Out.bBlockingHit = Raw.bBlock;
		Out.bStartPenetrating = Raw.bInitial;
		Out.Time = Raw.Fraction;
		Out.Distance = Raw.Fraction * Delta.Size();
		Out.Location = Start + Delta * Raw.Fraction;
		Out.ImpactNormal = SafeNormal(Raw.Normal);
		Out.Normal = Out.ImpactNormal;
		Out.TraceStart = Start;
		Out.TraceEnd = End;
		Out.PenetrationDepth = Raw.Penetration;
		Out.Body = Raw.Body->Handle;
		Out.UserData = Raw.Body->UserData;
		Out.UserId = Raw.Body->UserId;
		Out.Item = Raw.Body->Item;
		Out.FaceIndex = Params.bReturnFaceIndex ? Raw.Face : INDEX_NONE;
		Out.SurfaceType = Params.bReturnPhysicalMaterial ? Raw.Body->Material.SurfaceType : 0;
	}

	FPhysHit MakeLineHit(const FRawHit& Raw, const FVector& Start, const FVector& End, const FPhysQueryParams& Params)
	{
		FPhysHit Hit;
		FillHitCommon(Hit, Raw, Start, End, Params);
		Hit.ImpactPoint = Hit.Location;
		return Hit;
	}

	// Sweep normals point from the impact back to the swept shape's centre.
	FPhysHit MakeSweepHit(const FRawHit& Raw, const FVector& Start, const FVector& End, const FQuat& Rot, const FPhysShape& Shape, const FPhysQueryParams& Params)
	{
		FPhysHit Hit;
		FillHitCommon(Hit, Raw, Start, End, Params);
		Hit.ImpactPoint = ToVector(Raw.Point);
		if (Raw.bInitial)
		{
			return Hit;
		}
		FVector Centre = Hit.Location;
		if (Shape.Type == EPhysShapeType::Capsule)
		{
			const FVector Axis = Rot.RotateVector(FVector(0.0, 0.0, 1.0));
			const double Segment = std::max(Shape.HalfHeight - Shape.Radius, 0.0);
			const double Along = std::clamp((Hit.ImpactPoint - Hit.Location) | Axis, -Segment, Segment);
			Centre = Hit.Location + Axis * Along;
		}
		if (Shape.Type == EPhysShapeType::Sphere || Shape.Type == EPhysShapeType::Capsule)
		{
			const FVector ToCentre = Centre - Hit.ImpactPoint;
			const double Length = ToCentre.Size();
			if (Length > 1.e-6)
			{
				Hit.Normal = ToCentre / Length;
			}
		}
		return Hit;
	}
}


struct FPhysSceneImpl
{
	btDefaultCollisionConfiguration Configuration;
	btCollisionDispatcher Dispatcher{ &Configuration };
	btDbvtBroadphase Broadphase;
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

	FPhysSceneImpl()
	{
		World.getPairCache()->setOverlapFilterCallback(&PairFilter);
		World.getSolverInfo().m_restitutionVelocityThreshold = PhysScenePrivate::RestitutionVelocityThreshold;
	}

	~FPhysSceneImpl()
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
	void Configure(PhysScenePrivate::FBody& Body)
	{
		btRigidBody& Rigid = *Body.Rigid;
		if (Rigid.isInWorld())
		{
			World.removeRigidBody(&Rigid);
		}
		Rigid.setCollisionShape(Body.Shape.Shape.get());
		if (Body.CanSimulate())
		{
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
};

FPhysScene::FPhysScene()
	: Impl(new FPhysSceneImpl())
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
	Body->Rigid = std::make_unique<btRigidBody>(Info);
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
	PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	if (!Body)
	{
		return false;
	}
	const FVector NewScale = Transform.GetScale3D();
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
	const btTransform World = PhysScenePrivate::ToBt(Transform.GetRotation(), Transform.GetLocation());
	Body->Rigid->setWorldTransform(World);
	Body->Rigid->setInterpolationWorldTransform(World);
	if (bRescale)
	{
		Impl->Configure(*Body);
	}
	else
	{
		Impl->World.updateSingleAabb(Body->Rigid.get());
	}
	if (Body->CanSimulate())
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
	Impl->Configure(*Body);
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

// --- Queries ---

namespace PhysScenePrivate
{
	bool RunLineTrace(const btCollisionWorld& World, PhysScenePrivate::EQueryMode Mode, const PhysScenePrivate::FQueryFilter& Filter, const FVector& Start, const FVector& End,
		FPhysHit* OutHit, TArray<FPhysHit>* OutHits)
	{
		if ((End - Start).SizeSquared() < 1.e-12)
		{
			return false;
		}
		PhysScenePrivate::FHitGather Gather;
		Gather.Mode = Mode;
		const btVector3 From = PhysScenePrivate::ToBt(Start);
		const btVector3 To = PhysScenePrivate::ToBt(End);
		PhysScenePrivate::FRayCollector Collector(Filter, Gather, To - From);
		World.rayTest(From, To, Collector);
		if (Mode == PhysScenePrivate::EQueryMode::Test)
		{
			return Gather.bHasBlock;
		}
		if (Mode == PhysScenePrivate::EQueryMode::Single)
		{
			if (Gather.bHasBlock)
			{
				*OutHit = PhysScenePrivate::MakeLineHit(Gather.Block, Start, End, *Filter.Params);
			}
			return Gather.bHasBlock;
		}
		Gather.Finish();
		for (const PhysScenePrivate::FRawHit& Touch : Gather.Touches)
		{
			OutHits->Add(PhysScenePrivate::MakeLineHit(Touch, Start, End, *Filter.Params));
		}
		if (Gather.bHasBlock)
		{
			OutHits->Add(PhysScenePrivate::MakeLineHit(Gather.Block, Start, End, *Filter.Params));
		}
		return Gather.bHasBlock;
	}

	// Bodies the shape penetrates where it stands.
	bool CollectOverlaps(const btCollisionWorld& World, const PhysScenePrivate::FQueryFilter& Filter, const FPhysShape& Shape, const FVector& Pos, const FQuat& Rot,
		std::vector<PhysScenePrivate::FRawHit>& OutHits)
	{
		PhysScenePrivate::FShapeStorage Storage;
		if (!Shape.IsConvex() || !PhysScenePrivate::BuildShape(Shape, FVector::OneVector, Storage))
		{
			UE_LOG(LogPhysics, Warning, TEXT("Overlap query needs a valid convex shape"));
			return false;
		}
		btCollisionObject Query;
		Query.setCollisionShape(Storage.Shape.get());
		Query.setWorldTransform(PhysScenePrivate::ToBt(Rot, Pos));
		PhysScenePrivate::FContactCollector Collector(Filter, &Query);
		// contactTest is not const in the library although it does not change the world.
		const_cast<btCollisionWorld&>(World).contactTest(&Query, Collector);
		OutHits = std::move(Collector.Hits);
		return true;
	}

	bool RunSweep(const btCollisionWorld& World, PhysScenePrivate::EQueryMode Mode, const PhysScenePrivate::FQueryFilter& Filter, const FVector& Start, const FVector& End, const FQuat& Rot,
		const FPhysShape& Shape, FPhysHit* OutHit, TArray<FPhysHit>* OutHits)
	{
		std::vector<PhysScenePrivate::FRawHit> Initial;
		if (!PhysScenePrivate::CollectOverlaps(World, Filter, Shape, Start, Rot, Initial))
		{
			return false;
		}
		PhysScenePrivate::FHitGather Gather;
		Gather.Mode = Mode;
		for (const PhysScenePrivate::FRawHit& Hit : Initial)
		{
			if (Hit.bBlock || Mode == PhysScenePrivate::EQueryMode::Multi)
			{
				Gather.Add(Hit);
			}
		}
		const bool bMoves = (End - Start).SizeSquared() > 1.e-12;
		if (bMoves && !(Mode == PhysScenePrivate::EQueryMode::Test && Gather.bHasBlock))
		{
			PhysScenePrivate::FShapeStorage Storage;
			PhysScenePrivate::BuildShape(Shape, FVector::OneVector, Storage);
			PhysScenePrivate::FSweepCollector Collector(Filter, Gather, Initial, PhysScenePrivate::ToBt(End - Start));
			World.convexSweepTest(static_cast<const btConvexShape*>(Storage.Shape.get()), PhysScenePrivate::ToBt(Rot, Start), PhysScenePrivate::ToBt(Rot, End), Collector);
		}
		if (Mode == PhysScenePrivate::EQueryMode::Test)
		{
			return Gather.bHasBlock;
		}
		if (Mode == PhysScenePrivate::EQueryMode::Single)
		{
			if (Gather.bHasBlock)
			{
				*OutHit = PhysScenePrivate::MakeSweepHit(Gather.Block, Start, End, Rot, Shape, *Filter.Params);
			}
			return Gather.bHasBlock;
		}
		Gather.Finish();
		for (const PhysScenePrivate::FRawHit& Touch : Gather.Touches)
		{
			OutHits->Add(PhysScenePrivate::MakeSweepHit(Touch, Start, End, Rot, Shape, *Filter.Params));
		}
		if (Gather.bHasBlock)
		{
			OutHits->Add(PhysScenePrivate::MakeSweepHit(Gather.Block, Start, End, Rot, Shape, *Filter.Params));
		}
		return Gather.bHasBlock;
	}

	// Lists the overlapping bodies; returns whether one blocks.
	bool RunOverlap(const btCollisionWorld& World, const PhysScenePrivate::FQueryFilter& Filter, const FVector& Pos, const FQuat& Rot, const FPhysShape& Shape,
		TArray<FPhysOverlap>* OutOverlaps, bool* bOutAny)
	{
		std::vector<PhysScenePrivate::FRawHit> Hits;
		if (!PhysScenePrivate::CollectOverlaps(World, Filter, Shape, Pos, Rot, Hits))
		{
			return false;
		}
		bool bBlocking = false;
		for (const PhysScenePrivate::FRawHit& Hit : Hits)
		{
			bBlocking |= Hit.bBlock;
			if (OutOverlaps)
			{
				FPhysOverlap Overlap;
				Overlap.bBlockingHit = Hit.bBlock;
				Overlap.Body = Hit.Body->Handle;
				Overlap.UserData = Hit.Body->UserData;
				Overlap.UserId = Hit.Body->UserId;
				Overlap.Item = Hit.Body->Item;
				OutOverlaps->Add(Overlap);
			}
		}
		if (bOutAny)
		{
			*bOutAny = !Hits.empty();
		}
		return bBlocking;
	}

	PhysScenePrivate::FQueryFilter ChannelFilter(uint8 Channel, const FPhysQueryParams& Params, const FPhysResponses& Responses)
	{
		PhysScenePrivate::FQueryFilter Filter;
		Filter.Channel = Channel;
		Filter.Responses = &Responses;
		Filter.Params = &Params;
		return Filter;
	}

	PhysScenePrivate::FQueryFilter ObjectFilter(const FPhysObjectQueryParams& ObjectParams, const FPhysQueryParams& Params, bool bMulti)
	{
		PhysScenePrivate::FQueryFilter Filter;
		Filter.bObjectQuery = true;
		Filter.bObjectMatchesTouch = bMulti;
		Filter.ObjectMask = ObjectParams.ObjectTypesMask;
		Filter.Params = &Params;
		return Filter;
	}
}

bool FPhysScene::LineTraceTestByChannel(const FVector& Start, const FVector& End, uint8 TraceChannel, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	return PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Test, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, nullptr, nullptr);
}

bool FPhysScene::LineTraceSingleByChannel(FPhysHit& OutHit, const FVector& Start, const FVector& End, uint8 TraceChannel, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHit = FPhysHit();
	return PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, &OutHit, nullptr);
}

bool FPhysScene::LineTraceMultiByChannel(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, uint8 TraceChannel, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHits.Reset();
	return PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, nullptr, &OutHits);
}

bool FPhysScene::SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	return PhysScenePrivate::RunSweep(Impl->World, PhysScenePrivate::EQueryMode::Test, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, Rot, Shape, nullptr, nullptr);
}

bool FPhysScene::SweepSingleByChannel(FPhysHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHit = FPhysHit();
	return PhysScenePrivate::RunSweep(Impl->World, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, Rot, Shape, &OutHit, nullptr);
}

bool FPhysScene::SweepMultiByChannel(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHits.Reset();
	return PhysScenePrivate::RunSweep(Impl->World, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, Rot, Shape, nullptr, &OutHits);
}

bool FPhysScene::OverlapMultiByChannel(TArray<FPhysOverlap>& OutOverlaps, const FVector& Pos, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutOverlaps.Reset();
	return PhysScenePrivate::RunOverlap(Impl->World, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Pos, Rot, Shape, &OutOverlaps, nullptr);
}

bool FPhysScene::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	return PhysScenePrivate::RunOverlap(Impl->World, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Pos, Rot, Shape, nullptr, nullptr);
}

bool FPhysScene::OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	bool bAny = false;
	PhysScenePrivate::RunOverlap(Impl->World, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Pos, Rot, Shape, nullptr, &bAny);
	return bAny;
}

bool FPhysScene::LineTraceTestByObjectType(const FVector& Start, const FVector& End, const FPhysObjectQueryParams& ObjectParams, const FPhysQueryParams& Params) const
{
	return PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Test, PhysScenePrivate::ObjectFilter(ObjectParams, Params, false), Start, End, nullptr, nullptr);
}

bool FPhysScene::LineTraceSingleByObjectType(FPhysHit& OutHit, const FVector& Start, const FVector& End, const FPhysObjectQueryParams& ObjectParams, const FPhysQueryParams& Params) const
{
	OutHit = FPhysHit();
	return PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ObjectFilter(ObjectParams, Params, false), Start, End, &OutHit, nullptr);
}

bool FPhysScene::LineTraceMultiByObjectType(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FPhysObjectQueryParams& ObjectParams, const FPhysQueryParams& Params) const
{
	OutHits.Reset();
	PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ObjectFilter(ObjectParams, Params, true), Start, End, nullptr, &OutHits);
	return OutHits.Num() > 0;
}

bool FPhysScene::SweepSingleByObjectType(FPhysHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams, const FPhysShape& Shape, const FPhysQueryParams& Params) const
{
	OutHit = FPhysHit();
	return PhysScenePrivate::RunSweep(Impl->World, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ObjectFilter(ObjectParams, Params, false), Start, End, Rot, Shape, &OutHit, nullptr);
}

bool FPhysScene::SweepMultiByObjectType(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams, const FPhysShape& Shape, const FPhysQueryParams& Params) const
{
	OutHits.Reset();
	PhysScenePrivate::RunSweep(Impl->World, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ObjectFilter(ObjectParams, Params, true), Start, End, Rot, Shape, nullptr, &OutHits);
	return OutHits.Num() > 0;
}

bool FPhysScene::OverlapMultiByObjectType(TArray<FPhysOverlap>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams, const FPhysShape& Shape, const FPhysQueryParams& Params) const
{
	OutOverlaps.Reset();
	PhysScenePrivate::RunOverlap(Impl->World, PhysScenePrivate::ObjectFilter(ObjectParams, Params, true), Pos, Rot, Shape, &OutOverlaps, nullptr);
	return OutOverlaps.Num() > 0;
}

bool FPhysScene::OverlapAnyTestByObjectType(const FVector& Pos, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams, const FPhysShape& Shape, const FPhysQueryParams& Params) const
{
	return PhysScenePrivate::RunOverlap(Impl->World, PhysScenePrivate::ObjectFilter(ObjectParams, Params, false), Pos, Rot, Shape, nullptr, nullptr);
}

// --- Simulation ---

void FPhysScene::Step(double DeltaSeconds)
{
	if (!(DeltaSeconds > 0.0))
	{
		return;
	}
	// Equal sub-steps no longer than SubStepSeconds; past MaxSubSteps they stretch, so no time is dropped.
	const int32 NumSubSteps = std::clamp(int32(std::ceil(DeltaSeconds / SubStepSeconds - 1.e-9)), 1, MaxSubSteps);
	const double SubStep = DeltaSeconds / NumSubSteps;
	// A hair shorter, so rounding cannot leave the last sub-step for the next frame.
	Impl->World.stepSimulation(DeltaSeconds, NumSubSteps, SubStep * (1.0 - 1.e-9));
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
		if (Slot.Body && Slot.Body->bEnableGravity)
		{
			Slot.Body->Rigid->setGravity(btVector3(0, 0, GravityZ));
		}
	}
}

namespace PhysScenePrivate
{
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
	const double Scale = bVelChange ? 1.0 / Rigid->getInvMass() : 1.0;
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
	if (Distance > Radius || Distance < 1.e-6)
	{
		return false;
	}
	const double Magnitude = Falloff == EPhysRadialFalloff::Linear ? Strength * (1.0 - Distance / Radius) : Strength;
	return AddImpulse(Handle, Delta / Distance * Magnitude, bVelChange);
}

int32 FPhysScene::AddRadialImpulseToAll(const FVector& Origin, double Radius, double Strength, EPhysRadialFalloff Falloff, bool bVelChange)
{
	int32 Pushed = 0;
	for (FPhysSceneImpl::FBodySlot& Slot : Impl->Bodies)
	{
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
	Rigid->setLinearVelocity(btVector3(0, 0, 0));
	Rigid->setAngularVelocity(btVector3(0, 0, 0));
	Rigid->setActivationState(ISLAND_SLEEPING);
	return true;
}

bool FPhysScene::IsBodyAwake(FPhysBodyHandle Handle) const
{
	const PhysScenePrivate::FBody* Body = Impl->Find(Handle);
	return Body && Body->CanSimulate() && Body->Rigid->isActive();
}

// --- Constraints ---

FPhysConstraintHandle FPhysScene::AddConstraint(FPhysBodyHandle First, FPhysBodyHandle Second, EPhysConstraintType Type, const FVector& WorldPivot, double BreakForceThreshold)
{
	PhysScenePrivate::FBody* BodyA = Impl->Find(First);
	PhysScenePrivate::FBody* BodyB = Impl->Find(Second);
	if (!BodyA || (Second.IsValid() && !BodyB) || BodyA == BodyB)
	{
		UE_LOG(LogPhysics, Warning, TEXT("AddConstraint: needs a valid first body and a different (or no) second body"));
		return FPhysConstraintHandle();
	}
	btRigidBody& RigidA = *BodyA->Rigid;
	btRigidBody& RigidB = BodyB ? *BodyB->Rigid : btTypedConstraint::getFixedBody();
	const btTransform Pivot(btQuaternion::getIdentity(), PhysScenePrivate::ToBt(WorldPivot));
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
	const uint32 Serial = Impl->NextSerial++;
	Constraint->Handle = FPhysConstraintHandle{ Index, Serial };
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
			Body->Constraints.erase(std::remove(Body->Constraints.begin(), Body->Constraints.end(), Handle.Index), Body->Constraints.end());
			if (Body->CanSimulate())
			{
				Body->Rigid->activate(true);
			}
		}
	}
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
		WakeBody(BodyHandle);
	}
	return true;
}

bool FPhysScene::IsConstraintBroken(FPhysConstraintHandle Handle) const
{
	const PhysScenePrivate::FConstraint* Constraint = Impl->FindConstraint(Handle);
	return Constraint && Constraint->bBroken;
}

bool FPhysScene::IsValidConstraint(FPhysConstraintHandle Handle) const
{
	return Impl->FindConstraint(Handle) != nullptr;
}

void* FPhysScene::GetNativeWorld() const
{
	return static_cast<btCollisionWorld*>(&Impl->World);
}

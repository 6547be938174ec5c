#include "PhysScenePrivate.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>

// Traces, sweeps and overlaps: which bodies a query sees, and the hits it reports.

namespace PhysScenePrivate
{
	// Shapes that only touch do not count as overlapping.
	constexpr double OverlapTolerance = 1.e-4;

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
		// A body moving by its own sweep never meets itself.
		const FBody* Mover = nullptr;

		uint8 ResponseTo(const FBody& Body) const
		{
			if (&Body == Mover || !Body.Filter.bQueryEnabled || !Body.Filter.AnswersQuery(Params->bTraceComplex)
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
			// Most moves touch nothing on the way.
			if (Touches.empty())
			{
				return;
			}
			if (bHasBlock)
			{
				Touches.erase(std::remove_if(Touches.begin(), Touches.end(), [this](const FRawHit& T) { return T.Fraction > Block.Fraction; }), Touches.end());
			}
			std::stable_sort(Touches.begin(), Touches.end(), [](const FRawHit& A, const FRawHit& B) { return A.Fraction < B.Fraction; });
		}
	};

	// Rays and sweeps take blocking bodies, and touching ones when they list every hit.
	bool TakesBody(const FQueryFilter& Filter, EQueryMode Mode, const FBody& Body)
	{
		const uint8 Response = Filter.ResponseTo(Body);
		return Response == PhysResponse::Block || (Response == PhysResponse::Overlap && Mode == EQueryMode::Multi);
	}

	// What ray and sweep hits share: the body, how far along, the normal turned against the way of
	// travel, the triangle, and whether it blocks.
	FRawHit MakeTravelHit(const FQueryFilter& Filter, const btCollisionObject* Object, double Fraction, const btVector3& Normal, bool bNormalInWorldSpace,
		const btVector3& Direction, const btCollisionWorld::LocalShapeInfo* ShapeInfo)
	{
		FRawHit Hit;
		Hit.Body = BodyOf(Object);
		Hit.Fraction = Fraction;
		Hit.Normal = bNormalInWorldSpace ? Normal : Object->getWorldTransform().getBasis() * Normal;
		if (Hit.Normal.dot(Direction) > 0)
		{
			Hit.Normal = -Hit.Normal;
		}
		Hit.Face = ShapeInfo ? ShapeInfo->m_triangleIndex : INDEX_NONE;
		Hit.bBlock = Filter.ResponseTo(*Hit.Body) == PhysResponse::Block;
		return Hit;
	}

	// Gathers a ray or sweep hit and returns how far the query still looks: a test is done at the
	// first block, other queries only look nearer.
	double GatherTravelHit(FHitGather& Gather, const FRawHit& Hit, double ClosestFraction)
	{
		Gather.Add(Hit);
		if (!Hit.bBlock)
		{
			return ClosestFraction;
		}
		return Gather.Mode == EQueryMode::Test ? 0.0 : std::min(ClosestFraction, Hit.Fraction);
	}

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
			return Body && TakesBody(Filter, Gather.Mode, *Body);
		}

		btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override
		{
			const FRawHit Hit = MakeTravelHit(Filter, Result.m_collisionObject, Result.m_hitFraction, Result.m_hitNormalLocal, bNormalInWorldSpace, Direction, Result.m_localShapeInfo);
			if (Hit.bBlock)
			{
				m_collisionObject = Result.m_collisionObject;
			}
			m_closestHitFraction = GatherTravelHit(Gather, Hit, m_closestHitFraction);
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
			return TakesBody(Filter, Gather.Mode, *Body);
		}

		btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
		{
			FRawHit Hit = MakeTravelHit(Filter, Result.m_hitCollisionObject, Result.m_hitFraction, Result.m_hitNormalLocal, bNormalInWorldSpace, Direction, Result.m_localShapeInfo);
			Hit.Point = Result.m_hitPointLocal;
			m_closestHitFraction = GatherTravelHit(Gather, Hit, m_closestHitFraction);
			return m_closestHitFraction;
		}
	};

	FVector SafeNormal(const btVector3& V)
	{
		const double Length = V.length();
		return Length > 1.e-8 ? ToVector(V / Length) : FVector::ZeroVector;
	}

	// Fills the fields every hit shares; with the impact point set by the caller, every field of Out
	// is written, so Out needs no reset before.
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

	void MakeLineHit(FPhysHit& Hit, const FRawHit& Raw, const FVector& Start, const FVector& End, const FPhysQueryParams& Params)
	{
		FillHitCommon(Hit, Raw, Start, End, Params);
		Hit.ImpactPoint = Hit.Location;
	}

	// Sweep normals point from the impact back to the swept shape's centre.
	void MakeSweepHit(FPhysHit& Hit, const FRawHit& Raw, const FVector& Start, const FVector& End, const FQuat& Rot, const FPhysShape& Shape, const FPhysQueryParams& Params)
	{
		FillHitCommon(Hit, Raw, Start, End, Params);
		Hit.ImpactPoint = ToVector(Raw.Point);
		if (Raw.bInitial)
		{
			return;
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
	}
}

namespace PhysScenePrivate
{
	// A miss leaves a default hit, built where it stands rather than copied over (it is plain data).
	void ResetHit(FPhysHit& Hit)
	{
		static_assert(std::is_trivially_destructible_v<FPhysHit>);
		std::construct_at(&Hit);
	}

	// A gathered query's answer: nothing more for a test, the block for a single query, the touches
	// in order and then the block for a multi query. True when something blocked. MakeHit writes
	// each hit straight into its place.
	template <typename MakeHitType>
	bool ReportHits(FHitGather& Gather, FPhysHit* OutHit, TArray<FPhysHit>* OutHits, MakeHitType MakeHit)
	{
		if (Gather.Mode == EQueryMode::Test)
		{
			return Gather.bHasBlock;
		}
		if (Gather.Mode == EQueryMode::Single)
		{
			if (Gather.bHasBlock)
			{
				MakeHit(*OutHit, Gather.Block);
			}
			return Gather.bHasBlock;
		}
		Gather.Finish();
		for (const FRawHit& Touch : Gather.Touches)
		{
			MakeHit(OutHits->AddDefaulted_GetRef(), Touch);
		}
		if (Gather.bHasBlock)
		{
			MakeHit(OutHits->AddDefaulted_GetRef(), Gather.Block);
		}
		return Gather.bHasBlock;
	}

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
		return PhysScenePrivate::ReportHits(Gather, OutHit, OutHits,
			[&](FPhysHit& Out, const PhysScenePrivate::FRawHit& Raw) { PhysScenePrivate::MakeLineHit(Out, Raw, Start, End, *Filter.Params); });
	}

	// Bodies that Geometry, built from the query's shape, penetrates where it stands.
	void CollectOverlapsOfGeometry(const btCollisionWorld& World, const PhysScenePrivate::FQueryFilter& Filter, const btCollisionShape* Geometry, const FVector& Pos,
		const FQuat& Rot, std::vector<PhysScenePrivate::FRawHit>& OutHits)
	{
		btCollisionObject Query;
		Query.setCollisionShape(const_cast<btCollisionShape*>(Geometry));
		Query.setWorldTransform(PhysScenePrivate::ToBt(Rot, Pos));
		PhysScenePrivate::FContactCollector Collector(Filter, &Query);
		// contactTest is not const in the library although it does not change the world.
		const_cast<btCollisionWorld&>(World).contactTest(&Query, Collector);
		OutHits = std::move(Collector.Hits);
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
		CollectOverlapsOfGeometry(World, Filter, Storage.Shape.get(), Pos, Rot, OutHits);
		return true;
	}

	// The sweep as two walks of the tree: the shape's contacts where it starts, then the library's
	// cast along the ray walk. Long moves take it; it is also the plain form the one-walk sweep
	// answers to. Geometry, when given, is the shape already built (once for both walks).
	bool RunSweepInTwoWalks(const btCollisionWorld& World, PhysScenePrivate::EQueryMode Mode, const PhysScenePrivate::FQueryFilter& Filter, const FVector& Start, const FVector& End,
		const FQuat& Rot, const FPhysShape& Shape, FPhysHit* OutHit, TArray<FPhysHit>* OutHits, const btConvexShape* Geometry = nullptr)
	{
		PhysScenePrivate::FShapeStorage Storage;
		if (!Geometry)
		{
			if (!Shape.IsConvex() || !PhysScenePrivate::BuildShape(Shape, FVector::OneVector, Storage))
			{
				UE_LOG(LogPhysics, Warning, TEXT("Sweep needs a valid convex shape"));
				return false;
			}
			Geometry = static_cast<const btConvexShape*>(Storage.Shape.get());
		}
		std::vector<PhysScenePrivate::FRawHit> Initial;
		PhysScenePrivate::CollectOverlapsOfGeometry(World, Filter, Geometry, Start, Rot, Initial);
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
			PhysScenePrivate::FSweepCollector Collector(Filter, Gather, Initial, PhysScenePrivate::ToBt(End - Start));
			World.convexSweepTest(Geometry, PhysScenePrivate::ToBt(Rot, Start), PhysScenePrivate::ToBt(Rot, End), Collector);
		}
		return PhysScenePrivate::ReportHits(Gather, OutHit, OutHits,
			[&](FPhysHit& Out, const PhysScenePrivate::FRawHit& Raw) { PhysScenePrivate::MakeSweepHit(Out, Raw, Start, End, Rot, Shape, *Filter.Params); });
	}

	bool SameShape(const FPhysShape& A, const FPhysShape& B)
	{
		if (A.Type != B.Type)
		{
			return false;
		}
		switch (A.Type)
		{
		case EPhysShapeType::Sphere:
			return A.Radius == B.Radius;
		case EPhysShapeType::Box:
			return A.HalfExtents == B.HalfExtents;
		case EPhysShapeType::Capsule:
			return A.Radius == B.Radius && A.HalfHeight == B.HalfHeight;
		case EPhysShapeType::Convex:
			return A.Points == B.Points;
		default:
			return false;
		}
	}

	// Every candidate a short move's box meets, tested as the two-walk sweep tests it: for an
	// overlap at the start when its box meets the shape's box there, and, unless it started inside,
	// cast against when the shape's box slid along the move meets its box. One walk of the tree
	// instead of two, the same tests on the same candidates.
	struct FMoveCandidateTest : public btBroadphaseAabbCallback
	{
		btCollisionWorld& World;
		const FQueryFilter& Filter;
		EQueryMode Mode = EQueryMode::Multi;
		// A test query is answered by its first block; the walk cannot be stopped, only idle.
		bool bAnswered = false;
		const btConvexShape* Shape = nullptr;
		btTransform From;
		btTransform To;
		bool bMoves = false;
		// The shape's box at the start, and about its own origin.
		btVector3 StartMin;
		btVector3 StartMax;
		btVector3 ShapeMin;
		btVector3 ShapeMax;
		// The cast's ray, in the form the tree's ray walk tests boxes with.
		btVector3 RayInvDirection;
		unsigned int RaySigns[3] = { 0, 0, 0 };
		btScalar RayLength = 0;
		// The shape standing at the start, made when a candidate first needs it.
		std::optional<btCollisionObject> StartObject;
		std::optional<FContactCollector> Overlaps;
		std::vector<FRawHit> NoInitial;
		FHitGather Casts;
		std::optional<FSweepCollector> CastCollector;

		FMoveCandidateTest(btCollisionWorld& InWorld, const FQueryFilter& InFilter, EQueryMode InMode)
			: World(InWorld), Filter(InFilter), Mode(InMode)
		{
			Casts.Mode = InMode;
		}

		bool process(const btBroadphaseProxy* Proxy) override
		{
			if (bAnswered)
			{
				return true;
			}
			btCollisionObject* Object = static_cast<btCollisionObject*>(Proxy->m_clientObject);
			// The moving body meets its own box first; telling it by its object saves reading it.
			if (Filter.Mover && Object == Filter.Mover->Rigid.get())
			{
				return true;
			}
			const FBody* Body = BodyOf(Object);
			if (!Body)
			{
				return true;
			}
			// What the query leaves out, and what merely touches unless the query lists every hit.
			if (!TakesBody(Filter, Mode, *Body))
			{
				return true;
			}
			const btDbvtVolume& Volume = static_cast<const btDbvtProxy*>(Proxy)->leaf->volume;
			if (TestAabbAgainstAabb2(StartMin, StartMax, Volume.Mins(), Volume.Maxs()))
			{
				if (!StartObject)
				{
					StartObject.emplace();
					StartObject->setCollisionShape(const_cast<btConvexShape*>(Shape));
					StartObject->setWorldTransform(From);
					Overlaps.emplace(Filter, &*StartObject);
				}
				const size_t Before = Overlaps->Hits.size();
				World.contactPairTest(&*StartObject, Object, *Overlaps);
				if (Overlaps->Hits.size() > Before)
				{
					bAnswered = Mode == EQueryMode::Test && Overlaps->Hits.back().bBlock;
					return true;
				}
			}
			// Past a block at the very start nothing more can be met on the way.
			if (!bMoves || (CastCollector && CastCollector->m_closestHitFraction == 0))
			{
				return true;
			}
			const btVector3 Bounds[2] = { Volume.Mins() - ShapeMax, Volume.Maxs() - ShapeMin };
			btScalar EnterFraction = 1;
			if (!btRayAabb2(From.getOrigin(), RayInvDirection, RaySigns, Bounds, EnterFraction, 0, RayLength))
			{
				return true;
			}
			if (!CastCollector)
			{
				CastCollector.emplace(Filter, Casts, NoInitial, To.getOrigin() - From.getOrigin());
			}
			btCollisionWorld::objectQuerySingle(Shape, From, To, Object, Object->getCollisionShape(), Object->getWorldTransform(), *CastCollector, 0);
			bAnswered = Mode == EQueryMode::Test && Casts.bHasBlock;
			return true;
		}
	};

	// A move longer than this (past its shape's size) sweeps a box that takes in more of the tree
	// than the general sweep's two walks along the way.
	constexpr double MaxBoxWalkMove = 100.0;
	constexpr double MaxBoxWalkMoveInShapeSizes = 4.0;

	// Every sweep: Shape from Start to End at Rot. A moving body (Mover, may be null) is left out and
	// lends its own geometry when it is that shape. Short moves walk the tree once, long ones take
	// the two walks.
	bool RunSweep(const FPhysSceneImpl& Scene, EQueryMode Mode, FQueryFilter Filter, const FBody* Body, const FVector& Start, const FVector& End, const FQuat& Rot,
		const FPhysShape& Shape, FPhysHit* OutHit, TArray<FPhysHit>* OutHits)
	{
		Filter.Mover = Body;
		btCollisionWorld& World = const_cast<btDiscreteDynamicsWorld&>(Scene.World);
		// The body's own geometry serves when the query shape is exactly what it was built from.
		FShapeStorage Storage;
		const btCollisionShape* Geometry = nullptr;
		if (Body && Body->Scale == FVector::OneVector && Shape.IsConvex() && SameShape(Body->ShapeDesc, Shape))
		{
			Geometry = Body->Shape.Shape.get();
		}
		else if (Shape.IsConvex() && BuildShape(Shape, FVector::OneVector, Storage))
		{
			Geometry = Storage.Shape.get();
		}
		if (!Geometry)
		{
			UE_LOG(LogPhysics, Warning, TEXT("Sweep needs a valid convex shape"));
			return false;
		}

		FMoveCandidateTest Test(World, Filter, Mode);
		Test.Shape = static_cast<const btConvexShape*>(Geometry);
		// The shape keeps its rotation along the move: one matrix serves both ends. A body moving
		// at the rotation it was last placed at already holds that matrix.
		const bool bBodyRotation = Body && Body->bPlacedRotationKnown && !Body->CanSimulate() && Body->PlacedRotation == Rot;
		const btMatrix3x3 Basis = bBodyRotation ? Body->Rigid->getWorldTransform().getBasis() : btMatrix3x3(ToBt(Rot));
		Test.From = btTransform(Basis, ToBt(Start));
		Test.To = btTransform(Basis, ToBt(End));
		if (bBodyRotation && Body->bPlacedBoxKnown && Geometry == Body->Shape.Shape.get())
		{
			// The box the body was placed with is the one its shape gives here.
			Test.ShapeMin = Body->PlacedBoxMin;
			Test.ShapeMax = Body->PlacedBoxMax;
		}
		else
		{
			Geometry->getAabb(btTransform(Test.From.getBasis()), Test.ShapeMin, Test.ShapeMax);
		}
		const btVector3 Delta = Test.To.getOrigin() - Test.From.getOrigin();
		const btVector3 ShapeHalf = (Test.ShapeMax - Test.ShapeMin) * 0.5;
		const double ShapeSize = std::max({ ShapeHalf.x(), ShapeHalf.y(), ShapeHalf.z() });
		if (Delta.length() > MaxBoxWalkMove + MaxBoxWalkMoveInShapeSizes * ShapeSize)
		{
			return RunSweepInTwoWalks(Scene.World, Mode, Filter, Start, End, Rot, Shape, OutHit, OutHits, Test.Shape);
		}
		Test.StartMin = Test.From.getOrigin() + Test.ShapeMin;
		Test.StartMax = Test.From.getOrigin() + Test.ShapeMax;
		Test.bMoves = (End - Start).SizeSquared() > 1.e-12;
		if (Test.bMoves)
		{
			const btVector3 Direction = Delta.normalized();
			for (int Axis = 0; Axis < 3; ++Axis)
			{
				Test.RayInvDirection[Axis] = Direction[Axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / Direction[Axis];
				Test.RaySigns[Axis] = Test.RayInvDirection[Axis] < 0 ? 1 : 0;
			}
			Test.RayLength = Direction.dot(Delta);
		}
		btVector3 BoxMin = Test.StartMin;
		btVector3 BoxMax = Test.StartMax;
		BoxMin.setMin(Test.StartMin + Delta);
		BoxMax.setMax(Test.StartMax + Delta);
		World.getBroadphase()->aabbTest(BoxMin, BoxMax, Test);

		// Overlaps at the start come first, as the two walks gather them.
		FHitGather Gather;
		Gather.Mode = Mode;
		if (Test.Overlaps)
		{
			for (const FRawHit& Hit : Test.Overlaps->Hits)
			{
				if (Hit.bBlock || Mode == EQueryMode::Multi)
				{
					Gather.Add(Hit);
				}
			}
		}
		for (const FRawHit& Hit : Test.Casts.Touches)
		{
			Gather.Add(Hit);
		}
		if (Test.Casts.bHasBlock)
		{
			Gather.Add(Test.Casts.Block);
		}
		return ReportHits(Gather, OutHit, OutHits,
			[&](FPhysHit& Out, const FRawHit& Raw) { MakeSweepHit(Out, Raw, Start, End, Rot, Shape, *Filter.Params); });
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
	// A hit overwrites the whole of OutHit; only a miss needs the reset.
	if (!PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, &OutHit, nullptr))
	{
		PhysScenePrivate::ResetHit(OutHit);
		return false;
	}
	return true;
}

bool FPhysScene::LineTraceMultiByChannel(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, uint8 TraceChannel, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHits.Reset();
	return PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, nullptr, &OutHits);
}

bool FPhysScene::SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	return PhysScenePrivate::RunSweep(*Impl, PhysScenePrivate::EQueryMode::Test, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), nullptr, Start, End, Rot, Shape, nullptr, nullptr);
}

bool FPhysScene::SweepSingleByChannel(FPhysHit& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHit = FPhysHit();
	return PhysScenePrivate::RunSweep(*Impl, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), nullptr, Start, End, Rot, Shape, &OutHit, nullptr);
}

bool FPhysScene::SweepMultiByChannel(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHits.Reset();
	return PhysScenePrivate::RunSweep(*Impl, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), nullptr, Start, End, Rot, Shape, nullptr, &OutHits);
}

bool FPhysScene::SweepBodyMultiByChannel(TArray<FPhysHit>& OutHits, FPhysBodyHandle Body, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel,
	const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHits.Reset();
	return PhysScenePrivate::RunSweep(*Impl, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Impl->Find(Body), Start, End, Rot,
		Shape, nullptr, &OutHits);
}

bool FPhysScene::SweepBodySingleByChannel(FPhysHit& OutHit, FPhysBodyHandle Body, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel,
	const FPhysShape& Shape, const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHit = FPhysHit();
	return PhysScenePrivate::RunSweep(*Impl, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Impl->Find(Body), Start, End, Rot,
		Shape, &OutHit, nullptr);
}

bool FPhysScene::SweepMultiByChannelInTwoWalks(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, uint8 TraceChannel, const FPhysShape& Shape,
	const FPhysQueryParams& Params, const FPhysResponses& ResponseParams) const
{
	OutHits.Reset();
	return PhysScenePrivate::RunSweepInTwoWalks(Impl->World, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ChannelFilter(TraceChannel, Params, ResponseParams), Start, End, Rot,
		Shape, nullptr, &OutHits);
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
	if (!PhysScenePrivate::RunLineTrace(Impl->World, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ObjectFilter(ObjectParams, Params, false), Start, End, &OutHit, nullptr))
	{
		PhysScenePrivate::ResetHit(OutHit);
		return false;
	}
	return true;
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
	return PhysScenePrivate::RunSweep(*Impl, PhysScenePrivate::EQueryMode::Single, PhysScenePrivate::ObjectFilter(ObjectParams, Params, false), nullptr, Start, End, Rot, Shape, &OutHit, nullptr);
}

bool FPhysScene::SweepMultiByObjectType(TArray<FPhysHit>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FPhysObjectQueryParams& ObjectParams, const FPhysShape& Shape, const FPhysQueryParams& Params) const
{
	OutHits.Reset();
	PhysScenePrivate::RunSweep(*Impl, PhysScenePrivate::EQueryMode::Multi, PhysScenePrivate::ObjectFilter(ObjectParams, Params, true), nullptr, Start, End, Rot, Shape, nullptr, &OutHits);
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

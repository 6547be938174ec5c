/*
 * Answers a world's collision queries by translating engine shapes, responses and ignore lists
 * into the physics scene's forms, running the query there and turning the raw results back into
 * hits that name components and actors. By-profile calls resolve to by-channel calls, and sweeps
 * of a shape without size become line traces. The queries depend on the scene that
 * InitPhysicsScene creates; without it they report nothing, and the spawn and teleport checks let
 * the actor pass. StepPhysics advances that same scene and then brings simulated components up to
 * date. The spawn checks and the queries against one component are built on the world queries, and
 * a mutex-guarded table gives each live scene a serial number.
 */
#include "Engine/World.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionProfile.h"
#include "GameFramework/Actor.h"
#include "PhysScene.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "PhysicsEngine/BodyInstance.h"
#include "PhysicsEngine/BodySetup.h"
#include "UObject/UObjectArray.h"
#include "Engine/Level.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <type_traits>

// The world's synchronous collision queries on its FPhysScene, the physics step with the
// write-back of simulated bodies, and the spawn and teleport collision checks.

namespace WorldCollisionPrivate
{
// Guards both LiveScenes and NextSceneSerial. As a function-local static it is constructed on
// first use, so it is ready however early the first world makes its scene.
std::mutex& LiveScenesMutex()
{
	static std::mutex Mutex;
	return Mutex;
}

// Serial number of each scene that is alive now, keyed by address. InitPhysicsScene adds the entry
// and ReleasePhysicsScene removes it before the scene is destroyed. The key is only compared, not
// dereferenced, so looking up an old pointer does no harm here.
std::map<const FPhysScene*, uint64>& LiveScenes()
{
	static std::map<const FPhysScene*, uint64> Scenes;
	return Scenes;
}

// Starts at 1 because GetPhysicsSceneSerial returns 0 for a scene that is not alive. It only
// counts up, under the mutex, so a new scene placed at a released scene's address still gets a
// different number.
uint64 NextSceneSerial = 1;

// Sizes are taken over as the shape gives them, without scaling. The default case turns a line
// into a sphere of radius 0; the world queries sort out shapes without size before they call this,
// so they do not rely on it.
FPhysShape ToPhysShape(const FCollisionShape& Shape)
{
	switch (Shape.ShapeType)
	{
	case ECollisionShape::Box:
		return FPhysShape::MakeBox(Shape.GetBox());
	case ECollisionShape::Sphere:
		return FPhysShape::MakeSphere(Shape.GetSphereRadius());
	case ECollisionShape::Capsule:
		return FPhysShape::MakeCapsule(Shape.GetCapsuleRadius(), Shape.GetCapsuleHalfHeight());
	default:
		return FPhysShape::MakeSphere(0.0);
	}
}

// The container holds one response byte per channel in channel order, which is the scene's form,
// so every query takes its responses over as a plain copy.
static_assert(std::is_standard_layout_v<FCollisionResponseContainer> && sizeof(FCollisionResponseContainer) == PhysChannel::Count
	&& offsetof(FCollisionResponseContainer, WorldStatic) == 0 && offsetof(FCollisionResponseContainer, GameTraceChannel18) == PhysChannel::Count - 1,
	"The response container must be one byte per channel in channel order");
// The responses are copied as raw bytes, so the two enumerations must agree in value as well as in
// order. Changing one of them alone would silently turn blocks into overlaps or ignores.
static_assert(ECR_Ignore == PhysResponse::Ignore && ECR_Overlap == PhysResponse::Overlap && ECR_Block == PhysResponse::Block);

// The copy overwrites the Ignore values set by the constructor. It depends on the two assertions
// above: one byte per channel, in the same order, with the same meaning for each value.
FPhysResponses ToPhysResponses(const FCollisionResponseParams& Params)
{
	FPhysResponses Responses(PhysResponse::Ignore);
	std::memcpy(Responses.Responses, &Params.CollisionResponse, sizeof(Responses.Responses));
	return Responses;
}

// Treats the id as an index into the global object array. An index out of range, an empty slot or
// an object that is not an actor gives null. A slot can be taken by another object once its first
// owner is gone, which is why the cast is needed.
AActor* ActorFromUniqueId(uint32 Id)
{
	FUObjectItem* Item = GUObjectArray.IsValidIndex(int32(Id)) ? GUObjectArray.IndexToObject(int32(Id)) : nullptr;
	UObject* Object = Item && Item->Object ? static_cast<UObject*>(Item->Object) : nullptr;
	return Object ? Cast<AActor>(Object) : nullptr;
}

// A scene hit as the engine's hit result: component, actor, bone and material from the body instance.
// Every field is written once, so Out needs no reset before.
void ConvertHit(const FPhysHit& In, FHitResult& Out, bool bReturnPhysicalMaterial)
{
	Out.FaceIndex = In.FaceIndex;
	Out.Time = float(In.Time);
	Out.Distance = float(In.Distance);
	Out.Location = In.Location;
	Out.ImpactPoint = In.ImpactPoint;
	Out.Normal = In.Normal;
	Out.ImpactNormal = In.ImpactNormal;
	Out.TraceStart = In.TraceStart;
	Out.TraceEnd = In.TraceEnd;
	Out.PenetrationDepth = float(In.PenetrationDepth);
	// Written although the scene supplies no value for it. LineTraceSingleByChannel passes the
	// caller's OutHit straight in, so a field left out here would keep what an earlier query
	// stored in it.
	Out.MyItem = INDEX_NONE;
	Out.Item = In.Item;
	Out.ElementIndex = 0;
	Out.bBlockingHit = In.bBlockingHit;
	Out.bStartPenetrating = In.bStartPenetrating;
	Out.MyBoneName = NAME_None;
	// The scene knows only an opaque user pointer, which leads back to the body instance. The body
	// holds its component weakly: when the component is gone, the hit keeps its geometry and bone
	// name but has no component and no actor.
	const FBodyInstance* Body = FBodyInstance::FromUserData(In.UserData);
	UPrimitiveComponent* Component = Body ? Body->OwnerComponent.Get() : nullptr;
	Out.Component = Component;
	Out.SetActor(Component ? Component->GetOwner() : nullptr);
	Out.BoneName = Body ? Body->BoneName : FName(NAME_None);
	// The material is looked up only on request; otherwise the field is cleared, so null can mean
	// "not asked for" as well as "none found".
	Out.PhysMaterial = Body && bReturnPhysicalMaterial ? Body->GetSimplePhysicalMaterial() : nullptr;
}

// Clears Out first, because component and actor are written only when a body instance is found. An
// overlap without one comes out with no component, and ConvertOverlaps relies on that to drop it.
void ConvertOverlap(const FPhysOverlap& In, FOverlapResult& Out)
{
	Out = FOverlapResult();
	Out.bBlockingHit = In.bBlockingHit;
	Out.ItemIndex = In.Item;
	if (const FBodyInstance* Body = FBodyInstance::FromUserData(In.UserData))
	{
		UPrimitiveComponent* Component = Body->OwnerComponent.Get();
		Out.Component = Component;
		Out.OverlapObjectHandle = FActorInstanceHandle(Component ? Component->GetOwner() : nullptr);
	}
}

// One entry per component body: a body of several scene shapes is reported once.
void ConvertOverlaps(const TArray<FPhysOverlap>& In, TArray<FOverlapResult>& Out)
{
	Out.Reset();
	for (const FPhysOverlap& Overlap : In)
	{
		FOverlapResult Result;
		ConvertOverlap(Overlap, Result);
		// Overlaps whose component no longer exists are left out. The by-channel queries return
		// the scene's own blocking answer, so their result does not depend on how many entries
		// remain here.
		if (!Result.Component.IsValid())
		{
			continue;
		}
		bool bMerged = false;
		for (FOverlapResult& Existing : Out)
		{
			// The item index is part of the key, so two items of one component stay separate
			// entries. Three shapes of the same component and item, of which only the second
			// blocks, become one entry with bBlockingHit set. The search is linear, so the cost
			// grows with the square of the number of distinct results.
			if (Existing.Component == Result.Component && Existing.ItemIndex == Result.ItemIndex)
			{
				Existing.bBlockingHit = Existing.bBlockingHit || Result.bBlockingHit;
				bMerged = true;
				break;
			}
		}
		if (!bMerged)
		{
			Out.Add(Result);
		}
	}
}

// Drops touches when asked; the scene already orders touches before the block.
void ConvertHits(const TArray<FPhysHit>& In, TArray<FHitResult>& Out, const FCollisionQueryParams& Params)
{
	Out.Reset();
	for (const FPhysHit& Hit : In)
	{
		// Filtering changes the list only. The by-channel callers return the scene's blocking
		// answer, while the by-object-type callers count what is left after this step.
		if (Params.bIgnoreTouches && !Hit.bBlockingHit)
		{
			continue;
		}
		FHitResult Result;
		ConvertHit(Hit, Result, Params.bReturnPhysicalMaterial);
		Out.Add(Result);
	}
}

// A world-scale query shape and its pose for each simple element of a component's body.
struct FComponentQueryShape
{
	// Already has the component's scale worked into its sizes or points.
	FPhysShape Shape;
	// Rotation and location only. Its scale stays at one, since applying the component's scale
	// here as well would count it twice.
	FTransform Pose;
};

// The body setup whose simple elements are the component's collision; null when its simple
// shape alone is (a shape component, say).
UBodySetup* SimpleElementsSetup(const UPrimitiveComponent* Component)
{
	// The cast is needed only to call GetBodySetup on a const component; the callers here do
	// nothing but read the setup.
	UBodySetup* Setup = const_cast<UPrimitiveComponent*>(Component)->GetBodySetup();
	return Setup && Setup->HasSimpleCollision() ? Setup : nullptr;
}

// The component's simple shape as a query shape; false when it is a line or empty. Every move
// sweeps with it, so it is written into OutShape (a default shape: no points) field by field
// rather than built and moved in.
bool SimpleQueryShape(const UPrimitiveComponent* Component, FPhysShape& OutShape)
{
	const FCollisionShape Simple = Component->GetCollisionShape();
	// Must come before the switch, whose default case takes whatever is left to be a sphere. A
	// line would otherwise be swept as one.
	if (Simple.IsLine() || Simple.IsNearlyZero())
	{
		return false;
	}
	switch (Simple.ShapeType)
	{
	case ECollisionShape::Box:
		OutShape.Type = EPhysShapeType::Box;
		OutShape.HalfExtents = Simple.GetBox();
		break;
	case ECollisionShape::Capsule:
		OutShape.Type = EPhysShapeType::Capsule;
		OutShape.Radius = Simple.GetCapsuleRadius();
		OutShape.HalfHeight = Simple.GetCapsuleHalfHeight();
		break;
	default:
		OutShape.Type = EPhysShapeType::Sphere;
		OutShape.Radius = Simple.GetSphereRadius();
		break;
	}
	return true;
}

// The component's collision as query shapes at Pos/Rot: its simple shape, or each convex element
// of its body setup (scaled, since queries take no scale).
void GatherComponentQueryShapes(const UPrimitiveComponent* Component, const FVector& Pos, const FQuat& Rot, TArray<FComponentQueryShape>& OutShapes)
{
	// Emptied first because ComponentSweepMulti passes in a list that still holds the elements of
	// its previous sweep.
	OutShapes.Reset();
	UBodySetup* Setup = SimpleElementsSetup(Component);
	if (!Setup)
	{
		FPhysShape Simple;
		if (SimpleQueryShape(Component, Simple))
		{
			OutShapes.Add({MoveTemp(Simple), FTransform(Rot, Pos)});
		}
		return;
	}
	// Position and rotation come from the caller, but the scale comes from the component's present
	// transform. A query at a proposed pose therefore uses the size the component has now.
	const FVector Scale = Component->GetComponentTransform().GetScale3D();
	const FTransform ComponentPose(Rot, Pos, Scale);
	// Places an element relative to the component. Its offset goes through the scale, but its
	// rotation is only combined with Rot. With Pos (100,0,0), no rotation, scale 2 and a local
	// offset of (10,0,0), the element lands at (120,0,0).
	auto AddElem = [&](const FTransform& Local, const FPhysShape& Shape)
	{
		OutShapes.Add({Shape, FTransform(Rot * Local.GetRotation(), ComponentPose.TransformPosition(Local.GetLocation()))});
	};
	const FKAggregateGeom& Geom = Setup->AggGeom;
	for (const FKSphereElem& Elem : Geom.SphereElems)
	{
		// A sphere must stay round, so it takes the smallest axis scale: radius 10 under scale
		// (1,2,3) stays 10.
		AddElem(Elem.GetTransform(), FPhysShape::MakeSphere(Elem.Radius * Scale.GetAbsMin()));
	}
	for (const FKBoxElem& Elem : Geom.BoxElems)
	{
		// X, Y and Z are full edge lengths, while MakeBox takes half extents. An edge of 100 under
		// scale 2 gives a half extent of 100. The absolute scale keeps the extents positive on a
		// mirrored component.
		AddElem(Elem.GetTransform(), FPhysShape::MakeBox(FVector(Elem.X * 0.5, Elem.Y * 0.5, Elem.Z * 0.5) * Scale.GetAbs()));
	}
	for (const FKSphylElem& Elem : Geom.SphylElems)
	{
		// The radius follows the smaller of the X and Y scales, and the half height, caps
		// included, follows Z. It may not fall below the radius. Radius 20 and length 60 under
		// scale (2,1,0.25) give radius 20 and a half height of 50 * 0.25 = 12.5, which is raised
		// to 20, in effect a sphere.
		const double Radius = Elem.Radius * FMath::Min(FMath::Abs(Scale.X), FMath::Abs(Scale.Y));
		AddElem(Elem.GetTransform(), FPhysShape::MakeCapsule(Radius, FMath::Max(Radius, (Elem.Radius + Elem.Length * 0.5) * FMath::Abs(Scale.Z))));
	}
	for (const FKConvexElem& Elem : Geom.ConvexElems)
	{
		// A copy, so the scaling below does not touch the body setup's own points. The points take
		// the signed scale, which mirrors the hull along with the component, and the hull is then
		// placed by the component's pose alone.
		FPhysShape Hull = Elem.ToPhysShape();
		for (FVector& Point : Hull.Points)
		{
			Point *= Scale;
		}
		OutShapes.Add({Hull, FTransform(Rot, Pos)});
	}
}
}

// Builds the scene's query options from the engine's.
struct FWorldCollisionQuery
{
	// For one-off queries, which build a fresh set of options. ComponentSweepMulti calls
	// FillParams directly instead, to reuse the memory of one ignore list.
	static FPhysQueryParams MakeParams(const FCollisionQueryParams& Params)
	{
		FPhysQueryParams Out;
		FillParams(Params, Out);
		return Out;
	}

	// Into Out, whose ignore list keeps its memory (Out's earlier contents are replaced).
	static void FillParams(const FCollisionQueryParams& Params, FPhysQueryParams& Out)
	{
		Out.bTraceComplex = Params.bTraceComplex;
		Out.bReturnFaceIndex = Params.bReturnFaceIndex;
		Out.bReturnPhysicalMaterial = Params.bReturnPhysicalMaterial;
		// Every scene body of a component carries the component's id.
		Out.IgnoredUserIds.Reset();
		Out.IgnoredUserIds.Append(Params.GetIgnoredComponents());
		// The scene filters by component id, so an ignored actor has to be expanded into its
		// primitive components. An actor with three primitives and two other components adds three
		// ids. The expansion is made for each query, so it sees the components the actor has at
		// that moment.
		for (uint32 ActorId : Params.GetIgnoredActors())
		{
			const AActor* Actor = WorldCollisionPrivate::ActorFromUniqueId(ActorId);
			// An ignored actor that no longer exists adds nothing, and the query goes on without
			// it.
			if (!Actor || Actor->GetUniqueID() != ActorId)
			{
				continue;
			}
			// Read in place: nothing here adds or removes components.
			for (const UActorComponent* Component : Actor->GetComponents())
			{
				if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component))
				{
					Out.IgnoredUserIds.Add(Primitive->GetUniqueID());
				}
			}
		}
	}

	// Sweeps that should not report what they start inside leave those bodies out altogether.
	static FPhysQueryParams MakeSweepParams(const UWorld& World, const FCollisionQueryParams& Params, const FVector& Start, const FQuat& Rot, const FPhysShape& Shape,
		uint8 Channel, const FPhysResponses& Responses)
	{
		// Runs an overlap at the start pose with the sweep's own shape, channel, responses and
		// ignore list, then ignores what it finds. This costs a second scene query when
		// bFindInitialOverlaps is off. Ids stand for whole components, so a component touched at
		// the start is ignored along the entire sweep, including any of its bodies further on.
		FPhysQueryParams Out = MakeParams(Params);
		if (!Params.bFindInitialOverlaps && World.GetPhysicsScene())
		{
			TArray<FPhysOverlap> Initial;
			World.GetPhysicsScene()->OverlapMultiByChannel(Initial, Start, Rot, Channel, Shape, Out, Responses);
			AppendInitial(Initial, Out);
		}
		return Out;
	}

	// The same exclusion for sweeps that select by object type, where no responses take part.
	static FPhysQueryParams MakeSweepParams(const UWorld& World, const FCollisionQueryParams& Params, const FVector& Start, const FQuat& Rot, const FPhysShape& Shape,
		const FPhysObjectQueryParams& Objects)
	{
		FPhysQueryParams Out = MakeParams(Params);
		if (!Params.bFindInitialOverlaps && World.GetPhysicsScene())
		{
			TArray<FPhysOverlap> Initial;
			World.GetPhysicsScene()->OverlapMultiByObjectType(Initial, Start, Rot, Objects, Shape, Out);
			AppendInitial(Initial, Out);
		}
		return Out;
	}

	// Several shapes of one component report the same user id, so duplicates are filtered to keep
	// the ignore list short.
	static void AppendInitial(const TArray<FPhysOverlap>& Initial, FPhysQueryParams& Out)
	{
		for (const FPhysOverlap& Overlap : Initial)
		{
			Out.IgnoredUserIds.AddUnique(Overlap.UserId);
		}
	}
};

// Lets the holder of a scene pointer check it before use. A result of 0 means the scene is gone,
// and a number other than the one remembered means a different scene now has that address. The
// pointer itself may be stale, since it is only compared.
uint64 UWorld::GetPhysicsSceneSerial(const FPhysScene* Scene)
{
	std::lock_guard<std::mutex> Lock(WorldCollisionPrivate::LiveScenesMutex());
	const auto Found = WorldCollisionPrivate::LiveScenes().find(Scene);
	return Found != WorldCollisionPrivate::LiveScenes().end() ? Found->second : 0;
}

// A second registration is ignored, so StepPhysics handles a component once per step. The list
// holds weak pointers and does not keep its components alive.
void UWorld::AddSimulatingComponent(UPrimitiveComponent* Component)
{
	if (Component && !SimulatingComponents.Contains(Component))
	{
		SimulatingComponents.Add(Component);
	}
}

// Removing a component that is not listed does nothing. StepPhysics walks a copy of the list, so
// this may also be called while simulated bodies are being written back.
void UWorld::RemoveSimulatingComponent(UPrimitiveComponent* Component)
{
	SimulatingComponents.Remove(Component);
}

// ---- Line traces ----

bool UWorld::LineTraceTestByChannel(const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return PhysicsScene && PhysicsScene->LineTraceTestByChannel(Start, End, uint8(TraceChannel), FWorldCollisionQuery::MakeParams(Params), WorldCollisionPrivate::ToPhysResponses(ResponseParam));
}

// On a miss OutHit is initialised as a trace from Start to End that hit nothing; on a hit
// ConvertHit overwrites it completely. Either way nothing of the caller's earlier contents is left
// to be mistaken for a result.
bool UWorld::LineTraceSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	FPhysHit Hit;
	if (!PhysicsScene || !PhysicsScene->LineTraceSingleByChannel(Hit, Start, End, uint8(TraceChannel), FWorldCollisionQuery::MakeParams(Params), WorldCollisionPrivate::ToPhysResponses(ResponseParam)))
	{
		OutHit.Init(Start, End);
		return false;
	}
	WorldCollisionPrivate::ConvertHit(Hit, OutHit, Params.bReturnPhysicalMaterial);
	return true;
}

// The return value says whether something blocked, not whether the list has entries. A trace that
// only passes through touches returns false with those touches in OutHits.
bool UWorld::LineTraceMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	OutHits.Reset();
	if (!PhysicsScene)
	{
		return false;
	}
	TArray<FPhysHit> Hits;
	const bool bBlocked = PhysicsScene->LineTraceMultiByChannel(Hits, Start, End, uint8(TraceChannel), FWorldCollisionQuery::MakeParams(Params), WorldCollisionPrivate::ToPhysResponses(ResponseParam));
	WorldCollisionPrivate::ConvertHits(Hits, OutHits, Params);
	return bBlocked;
}

// Queries by object type pass a bit mask of the wanted types and no responses, so the caller's
// choice of types replaces the channel and its response table.
bool UWorld::LineTraceTestByObjectType(const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	return PhysicsScene && PhysicsScene->LineTraceTestByObjectType(Start, End, FPhysObjectQueryParams(uint32(ObjectQueryParams.GetQueryBitfield())), FWorldCollisionQuery::MakeParams(Params));
}

bool UWorld::LineTraceSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	FPhysHit Hit;
	if (!PhysicsScene || !PhysicsScene->LineTraceSingleByObjectType(Hit, Start, End, FPhysObjectQueryParams(uint32(ObjectQueryParams.GetQueryBitfield())), FWorldCollisionQuery::MakeParams(Params)))
	{
		OutHit.Init(Start, End);
		return false;
	}
	WorldCollisionPrivate::ConvertHit(Hit, OutHit, Params.bReturnPhysicalMaterial);
	return true;
}

// Unlike the by-channel version, returns whether any hit is left in OutHits after conversion. Hits
// dropped by bIgnoreTouches do not count.
bool UWorld::LineTraceMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionQueryParams& Params) const
{
	OutHits.Reset();
	if (!PhysicsScene)
	{
		return false;
	}
	TArray<FPhysHit> Hits;
	PhysicsScene->LineTraceMultiByObjectType(Hits, Start, End, FPhysObjectQueryParams(uint32(ObjectQueryParams.GetQueryBitfield())), FWorldCollisionQuery::MakeParams(Params));
	WorldCollisionPrivate::ConvertHits(Hits, OutHits, Params);
	return OutHits.Num() > 0;
}

// Channel has no value until the lookup succeeds, so the lookup must stay on the left of the &&.
// An unknown profile gives false without tracing.
bool UWorld::LineTraceTestByProfile(const FVector& Start, const FVector& End, FName ProfileName, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	return UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses) && LineTraceTestByChannel(Start, End, Channel, Params, Responses);
}

bool UWorld::LineTraceSingleByProfile(FHitResult& OutHit, const FVector& Start, const FVector& End, FName ProfileName, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	if (!UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses))
	{
		// An unknown profile is reported as a miss, with OutHit overwritten so that no earlier hit
		// survives.
		OutHit = FHitResult(Start, End);
		return false;
	}
	return LineTraceSingleByChannel(OutHit, Start, End, Channel, Params, Responses);
}

bool UWorld::LineTraceMultiByProfile(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, FName ProfileName, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	if (!UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses))
	{
		// The list is emptied here too, because the by-channel call that would normally do it is
		// not reached.
		OutHits.Reset();
		return false;
	}
	return LineTraceMultiByChannel(OutHits, Start, End, Channel, Params, Responses);
}

// ---- Sweeps (a line shape traces a line) ----

bool UWorld::SweepTestByChannel(const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// Comes before the scene check because the line trace makes its own. The rotation is dropped,
	// since it means nothing for a line.
	if (CollisionShape.IsNearlyZero())
	{
		return LineTraceTestByChannel(Start, End, TraceChannel, Params, ResponseParam);
	}
	if (!PhysicsScene)
	{
		return false;
	}
	// Shape and responses are kept in locals because they are used twice, by the initial overlap
	// in MakeSweepParams and by the sweep itself. The two must match, or bodies would be excluded
	// by a different rule than the one they are swept with.
	const FPhysShape Shape = WorldCollisionPrivate::ToPhysShape(CollisionShape);
	const FPhysResponses Responses = WorldCollisionPrivate::ToPhysResponses(ResponseParam);
	return PhysicsScene->SweepTestByChannel(Start, End, Rot, uint8(TraceChannel), Shape, FWorldCollisionQuery::MakeSweepParams(*this, Params, Start, Rot, Shape, uint8(TraceChannel), Responses), Responses);
}

bool UWorld::SweepSingleByChannel(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	if (CollisionShape.IsNearlyZero())
	{
		return LineTraceSingleByChannel(OutHit, Start, End, TraceChannel, Params, ResponseParam);
	}
	// Set to a miss before anything can fail, so both early returns below leave a defined result.
	// The line trace above takes care of OutHit itself.
	OutHit = FHitResult(Start, End);
	FPhysHit Hit;
	if (!PhysicsScene)
	{
		return false;
	}
	const FPhysShape Shape = WorldCollisionPrivate::ToPhysShape(CollisionShape);
	const FPhysResponses Responses = WorldCollisionPrivate::ToPhysResponses(ResponseParam);
	if (!PhysicsScene->SweepSingleByChannel(Hit, Start, End, Rot, uint8(TraceChannel), Shape, FWorldCollisionQuery::MakeSweepParams(*this, Params, Start, Rot, Shape, uint8(TraceChannel), Responses), Responses))
	{
		return false;
	}
	WorldCollisionPrivate::ConvertHit(Hit, OutHit, Params.bReturnPhysicalMaterial);
	return true;
}

bool UWorld::SweepMultiByChannel(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	if (CollisionShape.IsNearlyZero())
	{
		return LineTraceMultiByChannel(OutHits, Start, End, TraceChannel, Params, ResponseParam);
	}
	OutHits.Reset();
	if (!PhysicsScene)
	{
		return false;
	}
	TArray<FPhysHit> Hits;
	const FPhysShape Shape = WorldCollisionPrivate::ToPhysShape(CollisionShape);
	const FPhysResponses Responses = WorldCollisionPrivate::ToPhysResponses(ResponseParam);
	// Touches alone give false, as in LineTraceMultiByChannel.
	const bool bBlocked = PhysicsScene->SweepMultiByChannel(Hits, Start, End, Rot, uint8(TraceChannel), Shape, FWorldCollisionQuery::MakeSweepParams(*this, Params, Start, Rot, Shape, uint8(TraceChannel), Responses), Responses);
	WorldCollisionPrivate::ConvertHits(Hits, OutHits, Params);
	return bBlocked;
}

// Carried out as a full single sweep whose hit is thrown away, so it costs no less than
// SweepSingleByObjectType.
bool UWorld::SweepTestByObjectType(const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	FHitResult Hit;
	return SweepSingleByObjectType(Hit, Start, End, Rot, ObjectQueryParams, CollisionShape, Params);
}

bool UWorld::SweepSingleByObjectType(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	if (CollisionShape.IsNearlyZero())
	{
		return LineTraceSingleByObjectType(OutHit, Start, End, ObjectQueryParams, Params);
	}
	OutHit = FHitResult(Start, End);
	FPhysHit Hit;
	if (!PhysicsScene)
	{
		return false;
	}
	const FPhysShape Shape = WorldCollisionPrivate::ToPhysShape(CollisionShape);
	// The same mask serves the overlap at the start and the sweep, so only bodies of the requested
	// types are looked up for exclusion.
	const FPhysObjectQueryParams Objects(uint32(ObjectQueryParams.GetQueryBitfield()));
	if (!PhysicsScene->SweepSingleByObjectType(Hit, Start, End, Rot, Objects, Shape, FWorldCollisionQuery::MakeSweepParams(*this, Params, Start, Rot, Shape, Objects)))
	{
		return false;
	}
	WorldCollisionPrivate::ConvertHit(Hit, OutHit, Params.bReturnPhysicalMaterial);
	return true;
}

bool UWorld::SweepMultiByObjectType(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	if (CollisionShape.IsNearlyZero())
	{
		return LineTraceMultiByObjectType(OutHits, Start, End, ObjectQueryParams, Params);
	}
	OutHits.Reset();
	if (!PhysicsScene)
	{
		return false;
	}
	TArray<FPhysHit> Hits;
	const FPhysShape Shape = WorldCollisionPrivate::ToPhysShape(CollisionShape);
	const FPhysObjectQueryParams Objects(uint32(ObjectQueryParams.GetQueryBitfield()));
	PhysicsScene->SweepMultiByObjectType(Hits, Start, End, Rot, Objects, Shape, FWorldCollisionQuery::MakeSweepParams(*this, Params, Start, Rot, Shape, Objects));
	WorldCollisionPrivate::ConvertHits(Hits, OutHits, Params);
	// Counted after the conversion, so this is true for any reported hit, blocking or not.
	return OutHits.Num() > 0;
}

bool UWorld::SweepTestByProfile(const FVector& Start, const FVector& End, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	// As with the line version, a failed lookup must stop the sweep, because Channel would still
	// be unset.
	return UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses) && SweepTestByChannel(Start, End, Rot, Channel, CollisionShape, Params, Responses);
}

bool UWorld::SweepSingleByProfile(FHitResult& OutHit, const FVector& Start, const FVector& End, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	if (!UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses))
	{
		OutHit = FHitResult(Start, End);
		return false;
	}
	return SweepSingleByChannel(OutHit, Start, End, Rot, Channel, CollisionShape, Params, Responses);
}

bool UWorld::SweepMultiByProfile(TArray<FHitResult>& OutHits, const FVector& Start, const FVector& End, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	if (!UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses))
	{
		OutHits.Reset();
		return false;
	}
	return SweepMultiByChannel(OutHits, Start, End, Rot, Channel, CollisionShape, Params, Responses);
}

// ---- Overlaps ----

bool UWorld::OverlapBlockingTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	// A shape without size overlaps nothing and gives false; the overlap queries do not replace it
	// with a line as the sweeps do. The check also keeps such a shape from reaching ToPhysShape.
	return PhysicsScene && !CollisionShape.IsNearlyZero()
		&& PhysicsScene->OverlapBlockingTestByChannel(Pos, Rot, uint8(TraceChannel), WorldCollisionPrivate::ToPhysShape(CollisionShape), FWorldCollisionQuery::MakeParams(Params), WorldCollisionPrivate::ToPhysResponses(ResponseParam));
}

bool UWorld::OverlapAnyTestByChannel(const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	return PhysicsScene && !CollisionShape.IsNearlyZero()
		&& PhysicsScene->OverlapAnyTestByChannel(Pos, Rot, uint8(TraceChannel), WorldCollisionPrivate::ToPhysShape(CollisionShape), FWorldCollisionQuery::MakeParams(Params), WorldCollisionPrivate::ToPhysResponses(ResponseParam));
}

bool UWorld::OverlapAnyTestByObjectType(const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	return PhysicsScene && !CollisionShape.IsNearlyZero()
		&& PhysicsScene->OverlapAnyTestByObjectType(Pos, Rot, FPhysObjectQueryParams(uint32(ObjectQueryParams.GetQueryBitfield())), WorldCollisionPrivate::ToPhysShape(CollisionShape), FWorldCollisionQuery::MakeParams(Params));
}

bool UWorld::OverlapBlockingTestByProfile(const FVector& Pos, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	return UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses) && OverlapBlockingTestByChannel(Pos, Rot, Channel, CollisionShape, Params, Responses);
}

bool UWorld::OverlapAnyTestByProfile(const FVector& Pos, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	return UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses) && OverlapAnyTestByChannel(Pos, Rot, Channel, CollisionShape, Params, Responses);
}

// Returns whether something blocks. Overlaps that do not block still fill OutOverlaps while the
// result is false, so callers interested in any contact must look at the list.
bool UWorld::OverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	OutOverlaps.Reset();
	if (!PhysicsScene || CollisionShape.IsNearlyZero())
	{
		return false;
	}
	TArray<FPhysOverlap> Overlaps;
	const bool bBlocking = PhysicsScene->OverlapMultiByChannel(Overlaps, Pos, Rot, uint8(TraceChannel), WorldCollisionPrivate::ToPhysShape(CollisionShape), FWorldCollisionQuery::MakeParams(Params), WorldCollisionPrivate::ToPhysResponses(ResponseParam));
	WorldCollisionPrivate::ConvertOverlaps(Overlaps, OutOverlaps);
	return bBlocking;
}

// With object types there is no blocking answer to pass on, so the result is whether the merged
// list has entries.
bool UWorld::OverlapMultiByObjectType(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, const FCollisionObjectQueryParams& ObjectQueryParams, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	OutOverlaps.Reset();
	if (!PhysicsScene || CollisionShape.IsNearlyZero())
	{
		return false;
	}
	TArray<FPhysOverlap> Overlaps;
	PhysicsScene->OverlapMultiByObjectType(Overlaps, Pos, Rot, FPhysObjectQueryParams(uint32(ObjectQueryParams.GetQueryBitfield())), WorldCollisionPrivate::ToPhysShape(CollisionShape), FWorldCollisionQuery::MakeParams(Params));
	WorldCollisionPrivate::ConvertOverlaps(Overlaps, OutOverlaps);
	return OutOverlaps.Num() > 0;
}

bool UWorld::OverlapMultiByProfile(TArray<FOverlapResult>& OutOverlaps, const FVector& Pos, const FQuat& Rot, FName ProfileName, const FCollisionShape& CollisionShape, const FCollisionQueryParams& Params) const
{
	ECollisionChannel Channel;
	FCollisionResponseParams Responses;
	if (!UCollisionProfile::GetChannelAndResponseParams(ProfileName, Channel, Responses))
	{
		// Without this, an unknown profile would leave the overlaps of an earlier query in the
		// caller's list.
		OutOverlaps.Reset();
		return false;
	}
	return OverlapMultiByChannel(OutOverlaps, Pos, Rot, Channel, CollisionShape, Params, Responses);
}

// ---- A component's own shape ----

bool UWorld::ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UPrimitiveComponent* PrimComp, const FVector& Pos, const FQuat& Rot, const FComponentQueryParams& Params, const FCollisionObjectQueryParams& ObjectQueryParams) const
{
	if (!PrimComp)
	{
		OutOverlaps.Reset();
		return false;
	}
	// Object types, when given, take precedence. Otherwise the component's own object type serves
	// as the trace channel, and its responses decide what is found.
	if (ObjectQueryParams.IsValid())
	{
		// By object type: every element's shape, merged.
		OutOverlaps.Reset();
		if (!PhysicsScene)
		{
			return false;
		}
		TArray<WorldCollisionPrivate::FComponentQueryShape> Shapes;
		WorldCollisionPrivate::GatherComponentQueryShapes(PrimComp, Pos, Rot, Shapes);
		FComponentQueryParams Own = Params;
		// The component would otherwise find its own bodies near Pos. The addition goes into a
		// copy because the caller's parameters are const.
		Own.AddIgnoredComponent(PrimComp);
		const FPhysQueryParams SceneParams = FWorldCollisionQuery::MakeParams(Own);
		TArray<FPhysOverlap> All;
		for (const WorldCollisionPrivate::FComponentQueryShape& Shape : Shapes)
		{
			TArray<FPhysOverlap> Found;
			PhysicsScene->OverlapMultiByObjectType(Found, Shape.Pose.GetLocation(), Shape.Pose.GetRotation(), FPhysObjectQueryParams(uint32(ObjectQueryParams.GetQueryBitfield())), Shape.Shape, SceneParams);
			All.Append(Found);
		}
		// Conversion waits until the overlaps of the separate elements have been joined. A
		// neighbour touched by two elements is then merged into a single entry.
		WorldCollisionPrivate::ConvertOverlaps(All, OutOverlaps);
		return OutOverlaps.Num() > 0;
	}
	return ComponentOverlapMultiByChannel(OutOverlaps, PrimComp, Pos, Rot, PrimComp->GetCollisionObjectType(), Params, ObjectQueryParams);
}

bool UWorld::ComponentOverlapMultiByChannel(TArray<FOverlapResult>& OutOverlaps, const UPrimitiveComponent* PrimComp, const FVector& Pos, const FQuat& Rot, ECollisionChannel TraceChannel, const FComponentQueryParams& Params, const FCollisionObjectQueryParams& /*ObjectQueryParams*/) const
{
	// The component's responses decide what blocks and what only overlaps.
	OutOverlaps.Reset();
	// A missing component is also handled by ComponentOverlapMulti, but this method is called
	// directly from UPrimitiveComponent::ComponentOverlapMulti as well.
	if (!PhysicsScene || !PrimComp)
	{
		return false;
	}
	TArray<WorldCollisionPrivate::FComponentQueryShape> Shapes;
	WorldCollisionPrivate::GatherComponentQueryShapes(PrimComp, Pos, Rot, Shapes);
	FComponentQueryParams Own = Params;
	Own.AddIgnoredComponent(PrimComp);
	const FPhysQueryParams SceneParams = FWorldCollisionQuery::MakeParams(Own);
	const FPhysResponses Responses = WorldCollisionPrivate::ToPhysResponses(FCollisionResponseParams(PrimComp->GetCollisionResponseToChannels()));
	TArray<FPhysOverlap> All;
	bool bBlocking = false;
	for (const WorldCollisionPrivate::FComponentQueryShape& Shape : Shapes)
	{
		TArray<FPhysOverlap> Found;
		// The |= evaluates the query for every element, even after one has blocked. Stopping early
		// would lose the overlaps of the remaining elements.
		bBlocking |= PhysicsScene->OverlapMultiByChannel(Found, Shape.Pose.GetLocation(), Shape.Pose.GetRotation(), uint8(TraceChannel), Shape.Shape, SceneParams, Responses);
		All.Append(Found);
	}
	WorldCollisionPrivate::ConvertOverlaps(All, OutOverlaps);
	return bBlocking;
}

bool UWorld::ComponentSweepMulti(TArray<FHitResult>& OutHits, UPrimitiveComponent* PrimComp, const FVector& Start, const FVector& End, const FQuat& Rot, const FComponentQueryParams& Params) const
{
	// Each element sweeps; the hits merge in time order, nothing after the first block.
	OutHits.Reset();
	if (!PhysicsScene || !PrimComp)
	{
		return false;
	}
	// Every move sweeps: the scratch lists keep their memory from one sweep to the next (nothing
	// the scene calls while sweeping comes back here).
	static thread_local TArray<WorldCollisionPrivate::FComponentQueryShape> Shapes;
	static thread_local TArray<FPhysHit> Hits;
	// Most movers are their simple shape alone, swept as it is without gathering elements.
	FPhysShape SimpleShape;
	const bool bSimpleShape = WorldCollisionPrivate::SimpleElementsSetup(PrimComp) == nullptr;
	// A component whose simple shape is a line or empty has nothing to sweep, so the move counts
	// as free. There is no fallback to a line trace here.
	if (bSimpleShape && !WorldCollisionPrivate::SimpleQueryShape(PrimComp, SimpleShape))
	{
		return false;
	}
	if (!bSimpleShape)
	{
		WorldCollisionPrivate::GatherComponentQueryShapes(PrimComp, Start, Rot, Shapes);
		if (Shapes.IsEmpty())
		{
			return false;
		}
	}
	// Keeps its contents between calls on the same thread, so FillParams has to run before each
	// use to replace the options and ignore list of the previous mover.
	static thread_local FPhysQueryParams SceneParams;
	FWorldCollisionQuery::FillParams(Params, SceneParams);
	// Added after FillParams, which empties the list first. Without it the component would run
	// into its own body at the start.
	SceneParams.IgnoredUserIds.Add(PrimComp->GetUniqueID());
	const FPhysResponses Responses = WorldCollisionPrivate::ToPhysResponses(FCollisionResponseParams(PrimComp->GetCollisionResponseToChannels()));
	const uint8 Channel = uint8(PrimComp->GetCollisionObjectType());
	const FVector Delta = End - Start;
	// Makes an element's hit read as a hit of the component's origin. For a move from (0,0,0) to
	// (100,0,0) with Time 0.25, Location is (25,0,0), even if the element sits 50 above the
	// origin. ImpactPoint and the normals stay where the scene found them.
	auto ToComponentHit = [&](const FPhysHit& Hit, FHitResult& Result)
	{
		WorldCollisionPrivate::ConvertHit(Hit, Result, Params.bReturnPhysicalMaterial);
		// Reported as the component's own move, not the element's.
		Result.TraceStart = Start;
		Result.TraceEnd = End;
		Result.Location = Start + Delta * Result.Time;
	};
	// bSimpleShape has to be tested first, here and in the choices below. When it is set, Shapes
	// was not refilled and may still hold another component's elements.
	if (bSimpleShape || Shapes.Num() == 1)
	{
		// One element: the scene's hits are in order already, touches first and the block last.
		// It is the component's own body moving, which the scene sweeps as such; without touches
		// the sweep looks for the block alone.
		const FVector ShapeStart = bSimpleShape ? Start : Shapes[0].Pose.GetLocation();
		const FBodyInstance* Body = PrimComp->GetBodyInstance();
		// A body handle has meaning only in the scene that issued it. A component without a body,
		// or with its body in another scene, is swept with a default handle instead.
		const FPhysBodyHandle OwnBody = Body && Body->GetPhysicsScene() == PhysicsScene.Get() ? Body->GetBodyHandle() : FPhysBodyHandle();
		const FQuat& ShapeRot = bSimpleShape ? Rot : Shapes[0].Pose.GetRotation();
		const FPhysShape& Shape = bSimpleShape ? SimpleShape : Shapes[0].Shape;
		if (Params.bIgnoreTouches)
		{
			FPhysHit Block;
			if (!PhysicsScene->SweepBodySingleByChannel(Block, OwnBody, ShapeStart, ShapeStart + Delta, ShapeRot, Channel, Shape, SceneParams, Responses))
			{
				return false;
			}
			ToComponentHit(Block, OutHits.AddDefaulted_GetRef());
			return true;
		}
		const bool bBlocked = PhysicsScene->SweepBodyMultiByChannel(Hits, OwnBody, ShapeStart, ShapeStart + Delta, ShapeRot, Channel, Shape, SceneParams, Responses);
		// Copied in the scene's order. The sorting further down is needed only where the hits of
		// several elements are mixed.
		for (const FPhysHit& Hit : Hits)
		{
			ToComponentHit(Hit, OutHits.AddDefaulted_GetRef());
		}
		return bBlocked;
	}
	// Several elements: each travels the same Delta from its own start, so their Time values are
	// fractions of the same move and can be compared directly.
	TArray<FHitResult> All;
	for (const WorldCollisionPrivate::FComponentQueryShape& Shape : Shapes)
	{
		const FVector ShapeStart = Shape.Pose.GetLocation();
		// Without touches, one blocking hit per element is enough, as the merge below keeps only
		// the earliest of them.
		if (Params.bIgnoreTouches)
		{
			FPhysHit Block;
			if (PhysicsScene->SweepSingleByChannel(Block, ShapeStart, ShapeStart + Delta, Shape.Pose.GetRotation(), Channel, Shape.Shape, SceneParams, Responses))
			{
				ToComponentHit(Block, All.AddDefaulted_GetRef());
			}
			continue;
		}
		PhysicsScene->SweepMultiByChannel(Hits, ShapeStart, ShapeStart + Delta, Shape.Pose.GetRotation(), Channel, Shape.Shape, SceneParams, Responses);
		// The hits are moved into All before the next element uses the same scratch list.
		for (const FPhysHit& Hit : Hits)
		{
			ToComponentHit(Hit, All.AddDefaulted_GetRef());
		}
	}
	// At equal times a touch sorts before a block, so the merge below still keeps it. Touches at
	// 0.2, 0.5 and 0.8 with a block at 0.5 leave the touches at 0.2 and 0.5, then the block; the
	// touch at 0.8 lies beyond the stop and is dropped.
	All.StableSort([](const FHitResult& A, const FHitResult& B) { return A.Time < B.Time || (A.Time == B.Time && !A.bBlockingHit && B.bBlockingHit); });
	bool bBlocked = false;
	for (const FHitResult& Hit : All)
	{
		if (Hit.bBlockingHit)
		{
			// The list is in time order, so the first block met is where the move ends. Later
			// blocks from other elements are skipped.
			if (!bBlocked)
			{
				OutHits.Add(Hit);
				bBlocked = true;
			}
			continue;
		}
		if (!bBlocked && !Params.bIgnoreTouches)
		{
			OutHits.Add(Hit);
		}
	}
	// The block goes last, after every touch before it.
	OutHits.StableSort([](const FHitResult& A, const FHitResult& B) { return !A.bBlockingHit && B.bBlockingHit; });
	return bBlocked;
}

// ---- Physics step ----

void UWorld::StepPhysics(float DeltaSeconds)
{
	// Fixed sub-steps in the scene, then every awake simulated body moves its component.
	if (!PhysicsScene || !InitValues.bShouldSimulatePhysics || DeltaSeconds <= 0.0f)
	{
		// With no scene, with simulation switched off for this world, or with no time passed,
		// neither the scene nor the components are touched.
		return;
	}
	// Handed over before each step, so a change to the world's gravity takes effect with the next
	// one.
	PhysicsScene->SetGravityZ(GetGravityZ());
	PhysicsScene->Step(DeltaSeconds);

	// A copy, because the loop removes entries from SimulatingComponents and the calls it makes
	// may add or remove more. Iterating the member itself would then skip entries or read past a
	// reallocation.
	const TArray<TWeakObjectPtr<UPrimitiveComponent>> Simulating = SimulatingComponents;
	for (const TWeakObjectPtr<UPrimitiveComponent>& Weak : Simulating)
	{
		UPrimitiveComponent* Component = Weak.Get();
		// Clears out entries that no longer belong: components that are destroyed, have lost their
		// physics state or have stopped simulating. Nothing else has to take them off the list
		// beforehand.
		if (!IsValid(Component) || !Component->IsPhysicsStateCreated() || !Component->IsSimulatingPhysics())
		{
			SimulatingComponents.Remove(Weak);
			continue;
		}
		Component->SyncComponentToRBPhysics();
		// Checked again because the component may have been destroyed in the course of its own
		// move. Its hits are dispatched only if it survived.
		if (IsValid(Component))
		{
			Component->DispatchRigidBodyHits();
		}
	}
}

// ---- Spawn and teleport checks ----

namespace WorldCollisionPrivate
{
// The root stands for the whole actor in the spawn and teleport checks. Null means there is
// nothing to test: no primitive root, no query collision on it, or collision turned off for the
// actor. Callers treat that as not blocked.
const UPrimitiveComponent* CollidingRoot(const AActor* Actor)
{
	const UPrimitiveComponent* Root = Actor ? Cast<UPrimitiveComponent>(Actor->GetRootComponent()) : nullptr;
	if (!Root || !CollisionEnabledHasQuery(Root->BodyInstance.GetCollisionEnabled()) || (Actor && !Actor->GetActorEnableCollision()))
	{
		return nullptr;
	}
	return Root;
}

// The root's shape; a template's shape is scaled by the spawn scale (its transform is not computed).
FCollisionShape RootShape(const UPrimitiveComponent* Root, const AActor* Actor, const FVector& SpawnScale = FVector::OneVector)
{
	const FCollisionShape Shape = Root->GetCollisionShape();
	// Only templates, meaning class defaults and archetypes, are scaled here. The shape of an
	// actor already in the world is returned as it is, whatever SpawnScale says.
	if (!Actor || !Actor->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject) || SpawnScale.Equals(FVector::OneVector))
	{
		return Shape;
	}
	switch (Shape.ShapeType)
	{
	case ECollisionShape::Box:
		// A box can follow each axis separately, whereas the sphere and capsule below use the
		// smallest axis scale for their sizes. A capsule of 40/90 spawned at scale (1,1,2) is
		// therefore tested as 40/90.
		return FCollisionShape::MakeBox(Shape.GetBox() * SpawnScale.GetAbs());
	case ECollisionShape::Sphere:
		return FCollisionShape::MakeSphere(Shape.GetSphereRadius() * float(SpawnScale.GetAbsMin()));
	case ECollisionShape::Capsule:
		return FCollisionShape::MakeCapsule(Shape.GetCapsuleRadius() * float(SpawnScale.GetAbsMin()), Shape.GetCapsuleHalfHeight() * float(SpawnScale.GetAbsMin()));
	default:
		return Shape;
	}
}

// Tests only the given root shape, using the root's object type as the channel and its responses
// as the filter. Other components of the actor play no part.
bool IsBlockedAt(const UWorld& World, const UPrimitiveComponent* Root, const AActor* Actor, const FCollisionShape& Shape, const FVector& Location, const FQuat& Rotation)
{
	FCollisionQueryParams Params(SCENE_QUERY_STAT(EncroachingBlockingGeometry), false);
	// An actor already in the world must not be blocked by its own bodies. A template has none
	// there, so there is nothing to ignore.
	if (Actor && !Actor->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		Params.AddIgnoredActor(Actor);
	}
	return World.OverlapBlockingTestByChannel(Location, Rotation, Root->GetCollisionObjectType(), Shape, Params, FCollisionResponseParams(Root->GetCollisionResponseToChannels()));
}

// Tries small moves up and around, nearest first, up to the shape's own size away.
bool FindFreeSpot(const UWorld& World, const UPrimitiveComponent* Root, const AActor* Actor, const FCollisionShape& Shape, FVector& InOutLocation, const FQuat& Rotation)
{
	// The starting place counts as a candidate, so an unblocked location is accepted unchanged.
	// InOutLocation is written only on success and keeps its value when every try fails.
	if (!IsBlockedAt(World, Root, Actor, Shape, InOutLocation, Rotation))
	{
		return true;
	}
	// The largest half extent, but at least 10, so that tiny shapes still search a useful
	// distance. For a capsule of 40/90 the reach is 90, and the four rings lie at 22.5, 45, 67.5
	// and 90.
	const double Reach = FMath::Max(Shape.GetExtent().GetMax(), 10.0);
	constexpr int32 Rings = 4;
	constexpr int32 Directions = 8;
	for (int32 Ring = 1; Ring <= Rings; ++Ring)
	{
		const double Distance = Reach * Ring / Rings;
		TArray<FVector> Candidates;
		// The order is the preference: straight up first, then the sideways moves, and straight
		// down last. One ring has 1 + 8 * 2 + 1 = 18 candidates, so a search that fails makes 4 *
		// 18 = 72 tries after the first, each one a scene query.
		Candidates.Add(FVector(0.0, 0.0, Distance));
		for (int32 Direction = 0; Direction < Directions; ++Direction)
		{
			// Eight directions 45 degrees apart, starting at +X. They follow the world axes and
			// take no account of the actor's rotation.
			const double Angle = 2.0 * UE_DOUBLE_PI * Direction / Directions;
			const FVector Horizontal(FMath::Cos(Angle) * Distance, FMath::Sin(Angle) * Distance, 0.0);
			Candidates.Add(Horizontal);
			// Sideways and up by the same amount, so this spot is about 1.41 times Distance away
			// from the start.
			Candidates.Add(Horizontal + FVector(0.0, 0.0, Distance));
		}
		Candidates.Add(FVector(0.0, 0.0, -Distance));
		for (const FVector& Offset : Candidates)
		{
			// Only the candidate spot is tested, not the way to it.
			if (!IsBlockedAt(World, Root, Actor, Shape, InOutLocation + Offset, Rotation))
			{
				InOutLocation += Offset;
				return true;
			}
		}
	}
	return false;
}
}

// Returns true when the actor would be blocked at TestLocation, even if a way out was found.
// ProposedAdjustment, when given, is the offset to the free spot. If it is still zero while the
// result is true, the search found none.
bool UWorld::EncroachingBlockingGeometry(const AActor* TestActor, FVector TestLocation, FRotator TestRotation, FVector* ProposedAdjustment)
{
	if (ProposedAdjustment)
	{
		*ProposedAdjustment = FVector::ZeroVector;
	}
	const UPrimitiveComponent* Root = WorldCollisionPrivate::CollidingRoot(TestActor);
	if (!Root || !PhysicsScene)
	{
		return false;
	}
	const FCollisionShape Shape = WorldCollisionPrivate::RootShape(Root, TestActor);
	const FQuat Rotation = TestRotation.Quaternion();
	if (Shape.IsNearlyZero() || !WorldCollisionPrivate::IsBlockedAt(*this, Root, TestActor, Shape, TestLocation, Rotation))
	{
		return false;
	}
	// The search works on a copy because callers want the difference from the tested place. It is
	// skipped altogether when no adjustment was asked for, which saves up to 73 scene queries.
	FVector Adjusted = TestLocation;
	if (ProposedAdjustment && WorldCollisionPrivate::FindFreeSpot(*this, Root, TestActor, Shape, Adjusted, Rotation))
	{
		*ProposedAdjustment = Adjusted - TestLocation;
	}
	return true;
}

// True means TestLocation can be used, possibly after being moved to a nearby free spot. False
// means that no candidate was free, and TestLocation is then unchanged. An actor without a
// colliding root can go anywhere.
bool UWorld::FindTeleportSpot(const AActor* TestActor, FVector& TestLocation, FRotator TestRotation)
{
	const UPrimitiveComponent* Root = WorldCollisionPrivate::CollidingRoot(TestActor);
	if (!Root || !PhysicsScene)
	{
		return true;
	}
	const FCollisionShape Shape = WorldCollisionPrivate::RootShape(Root, TestActor);
	return Shape.IsNearlyZero() || WorldCollisionPrivate::FindFreeSpot(*this, Root, TestActor, Shape, TestLocation, TestRotation.Quaternion());
}

bool UWorld::CheckSpawnCollision(const AActor* Template, ESpawnActorCollisionHandlingMethod Method, FTransform& InOutTransform)
{
	// The two flags are independent. AdjustIfPossibleButDontSpawnIfColliding sets both: try to
	// move first, refuse if that fails. A method that sets neither skips the check and spawns.
	const bool bAdjust = Method == ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn || Method == ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding;
	const bool bRefuse = Method == ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding || Method == ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding;
	const UPrimitiveComponent* Root = WorldCollisionPrivate::CollidingRoot(Template);
	if ((!bAdjust && !bRefuse) || !Root || !PhysicsScene)
	{
		return true;
	}
	// The template has not been given the spawn transform, so its scale is passed in for the shape
	// to have the size of the future actor.
	const FCollisionShape Shape = WorldCollisionPrivate::RootShape(Root, Template, InOutTransform.GetScale3D());
	if (Shape.IsNearlyZero())
	{
		return true;
	}
	FVector Location = InOutTransform.GetLocation();
	const FQuat Rotation = InOutTransform.GetRotation();
	if (!WorldCollisionPrivate::IsBlockedAt(*this, Root, Template, Shape, Location, Rotation))
	{
		return true;
	}
	if (bAdjust && WorldCollisionPrivate::FindFreeSpot(*this, Root, Template, Shape, Location, Rotation))
	{
		// Only the location changes; rotation and scale stay as requested.
		InOutTransform.SetLocation(Location);
		return true;
	}
	// Reached when the place is blocked and no free spot was found or looked for.
	// AdjustIfPossibleButAlwaysSpawn still spawns at the original location, while the two refusing
	// methods return false.
	return !bRefuse;
}

void UWorld::InitPhysicsScene()
{
	// Components registered before the scene existed (the map's) get their bodies now.
	if (PhysicsScene)
	{
		// A second call changes nothing, so existing bodies and the scene's serial number are
		// kept.
		return;
	}
	PhysicsScene = MakeUnique<FPhysScene>();
	PhysicsScene->SetGravityZ(GetGravityZ());
	{
		// The scene gets its serial number before any body is created, so code run by
		// OnCreatePhysicsState can already look it up. The inner block releases the mutex first;
		// holding it would deadlock such a lookup.
		std::lock_guard<std::mutex> Lock(WorldCollisionPrivate::LiveScenesMutex());
		WorldCollisionPrivate::LiveScenes()[PhysicsScene.Get()] = WorldCollisionPrivate::NextSceneSerial++;
	}
	for (ULevel* Level : Levels)
	{
		// The conditional yields a temporary copy of the actor list, so the loop is unaffected if
		// creating physics state changes the level's actors. A null level gives an empty list.
		for (AActor* Actor : Level ? Level->Actors : TArray<AActor*>())
		{
			if (!IsValid(Actor))
			{
				continue;
			}
			TArray<UPrimitiveComponent*> Primitives;
			Actor->GetComponents(Primitives);
			for (UPrimitiveComponent* Primitive : Primitives)
			{
				// Components that already have physics state are skipped, so no body is created
				// twice.
				if (!Primitive->IsPhysicsStateCreated() && Primitive->ShouldCreatePhysicsState())
				{
					Primitive->OnCreatePhysicsState();
				}
			}
		}
	}
}

void UWorld::ReleasePhysicsScene()
{
	if (!PhysicsScene)
	{
		return;
	}
	{
		// The entry goes before the scene does. Otherwise another thread could still be told that
		// a scene being destroyed is alive.
		std::lock_guard<std::mutex> Lock(WorldCollisionPrivate::LiveScenesMutex());
		WorldCollisionPrivate::LiveScenes().erase(PhysicsScene.Get());
	}
	// The components themselves are not touched; only the world's list of what to write back after
	// a step is dropped, since there will be no more steps in this scene.
	SimulatingComponents.Reset();
	PhysicsScene.Reset();
}

void UWorld::UpdateInitialOverlaps()
{
	if (!PhysicsScene)
	{
		return;
	}
	for (ULevel* Level : Levels)
	{
		// A copy, as updating overlaps may lead to actors being added or removed. IsValid is
		// therefore tested for each actor when its turn comes rather than once beforehand.
		const TArray<AActor*> LevelActors = Level ? Level->Actors : TArray<AActor*>();
		for (AActor* Actor : LevelActors)
		{
			if (IsValid(Actor))
			{
				Actor->UpdateOverlaps(true);
			}
		}
	}
}

// ---- Queries against one component ----

namespace WorldCollisionPrivate
{
// Returns the first match in list order. The pointer leads into Hits, so it is good only while
// that array exists unchanged.
const FHitResult* FindHitOnComponent(const TArray<FHitResult>& Hits, const UPrimitiveComponent* Component)
{
	for (const FHitResult& Hit : Hits)
	{
		if (Hit.GetComponent() == Component)
		{
			return &Hit;
		}
	}
	return nullptr;
}

// Narrows the world query to bodies of the component's own type. Others of the same type are still
// reported, so callers must pick out their component afterwards.
FCollisionObjectQueryParams OwnObjectType(const UPrimitiveComponent* Component)
{
	return FCollisionObjectQueryParams(Component->GetCollisionObjectType());
}
}

bool UPrimitiveComponent::LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FCollisionQueryParams& Params)
{
	// Every body of this component's object type along the line; ours is the one kept.
	OutHit = FHitResult(Start, End);
	const UWorld* World = GetWorld();
	if (!World || !IsQueryCollisionEnabled())
	{
		// A component without query collision cannot be hit, and OutHit stays the miss it was set
		// to above.
		return false;
	}
	TArray<FHitResult> Hits;
	World->LineTraceMultiByObjectType(Hits, Start, End, WorldCollisionPrivate::OwnObjectType(this), Params);
	if (const FHitResult* Hit = WorldCollisionPrivate::FindHitOnComponent(Hits, this))
	{
		OutHit = *Hit;
		// The question concerns this component alone, so any hit on it counts as blocking,
		// whatever flag the world query gave it.
		OutHit.bBlockingHit = true;
		return true;
	}
	return false;
}

bool UPrimitiveComponent::SweepComponent(FHitResult& OutHit, const FVector Start, const FVector End, const FQuat& ShapeWorldRotation, const FCollisionShape& CollisionShape, bool bTraceComplex)
{
	// Only bTraceComplex is passed on to the line trace; a rotation has no effect on a line.
	if (CollisionShape.IsNearlyZero())
	{
		return LineTraceComponent(OutHit, Start, End, FCollisionQueryParams(SCENE_QUERY_STAT(SweepComponent), bTraceComplex));
	}
	OutHit = FHitResult(Start, End);
	const UWorld* World = GetWorld();
	if (!World || !IsQueryCollisionEnabled())
	{
		return false;
	}
	TArray<FHitResult> Hits;
	World->SweepMultiByObjectType(Hits, Start, End, ShapeWorldRotation, WorldCollisionPrivate::OwnObjectType(this), CollisionShape,
		FCollisionQueryParams(SCENE_QUERY_STAT(SweepComponent), bTraceComplex));
	// The sweep reports components of the same object type along the way, and hits on the others
	// are discarded here.
	if (const FHitResult* Hit = WorldCollisionPrivate::FindHitOnComponent(Hits, this))
	{
		OutHit = *Hit;
		OutHit.bBlockingHit = true;
		return true;
	}
	return false;
}

// A shape without size gives false, because the world's overlap query returns an empty list for
// it. SweepComponent differs in turning such a shape into a line.
bool UPrimitiveComponent::OverlapComponent(const FVector& Pos, const FQuat& Rot, const FCollisionShape& CollisionShape) const
{
	const UWorld* World = GetWorld();
	if (!World || !IsQueryCollisionEnabled())
	{
		return false;
	}
	TArray<FOverlapResult> Overlaps;
	World->OverlapMultiByObjectType(Overlaps, Pos, Rot, WorldCollisionPrivate::OwnObjectType(this), CollisionShape, FCollisionQueryParams(SCENE_QUERY_STAT(OverlapComponent)));
	for (const FOverlapResult& Overlap : Overlaps)
	{
		if (Overlap.GetComponent() == this)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::ComponentOverlapComponent(UPrimitiveComponent* PrimComp, const FVector Pos, const FQuat& Rot, const FCollisionQueryParams& Params)
{
	// PrimComp's own geometry placed at Pos/Rot, tested against this component only.
	const UWorld* World = GetWorld();
	if (!PrimComp || !World || !IsQueryCollisionEnabled())
	{
		return false;
	}
	TArray<FOverlapResult> Overlaps;
	// Only the trace tag and bTraceComplex are carried over from Params; its ignore lists have no
	// effect on this test.
	FComponentQueryParams ComponentParams(Params.TraceTag);
	ComponentParams.bTraceComplex = Params.bTraceComplex;
	// The world query ignores PrimComp itself, so testing a component against itself gives false.
	World->ComponentOverlapMulti(Overlaps, PrimComp, Pos, Rot, ComponentParams, WorldCollisionPrivate::OwnObjectType(this));
	for (const FOverlapResult& Overlap : Overlaps)
	{
		if (Overlap.GetComponent() == this)
		{
			return true;
		}
	}
	return false;
}

bool UPrimitiveComponent::ComponentOverlapMulti(TArray<FOverlapResult>& OutOverlaps, const UWorld* InWorld, const FVector& Pos, const FQuat& Rot, ECollisionChannel TestChannel, const FComponentQueryParams& Params, const FCollisionObjectQueryParams& ObjectQueryParams) const
{
	// Emptied before the world check so that a null world also leaves an empty list.
	OutOverlaps.Reset();
	if (!InWorld)
	{
		return false;
	}
	// With valid object types TestChannel is not used. Without them it is passed on as given,
	// whereas UWorld::ComponentOverlapMulti would fall back to the component's own object type.
	if (ObjectQueryParams.IsValid())
	{
		return InWorld->ComponentOverlapMulti(OutOverlaps, this, Pos, Rot, Params, ObjectQueryParams);
	}
	return InWorld->ComponentOverlapMultiByChannel(OutOverlaps, this, Pos, Rot, TestChannel, Params, ObjectQueryParams);
}

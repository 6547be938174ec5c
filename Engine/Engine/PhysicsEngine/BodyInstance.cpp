/*
 * Turns one body's collision and physics settings into bodies in a physics scene and keeps them in
 * step as settings, pose or shape change. Both InitBody overloads gather shapes and end in
 * CreateSceneBodies, which records the handles in SceneState; almost everything after that works
 * through those handles. The first simple body is the primary one: it takes forces, velocities and
 * mass, while the other simple bodies and the triangles are placed from it. Setters store the
 * setting first and then push it if a scene is set, so they also work before InitBody, which reads
 * the stored values.
 */
#include "PhysicsEngine/BodyInstance.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"
#include "PhysScene.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "PhysicsEngine/BodySetup.h"

DEFINE_LOG_CATEGORY_STATIC(LogBodyInstance, Log, All);

// Marks collision settings that follow no named profile. The collision setters below write it when
// they change a value, so a profile name never outlives a hand-made change.
const FName FBodyInstance::CustomProfileName(TEXT("Custom"));

namespace BodyInstancePrivate
{
// A simple body's local transform that leaves it where its owner is.
bool IsAtOrigin(const FTransform& Local)
{
	// Both tests are exact and the scale is ignored. A rotation stored as the negated identity
	// quaternion fails the test, which only costs the longer path in GetSimpleBodyWorldTransform;
	// the result is the same.
	return Local.GetLocation().IsZero() && Local.GetRotation() == FQuat::Identity;
}

// Volume in cm^3 of a shape at world scale.
double ShapeVolume(const FPhysShape& Shape)
{
	switch (Shape.Type)
	{
	case EPhysShapeType::Sphere:
		return 4.0 / 3.0 * UE_DOUBLE_PI * Shape.Radius * Shape.Radius * Shape.Radius;
	case EPhysShapeType::Box:
		// Half extents, so each side counts twice: 50, 50, 50 gives 8 * 125,000 = 1,000,000 cm^3.
		return 8.0 * Shape.HalfExtents.X * Shape.HalfExtents.Y * Shape.HalfExtents.Z;
	case EPhysShapeType::Capsule:
	{
		// HalfHeight includes the round caps, so the straight part is what remains after both
		// radii. Half height 88 and radius 34 leave 108, and the two caps add 4/3 * 34 = 45.3 of
		// equivalent height, about 556,858 cm^3 in total. The clamp turns a capsule shorter than
		// its caps into a plain sphere.
		const double Cylinder = FMath::Max(0.0, 2.0 * (Shape.HalfHeight - Shape.Radius));
		return UE_DOUBLE_PI * Shape.Radius * Shape.Radius * (Cylinder + 4.0 / 3.0 * Shape.Radius);
	}
	case EPhysShapeType::Convex:
	{
		// The hull is measured by its bounding box, so the result is at least the true volume and
		// exact only for an axis-aligned box. Without points the box has no size and the volume is
		// 0.
		FBox Box(ForceInit);
		for (const FVector& Point : Shape.Points)
		{
			Box += Point;
		}
		const FVector Size = Box.GetSize();
		return Size.X * Size.Y * Size.Z;
	}
	default:
		return 0.0;
	}
}

// Kilograms from a volume and a density in g/cm^3; big bodies grow lighter than their volume
// says, so gameplay forces still move them.
float MassFromVolume(double VolumeCm3, float Density)
{
	// 16,000 cm^3 at density 1 is 16 kg raw and 16^0.75 = 8 kg returned. The curve crosses at 1
	// kg: below that a body comes out heavier than its raw mass, as 0.0625 kg gives 0.125. The
	// inner clamp keeps a negative base out of Pow, the outer one guarantees a mass above zero.
	const double Raw = VolumeCm3 * double(Density) / 1000.0;
	return float(FMath::Max(FMath::Pow(FMath::Max(Raw, 0.0), 0.75), 0.001));
}

// Leaves QueryKinds to the callers, because it depends on whether simple shapes and triangles
// exist side by side.
FPhysFilter MakeFilter(const FBodyInstance& Body, ECollisionEnabled::Type Enabled)
{
	FPhysFilter Filter;
	Filter.ObjectChannel = uint8(Body.ObjectType.GetValue());
	for (int32 Channel = 0; Channel < PhysChannel::Count; ++Channel)
	{
		// Channels and responses cross over by their numeric value, so the engine's enums and the
		// scene's must keep the same numbering.
		Filter.Responses.Set(uint8(Channel), uint8(Body.CollisionResponses.GetResponse(ECollisionChannel(Channel))));
	}
	Filter.bQueryEnabled = CollisionEnabledHasQuery(Enabled);
	Filter.bPhysicsEnabled = CollisionEnabledHasPhysics(Enabled);
	return Filter;
}

// The owner actor's collision switch overrides the body's own setting.
ECollisionEnabled::Type EffectiveCollisionEnabled(const FBodyInstance& Body)
{
	// The actor can only switch collision off; when it allows collision, or when there is no owner
	// or actor, the body's own setting decides. OwnerComponent must therefore be set before a
	// filter is built.
	const UPrimitiveComponent* Owner = Body.OwnerComponent.Get();
	const AActor* Actor = Owner ? Owner->GetOwner() : nullptr;
	if (Actor && !Actor->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return Body.GetCollisionEnabled();
}

// For shapes already at world scale: the result has scale one, so the scene does not scale them a
// second time.
FTransform WithoutScale(const FTransform& Transform)
{
	return FTransform(Transform.GetRotation(), Transform.GetLocation());
}
}

// The flags are bit-fields without an initializer in the header, so each one needs its entry here;
// a flag added there alone would start with an undefined value.
FBodyInstance::FBodyInstance()
	: CollisionProfileName(CustomProfileName)
	, bSimulatePhysics(false)
	, bEnableGravity(true)
	, bNotifyRigidBodyCollision(false)
	, bOverrideMass(false)
	, bIgnoreRadialImpulse(false)
{
}

// ---- Collision settings ----

void FBodyInstance::SetCollisionEnabled(ECollisionEnabled::Type NewType, bool bUpdatePhysicsFilterData)
{
	// Setting the value it already has changes nothing and so keeps the profile name. With
	// bUpdatePhysicsFilterData false the scene goes on using the old filter until something calls
	// UpdateBodyFilter.
	if (CollisionEnabled != NewType)
	{
		CollisionEnabled = NewType;
		CollisionProfileName = CustomProfileName;
		if (bUpdatePhysicsFilterData)
		{
			UpdateBodyFilter();
		}
	}
}

void FBodyInstance::SetObjectType(ECollisionChannel Channel)
{
	if (ObjectType != Channel)
	{
		ObjectType = Channel;
		CollisionProfileName = CustomProfileName;
		UpdateBodyFilter();
	}
}

void FBodyInstance::SetCollisionProfileName(FName InCollisionProfileName)
{
	// None is ignored altogether: the name and the settings both stay.
	if (InCollisionProfileName == NAME_None)
	{
		return;
	}
	// "Custom" has no settings to load, so only the name changes and the scene needs no new
	// filter.
	if (InCollisionProfileName == CustomProfileName)
	{
		CollisionProfileName = CustomProfileName;
		return;
	}
	// ReadConfig gets this instance to fill in. When it fails, the filter is not pushed, since the
	// settings are the ones the scene already has.
	if (!UCollisionProfile::Get()->ReadConfig(InCollisionProfileName, *this))
	{
		UE_LOG(LogBodyInstance, Warning, TEXT("Collision profile '%s' does not exist; the current collision settings stay."), *InCollisionProfileName.ToString());
		CollisionProfileName = InCollisionProfileName;
		return;
	}
	CollisionProfileName = InCollisionProfileName;
	UpdateBodyFilter();
}

void FBodyInstance::SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// The container's return value tells whether a response changed; only then does the profile
	// name give way and the filter go out. The two setters below rely on the same.
	if (CollisionResponses.SetResponse(Channel, NewResponse))
	{
		CollisionProfileName = CustomProfileName;
		UpdateBodyFilter();
	}
}

void FBodyInstance::SetResponseToAllChannels(ECollisionResponse NewResponse)
{
	if (CollisionResponses.SetAllChannels(NewResponse))
	{
		CollisionProfileName = CustomProfileName;
		UpdateBodyFilter();
	}
}

void FBodyInstance::ReplaceResponseToChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
{
	if (CollisionResponses.ReplaceChannels(OldResponse, NewResponse))
	{
		CollisionProfileName = CustomProfileName;
		UpdateBodyFilter();
	}
}

void FBodyInstance::SetResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	if (CollisionResponses != NewResponses)
	{
		CollisionResponses = NewResponses;
		CollisionProfileName = CustomProfileName;
		UpdateBodyFilter();
	}
}

// ---- The scene body ----

bool FBodyInstance::InitBody(UBodySetup* Setup, const FTransform& Transform, UPrimitiveComponent* PrimComp, FPhysScene* InScene)
{
	// Element shapes in body space; the transform's scale reaches the scene with each body.
	if (!Setup || !InScene)
	{
		return false;
	}
	// Shapes and Locals are parallel arrays, so each Add to one needs an Add to the other. The
	// order matters too: the first entry becomes the primary body, so in a setup with a sphere and
	// a box the sphere simulates and the box follows.
	TArray<FPhysShape> Shapes;
	TArray<FTransform> Locals;
	const FKAggregateGeom& Geom = Setup->AggGeom;
	for (const FKSphereElem& Elem : Geom.SphereElems)
	{
		Shapes.Add(Elem.ToPhysShape());
		Locals.Add(Elem.GetTransform());
	}
	for (const FKBoxElem& Elem : Geom.BoxElems)
	{
		Shapes.Add(Elem.ToPhysShape());
		Locals.Add(Elem.GetTransform());
	}
	for (const FKSphylElem& Elem : Geom.SphylElems)
	{
		Shapes.Add(Elem.ToPhysShape());
		Locals.Add(Elem.GetTransform());
	}
	for (const FKConvexElem& Elem : Geom.ConvexElems)
	{
		// The hull's own transform is baked into its points.
		Shapes.Add(Elem.ToPhysShape());
		Locals.Add(FTransform::Identity);
	}

	const ECollisionTraceFlag TraceFlag = Setup->GetCollisionTraceFlag();
	FPhysShape Complex;
	const bool bHasTriangles = Setup->HasComplexCollision();
	// With CTF_UseSimpleAsComplex the triangles are left out, and the simple bodies answer complex
	// queries as well.
	if (bHasTriangles && TraceFlag != CTF_UseSimpleAsComplex)
	{
		const FTriMeshCollisionData& Data = Setup->GetTriMeshData();
		TArray<int32> Indices;
		// Three corner indices per triangle, flattened into one list: 12 triangles give 36
		// entries.
		Indices.Reserve(Data.Indices.Num() * 3);
		for (const FTriIndices& Tri : Data.Indices)
		{
			Indices.Add(Tri.v0);
			Indices.Add(Tri.v1);
			Indices.Add(Tri.v2);
		}
		Complex = FPhysShape::MakeTriangleMesh(Data.Vertices, Indices);
	}
	const bool bUseComplex = bHasTriangles && TraceFlag != CTF_UseSimpleAsComplex;
	const bool bComplexIsSimple = bUseComplex && TraceFlag == CTF_UseComplexAsSimple;
	// The triangles take over the role of the simple geometry, so the element shapes are dropped.
	// Such a body has no primary and cannot simulate.
	if (bComplexIsSimple)
	{
		Shapes.Reset();
		Locals.Reset();
	}
	// CreateSceneBodies reads these two from SceneState, not from its arguments, so they must be
	// set before the call: the setup supplies the material and the mass, the flag decides whether
	// the scale is passed on.
	SceneState.BodySetup = Setup;
	SceneState.bPrescaledShape = false;
	return CreateSceneBodies(Shapes, Locals, bUseComplex ? &Complex : nullptr, bComplexIsSimple, Transform, PrimComp, InScene);
}

bool FBodyInstance::InitBody(const FPhysShape& Shape, const FTransform& Transform, UPrimitiveComponent* PrimComp, FPhysScene* InScene)
{
	if (!InScene)
	{
		return false;
	}
	// Without a setup the material comes from the override or the default, and the mass from the
	// owner component's collision shape.
	SceneState.BodySetup = nullptr;
	SceneState.bPrescaledShape = true;
	TArray<FPhysShape> Shapes;
	Shapes.Add(Shape);
	TArray<FTransform> Locals;
	Locals.Add(FTransform::Identity);
	return CreateSceneBodies(Shapes, Locals, nullptr, false, Transform, PrimComp, InScene);
}

bool FBodyInstance::CreateSceneBodies(const TArray<FPhysShape>& SimpleShapes, const TArray<FTransform>& LocalTransforms, const FPhysShape* ComplexShape,
	bool bComplexIsSimple, const FTransform& Transform, UPrimitiveComponent* PrimComp, FPhysScene* InScene)
{
	// One scene body per simple element (the first simulates), then the triangles.
	TermBody();
	const bool bPrescaled = SceneState.bPrescaledShape;
	const TWeakObjectPtr<UBodySetup> Setup = SceneState.BodySetup;
	SceneState = FBodyInstanceSceneState();
	SceneState.bPrescaledShape = bPrescaled;
	SceneState.BodySetup = Setup;
	SceneState.Scene = InScene;
	SceneState.SceneSerial = UWorld::GetPhysicsSceneSerial(InScene);
	SceneState.ComponentScale = Transform.GetScale3D();
	SceneState.UserId = PrimComp ? PrimComp->GetUniqueID() : 0;
	if (PrimComp)
	{
		// A null PrimComp leaves an earlier owner in place. This has to come before MakeFilter
		// below, which looks up the owner's actor.
		OwnerComponent = PrimComp;
	}

	// Simple shapes beside separate triangles answer simple queries only, the triangles complex ones.
	const bool bExpectTwin = ComplexShape && !bComplexIsSimple && !SimpleShapes.IsEmpty();
	FPhysBodyDesc Desc;
	Desc.Filter = BodyInstancePrivate::MakeFilter(*this, BodyInstancePrivate::EffectiveCollisionEnabled(*this));
	Desc.Filter.QueryKinds = bExpectTwin ? PhysQueryKind::Simple : PhysQueryKind::Both;
	Desc.Material = GetSimplePhysicalMaterial()->ToPhysMaterialProps();
	// The scene keeps a raw pointer to this instance, so the instance must stay at its address
	// while its bodies exist: call TermBody before it is destroyed or moved, for example by a
	// growing array.
	Desc.UserData = this;
	Desc.UserId = SceneState.UserId;
	Desc.Item = InstanceBodyIndex;
	Desc.bEnableGravity = bEnableGravity;
	Desc.bIgnoreRadialImpulse = bIgnoreRadialImpulse;
	Desc.LinearDamping = LinearDamping;
	Desc.AngularDamping = AngularDamping;

	for (int32 Index = 0; Index < SimpleShapes.Num(); ++Index)
	{
		// Stored before the body is made, because GetSimpleBodyWorldTransform reads the local
		// transform back by index.
		SceneState.SimpleLocalTransforms.Add(LocalTransforms[Index]);
		Desc.Shape = SimpleShapes[Index];
		Desc.Transform = GetSimpleBodyWorldTransform(Index, Transform);
		const bool bPrimary = SceneState.SimpleBodies.IsEmpty();
		Desc.bSimulatePhysics = bPrimary && bSimulatePhysics;
		// A placeholder. RefreshMassAndMaterial gives the primary body its real mass further down;
		// followers keep 1.
		Desc.Mass = 1.0;
		const FPhysBodyHandle Handle = InScene->AddBody(Desc);
		if (Handle.IsValid())
		{
			SceneState.SimpleBodies.Add(Handle);
		}
		else
		{
			SceneState.SimpleLocalTransforms.Pop();
		}
	}
	if (!SceneState.SimpleBodies.IsEmpty())
	{
		SceneState.PrimaryBody = SceneState.SimpleBodies[0];
		SceneState.bPrimaryAtOrigin = BodyInstancePrivate::IsAtOrigin(SceneState.SimpleLocalTransforms[0]);
		SceneState.bPrimaryAskedToSimulate = bSimulatePhysics;
	}
	if (ComplexShape)
	{
		Desc.Shape = *ComplexShape;
		Desc.Transform = bPrescaled ? BodyInstancePrivate::WithoutScale(Transform) : Transform;
		Desc.bSimulatePhysics = false;
		// Tested again on the bodies that were really made: if every simple shape was refused, the
		// triangles must answer all queries and keep their physics.
		const bool bTwin = !bComplexIsSimple && !SceneState.SimpleBodies.IsEmpty();
		// Only queries see the triangles while simple shapes do the physics.
		Desc.Filter.bPhysicsEnabled = Desc.Filter.bPhysicsEnabled && !bTwin;
		Desc.Filter.QueryKinds = bTwin ? PhysQueryKind::Complex : PhysQueryKind::Both;
		SceneState.ComplexBody = InScene->AddBody(Desc);
	}
	if (!IsValidBodyInstance())
	{
		SceneState = FBodyInstanceSceneState();
		return false;
	}
	// Works through the stored handles, so it can only run once they are all in SceneState.
	RefreshMassAndMaterial();
	const bool bSimulates = bSimulatePhysics && !SceneState.SimpleBodies.IsEmpty();
	// Followers of a simulated body leave the physics to it; when a body failed to build, the
	// others answer every kind of query.
	if (bSimulates || bExpectTwin != SceneState.HasComplexTwin())
	{
		ApplyFilterToScene();
	}
	if (bSimulates)
	{
		// The component's own body moves the component; other bodies (bones) report to their owner.
		UWorld* World = PrimComp ? PrimComp->GetWorld() : nullptr;
		if (World && &PrimComp->BodyInstance == this)
		{
			World->AddSimulatingComponent(PrimComp);
		}
	}
	return true;
}

void FBodyInstance::TermBody()
{
	FPhysScene* Scene = SceneState.Scene;
	if (!Scene)
	{
		return;
	}
	if (UWorld::GetPhysicsSceneSerial(Scene) != SceneState.SceneSerial)
	{
		// The world and its scene went first: nothing left to remove.
		SceneState = FBodyInstanceSceneState();
		return;
	}
	for (const FPhysBodyHandle& Handle : SceneState.SimpleBodies)
	{
		// Handles are only given back to the scene that issued them, which the serial check above
		// has established.
		Scene->RemoveBody(Handle);
	}
	if (SceneState.ComplexBody.IsValid())
	{
		Scene->RemoveBody(SceneState.ComplexBody);
	}
	// The setup, the scale and the user id are kept, so GetBodySetup and GetBodyMass can still
	// answer from them after the bodies are gone. The null Scene is what tells the other methods
	// that there is no body.
	SceneState.SimpleBodies.Reset();
	SceneState.SimpleLocalTransforms.Reset();
	SceneState.PrimaryBody = FPhysBodyHandle();
	SceneState.bPrimaryAtOrigin = false;
	SceneState.bPrimaryAskedToSimulate = false;
	SceneState.ComplexBody = FPhysBodyHandle();
	SceneState.Scene = nullptr;
}

bool FBodyInstance::IsValidBodyInstance() const
{
	return SceneState.Scene && (!SceneState.SimpleBodies.IsEmpty() || SceneState.ComplexBody.IsValid());
}

FPhysBodyHandle FBodyInstance::GetBodyHandle() const
{
	// Every force, velocity and damping call goes through this choice. The result can be an
	// invalid handle when no body was made.
	return SceneState.PrimaryBody.IsValid() ? SceneState.PrimaryBody : SceneState.ComplexBody;
}

void FBodyInstance::GetAllBodyHandles(TArray<FPhysBodyHandle>& OutHandles) const
{
	OutHandles = SceneState.SimpleBodies;
	if (SceneState.ComplexBody.IsValid())
	{
		OutHandles.Add(SceneState.ComplexBody);
	}
}

bool FBodyInstance::UpdateBodyShape(const FPhysShape& NewShape)
{
	// Only a single simple body can be reshaped; with several there would be no telling which one
	// is meant. Triangles, if present, keep their shape.
	if (!SceneState.Scene || SceneState.SimpleBodies.Num() != 1)
	{
		return false;
	}
	const bool bChanged = SceneState.Scene->SetBodyShape(SceneState.SimpleBodies[0], NewShape);
	// For a body made without a setup the new mass is computed from the owner's GetCollisionShape,
	// not from NewShape, so the component must already have its new size when this is called.
	RefreshMassAndMaterial();
	return bChanged;
}

void FBodyInstance::UpdateBodyFilter()
{
	// Before InitBody there is nothing to push; CreateSceneBodies builds its filter from the same
	// settings later.
	if (IsValidBodyInstance())
	{
		ApplyFilterToScene();
	}
}

// Needs a scene, which the callers check. CreateSceneBodies applies the same rules for query kinds
// when it makes the bodies, so a change to them belongs in both places.
void FBodyInstance::ApplyFilterToScene() const
{
	FPhysScene* Scene = SceneState.Scene;
	const FPhysFilter Filter = BodyInstancePrivate::MakeFilter(*this, BodyInstancePrivate::EffectiveCollisionEnabled(*this));
	const bool bTwin = SceneState.HasComplexTwin();
	for (int32 Index = 0; Index < SceneState.SimpleBodies.Num(); ++Index)
	{
		FPhysFilter BodyFilter = Filter;
		BodyFilter.QueryKinds = bTwin ? PhysQueryKind::Simple : PhysQueryKind::Both;
		// Followers of a simulated body would only push it around.
		if (Index > 0 && bSimulatePhysics)
		{
			BodyFilter.bPhysicsEnabled = false;
		}
		Scene->SetBodyFilter(SceneState.SimpleBodies[Index], BodyFilter);
	}
	if (SceneState.ComplexBody.IsValid())
	{
		FPhysFilter ComplexFilter = Filter;
		// Beside simple shapes the triangles stay out of the physics, or the two would both
		// collide at the same spot. On their own they carry the physics setting unchanged.
		ComplexFilter.bPhysicsEnabled = Filter.bPhysicsEnabled && !bTwin;
		ComplexFilter.QueryKinds = bTwin ? PhysQueryKind::Complex : PhysQueryKind::Both;
		Scene->SetBodyFilter(SceneState.ComplexBody, ComplexFilter);
	}
}

FTransform FBodyInstance::GetSimpleBodyWorldTransform(int32 Index, const FTransform& ComponentTransform) const
{
	const FTransform& Local = SceneState.SimpleLocalTransforms[Index];
	const FVector& Scale = SceneState.bPrescaledShape ? FVector::OneVector : ComponentTransform.GetScale3D();
	// Most bodies are one shape at the component's origin: it stands where the component does.
	if (BodyInstancePrivate::IsAtOrigin(Local))
	{
		return FTransform(ComponentTransform.GetRotation(), ComponentTransform.GetLocation(), Scale);
	}
	// The element's offset grows with the component: at (100, 0, 0) with scale 2, an offset of
	// (10, 0, 0) lands at (120, 0, 0). GetUnrealWorldTransform undoes exactly this, so the two
	// must change together.
	const FVector Location = ComponentTransform.TransformPosition(Local.GetLocation());
	const FQuat Rotation = ComponentTransform.GetRotation() * Local.GetRotation();
	return FTransform(Rotation, Location, Scale);
}

void FBodyInstance::SetBodyTransform(const FTransform& NewTransform, ETeleportType Teleport)
{
	FPhysScene* Scene = SceneState.Scene;
	if (!Scene)
	{
		return;
	}
	// Scene poses are turned back into the component's using this scale, so it must follow every
	// move, even for prescaled shapes whose bodies never see it.
	SceneState.ComponentScale = NewTransform.GetScale3D();
	if (SceneState.SimpleBodies.Num() == 1 && SceneState.bPrimaryAtOrigin)
	{
		// The usual body: one shape where the component is (at the component's scale unless the
		// shape has it already).
		Scene->SetBodyPose(SceneState.PrimaryBody, NewTransform.GetRotation(), NewTransform.GetLocation(),
			SceneState.bPrescaledShape ? FVector::OneVector : NewTransform.GetScale3D());
	}
	else
	{
		for (int32 Index = 0; Index < SceneState.SimpleBodies.Num(); ++Index)
		{
			Scene->SetBodyTransform(SceneState.SimpleBodies[Index], GetSimpleBodyWorldTransform(Index, NewTransform));
		}
	}
	if (SceneState.ComplexBody.IsValid())
	{
		Scene->SetBodyTransform(SceneState.ComplexBody, SceneState.bPrescaledShape ? BodyInstancePrivate::WithoutScale(NewTransform) : NewTransform);
	}
	// The other teleport types leave the velocity alone, so a simulated body keeps flying from its
	// new place.
	if (Teleport == ETeleportType::ResetPhysics && IsInstanceSimulatingPhysics())
	{
		Scene->SetLinearVelocity(GetBodyHandle(), FVector::ZeroVector);
		Scene->SetAngularVelocityInRadians(GetBodyHandle(), FVector::ZeroVector);
	}
}

FTransform FBodyInstance::GetUnrealWorldTransform() const
{
	// The owner's transform from the first body: its element offset taken back out.
	FPhysScene* Scene = SceneState.Scene;
	if (!Scene)
	{
		const UPrimitiveComponent* Owner = OwnerComponent.Get();
		return Owner ? Owner->GetComponentTransform() : FTransform::Identity;
	}
	// With triangles only there is no element offset to remove; the body stands where the
	// component does.
	if (SceneState.SimpleBodies.IsEmpty())
	{
		const FTransform Body = Scene->GetBodyTransform(SceneState.ComplexBody);
		return FTransform(Body.GetRotation(), Body.GetLocation(), SceneState.ComponentScale);
	}
	const FTransform Body = Scene->GetBodyTransform(SceneState.SimpleBodies[0]);
	const FTransform& Local = SceneState.SimpleLocalTransforms[0];
	// The inverse of GetSimpleBodyWorldTransform, rotation first because the offset is turned by
	// the component's rotation. A body at (120, 0, 0) with offset (10, 0, 0) and scale 2 gives
	// back 120 - 20 = 100.
	const FQuat Rotation = Body.GetRotation() * Local.GetRotation().Inverse();
	const FVector Location = Body.GetLocation() - Rotation.RotateVector(SceneState.ComponentScale * Local.GetLocation());
	return FTransform(Rotation, Location, SceneState.ComponentScale);
}

void FBodyInstance::SyncFollowerBodies()
{
	FPhysScene* Scene = SceneState.Scene;
	// A lone simple body has no followers, so the common case ends here without asking the scene
	// for a transform.
	if (!Scene || (SceneState.SimpleBodies.Num() < 2 && !SceneState.ComplexBody.IsValid()))
	{
		return;
	}
	const FTransform ComponentTransform = GetUnrealWorldTransform();
	for (int32 Index = 1; Index < SceneState.SimpleBodies.Num(); ++Index)
	{
		Scene->SetBodyTransform(SceneState.SimpleBodies[Index], GetSimpleBodyWorldTransform(Index, ComponentTransform));
	}
	// Without simple bodies the transform was read from the triangles themselves, so there is
	// nothing to move.
	if (SceneState.ComplexBody.IsValid() && !SceneState.SimpleBodies.IsEmpty())
	{
		Scene->SetBodyTransform(SceneState.ComplexBody, SceneState.bPrescaledShape ? BodyInstancePrivate::WithoutScale(ComponentTransform) : ComponentTransform);
	}
}

// ---- Simulation ----

bool FBodyInstance::IsInstanceSimulatingPhysics() const
{
	if (SceneState.Scene && SceneState.PrimaryBody.IsValid())
	{
		// The scene still decides (it may have refused), but only for a body it was asked to simulate.
		return SceneState.bPrimaryAskedToSimulate && SceneState.Scene->IsSimulatingPhysics(SceneState.PrimaryBody);
	}
	return bSimulatePhysics;
}

void FBodyInstance::SetInstanceSimulatePhysics(bool bSimulate, bool /*bMaintainPhysicsBlending*/)
{
	// Stored even without a body, so a later InitBody starts simulating. It must also precede
	// ApplyFilterToScene, which reads it to decide whether followers keep their physics.
	bSimulatePhysics = bSimulate;
	FPhysScene* Scene = SceneState.Scene;
	if (!Scene || SceneState.SimpleBodies.IsEmpty())
	{
		if (bSimulate && SceneState.ComplexBody.IsValid())
		{
			UE_LOG(LogBodyInstance, Warning, TEXT("%s: a body of triangles only cannot simulate"), OwnerComponent.IsValid() ? *OwnerComponent->GetName() : TEXT("Body"));
		}
		return;
	}
	Scene->SetSimulatePhysics(SceneState.SimpleBodies[0], bSimulate);
	SceneState.bPrimaryAskedToSimulate = bSimulate;
	RefreshMassAndMaterial();
	ApplyFilterToScene();
	UPrimitiveComponent* Owner = OwnerComponent.Get();
	UWorld* World = Owner ? Owner->GetWorld() : nullptr;
	if (World && bSimulate && &Owner->BodyInstance == this)
	{
		World->AddSimulatingComponent(Owner);
	}
	if (bSimulate)
	{
		// Woken last, when mass and filter are already in place, so a body that was asleep starts
		// moving.
		Scene->WakeBody(SceneState.SimpleBodies[0]);
	}
}

void FBodyInstance::AddImpulse(const FVector& Impulse, bool bVelChange)
{
	if (SceneState.Scene)
	{
		SceneState.Scene->AddImpulse(GetBodyHandle(), Impulse, bVelChange);
	}
}

void FBodyInstance::AddImpulseAtPosition(const FVector& Impulse, const FVector& Position)
{
	if (SceneState.Scene)
	{
		SceneState.Scene->AddImpulseAtLocation(GetBodyHandle(), Impulse, Position);
	}
}

void FBodyInstance::AddRadialImpulseToBody(const FVector& Origin, float Radius, float Strength, uint8 Falloff, bool bVelChange)
{
	if (SceneState.Scene && !bIgnoreRadialImpulse)
	{
		// Any value other than RIF_Linear counts as constant falloff.
		const EPhysRadialFalloff SceneFalloff = Falloff == RIF_Linear ? EPhysRadialFalloff::Linear : EPhysRadialFalloff::Constant;
		SceneState.Scene->AddRadialImpulse(GetBodyHandle(), Origin, Radius, Strength, SceneFalloff, bVelChange);
	}
}

void FBodyInstance::AddForce(const FVector& Force, bool /*bAllowSubstepping*/, bool bAccelChange)
{
	if (SceneState.Scene)
	{
		SceneState.Scene->AddForce(GetBodyHandle(), Force, bAccelChange);
	}
}

void FBodyInstance::AddForceAtPosition(const FVector& Force, const FVector& Position, bool /*bAllowSubstepping*/, bool bIsLocalForce)
{
	if (!SceneState.Scene)
	{
		return;
	}
	if (bIsLocalForce)
	{
		// Force is only rotated, so a large component does not push harder. Position goes through
		// the full transform: with scale 2, a local (10, 0, 0) is 20 units from the component's
		// origin.
		const FTransform Transform = GetUnrealWorldTransform();
		SceneState.Scene->AddForceAtLocation(GetBodyHandle(), Transform.TransformVectorNoScale(Force), Transform.TransformPosition(Position));
		return;
	}
	SceneState.Scene->AddForceAtLocation(GetBodyHandle(), Force, Position);
}

void FBodyInstance::AddTorqueInRadians(const FVector& Torque, bool /*bAllowSubstepping*/, bool bAccelChange)
{
	// The scene takes forces only: a couple of opposite forces about the centre gives the torque.
	FPhysScene* Scene = SceneState.Scene;
	if (!Scene || Torque.IsNearlyZero())
	{
		return;
	}
	const FPhysBodyHandle Body = GetBodyHandle();
	const FVector Axis = Torque.GetSafeNormal();
	// Any direction at right angles to the axis will do. Up is used unless the axis is nearly
	// vertical, where the cross product would shrink towards zero; then forward takes its place.
	FVector Lever = FVector::CrossProduct(Axis, FMath::Abs(Axis.Z) < 0.9 ? FVector::UpVector : FVector::ForwardVector).GetSafeNormal();
	constexpr double ArmLength = 10.0;
	const FVector Scaled = bAccelChange ? Torque * Scene->GetMass(Body) : Torque;
	// Each force acts at ArmLength and there are two, hence the division by 2 * ArmLength. A
	// torque of (0, 0, 200) gives the lever (0, 1, 0) and a force of (-10, 0, 0); at 10 units on
	// each side that makes 100 + 100 = 200. The opposite forces cancel, so the body gets no push
	// along a line.
	const FVector Force = FVector::CrossProduct(Scaled, Lever) / (2.0 * ArmLength);
	const FVector Centre = Scene->GetBodyTransform(Body).GetLocation();
	Scene->AddForceAtLocation(Body, Force, Centre + Lever * ArmLength);
	Scene->AddForceAtLocation(Body, -Force, Centre - Lever * ArmLength);
}

void FBodyInstance::SetLinearVelocity(const FVector& NewVel, bool bAddToCurrent, bool bAutoWake)
{
	FPhysScene* Scene = SceneState.Scene;
	if (!Scene)
	{
		return;
	}
	const FPhysBodyHandle Body = GetBodyHandle();
	// Adding reads the current velocity from the scene first, so repeated calls build up;
	// otherwise the old velocity is replaced.
	Scene->SetLinearVelocity(Body, bAddToCurrent ? Scene->GetLinearVelocity(Body) + NewVel : NewVel);
	if (bAutoWake)
	{
		Scene->WakeBody(Body);
	}
}

FVector FBodyInstance::GetUnrealWorldVelocity() const
{
	return SceneState.Scene ? SceneState.Scene->GetLinearVelocity(GetBodyHandle()) : FVector::ZeroVector;
}

void FBodyInstance::SetAngularVelocityInRadians(const FVector& NewAngVel, bool bAddToCurrent, bool bAutoWake)
{
	FPhysScene* Scene = SceneState.Scene;
	if (!Scene)
	{
		return;
	}
	const FPhysBodyHandle Body = GetBodyHandle();
	Scene->SetAngularVelocityInRadians(Body, bAddToCurrent ? Scene->GetAngularVelocityInRadians(Body) + NewAngVel : NewAngVel);
	if (bAutoWake)
	{
		Scene->WakeBody(Body);
	}
}

FVector FBodyInstance::GetUnrealWorldAngularVelocityInRadians() const
{
	return SceneState.Scene ? SceneState.Scene->GetAngularVelocityInRadians(GetBodyHandle()) : FVector::ZeroVector;
}

void FBodyInstance::SetMassOverride(float MassInKg, bool bNewOverrideMass)
{
	bOverrideMass = bNewOverrideMass;
	// Stored even when the override is switched off, because GetBodyMass falls back to it when no
	// volume is known. Zero or a negative mass becomes a tiny positive one.
	MassInKgOverride = FMath::Max(MassInKg, UE_KINDA_SMALL_NUMBER);
	RefreshMassAndMaterial();
}

float FBodyInstance::GetBodyMass() const
{
	if (bOverrideMass)
	{
		return MassInKgOverride;
	}
	// A setup knows its own geometry and is asked at the owner's last scale. The pointer is weak,
	// so a setup that has been destroyed falls through to the owner's shape.
	if (const UBodySetup* Setup = SceneState.BodySetup.Get())
	{
		return Setup->CalculateMass(SceneState.ComponentScale, GetSimplePhysicalMaterial());
	}
	if (const UPrimitiveComponent* Owner = OwnerComponent.Get())
	{
		const FCollisionShape Shape = Owner->GetCollisionShape();
		double Volume = 0.0;
		switch (Shape.ShapeType)
		{
		case ECollisionShape::Box:
			Volume = BodyInstancePrivate::ShapeVolume(FPhysShape::MakeBox(Shape.GetBox()));
			break;
		case ECollisionShape::Sphere:
			Volume = BodyInstancePrivate::ShapeVolume(FPhysShape::MakeSphere(Shape.GetSphereRadius()));
			break;
		case ECollisionShape::Capsule:
			Volume = BodyInstancePrivate::ShapeVolume(FPhysShape::MakeCapsule(Shape.GetCapsuleRadius(), Shape.GetCapsuleHalfHeight()));
			break;
		default:
			break;
		}
		// A component shape without volume, or of a kind not listed, ends at the stored override
		// value, which is 100 kg by default.
		if (Volume > 0.0)
		{
			return BodyInstancePrivate::MassFromVolume(Volume, GetSimplePhysicalMaterial()->Density);
		}
	}
	return MassInKgOverride;
}

// Must run after any change to the material, the mass settings or the shape, since the scene holds
// its own copies. It is const because only the scene is written, not this instance.
void FBodyInstance::RefreshMassAndMaterial() const
{
	FPhysScene* Scene = SceneState.Scene;
	if (!Scene)
	{
		return;
	}
	const FPhysMaterialProps Material = GetSimplePhysicalMaterial()->ToPhysMaterialProps();
	TArray<FPhysBodyHandle> Handles;
	GetAllBodyHandles(Handles);
	for (const FPhysBodyHandle& Handle : Handles)
	{
		Scene->SetBodyMaterial(Handle, Material);
	}
	// Every body gets the material, but only the primary gets the mass; the others are moved along
	// and never need one.
	if (!SceneState.SimpleBodies.IsEmpty())
	{
		Scene->SetMass(SceneState.SimpleBodies[0], GetBodyMass());
	}
}

void FBodyInstance::SetLinearDamping(float InDamping)
{
	LinearDamping = InDamping;
	if (SceneState.Scene)
	{
		// The scene takes both dampings in one call, so the unchanged one is sent along.
		SceneState.Scene->SetDamping(GetBodyHandle(), LinearDamping, AngularDamping);
	}
}

void FBodyInstance::SetAngularDamping(float InDamping)
{
	AngularDamping = InDamping;
	if (SceneState.Scene)
	{
		SceneState.Scene->SetDamping(GetBodyHandle(), LinearDamping, AngularDamping);
	}
}

void FBodyInstance::SetEnableGravity(bool bGravityEnabled)
{
	bEnableGravity = bGravityEnabled;
	if (SceneState.Scene)
	{
		// Only the body that GetBodyHandle picks is told; followers do not fall by themselves.
		SceneState.Scene->SetEnableGravity(GetBodyHandle(), bGravityEnabled);
	}
}

void FBodyInstance::SetIgnoreRadialImpulse(bool bIgnore)
{
	bIgnoreRadialImpulse = bIgnore;
	if (SceneState.Scene)
	{
		SceneState.Scene->SetIgnoreRadialImpulse(GetBodyHandle(), bIgnore);
	}
}

void FBodyInstance::WakeInstance()
{
	if (SceneState.Scene)
	{
		SceneState.Scene->WakeBody(GetBodyHandle());
	}
}

void FBodyInstance::PutInstanceToSleep()
{
	if (SceneState.Scene)
	{
		SceneState.Scene->PutBodyToSleep(GetBodyHandle());
	}
}

bool FBodyInstance::IsInstanceAwake() const
{
	// Without a scene body the answer is false.
	return SceneState.Scene && SceneState.Scene->IsBodyAwake(GetBodyHandle());
}

// ---- Materials ----

void FBodyInstance::SetPhysMaterialOverride(UPhysicalMaterial* NewPhysMaterial)
{
	PhysMaterialOverride = NewPhysMaterial;
	// The density belongs to the material, so a new material can change the mass as well as the
	// surface. Passing null goes back to the setup's or the default material.
	RefreshMassAndMaterial();
}

UPhysicalMaterial* FBodyInstance::GetSimplePhysicalMaterial() const
{
	if (PhysMaterialOverride)
	{
		return PhysMaterialOverride;
	}
	// CreateSceneBodies asks for the material while filling the body description, so
	// SceneState.BodySetup has to be set by then or the default would be used.
	if (const UBodySetup* Setup = SceneState.BodySetup.Get())
	{
		if (Setup->PhysMaterial)
		{
			return Setup->PhysMaterial;
		}
	}
	return UPhysicalMaterial::GetDefaultPhysicalMaterial();
}

/*
 * Computes the volumes of a navigation modifier from the collision shapes of the listed
 * primitives. CalcAndCacheBounds first collects one rotated box per sphere, box, capsule or convex
 * element, then falls back to a single box if none came out, and finally moves each box into the
 * frame of its own rotation. Bounds stays in world space throughout, while ComponentBounds changes
 * frame in that last step.
 */
#include "AI/Navigation/SelectiveNavModifierComponent.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/BodySetup.h"

namespace SelectiveNavModifierComponentPrivate
{
// The element's transform with its translation scaled, composed with the parent.
FTransform PlaceElement(const FTransform& ElementTransform, const FVector& Scale, const FTransform& Parent)
{
	FTransform Local = ElementTransform;
	// The parent comes in without its scale, so the offset is scaled here: 50 along X at scale 2
	// becomes 100.
	Local.SetTranslation(ElementTransform.GetTranslation() * Scale);
	return Local * Parent;
}

// The box round a convex element's vertices under Transform and Scale.
FBox ConvexBox(const FKConvexElem& Elem, const FTransform& Transform, const FVector& Scale)
{
	FTransform Scaled = Transform;
	Scaled.SetScale3D(Scale);
	FBox Box(ForceInit);
	for (const FVector& Vertex : Elem.VertexData)
	{
		Box += Scaled.TransformPosition(Vertex);
	}
	return Box;
}
}

void USelectiveNavModifierComponent::RefreshBoundsAndApply()
{
	// The engine's refresh: recompute, then update the navigation data while registered.
	RefreshNavigationModifiers();
}

void USelectiveNavModifierComponent::CalcAndCacheBounds() const
{
	using namespace SelectiveNavModifierComponentPrivate;
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		// Without an owner the values cached earlier stay as they are.
		return;
	}
	Bounds = FBox(ForceInit);
	ComponentBounds.Reset();
	for (UPrimitiveComponent* Primitive : PrimComponents)
	{
		if (!Primitive || !Primitive->IsRegistered() || !Primitive->IsCollisionEnabled())
		{
			continue;
		}
		const UBodySetup* BodySetup = Primitive->GetBodySetup();
		if (!BodySetup)
		{
			continue;
		}
		Bounds += Primitive->CalcBounds(Primitive->GetComponentTransform()).GetBox();
		FTransform Parent = Primitive->GetComponentTransform();
		const FVector Scale = Parent.GetScale3D();
		// The scale is applied by hand to offsets and sizes below; left in the parent it would
		// count twice.
		Parent.SetScale3D(FVector::OneVector);
		FQuat ParentRotation = Parent.GetRotation();
		// A quaternion of almost no length cannot be normalised and is taken as no rotation.
		ParentRotation = ParentRotation.SizeSquared() < 1e-8 ? FQuat::Identity : ParentRotation.GetNormalized();
		Parent.SetRotation(ParentRotation);

		const FKAggregateGeom& Geom = BodySetup->AggGeom;
		for (const FKSphereElem& Elem : Geom.SphereElems)
		{
			const FTransform Placed = PlaceElement(Elem.GetTransform(), Scale, Parent);
			// A radius of 50 at scale (1, 1, 2) gives half extents of 50, 50 and 100.
			ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Placed.GetLocation(), FVector(Elem.Radius) * Scale), Placed.GetRotation()));
		}
		for (const FKBoxElem& Elem : Geom.BoxElems)
		{
			const FTransform Placed = PlaceElement(Elem.GetTransform(), Scale, Parent);
			// A box element stores full side lengths, hence the half.
			ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Placed.GetLocation(), FVector(Elem.X, Elem.Y, Elem.Z) * Scale * 0.5), Placed.GetRotation()));
		}
		for (const FKSphylElem& Elem : Geom.SphylElems)
		{
			// The full length, not half of it plus the radius.
			const FTransform Placed = PlaceElement(Elem.GetTransform(), Scale, Parent);
			ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Placed.GetLocation(), FVector(Elem.Radius, Elem.Radius, Elem.Length) * Scale), Placed.GetRotation()));
		}
		for (const FKConvexElem& Elem : Geom.ConvexElems)
		{
			// Moved by the parent's location only; the parent's rotation goes into the box's.
			FTransform Placed = Elem.GetTransform();
			Placed.SetTranslation(Placed.GetTranslation() * Scale + Parent.GetLocation());
			const FBox Box = ConvexBox(Elem, Placed, Scale);
			// An element without vertices leaves the box invalid and adds no volume.
			if (Box.IsValid)
			{
				ComponentBounds.Add(FRotatedBox(Box, Elem.GetTransform().GetRotation() * ParentRotation));
			}
		}
	}
	if (ComponentBounds.Num() == 0)
	{
		const USceneComponent* Root = Owner->GetRootComponent();
		const FVector Location = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
		const FQuat Rotation = Root ? Root->GetComponentQuat() : FQuat::Identity;
		// Replaces what the loop gathered, since a listed primitive can widen Bounds and still
		// have no element.
		Bounds = FBox::BuildAABB(Location, FailsafeExtent);
		ComponentBounds.Add(FRotatedBox(Bounds, Rotation));
	}
	// Each box in the frame of its own rotation, as the modifier export reads them.
	for (FRotatedBox& Rotated : ComponentBounds)
	{
		// A centre at (100, 0, 0) with a yaw of 90 degrees becomes (0, -100, 0); turning it by the
		// box's rotation leads back to the world position. The extents are unchanged.
		const FVector LocalCenter = Rotated.Quat.UnrotateVector(Rotated.Box.GetCenter());
		Rotated.Box = FBox::BuildAABB(LocalCenter, Rotated.Box.GetExtent());
	}
}

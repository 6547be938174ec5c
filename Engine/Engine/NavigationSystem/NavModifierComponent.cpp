/*
 * Turns the owner's collision into rotated boxes and hands each to navigation as a modifier
 * carrying AreaClass. CalcAndCacheBounds does the work: it walks the owner's primitives, fills
 * ComponentBounds with one box per shape and grows Bounds around them, falling back to
 * FailsafeExtent when no box results. GetNavigationModifiers reruns it on each call, so the
 * modifiers follow the components' current transforms. Both caches are rewritten from const
 * methods.
 */
#include "NavModifierComponent.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "NavAreas/NavArea_Null.h"
#include "PhysicsEngine/AggregateGeom.h"
#include "PhysicsEngine/BodySetup.h"

namespace NavModifierComponentPrivate
{
// The element placed by its own transform (translation scaled), then by the component.
FTransform PlaceElement(const FTransform& ElementTransform, const FVector& Scale, const FTransform& Parent)
{
	// Parent comes in without scale, so the element's offset is scaled here: an offset of (10, 0,
	// 0) under scale (2, 1, 1) becomes (20, 0, 0) before the component rotates and moves it.
	FTransform Local = ElementTransform;
	Local.SetTranslation(ElementTransform.GetTranslation() * Scale);
	return Local * Parent;
}
}

UNavModifierComponent::UNavModifierComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bIncludeAgentHeight(true)
{
	AreaClass = UNavArea_Null::StaticClass();
}

// Setting the class already in use does nothing, which spares a navigation update.
void UNavModifierComponent::SetAreaClass(TSubclassOf<UNavArea> NewAreaClass)
{
	if (AreaClass != NewAreaClass)
	{
		AreaClass = NewAreaClass;
		RefreshNavigationModifiers();
	}
}

void UNavModifierComponent::CalcAndCacheBounds() const
{
	using namespace NavModifierComponentPrivate;
	const AActor* Owner = GetOwner();
	// Without an owner the cached boxes and Bounds keep their earlier contents.
	if (!Owner)
	{
		return;
	}
	Bounds = FBox(ForceInit);
	ComponentBounds.Reset();

	TArray<UPrimitiveComponent*> Primitives;
	Owner->GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		if (!Primitive || !Primitive->IsRegistered() || !Primitive->IsCollisionEnabled())
		{
			continue;
		}
		FTransform Parent = Primitive->GetComponentTransform();
		const FVector Scale = Parent.GetScale3D();
		// Scale is taken out of the transform because the sizes below already include it; leaving
		// it in would make PlaceElement scale the offsets twice.
		Parent.SetScale3D(FVector::OneVector);
		bool bAdded = false;
		if (const UBoxComponent* Box = Cast<UBoxComponent>(Primitive))
		{
			// For now the box has a world centre but unrotated extents; the loop at the end moves
			// the centre into the rotation's frame.
			ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Parent.GetLocation(), Box->GetScaledBoxExtent()), Parent.GetRotation()));
			bAdded = true;
		}
		else if (const USphereComponent* Sphere = Cast<USphereComponent>(Primitive))
		{
			ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Parent.GetLocation(), FVector(Sphere->GetScaledSphereRadius())), Parent.GetRotation()));
			bAdded = true;
		}
		else if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Primitive))
		{
			const float Radius = Capsule->GetScaledCapsuleRadius();
			ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Parent.GetLocation(), FVector(Radius, Radius, Capsule->GetScaledCapsuleHalfHeight())), Parent.GetRotation()));
			bAdded = true;
		}
		else if (const UBodySetup* BodySetup = Primitive->GetBodySetup())
		{
			const FKAggregateGeom& Geom = BodySetup->AggGeom;
			for (const FKSphereElem& Elem : Geom.SphereElems)
			{
				const FTransform Placed = PlaceElement(Elem.GetTransform(), Scale, Parent);
				ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Placed.GetLocation(), FVector(Elem.Radius) * Scale), Placed.GetRotation()));
			}
			for (const FKBoxElem& Elem : Geom.BoxElems)
			{
				const FTransform Placed = PlaceElement(Elem.GetTransform(), Scale, Parent);
				// X, Y and Z are full edge lengths, hence the half: an edge of 100 under scale 2
				// gives a half extent of 100.
				ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Placed.GetLocation(), FVector(Elem.X, Elem.Y, Elem.Z) * Scale * 0.5), Placed.GetRotation()));
			}
			for (const FKSphylElem& Elem : Geom.SphylElems)
			{
				const FTransform Placed = PlaceElement(Elem.GetTransform(), Scale, Parent);
				ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Placed.GetLocation(), FVector(Elem.Radius, Elem.Radius, Elem.Length) * Scale), Placed.GetRotation()));
			}
			for (const FKConvexElem& Elem : Geom.ConvexElems)
			{
				const FTransform Placed = PlaceElement(Elem.GetTransform(), Scale, Parent);
				FBox Local(ForceInit);
				for (const FVector& Vertex : Elem.VertexData)
				{
					// Vertices are scaled before placement because Placed does not carry the
					// component's scale. An element with no vertices leaves Local invalid and adds
					// no box.
					Local += Vertex * Scale;
				}
				if (Local.IsValid)
				{
					ComponentBounds.Add(FRotatedBox(FBox::BuildAABB(Placed.TransformPosition(Local.GetCenter()), Local.GetExtent()), Placed.GetRotation()));
				}
			}
			bAdded = Geom.GetElementCount() > 0;
		}
		if (bAdded)
		{
			// Bounds is the axis-aligned union in the world, so it uses the component's full
			// transform, scale included, and not the stripped Parent.
			Bounds += Primitive->CalcBounds(Primitive->GetComponentTransform()).GetBox();
		}
	}

	// With no usable collision, the box is centred on the root component, or on the world origin
	// when there is no root.
	if (ComponentBounds.Num() == 0)
	{
		const USceneComponent* Root = Owner->GetRootComponent();
		const FVector Location = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
		const FQuat Rotation = Root ? Root->GetComponentQuat() : FQuat::Identity;
		Bounds = FBox::BuildAABB(Location, FailsafeExtent);
		ComponentBounds.Add(FRotatedBox(Bounds, Rotation));
	}
	// Each box is kept in the frame of its own rotation.
	for (FRotatedBox& Rotated : ComponentBounds)
	{
		// The modifier gets only a rotation as its transform, so rotating the stored centre must
		// lead back to the world position. A centre at (100, 0, 0) with 90 degrees of yaw is
		// stored as (0, -100, 0), which that yaw turns back into (100, 0, 0).
		const FVector LocalCenter = Rotated.Quat.UnrotateVector(Rotated.Box.GetCenter());
		Rotated.Box = FBox::BuildAABB(LocalCenter, Rotated.Box.GetExtent());
	}
}

void UNavModifierComponent::GetNavigationModifiers(TArray<FAreaNavModifier>& OutModifiers) const
{
	CalcAndCacheBounds();
	for (const FRotatedBox& Rotated : ComponentBounds)
	{
		FAreaNavModifier Modifier(Rotated.Box, FTransform(Rotated.Quat), AreaClass);
		Modifier.SetIncludeAgentHeight(bIncludeAgentHeight);
		OutModifiers.Add(Modifier);
	}
}

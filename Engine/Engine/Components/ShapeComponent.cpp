/*
 * Keeps a single physics body in step with a shape sized in world space. Resizing and a change of
 * world scale both go through UpdateBodySetup, which weighs the current shape against whether a
 * body exists and then removes, creates or reshapes it. BodyShapeScale remembers the scale the
 * body was last given, so a move that does not rescale leaves the shape alone.
 */
#include "Components/ShapeComponent.h"

#include "Engine/World.h"

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, bDrawOnlyIfSelected(false)
	, bDynamicObstacle(false)
{
	SetCollisionProfileName(FName(TEXT("OverlapAllDynamic")));
	bHiddenInGame = true;
	CastShadow = false;
	bGenerateOverlapEvents = true;
}

float UShapeComponent::GetShapeScale() const
{
	return float(GetComponentTransform().GetMinimumAxisScale());
}

FPhysShape UShapeComponent::GetBodyShape() const
{
	// A zero radius counts as degenerate, so a subclass that does not override this gets no body.
	return FPhysShape::MakeSphere(0.0);
}

namespace ShapeComponentPrivate
{
// A shape of no size has no body (the scene cannot make one).
bool IsDegenerate(const FPhysShape& Shape)
{
	switch (Shape.Type)
	{
	case EPhysShapeType::Box:
		// Written as a negated "greater than" so that a NaN extent is also degenerate, since
		// comparisons with NaN are false.
		return !(Shape.HalfExtents.X > 0.0 && Shape.HalfExtents.Y > 0.0 && Shape.HalfExtents.Z > 0.0);
	case EPhysShapeType::Sphere:
	case EPhysShapeType::Capsule:
		return !(Shape.Radius > 0.0);
	default:
		return false;
	}
}
}

bool UShapeComponent::ShouldCreatePhysicsState() const
{
	const UWorld* World = GetWorld();
	return IsRegistered() && !IsBeingDestroyed() && World && World->GetPhysicsScene() && !ShapeComponentPrivate::IsDegenerate(GetBodyShape());
}

void UShapeComponent::OnCreatePhysicsState()
{
	if (IsPhysicsStateCreated())
	{
		return;
	}
	UWorld* World = GetWorld();
	// Stored together with the shape, because OnUpdateTransform compares against it to decide
	// whether to reshape.
	BodyShapeScale = GetComponentTransform().GetScale3D();
	if (BodyInstance.InitBody(GetBodyShape(), GetComponentTransform(), this, World ? World->GetPhysicsScene() : nullptr))
	{
		MarkPhysicsStateCreated();
	}
}

void UShapeComponent::UpdateBodySetup()
{
	// Resized: the body takes the new shape, goes when it has no size, comes back when it has.
	const FPhysShape Shape = GetBodyShape();
	if (ShapeComponentPrivate::IsDegenerate(Shape))
	{
		OnDestroyPhysicsState();
		return;
	}
	if (!IsPhysicsStateCreated())
	{
		if (ShouldCreatePhysicsState())
		{
			OnCreatePhysicsState();
		}
		return;
	}
	BodyShapeScale = GetComponentTransform().GetScale3D();
	BodyInstance.UpdateBodyShape(Shape);
}

void UShapeComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	// The shape is at world scale: a new scale means a new shape.
	if (IsPhysicsStateCreated() && !GetComponentTransform().GetScale3D().Equals(BodyShapeScale, 1.e-6))
	{
		UpdateBodySetup();
	}
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
}

void UShapeComponent::ShapeChanged(bool bUpdateOverlaps)
{
	UpdateBodySetup();
	// Body and bounds are brought up to date before the overlaps, which should see the new size.
	UpdateBounds();
	if (bUpdateOverlaps && IsRegistered())
	{
		UpdateOverlaps();
	}
}

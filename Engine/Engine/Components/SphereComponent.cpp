#include "Components/SphereComponent.h"

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USphereComponent::SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps)
{
	SphereRadius = InSphereRadius;
	ShapeChanged(bUpdateOverlaps);
}

float USphereComponent::GetScaledSphereRadius() const
{
	return SphereRadius * GetShapeScale();
}

FBoxSphereBounds USphereComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// Unturned (triggers, projectiles that keep their rotation, every move of theirs updates the
	// bounds): the same values as the general transform below, without building its matrix.
	if (LocalToWorld.GetRotation() == FQuat::Identity)
	{
		// Read in place, one value at a time: the transform has usually just been written, and a
		// copy would read across two of those writes at once and wait for both to land.
		const FVector& Scale = LocalToWorld.GetScale3D();
		if (Scale.X == 1.0 && Scale.Y == 1.0 && Scale.Z == 1.0)
		{
			// Unscaled as well, as most are: the radius in every direction (no square root to wait for).
			return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector(double(SphereRadius)), double(SphereRadius));
		}
		const double MaxAxisScale = FMath::Sqrt(FMath::Max3(Scale.X * Scale.X, Scale.Y * Scale.Y, Scale.Z * Scale.Z));
		return FBoxSphereBounds(LocalToWorld.GetLocation(), Scale.GetAbs() * double(SphereRadius), double(SphereRadius) * MaxAxisScale);
	}
	return FBoxSphereBounds(FVector::ZeroVector, FVector(SphereRadius), SphereRadius).TransformBy(LocalToWorld);
}

FCollisionShape USphereComponent::GetCollisionShape(float Inflation) const
{
	const FCollisionShape Shape = FCollisionShape::MakeSphere(GetScaledSphereRadius());
	// Every swept move asks for it as it is; inflating a positive radius by nothing keeps it.
	return Inflation == 0.f && Shape.GetSphereRadius() > 0.f ? Shape : Shape.Inflate(Inflation);
}

FPhysShape USphereComponent::GetBodyShape() const
{
	return FPhysShape::MakeSphere(GetScaledSphereRadius());
}

void USphereComponent::CalcBoundingCylinder(float& CylinderRadius, float& CylinderHalfHeight) const
{
	CylinderRadius = GetScaledSphereRadius();
	CylinderHalfHeight = CylinderRadius;
}
